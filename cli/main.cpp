// quorin: the command-line face of the converter. It only translates
// between the command line and the engine.
#include <cstdio>

#include "batch_run.h"
#include "command_options.h"
#include "exit_code.h"
#include "filter_mode.h"
#include "input_files.h"
#include "system_io.h"
#include "verify_step.h"

using namespace quorin::cli;

int main(int argc, char** argv) {
  useByteStandardStreams();
  std::vector<std::string> words = commandLineWords(argc, argv);
  std::vector<char*> wordPointers;
  for (std::string& word : words) wordPointers.push_back(word.data());
  const ParsedCommandLine parsed =
      parseCommandLine(static_cast<int>(wordPointers.size()), wordPointers.data(), standardInputIsTerminal());
  if (!parsed.options) return toStatus(parsed.exitCode);
  const CommandOptions& options = *parsed.options;

  if (options.filter) return toStatus(runFilter(options));

  const CollectedInputs inputs = collectInputs(options.files, options.destination, options.recursive);
  for (const auto& problem : inputs.problems) std::fprintf(stderr, "quorin: %s\n", problem.c_str());
  if (!options.quiet)
    for (const auto& note : inputs.notes) std::fprintf(stderr, "quorin: %s\n", note.c_str());

  if (options.toStdout) {
    if (inputs.jobs.size() != 1) {
      std::fprintf(stderr,
                   "quorin: --stdout converts a single file, but the FILEs name %zu\n"
                   "Try 'quorin --help' for more information.\n",
                   inputs.jobs.size());
      return toStatus(ExitCode::UsageError);
    }
    return toStatus(runToStdout(inputs.jobs.front().inputPath, options));
  }

  std::string compiler;
  if (options.verify) {
    compiler = findCompiler(options.gfortran);
    if (compiler.empty()) {
      std::fprintf(stderr, "quorin: %s\n", compilerMissingMessage(options.gfortran).c_str());
      return toStatus(ExitCode::VerificationFailed);
    }
  }

  const ExitCode batch = runBatch(inputs.jobs, options, compiler);
  if (batch == ExitCode::Success && !inputs.problems.empty()) return toStatus(ExitCode::ConversionFailed);
  return toStatus(batch);
}
