#include "batch_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "file_identities.h"
#include "include_plan.h"
#include "job_plan.h"
#include "messages.h"
#include "oracle.h"
#include "quorin/path_text.h"
#include "quorin/quorin.h"
#include "terminal.h"
#include "verify_step.h"

namespace quorin::cli {
namespace fs = std::filesystem;
namespace {

// One conversion of a batch: a FILE of the run, or an include file found
// on the way.
struct BatchItem {
  ConversionJob job;          // the input and the folder of its log entry
  bool isInclude = false;
  std::string outputPath;     // an include file's, chosen by the include plan
  std::string refusal;        // not converted, for this reason (a problem line)
  std::string refusalEntry;   // the log entry of a refused item; empty: none
  SourceSeen inputSeen;       // what the plan found at the input
};

struct JobOutcome {
  FileConversion conversion;
};

// A converted FILE waiting for --verify.
struct VerifyItem {
  std::string inputPath;
  std::string outputPath;
};

// The failure problem: the input's path, then the reason. The engine's reason
// names the file it concerns, which may be the output.
std::string failureLine(const std::string& inputPath, const FileConversion& conversion) {
  std::string reason = conversion.problem;
  if (reason.empty()) {
    switch (conversion.status) {
      case kInputNotOpened: reason = "cannot be opened for reading"; break;
      case kOutputNotOpened: reason = conversion.outputPath + ": cannot be written"; break;
      case kIllegalLine: reason = "illegal line; conversion stopped there"; break;
      default: reason = "conversion failed"; break;
    }
  }
  if (reason.rfind(inputPath + ": ", 0) == 0) return reason;
  return inputPath + ": " + reason;
}

// The problem of a job that is not converted, so that the output of an
// earlier one stands.
std::string overwriteLine(const std::string& inputPath, const std::string& earlierInput,
                          const std::string& earlierOutput) {
  return inputPath + ": not converted; it would overwrite the output of " + earlierInput + " (" +
         earlierOutput + ")";
}

// An include file to convert, or the reason why it is not: its output would
// replace it, or it is another conversion's output.
BatchItem includeItem(const IncludeJob& include, std::map<std::string, std::string>& outputWriters) {
  BatchItem item;
  item.job = {include.inputPath, include.folder};
  item.isInclude = true;
  item.outputPath = include.outputPath;
  if (include.outputPath.empty()) {
    item.refusal = include.inputPath +
                   ": include file not converted: its output would replace it (convert with -d DIR)";
    item.refusalEntry = logHeading(include.inputPath) +
                        "**** Include file: not converted, as its output would replace it; "
                        "convert with -d DIR. ****\n";
    return item;
  }
  const auto [writer, isFirst] =
      outputWriters.emplace(fileIdentity(include.outputPath), include.inputPath);
  if (!isFirst) {
    item.refusal = overwriteLine(include.inputPath, writer->second, include.outputPath);
    return item;
  }
  // Its folder may hold no other output; one that cannot be made shows up
  // as an output that cannot be written.
  std::error_code error;
  fs::create_directories(include.folder, error);
  return item;
}

// Include files are converted as they stand, never into interface blocks, and
// written so that both forms read them.
ConversionOptions includeOptions(const ConversionOptions& options) {
  ConversionOptions forIncludes = options;
  forIncludes.interfaceOnly = false;
  forIncludes.intersectionLayout = true;
  return forIncludes;
}

// Makes `path` the open log: afresh the first time in the run, appended to
// when entries went to it before.
bool useLog(ErrorLog& log, const std::string& path, const std::vector<std::string>& begun,
            std::string* problem) {
  if (std::find(begun.begin(), begun.end(), path) != begun.end()) return log.resume(path, problem);
  return log.use(path, problem);
}

// Makes DIR and every mirrored sub-folder that receives output; a folder that
// cannot be made shows up as an output that cannot be written. The folders
// it made, which hold nothing yet.
std::set<std::string> createOutputFolders(const std::vector<ConversionJob>& jobs,
                                          const std::string& destination) {
  std::set<std::string> folders;
  if (!destination.empty()) folders.insert(destination);
  for (const auto& job : jobs)
    if (!job.folder.empty()) folders.insert(job.folder);
  std::set<std::string> made;
  for (const auto& folder : folders) {
    std::error_code error;
    if (fs::create_directories(pathFromText(folder), error)) made.insert(folder);
  }
  return made;
}

std::string summaryLine(std::size_t completed, std::size_t failed, std::size_t verifiedCount,
                        std::size_t notVerified, bool verify, const std::vector<std::string>& logs) {
  std::string line = std::to_string(completed) + " Files Completed ! (Error on " +
                     std::to_string(failed) + " files)";
  if (verify)
    line += ", " + std::to_string(verifiedCount) + " verified, " + std::to_string(notVerified) +
            " not verified";
  if (logs.size() == 1) {
    line += ". Log: " + logs.front();
  } else if (logs.size() > 1 && logs.size() <= 3) {
    line += ". Logs:";
    for (std::size_t i = 0; i < logs.size(); ++i) line += (i == 0 ? " " : ", ") + logs[i];
  } else if (logs.size() > 3) {
    line += ". Logs: " + std::to_string(logs.size()) + " files, the first " + logs.front();
  }
  return line;
}

}  // namespace

ExitCode runBatch(const std::vector<ConversionJob>& requested, const std::vector<SourceTree>& trees,
                  const CommandOptions& options, const std::string& compiler) {
  // The folders come first, so that the plan finds every output's folder in
  // place: the identities it records are those the run writes to. A folder
  // the run has just made holds nothing, so no output in it is looked at.
  const JobPlan plan = planJobs(requested, options, createOutputFolders(requested, options.destination));
  if (!options.quiet)
    for (const auto& input : plan.repeatedInputs) printProblem(input + ": named more than once; converted once");

  // The FILEs first; the include files they name follow, each once, in the
  // order met, and then the include files those name.
  std::map<std::string, std::string> outputWriters;  // output identity: its input
  std::vector<BatchItem> items;
  for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
    BatchItem item;
    item.job = plan.jobs[i];
    item.inputSeen = plan.inputsSeen[i];
    if (const auto earlier = plan.overwrites[i]) {
      item.refusal = overwriteLine(item.job.inputPath, plan.jobs[*earlier].inputPath,
                                   plan.outputPaths[*earlier]);
    } else {
      outputWriters.emplace(plan.outputIdentities[i], item.job.inputPath);
    }
    items.push_back(std::move(item));
  }
  IncludePlan includes(trees, options.includeFolders);
  const ConversionOptions forIncludes = includeOptions(options.conversion);

