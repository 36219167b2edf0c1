// Before a batch runs: which jobs clash over a file, and which of them run
// at all, so that no output is written twice in one run.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "command_options.h"
#include "input_files.h"
#include "parallel_runner.h"

namespace quorin::cli {

/// The jobs of a batch once clashes are settled.
struct JobPlan {
  std::vector<ConversionJob> jobs;  ///< in order, each input into each folder once
  /// Per job of `jobs`: the earlier job whose output it would overwrite.
  /// Such a job is not converted; the earlier one is.
  std::vector<std::optional<std::size_t>> overwrites;
  std::vector<std::string> repeatedInputs;  ///< named again into the same folder: converted once
  /// Per job of `jobs`: the identities of its input and its output (see
  /// fileIdentity), and its output path.
  std::vector<std::string> inputIdentities;
  std::vector<std::string> outputPaths;
  std::vector<std::string> outputIdentities;
  /// Per job of `jobs`: what the look at its input found, for the
  /// conversion, which then need not look again.
  std::vector<SourceSeen> inputsSeen;
};

/// Keeps the first of the jobs that convert one file into one folder, and
/// marks each job whose output is the output of an earlier job (`x.f` and
/// `x.for` in one folder, or two folders holding `x.f` converted into one
/// destination). `emptyFolders` are folders known to hold nothing yet (made
/// by the run just before): no output in them is looked at.
JobPlan planJobs(const std::vector<ConversionJob>& jobs, const CommandOptions& options,
                 const std::set<std::string>& emptyFolders = {});

/// The jobs of a plan that read or write the same file (an input that is
/// another job's output, or one output for two inputs) share a group, so
/// that they run in their sequential order.
WorkGroups groupJobsSharingFiles(const JobPlan& plan);

}  // namespace quorin::cli
