// The conversion job: names the output, opens the input and the output, runs
// the conversion and forms the file's ErrorLog entry.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "converter.h"
#include "file_lines.h"
#include "line_io.h"
#include "quorin/path_text.h"
#include "system_files.h"

namespace quorin {
namespace {

constexpr std::string_view kLogName = "$_ERROR_$.log";

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string_view trimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string notFoundLine(std::string_view path) {
  return "\n**** " + std::string(path) + " is not found. ****\n";
}

std::string cannotOpenLine(std::string_view path) {
  return "\n**** Output file for " + std::string(path) + " cannot be opened. ****\n";
}

std::string earlierOutputKeptLine(std::string_view outputPath) {
  return "**** The earlier " + std::string(outputPath) + " is kept; the partial output was discarded. ****\n";
}

bool sameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(pathFromText(a), pathFromText(b), error);
}

// Compilers run the preprocessor over .F, .FOR, .FTN, .FPP and .fpp files.
bool isPreprocessedSuffix(std::string_view suffix) {
  bool upperCase = false;
  std::string lowered;
  for (const char c : suffix) {
    upperCase = upperCase || (c >= 'A' && c <= 'Z');
    lowered += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (lowered == "fpp") return true;
  return upperCase && (lowered == "f" || lowered == "for" || lowered == "ftn");
}

}  // namespace

std::string outputPathFor(std::string_view inputPath, std::string_view folder, bool interfaceOnly,
                          std::string_view extension) {
  std::size_t nameStart = inputPath.size();
  while (nameStart > 0 && !isPathSeparator(inputPath[nameStart - 1])) --nameStart;
  const std::string_view directory = inputPath.substr(0, nameStart);
  std::string_view name = inputPath.substr(nameStart);
  const std::size_t period = name.rfind('.');
  std::string_view suffix;
  if (period != std::string_view::npos) {
    suffix = name.substr(period + 1);
    name = name.substr(0, period);
  }

  std::string base;
  if (isBlank(folder)) {
    base = std::string(directory);
  } else {
    base = std::string(folder);
    base += '/';
  }
  base += trimmedRight(name);
  base.erase(trimmedRight(base).size());
  if (!extension.empty())
    base += extension;
  else
    // .F90 is preprocessed as its input was; .f90 would not be.
    base += interfaceOnly ? ".fi" : isPreprocessedSuffix(suffix) ? ".F90" : ".f90";
  return base;
}

bool preprocessedByCompilers(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  const std::size_t period = name.rfind('.');
  return period != std::string_view::npos && isPreprocessedSuffix(name.substr(period + 1));
}

std::string logPathFor(std::string_view folder) {
  if (isBlank(folder)) return std::string(kLogName);
  return std::string(folder) + "/" + std::string(kLogName);
}

namespace {

// Why the output may not be written: it is the input itself (open as
// `inputFile`), or read-only. The output is looked at once.
std::optional<std::string> outputRefusal(const std::string& input, const detail::InputFile& inputFile,
                                         const std::string& outputPath) {
  const detail::OutputTarget target = input == outputPath
                                          ? detail::OutputTarget{true, false}
                                          : detail::examineOutput(input, inputFile.descriptor(), outputPath);
  if (target.isInput) return "its output " + outputPath + " would replace the input itself";
  if (target.readOnly) return "cannot write " + outputPath + ": " + std::strerror(errno);
  return std::nullopt;
}

// A file that stopped at an illegal line: where it stopped, and which output
// stays.
void describeStop(FileConversion& result, bool keepEarlierOutput) {
  result.problem = describeIllegalLine(result.notes.illegalLine) + "; conversion stopped there (see the log); ";
  if (keepEarlierOutput) {
    result.problem += "the earlier " + result.outputPath + " is kept, the partial output discarded";
    result.logEntry += earlierOutputKeptLine(result.outputPath);
  } else {
    result.problem += "the partial output is in " + result.outputPath;
  }
}

// Converts `inputPath` into `outputPath`; `note` (lines, if any) follows the
// log entry's heading. Only an output named as its input is refused before
// the conversion; any other entry at the output's name is looked at when it
// is found, as the output is about to take that name, so that a new output
// costs no look of its own.
FileConversion convertToPath(std::string_view inputPath, std::string outputPath,
                             const ConversionOptions& options, std::string_view note,
                             const SourceSeen& seen) {
  FileConversion result;
  result.logEntry = logHeading(inputPath);
  result.logEntry += note;
  const std::string input(inputPath);
  result.outputPath = std::move(outputPath);

  const auto fail = [&](ConversionStatus status, std::string line) {
    result.status = status;
    result.logEntry += line;
    return result;
  };

  detail::InputFile inputFile;
  if (!inputFile.open(input, seen, &result.problem)) return fail(kInputNotOpened, notFoundLine(inputPath));

  std::optional<std::string> refusal;
  // The entry of a file whose output may not be written says only that,
  // whatever the conversion found, as when it is refused before it.
  const auto refused = [&] {
    result.problem = std::move(*refusal);
    result.includes.clear();
    return fail(kOutputNotOpened, cannotOpenLine(inputPath));
  };
  // Asked once an entry stands at the output's name.
  const auto mayReplace = [&] {
    refusal = outputRefusal(input, inputFile, result.outputPath);
    return !refusal;
  };
  if (input == result.outputPath && !mayReplace()) return refused();
  detail::ReplacingFileSink output;
  if (!output.open(result.outputPath, &result.problem)) {
    // An output that may not be written is refused as such, even where its
    // folder takes no new file either.
    if (!mayReplace()) return refused();
    return fail(kOutputNotOpened, cannotOpenLine(inputPath));
  }

  detail::FileLineSource source(inputFile);
  std::string report;
  ConversionNotes notes;
  const ConversionStatus status =
      detail::convertLines(options, source, output, report, result.includes, notes);

  // An earlier output, when there is one, is more use than a truncated or
  // partial one; but one that may not be written is refused first.
  const bool partial = source.failed() || status == kIllegalLine;
  const bool earlierOutput = partial && detail::entryExists(result.outputPath);
  if (earlierOutput && !mayReplace()) return refused();
  // A read error would leave a truncated output in place of a good one.
  if (source.failed()) {
    output.abandon();
    result.problem = std::string("read error: ") + std::strerror(EIO);
    return fail(kInputNotOpened, notFoundLine(inputPath));
  }
  // A file that stops at an illegal line leaves a partial output; where an
  // earlier output exists that is more use than the partial one, so it stays.
  const bool keepEarlierOutput = status == kIllegalLine && earlierOutput;
  if (keepEarlierOutput) {
    output.abandon();
  } else if (!output.commit(&result.problem, mayReplace)) {
    if (refusal) return refused();
    return fail(kOutputNotOpened, cannotOpenLine(inputPath));
  }
  result.status = status;
  result.logEntry += report;
  result.notes = notes;
  if (status == kIllegalLine) describeStop(result, keepEarlierOutput);
  return result;
}

}  // namespace

FileConversion convertFileToEntry(std::string_view inputPath, std::string_view folder,
                                  const ConversionOptions& options, std::string_view extension,
                                  const SourceSeen& seen) {
  return convertToPath(inputPath, outputPathFor(inputPath, folder, options.interfaceOnly, extension),
                       options, {}, seen);
}

FileConversion convertIncludeFileToEntry(std::string_view inputPath, std::string_view outputPath,
                                         const ConversionOptions& options) {
  return convertToPath(inputPath, std::string(outputPath), options,
                       "**** Include file: converted without an END line, in lines that fixed and free form "
                       "both read. ****\n",
                       {});
}

ConversionStatus FileConverter::convert(std::string_view inputPath, std::string_view folder,
                                        const ConversionOptions& options, std::string* problem) {
  std::string reason;
  const std::string logPath = logPathFor(folder);
  // The folder's log given as an input would be emptied by starting the log
  // (or read while it is written), and converted to nothing; it is refused.
  const bool inputIsTheLog = sameFile(std::string(inputPath), logPath);
  if (!log_.use(logPath, &reason)) {
    if (problem) *problem = reason;
    return kOutputNotOpened;
  }
  FileConversion result;
  if (inputIsTheLog) {
    result.status = kInputNotOpened;
    result.logEntry = logHeading(inputPath) + notFoundLine(inputPath);
    result.problem = "it is the ErrorLog of the destination folder";
  } else {
    result = convertFileToEntry(inputPath, folder, options);
  }
  if (!log_.append(result.logEntry, &reason)) {
    if (problem) *problem = reason;
    return kOutputNotOpened;
  }
  if (problem) *problem = result.problem;
  return result.status;
}

ConversionStatus convertFile(const char* path, std::int32_t pathLength, const char* folder,
                             std::int32_t folderLength, ConversionOptions options) {
  thread_local FileConverter converter;
  const std::string_view pathText(path, static_cast<std::size_t>(std::max(pathLength, 0)));
  const std::string_view folderText =
      folder == nullptr ? std::string_view{}
                        : std::string_view(folder, static_cast<std::size_t>(std::max(folderLength, 0)));
  return converter.convert(pathText, folderText, options);
}

}  // namespace quorin
