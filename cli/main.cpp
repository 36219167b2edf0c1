// quorin: the command-line face of the converter. It only translates
// between the command line and the engine.
#include "command_options.h"
#include "command_run.h"
#include "exit_code.h"
#include "system_io.h"

using namespace quorin::cli;

int main(int argc, char** argv) {
  useByteStandardStreams();
  std::vector<std::string> words = commandLineWords(argc, argv);
  std::vector<char*> wordPointers;
  for (std::string& word : words) wordPointers.push_back(word.data());
  const ParsedCommandLine parsed =
      parseCommandLine(static_cast<int>(wordPointers.size()), wordPointers.data(), standardInputIsTerminal());
  if (!parsed.options) return toStatus(parsed.exitCode);
  return toStatus(runCommand(*parsed.options));
}
