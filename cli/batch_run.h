// Converting a list of files into output files and their ErrorLogs, on
// several threads but with the logs written as a sequential run writes them.
#pragma once

#include <string>
#include <vector>

#include "command_options.h"
#include "exit_code.h"
#include "input_files.h"
#include "parallel_runner.h"

namespace quorin::cli {

/// Jobs that read or write the same file (the same input twice, two inputs
/// with one output name, an input that is another job's output) share a
/// group, so that they run in their sequential order.
WorkGroups groupJobsSharingFiles(const std::vector<ConversionJob>& jobs,
                                 const CommandOptions& options);

/// Converts every job with `options.jobs` threads, each conversion on its
/// own. Log entries, failure lines, -v and --verify lines come in job order.
/// `compiler` is the gfortran for --verify (unused without it).
ExitCode runBatch(const std::vector<ConversionJob>& jobs, const CommandOptions& options,
                  const std::string& compiler);

}  // namespace quorin::cli
