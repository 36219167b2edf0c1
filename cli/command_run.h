// The whole run of the command once its options are read.
#pragma once

#include "command_options.h"
#include "exit_code.h"

namespace quorin::cli {

/// Converts what `options` name (a filter, one file to standard output, or a
/// batch of files) and returns the exit status of the run.
ExitCode runCommand(const CommandOptions& options);

}  // namespace quorin::cli
