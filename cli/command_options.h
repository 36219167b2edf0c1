// What the command line asks for, and the parser that reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exit_code.h"
#include "quorin/quorin.h"

namespace quorin::cli {

struct CommandOptions {
  ConversionOptions conversion;    ///< --indent, --max-level, --no-blank-separation, --interface-only
  std::string destination;         ///< -d DIR; empty: outputs beside their inputs
  std::vector<std::string> files;  ///< FILE... as given ("-" is standard input)
  bool recursive = false;          ///< -r: descend into sub-folders of folder arguments
  std::int32_t jobs = 1;                  ///< -j N: conversions running at once
  bool quiet = false;              ///< -q: no progress line, no summary, no run report
  bool verbose = false;            ///< -v: one line per file written
  std::string suffix;              ///< --suffix EXT, with its leading period; empty: .f90 / .fi
  bool toStdout = false;           ///< --stdout: one file's conversion to standard output
  bool verify = false;             ///< --verify: check every output with gfortran
  std::string gfortran = "gfortran";  ///< --gfortran PATH
  std::vector<std::string> defines;   ///< -D NAME[=VALUE]: macros for --verify's gfortran
  std::vector<std::string> includeFolders;  ///< -I DIR: searched for include files, in order
  bool filter = false;             ///< read standard input, write standard output
};

/// The outcome of reading the command line: either options to run with, or
/// an exit status after help, version or a usage error has been printed.
struct ParsedCommandLine {
  std::optional<CommandOptions> options;
  ExitCode exitCode = ExitCode::Success;
};

/// Reads argv. Help and version go to standard output; a usage error prints
/// its reason and a short usage to standard error. `stdinIsTerminal` decides
/// what a command line without FILE means (filter mode or a usage error).
ParsedCommandLine parseCommandLine(int argc, char** argv, bool stdinIsTerminal);

/// Prints a usage error: the reason as a problem line, then a short usage.
void printUsageError(const std::string& reason);

/// The number of conversions run at once when -j is not given.
int defaultJobs();

}  // namespace quorin::cli
