// Conversions that write to standard output instead of a file: the filter
// (`quorin -`) and `--stdout` for one named file. Both write the output as
// they read the source, so memory stays the same whatever its size.
#pragma once

#include <string>

#include "command_options.h"
#include "exit_code.h"

namespace quorin::cli {

/// Reads the source from standard input, writes the conversion to standard
/// output and the run report to standard error.
ExitCode runFilter(const CommandOptions& options);

/// Converts the file at `inputPath` to standard output; its log entry
/// (heading and run report) goes to standard error. No file is written.
ExitCode runToStdout(const std::string& inputPath, const CommandOptions& options);

}  // namespace quorin::cli