  ErrorLog log;
  std::vector<std::string> logs;
  std::vector<VerifyItem> toVerify;
  std::size_t done = 0, failed = 0;
  ProgressLine progress(!options.quiet && items.size() > 1 && isSmartTerminal(stderr), items.size());

  // Appends an entry to its folder's log; false, with the reason, when that fails.
  const auto appendEntry = [&](const std::string& folder, const std::string& entry,
                               std::string* problem) {
    const std::string logPath = logPathFor(folder);
    if (!useLog(log, logPath, logs, problem) || !log.append(entry, problem)) return false;
    if (std::find(logs.begin(), logs.end(), logPath) == logs.end()) logs.push_back(logPath);
    return true;
  };

  for (bool firstRound = true; !items.empty(); firstRound = false) {
    std::vector<BatchItem> found;
    OrderedRun<JobOutcome> run;
    run.work = [&](std::size_t i) {
      JobOutcome outcome;
      const BatchItem& item = items[i];
      if (!item.refusal.empty()) return outcome;
      try {
        outcome.conversion =
            item.isInclude
                ? convertIncludeFileToEntry(item.job.inputPath, item.outputPath, forIncludes)
                : convertFileToEntry(item.job.inputPath, item.job.folder, options.conversion,
                                     options.suffix, item.inputSeen);
      } catch (const std::exception& e) {
        outcome.conversion.status = kOutputNotOpened;
        outcome.conversion.problem = std::string("conversion failed: ") + e.what();
      }
      return outcome;
    };
    run.deliver = [&](std::size_t i, JobOutcome& outcome) {
      ++done;
      const BatchItem& item = items[i];
      if (!item.refusal.empty()) {
        ++failed;
        std::string ignored;
        if (!item.refusalEntry.empty()) appendEntry(item.job.folder, item.refusalEntry, &ignored);
        progress.printProblem(item.refusal);
        progress.update(done, failed);
        return;
      }
      FileConversion& conversion = outcome.conversion;
      if (conversion.status == kConverted || conversion.status == kIllegalLine) {
        const IncludeFollowing following = includes.follow(item.job.inputPath, conversion.includes);
        for (const std::string& line : following.logLines) conversion.logEntry += line + "\n";
        for (const std::string& cycle : following.cycles) progress.printProblem(cycle);
        for (const IncludeJob& include : following.newJobs)
          found.push_back(includeItem(include, outputWriters));
        progress.addToTotal(following.newJobs.size());
      }
      std::string logProblem;
      if (!appendEntry(item.job.folder, conversion.logEntry, &logProblem) &&
          conversion.status == kConverted) {
        // Nothing counts as converted whose log entry was not written.
        conversion.status = kOutputNotOpened;
        conversion.problem = logProblem.empty()
                                 ? "the log " + logPathFor(item.job.folder) + " cannot be written"
                                 : logProblem;
      }
      if (const std::string note = ignoredTextNote(conversion.notes); !note.empty())
        progress.printProblem(item.job.inputPath + ": " + note);
      if (conversion.status != kConverted) {
        ++failed;
        progress.printProblem(failureLine(item.job.inputPath, conversion));
      } else {
        if (options.verbose)
          progress.printLine(stdout, item.job.inputPath + " -> " + conversion.outputPath);
        // An include file is checked through the files that include it.
        if (options.verify && !item.isInclude)
          toVerify.push_back({item.job.inputPath, conversion.outputPath});
      }
      progress.update(done, failed);
    };
    run.idle = [&] { progress.tick(); };

    WorkGroups groups;
    // One thread runs the items one after another, whatever the groups;
    // only threads that run at once need to know which share a file.
    if (options.jobs <= 1) {
      groups.push_back({});
      for (std::size_t i = 0; i < items.size(); ++i) groups.front().push_back(i);
    } else if (firstRound) {
      groups = groupJobsSharingFiles(plan);
    } else {
      // Include files are each converted once, into outputs of their own.
      for (std::size_t i = 0; i < items.size(); ++i) groups.push_back({i});
    }
    runInOrder(groups, items.size(), options.jobs, run);
    items = std::move(found);
  }
  progress.finish();
  // The batch is over: its log is let go, so that it can be read, moved or
  // removed at once (Windows allows none of that while it is open).
  log.close();

