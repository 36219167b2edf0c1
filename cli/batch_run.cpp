#include "batch_run.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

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

struct JobOutcome {
  FileConversion conversion;
  std::optional<Verification> verification;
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
std::string overwriteLine(const ConversionJob& job, const ConversionJob& earlier,
                          const CommandOptions& options) {
  return job.inputPath + ": not converted; it would overwrite the output of " + earlier.inputPath +
         " (" + outputPathFor(earlier.inputPath, earlier.folder, options.conversion.interfaceOnly,
                              options.suffix) + ")";
}

// Makes DIR and every mirrored sub-folder that receives output; a folder that
// cannot be made shows up as an output that cannot be written.
void createOutputFolders(const std::vector<ConversionJob>& jobs, const std::string& destination) {
  std::set<std::string> folders;
  if (!destination.empty()) folders.insert(destination);
  for (const auto& job : jobs)
    if (!job.folder.empty()) folders.insert(job.folder);
  for (const auto& folder : folders) {
    std::error_code error;
    fs::create_directories(pathFromText(folder), error);
  }
}

std::string summaryLine(std::size_t completed, std::size_t failed, std::size_t notVerified,
                        bool verify, const std::vector<std::string>& logs) {
  std::string line = std::to_string(completed) + " Files Completed ! (Error on " +
                     std::to_string(failed) + " files)";
  if (verify)
    line += ", " + std::to_string(completed - notVerified) + " verified, " +
            std::to_string(notVerified) + " not verified";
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

ExitCode runBatch(const std::vector<ConversionJob>& requested, const CommandOptions& options,
                  const std::string& compiler) {
  const JobPlan plan = planJobs(requested, options);
  if (!options.quiet)
    for (const auto& input : plan.repeatedInputs) printProblem(input + ": named more than once; converted once");
  const std::vector<ConversionJob>& jobs = plan.jobs;
  createOutputFolders(jobs, options.destination);

  ErrorLog log;
  std::vector<std::string> logs;
  std::size_t done = 0, failed = 0, notVerified = 0;
  ProgressLine progress(!options.quiet && jobs.size() > 1 && isSmartTerminal(stderr),
                        jobs.size());

  OrderedRun<JobOutcome> run;
  run.work = [&](std::size_t i) {
    JobOutcome outcome;
    const ConversionJob& job = jobs[i];
    if (plan.overwrites[i]) return outcome;
    try {
      outcome.conversion = convertFileToEntry(job.inputPath, job.folder, options.conversion,
                                              options.suffix);
      if (options.verify && outcome.conversion.status == kConverted)
        outcome.verification = verifyConversion({job.inputPath, outcome.conversion.outputPath,
                                                 compiler, options.conversion, options.defines});
    } catch (const std::exception& e) {
      outcome.conversion.status = kOutputNotOpened;
      outcome.conversion.problem = std::string("conversion failed: ") + e.what();
    }
    return outcome;
  };
  run.deliver = [&](std::size_t i, JobOutcome& outcome) {
    ++done;
    if (const auto earlier = plan.overwrites[i]) {
      ++failed;
      progress.printProblem(overwriteLine(jobs[i], jobs[*earlier], options));
      progress.update(done, failed);
      return;
    }
    FileConversion& conversion = outcome.conversion;
    const std::string logPath = logPathFor(jobs[i].folder);
    std::string logProblem;
    if (log.use(logPath, &logProblem) && log.append(conversion.logEntry, &logProblem)) {
      if (std::find(logs.begin(), logs.end(), logPath) == logs.end()) logs.push_back(logPath);
    } else if (conversion.status == kConverted) {
      // Nothing counts as converted whose log entry was not written.
      conversion.status = kOutputNotOpened;
      conversion.problem = logProblem.empty() ? "the log " + logPath + " cannot be written"
                                              : logProblem;
    }
    if (conversion.status != kConverted) {
      ++failed;
      progress.printProblem(failureLine(jobs[i].inputPath, conversion));
    } else {
      if (options.verbose)
        progress.printLine(stdout, jobs[i].inputPath + " -> " + conversion.outputPath);
      if (outcome.verification) {
        if (!verified(*outcome.verification)) ++notVerified;
        progress.printLine(stdout, verificationLine(jobs[i].inputPath, *outcome.verification));
      }
    }
    progress.update(done, failed);
  };
  run.idle = [&] { progress.tick(); };

  runInOrder(groupJobsSharingFiles(jobs, options), jobs.size(), options.jobs, run);
  progress.finish();
  // The batch is over: its log is let go, so that it can be read, moved or
  // removed at once (Windows allows none of that while it is open).
  log.close();

  if (!options.quiet)
    std::fprintf(stderr, "%s\n",
                 summaryLine(done - failed, failed, notVerified, options.verify, logs).c_str());
  if (failed > 0) return ExitCode::ConversionFailed;
  if (notVerified > 0) return ExitCode::VerificationFailed;
  return ExitCode::Success;
}

}  // namespace quorin::cli
