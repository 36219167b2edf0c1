// quorin: the command-line face of the converter. It only translates
// between the command line and the engine.
#include <unistd.h>

#include "command_options.h"
#include "command_run.h"
#include "exit_code.h"

using namespace quorin::cli;

int main(int argc, char** argv) {
  const ParsedCommandLine parsed = parseCommandLine(argc, argv, isatty(STDIN_FILENO) != 0);
  if (!parsed.options) return toStatus(parsed.exitCode);
  return toStatus(runCommand(*parsed.options));
}
