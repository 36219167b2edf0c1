// The gfortran oracle.
//
// Both files are copied under the same name, "u.f", into two fresh folders
// and compiled there with the folder as working directory, so that the file
// name gfortran records for I/O statements is the same in both dumps. The
// original is forced to fixed form, the conversion to free form; every other
// setting (preprocessing, macros, the include folder) is the same for both.
#include "oracle.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "child_process.h"
#include "compiler_run.h"
#include "interface_check.h"
#include "quorin/path_text.h"

namespace quorin::cli {
namespace {

namespace fs = std::filesystem;
using detail::CompileSettings;
using detail::CompilerRun;
using detail::TemporaryFolder;

constexpr const char* kUnitFile = "u.f";
constexpr const char* kObjectFile = "u.o";

/// The compiler's arguments for compiling the staged unit with its tree dump;
/// `form` says how to read its source.
std::vector<std::string> compileArguments(const std::vector<std::string>& form,
                                          const CompileSettings& settings) {
  std::vector<std::string> arguments = form;
  for (const char* argument : {"-fdiagnostics-color=never", "-c", kUnitFile, "-o", kObjectFile,
                               "-fdump-tree-original"})
    arguments.emplace_back(argument);
  const std::vector<std::string> more = detail::settingArguments(settings);
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

/// The "*.original" dump gfortran left in `folder`.
std::optional<std::string> readDump(const fs::path& folder) {
  std::error_code failed;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 9 && name.compare(name.size() - 9, 9, ".original") == 0) {
      return detail::readWholeFile(entry.path());
    }
  }
  return std::nullopt;
}

/// The dump with the source line numbers it records taken out: the line of
/// each I/O statement, and the lines named in run-time error messages.
/// Free form moves statements to other lines without changing what they do.
std::vector<std::string> normalisedDumpLines(const std::string& dump) {
  // `line` with each run of digits right after `before`, and right before
  // `after`, made N.
  const auto hideNumbers = [](const std::string& line, std::string_view before, std::string_view after) {
    std::string hidden;
    std::size_t kept = 0;  // what is copied of `line` so far
    for (std::size_t at = line.find(before); at != std::string::npos; at = line.find(before, at)) {
      const std::size_t digits = at + before.size();
      std::size_t end = digits;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
      if (end > digits && line.compare(end, after.size(), after) == 0) {
        hidden.append(line, kept, digits - kept);
        hidden += 'N';
        kept = end;
      }
      at = end;
    }
    hidden.append(line, kept);
    return hidden;
  };
  std::vector<std::string> result;
  std::istringstream lines(dump);
  std::string line;
  while (std::getline(lines, line)) {
    line = hideNumbers(line, "common.line = ", ";");
    line = hideNumbers(line, "At line ", "");
    result.push_back(hideNumbers(line, "around line ", ""));
  }
  return result;
}

std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

/// Where two normalised dumps part: the dump line number and both texts.
std::optional<std::string> firstDifference(const std::vector<std::string>& original,
                                           const std::vector<std::string>& converted) {
  const auto [left, right] =
      std::mismatch(original.begin(), original.end(), converted.begin(), converted.end());
  if (left == original.end() && right == converted.end()) return std::nullopt;
  const std::string expected = left != original.end() ? trimmed(*left) : "(end of dump)";
  const std::string found = right != converted.end() ? trimmed(*right) : "(end of dump)";
  return "dump line " + std::to_string(left - original.begin() + 1) + ": expected \"" + expected +
         "\", got \"" + found + "\"";
}

/// Where two object files part, when they do.
std::optional<std::string> objectDifference(const fs::path& original, const fs::path& converted) {
  const std::optional<std::string> left = detail::readWholeFile(original);
  const std::optional<std::string> right = detail::readWholeFile(converted);
  if (!left || !right) return "gfortran wrote no object file";
  if (*left == *right) return std::nullopt;
  const auto [at, ignored] = std::mismatch(left->begin(), left->end(), right->begin(), right->end());
  return "no tree dump to compare (BLOCK DATA only), and the object files differ from byte " +
         std::to_string(at - left->begin() + 1);
}

/// The text without a DOS end mark (Ctrl-Z) as its last byte or alone on its
/// last line: no part of the source, and gfortran would take it for a label.
std::string withoutDosEndMark(std::string text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
  if (end > 0 && text[end - 1] == '\x1A') text.erase(end - 1, 1);
  return text;
}

/// One side of the check: the file copied as "u.f" into a folder of its own
/// and compiled there.
struct CompiledSide {
  TemporaryFolder folder;
  CompilerRun run;
  std::string problem;  ///< why the file could not be staged

  CompiledSide(const std::string& executable, const std::string& source,
               const std::vector<std::string>& form, const CompileSettings& settings) {
    const std::optional<std::string> text = detail::readWholeFile(pathFromText(source));
    if (!folder.made()) {
      problem = "cannot create a temporary folder";
    } else if (!text) {
      problem = "cannot read " + source;
    } else if (!detail::writeWholeFile(folder.path() / kUnitFile, withoutDosEndMark(*text))) {
      problem = "cannot write into " + textFromPath(folder.path());
    } else {
      run = detail::runCompiler(executable, compileArguments(form, settings), folder.path());
    }
  }

