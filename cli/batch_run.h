// Converting a list of files into output files and their ErrorLogs, on
// several threads but with the logs written as a sequential run writes them.
#pragma once

#include <string>
#include <vector>

#include "command_options.h"
#include "exit_code.h"
#include "input_files.h"

namespace quorin::cli {

/// Converts every job with `options.jobs` threads, each conversion on its
/// own. Log entries, failure lines, -v and --verify lines come in job order.
/// An input named again into the same folder is converted once; a job whose
/// output an earlier job writes is not converted and fails (see planJobs).
/// `compiler` is the gfortran for --verify (unused without it).
ExitCode runBatch(const std::vector<ConversionJob>& requested, const CommandOptions& options,
                  const std::string& compiler);

}  // namespace quorin::cli
