#include "filter_mode.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "messages.h"
#include "quorin/quorin.h"

namespace quorin::cli {
namespace {

bool readAll(std::FILE* stream, std::string& text) {
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, count);
  return std::ferror(stream) == 0;
}

// Converts `source` named `name` in messages; `heading` precedes the report.
ExitCode convertToStdout(const std::string& source, const std::string& name,
                         const std::string& heading, const CommandOptions& options) {
  const TextConversion conversion = convertText(source, options.conversion);
  std::fwrite(conversion.output.data(), 1, conversion.output.size(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    printProblem(std::string("standard output: write error (") + std::strerror(errno) + ")");
    return ExitCode::ConversionFailed;
  }
  if (!options.quiet) {
    std::fputs(heading.c_str(), stderr);
    std::fputs(conversion.report.c_str(), stderr);
  }
  if (conversion.status == kConverted) return ExitCode::Success;
  printProblem(name + ": illegal FORTRAN 77 line; the conversion stopped there");
  return ExitCode::ConversionFailed;
}

}  // namespace

ExitCode runFilter(const CommandOptions& options) {
  std::string source;
  if (!readAll(stdin, source)) {
    printProblem(std::string("standard input: read error (") + std::strerror(errno) + ")");
    return ExitCode::ConversionFailed;
  }
  return convertToStdout(source, "standard input", "", options);
}

ExitCode runToStdout(const std::string& inputPath, const CommandOptions& options) {
  std::FILE* input = std::fopen(inputPath.c_str(), "rb");
  std::string source;
  const bool read = input != nullptr && readAll(input, source);
  const int error = errno;
  if (input != nullptr) std::fclose(input);
  if (!read) {
    printProblem(inputPath + ": cannot be read (" + std::strerror(error) + ")");
    return ExitCode::ConversionFailed;
  }
  return convertToStdout(source, inputPath, logHeading(inputPath), options);
}

}  // namespace quorin::cli
