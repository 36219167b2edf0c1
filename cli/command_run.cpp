#include "command_run.h"

#include <optional>
#include <string>

#include "batch_run.h"
#include "filter_mode.h"
#include "input_files.h"
#include "messages.h"
#include "verify_step.h"

namespace quorin::cli {
namespace {

// --stdout writes one conversion: the FILEs must come to one file.
bool namesOneFileForStdout(const CollectedInputs& inputs) {
  if (inputs.jobs.size() == 1) return true;
  printUsageError("--stdout converts a single file, but the FILEs name " +
                  std::to_string(inputs.jobs.size()));
  return false;
}

// The compiler --verify runs, or none (and the reason printed) when it
// cannot be found; without --verify an empty name.
std::optional<std::string> compilerForVerify(const CommandOptions& options) {
  if (!options.verify) return std::string{};
  std::string compiler = findCompiler(options.gfortran);
  if (!compiler.empty()) return compiler;
  printProblem(compilerMissingMessage(options.gfortran));
  return std::nullopt;
}

// A folder that could not be read fails the run as a file that failed does,
// unless the batch already ends with a status of its own.
ExitCode mergedExitCode(ExitCode batch, const CollectedInputs& inputs) {
  if (batch == ExitCode::Success && !inputs.problems.empty()) return ExitCode::ConversionFailed;
  return batch;
}

}  // namespace

ExitCode runCommand(const CommandOptions& options) {
  if (options.filter) return runFilter(options);

  const CollectedInputs inputs = collectInputs(options.files, options.destination, options.recursive);
  for (const auto& problem : inputs.problems) printProblem(problem);
  if (!options.quiet)
    for (const auto& note : inputs.notes) printProblem(note);

  if (options.toStdout) {
    if (!namesOneFileForStdout(inputs)) return ExitCode::UsageError;
    return runToStdout(inputs.jobs.front().inputPath, options);
  }
  const std::optional<std::string> compiler = compilerForVerify(options);
  if (!compiler) return ExitCode::VerificationFailed;
  return mergedExitCode(runBatch(inputs.jobs, inputs.trees, options, *compiler), inputs);
}

}  // namespace quorin::cli
