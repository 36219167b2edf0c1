#include "filter_mode.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "messages.h"
#include "quorin/quorin.h"
#include "system_io.h"

namespace quorin::cli {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A folder opens like a file but yields no text: it is refused before any
// output, with the reason reading it would give.
int folderError(std::FILE* stream) {
  struct stat status {};
  return ::fstat(::fileno(stream), &status) == 0 && S_ISDIR(status.st_mode) ? EISDIR : 0;
}

// Reads what is left of `stream`, so that a program writing into the pipe
// is not cut off when the conversion stops early at an illegal line.
void readToEnd(std::FILE* stream) {
  char buffer[65536];
  while (std::fread(buffer, 1, sizeof buffer, stream) == sizeof buffer) {
  }
}

void reportReadError(const std::string& readProblem, int error) {
  printProblem(readProblem + " (" + std::strerror(error) + ")");
}

// Converts `input`, named `name` in messages, to standard output as it is
// read; `heading` precedes the report; `readProblem` opens the message of a
// failed read.
ExitCode convertToStdout(std::FILE* input, const std::string& name, const std::string& readProblem,
                         const std::string& heading, const CommandOptions& options) {
  if (const int error = folderError(input); error != 0) {
    reportReadError(readProblem, error);
    return ExitCode::ConversionFailed;
  }
  const StreamConversion conversion = convertStream(input, stdout, options.conversion);
  if (conversion.readError != 0) {
    reportReadError(readProblem, conversion.readError);
    return ExitCode::ConversionFailed;
  }
  if (conversion.writeError != 0) {
    printProblem(std::string("standard output: write error (") + std::strerror(conversion.writeError) + ")");
    return ExitCode::ConversionFailed;
  }
  if (!options.quiet) {
    std::fputs(heading.c_str(), stderr);
    std::fputs(conversion.report.c_str(), stderr);
  }
  if (conversion.status == kConverted) return ExitCode::Success;
  if (input == stdin) readToEnd(input);
  printProblem(name + ": illegal FORTRAN 77 line; the conversion stopped there");
  return ExitCode::ConversionFailed;
}

}  // namespace

ExitCode runFilter(const CommandOptions& options) {
  return convertToStdout(stdin, "standard input", "standard input: read error", "", options);
}

ExitCode runToStdout(const std::string& inputPath, const CommandOptions& options) {
  const std::unique_ptr<std::FILE, FileCloser> input(openForReading(inputPath));
  const int openError = errno;
  const std::string readProblem = inputPath + ": cannot be read";
  if (!input) {
    reportReadError(readProblem, openError);
    return ExitCode::ConversionFailed;
  }
  return convertToStdout(input.get(), inputPath, readProblem, logHeading(inputPath), options);
}

}  // namespace quorin::cli
