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
/// own, then the include files they name that lie in `trees` (see
/// IncludePlan), each once, in the order met. Log entries, failure lines and
/// -v lines come in that order, then the --verify lines of the jobs. An
/// input named again into the same folder is converted once; a job whose
/// output an earlier job writes is not converted and fails (see planJobs).
/// `compiler` is the gfortran for --verify (unused without it).
ExitCode runBatch(const std::vector<ConversionJob>& requested, const std::vector<SourceTree>& trees,
                  const CommandOptions& options, const std::string& compiler);

}  // namespace quorin::cli
