#include "batch_run.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <system_error>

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

std::string resolvedPath(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  if (error) canonical = fs::absolute(path, error).lexically_normal();
  return textFromPath(canonical);
}

// One string for every path of the same file. Resolving a whole path costs a
// readlink per component, so each folder is resolved once and its files
// named below it; only a file that is itself a link is resolved whole.
class FileIdentities {
 public:
  std::string of(const std::string& path) {
    const fs::path file = pathFromText(path);
    const fs::path name = file.filename();
    std::error_code error;
    if (name.empty() || name == "." || name == ".." ||
        fs::is_symlink(fs::symlink_status(file, error)))
      return resolvedPath(file);
    const fs::path folder = file.parent_path();
    auto [known, isNew] = folders_.try_emplace(textFromPath(folder));
    if (isNew) known->second = resolvedPath(folder.empty() ? fs::path(".") : folder);
    return textFromPath(pathFromText(known->second) / name);
  }

 private:
  std::map<std::string, std::string> folders_;
};

// The failure line: the input's path, then the reason. The engine's reason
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
  if (reason.rfind(inputPath + ": ", 0) == 0) return "quorin: " + reason;
  return "quorin: " + inputPath + ": " + reason;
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

WorkGroups groupJobsSharingFiles(const std::vector<ConversionJob>& jobs,
                                 const CommandOptions& options) {
  std::vector<std::size_t> parent(jobs.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  FileIdentities identities;
  std::map<std::string, std::size_t> firstUser;
  auto claim = [&](const std::string& identity, std::size_t job) {
    if (identity.empty()) return;
    auto [it, isNew] = firstUser.emplace(identity, job);
    if (!isNew) {
      const auto a = root(it->second), b = root(job);
      if (a != b) parent[std::max(a, b)] = std::min(a, b);
    }
  };
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    claim(identities.of(jobs[i].inputPath), i);
    const std::string output = outputPathFor(jobs[i].inputPath, jobs[i].folder,
                                             options.conversion.interfaceOnly, options.suffix);
    if (!output.empty()) claim(identities.of(output), i);
  }
  // Each group is listed under its lowest job, so groups start in job order.
  WorkGroups groups;
  std::vector<std::size_t> groupOfRoot(jobs.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const auto r = root(i);
    if (groupOfRoot[r] == jobs.size()) {
      groupOfRoot[r] = groups.size();
      groups.emplace_back();
    }
    groups[groupOfRoot[r]].push_back(i);
  }
  return groups;
}

ExitCode runBatch(const std::vector<ConversionJob>& jobs, const CommandOptions& options,
                  const std::string& compiler) {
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
    try {
      outcome.conversion = convertFileToEntry(job.inputPath, job.folder, options.conversion,
                                              options.suffix);
      if (options.verify && outcome.conversion.status == kConverted)
        outcome.verification = verifyConversion(job.inputPath, outcome.conversion.outputPath,
                                                compiler, options.conversion.interfaceOnly);
    } catch (const std::exception& e) {
      outcome.conversion.status = kOutputNotOpened;
      outcome.conversion.problem = std::string("conversion failed: ") + e.what();
    }
    return outcome;
  };
  run.deliver = [&](std::size_t i, JobOutcome& outcome) {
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
    ++done;
    if (conversion.status != kConverted) {
      ++failed;
      progress.printLine(stderr, failureLine(jobs[i].inputPath, conversion));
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