  // Checked once every include file is in place.
  std::size_t verifiedCount = 0, notVerified = 0;
  if (options.verify) {
    std::vector<std::string> convertedIncludeFolders;
    for (const std::string& folder : options.includeFolders)
      convertedIncludeFolders.push_back(includes.convertedFolder(folder));
    OrderedRun<Verification> check;
    check.work = [&](std::size_t i) {
      const VerificationRequest request{toVerify[i].inputPath, toVerify[i].outputPath, compiler,
                                        options.conversion,    options.defines,        options.includeFolders,
                                        convertedIncludeFolders};
      return verifyConversion(request);
    };
    check.deliver = [&](std::size_t i, Verification& verification) {
      ++(verified(verification) ? verifiedCount : notVerified);
      std::printf("%s\n", verificationLine(toVerify[i].inputPath, verification).c_str());
      std::fflush(stdout);
    };
    WorkGroups groups;
    for (std::size_t i = 0; i < toVerify.size(); ++i) groups.push_back({i});
    runInOrder(groups, toVerify.size(), options.jobs, check);
  }

  if (!options.quiet)
    std::fprintf(stderr, "%s\n",
                 summaryLine(done - failed, failed, verifiedCount, notVerified, options.verify, logs)
                     .c_str());
  if (failed > 0) return ExitCode::ConversionFailed;
  if (notVerified > 0) return ExitCode::VerificationFailed;
  return ExitCode::Success;
}

}  // namespace quorin::cli