  /// The first error, named after `shownName` and the original's folder.
  std::string firstError(const std::string& shownName, const fs::path& includeBase) const {
    return detail::firstError(detail::readDiagnostics(run.messages), [&](const detail::Diagnostic& d) {
      return detail::placeOf(d, kUnitFile, shownName, includeBase);
    });
  }
};

std::string absoluteFolder(const fs::path& path) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(path, ignored);
  return textFromPath(absolute.empty() ? path : absolute);
}

// Compilers preprocess files of these names; the copy named "u.f" would
// not be, so such files and those holding directives are given -cpp. Each
// side searches its own file's folder first, as the compiler would have
// without the copy, then its -I folders.
CompileSettings settingsFor(const VerificationRequest& request, bool convertedSide) {
  CompileSettings settings;
  const std::optional<std::string> text = detail::readWholeFile(pathFromText(request.originalPath));
  settings.preprocess = preprocessedByCompilers(request.originalPath) ||
                        (text && detail::holdsDirectives(*text));
  settings.defines = request.defines;
  const std::string& file = convertedSide ? request.convertedPath : request.originalPath;
  std::error_code ignored;
  settings.includeFolders.push_back(absoluteFolder(fs::absolute(pathFromText(file), ignored).parent_path()));
  for (const std::string& folder :
       convertedSide ? request.convertedIncludeFolders : request.includeFolders)
    settings.includeFolders.push_back(absoluteFolder(pathFromText(folder)));
  return settings;
}

Verification compareTrees(const CompiledSide& original, const CompiledSide& converted) {
  std::optional<std::string> originalDump = readDump(original.folder.path());
  std::optional<std::string> convertedDump = readDump(converted.folder.path());
  if (!originalDump && !convertedDump) {
    const auto difference = objectDifference(original.folder.path() / kObjectFile,
                                             converted.folder.path() / kObjectFile);
    if (difference) return {Verdict::Differs, *difference};
    return {Verdict::Verified, ""};
  }
  if (!originalDump || !convertedDump) {
    return {Verdict::Differs, originalDump ? "the conversion gives no tree dump, the original does"
                                           : "the original gives no tree dump, the conversion does"};
  }
  std::optional<std::string> difference =
      firstDifference(normalisedDumpLines(*originalDump), normalisedDumpLines(*convertedDump));
  if (difference) return {Verdict::Differs, *difference};
  return {Verdict::Verified, ""};
}

}  // namespace

std::optional<std::string> locateExecutable(const std::string& program) {
  const auto runnable = isRunnableFile;
  if (program.empty()) return std::nullopt;
  if (std::any_of(program.begin(), program.end(), isPathSeparator)) {
    if (runnable(program)) return program;
    return std::nullopt;
  }
  const char* searchPath = std::getenv("PATH");
  std::string entries = searchPath != nullptr ? searchPath : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= entries.size()) {
    std::size_t end = entries.find(searchPathSeparator(), start);
    if (end == std::string::npos) end = entries.size();
    // An empty entry is the current folder.
    const std::string folder = end > start ? entries.substr(start, end - start) : std::string(".");
    std::string candidate = folder + "/" + program;
    if (runnable(candidate)) return candidate;
    if (const char* suffix = executableSuffix(); *suffix != '\0' && runnable(candidate + suffix))
      return candidate + suffix;
    start = end + 1;
  }
  return std::nullopt;
}

Verification verifyConversion(const VerificationRequest& request) {
  std::optional<std::string> executable = locateExecutable(request.gfortran);
  if (!executable) {
    return {Verdict::CompilerMissing,
            "cannot run \"" + request.gfortran +
                "\": no such program (install gfortran, or name it with --gfortran PATH)"};
  }
  const CompileSettings settings = settingsFor(request, false);
  const CompileSettings convertedSettings = settingsFor(request, true);
  const fs::path includeBase = pathFromText(request.originalPath).parent_path();

  // The original is read to the line length it was converted with; the
  // conversion is free form, whose lines never pass 132 columns.
  // Debug lines (D in column 1) are comments to the converter, as to
  // compilers that know them without being asked.
  std::vector<std::string> fixedForm{"-ffixed-form", "-fd-lines-as-comments"};
  if (request.options.lineLength != 72)
    fixedForm.push_back("-ffixed-line-length-" + std::to_string(request.options.lineLength));
  const CompiledSide original(*executable, request.originalPath, fixedForm, settings);
  if (!original.problem.empty()) return {Verdict::OriginalDoesNotCompile, original.problem};
  if (!original.run.started) return {Verdict::CompilerMissing, original.run.problem};
  if (original.run.exitCode != 0) {
    return {Verdict::OriginalDoesNotCompile, original.firstError(request.originalPath, includeBase)};
  }
  if (request.options.interfaceOnly)
    return detail::verifyInterfaceBlock(*executable, request, convertedSettings);

  const CompiledSide converted(*executable, request.convertedPath, {"-ffree-form"},
                               convertedSettings);
  if (!converted.problem.empty()) return {Verdict::DoesNotCompile, converted.problem};
  if (!converted.run.started) return {Verdict::CompilerMissing, converted.run.problem};
  if (converted.run.exitCode != 0) {
    return {Verdict::DoesNotCompile,
            converted.firstError(request.convertedPath, fs::path(request.convertedPath).parent_path())};
  }
  return compareTrees(original, converted);
}

const char* verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Verified: return "verified";
    case Verdict::Differs: return "differs";
    case Verdict::DoesNotCompile: return "does not compile";
    case Verdict::OriginalDoesNotCompile: return "original does not compile";
    case Verdict::CompilerMissing: return "gfortran not found";
  }
  return "";
}

}  // namespace quorin::cli
