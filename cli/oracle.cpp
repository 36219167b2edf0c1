// The gfortran oracle.
//
// Both files are copied under the same name, "u.f", into two fresh folders
// and compiled there with the folder as working directory, so that the file
// name gfortran records for I/O statements is the same in both dumps. The
// original is forced to fixed form, the conversion to free form. gfortran is
// started with an argument vector: the paths come from outside and never
// pass through a shell.
//
// An interface-only conversion (a ".fi" file holding one INTERFACE block) is
// checked by compiling a small free-form module whose declarations part
// INCLUDEs it; the module compiles exactly when the block is a valid
// interface block.
#include "oracle.h"

#include "child_process.h"
#include "quorin/path_text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <system_error>
#include <vector>

namespace quorin::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnitFile = "u.f";
constexpr const char* kInterfaceFile = "u.fi";
constexpr const char* kWrapperFile = "interface_check.f90";
constexpr const char* kCompilerOutput = "compiler.txt";

/// A folder of its own under the system's temporary folder, removed with
/// everything in it when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(makeTemporaryFolder("quorin-oracle-")) {}
  ~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  bool made() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::optional<std::string> readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writeWholeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

struct CompilerRun {
  bool started = false;  // false: the executable could not be run at all
  int exitCode = -1;
  std::string messages;  // what the compiler wrote to stdout and stderr
  std::string problem;   // why it could not be started
};

/// Runs `executable` with `arguments` in `folder`, its output going to a file
/// there.
CompilerRun runCompiler(const std::string& executable, const std::vector<std::string>& arguments,
                        const fs::path& folder) {
  CompilerRun run;
  const fs::path outputPath = folder / kCompilerOutput;
  const ChildRun child = runChild(executable, arguments, folder, {{}, outputPath, {}});
  if (!child.started) {
    run.problem = child.problem;
    return run;
  }
  run.started = true;
  run.exitCode = child.exitCode;
  run.messages = readWholeFile(outputPath).value_or("");
  return run;
}

/// The compiler's first error as one line: "line:column: Error: text", the
/// location taken from the line gfortran puts above the message. `shownName`
/// replaces the temporary file name so that the user sees their own file.
std::string firstError(const std::string& messages, const std::string& compiledName,
                       const std::string& shownName) {
  std::istringstream lines(messages);
  std::string line;
  std::string location;
  std::string fallback;
  while (std::getline(lines, line)) {
    if (line.rfind(compiledName + ":", 0) == 0) {
      std::string rest = line.substr(compiledName.size());
      std::size_t error = rest.find("Error:");
      if (error != std::string::npos) return shownName + rest;
      while (!rest.empty() && (rest.back() == ':' || rest.back() == ' ')) rest.pop_back();
      location = rest;
      continue;
    }
    if (line.rfind("Error:", 0) == 0 || line.rfind("Fatal Error:", 0) == 0) {
      return shownName + location + ": " + line;
    }
    if (fallback.empty() && line.find("rror") != std::string::npos) fallback = line;
  }
  if (!fallback.empty()) return fallback;
  return "gfortran failed without an error message";
}

/// The compiler's arguments for compiling `source` in its folder with its
/// tree dump; `includeFolder` is searched for INCLUDE files.
std::vector<std::string> compileArguments(const char* form, const std::string& source,
                                          const std::string& includeFolder, bool dump) {
  std::vector<std::string> arguments{form, "-fdiagnostics-color=never", "-c", source, "-o", "u.o"};
  if (dump) arguments.push_back("-fdump-tree-original");
  if (!includeFolder.empty()) arguments.push_back("-I" + includeFolder);
  return arguments;
}

/// The "*.original" dump gfortran left in `folder`.
std::optional<std::string> readDump(const fs::path& folder) {
  std::error_code failed;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 9 && name.compare(name.size() - 9, 9, ".original") == 0) {
      return readWholeFile(entry.path());
    }
  }
  return std::nullopt;
}

/// The dump with the source line numbers it records taken out: the line of
/// each I/O statement, and the lines named in run-time error messages.
/// Free form moves statements to other lines without changing what they do.
std::vector<std::string> normalisedDumpLines(const std::string& dump) {
  static const std::regex ioLine(R"(common\.line = [0-9]+;)");
  static const std::regex messageLine(R"((At line|around line) [0-9]+)");
  std::vector<std::string> result;
  std::istringstream lines(dump);
  std::string line;
  while (std::getline(lines, line)) {
    line = std::regex_replace(line, ioLine, "common.line = N;");
    line = std::regex_replace(line, messageLine, "$1 N");
    result.push_back(line);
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

/// A fresh folder holding a copy of `source` under `name`.
bool stageCopy(const TemporaryFolder& folder, const std::string& source, const char* name,
               std::string* problem) {
  if (!folder.made()) {
    *problem = "cannot create a temporary folder";
    return false;
  }
  std::optional<std::string> text = readWholeFile(pathFromText(source));
  if (!text) {
    *problem = "cannot read " + source;
    return false;
  }
  if (!writeWholeFile(folder.path() / name, *text)) {
    *problem = "cannot write into " + textFromPath(folder.path());
    return false;
  }
  return true;
}

std::string absoluteFolderOf(const std::string& path) {
  std::error_code ignored;
  fs::path absolute = fs::absolute(pathFromText(path), ignored);
  return textFromPath(absolute.parent_path());
}

Verification verifyInterface(const std::string& executable, const std::string& convertedPath,
                             const std::string& includeFolder) {
  TemporaryFolder folder;
  std::string problem;
  if (!stageCopy(folder, convertedPath, kInterfaceFile, &problem)) {
    return {Verdict::DoesNotCompile, problem};
  }
  const std::string wrapper = std::string("module quorin_interface_check\n") + "include '" +
                              kInterfaceFile + "'\n" + "end module quorin_interface_check\n";
  if (!writeWholeFile(folder.path() / kWrapperFile, wrapper)) {
    return {Verdict::DoesNotCompile, "cannot write into " + textFromPath(folder.path())};
  }
  CompilerRun run = runCompiler(
      executable, compileArguments("-ffree-form", kWrapperFile, includeFolder, false),
      folder.path());
  if (!run.started) return {Verdict::CompilerMissing, run.problem};
  if (run.exitCode != 0) {
    return {Verdict::DoesNotCompile, firstError(run.messages, kInterfaceFile, convertedPath)};
  }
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
    std::string folder = entries.substr(start, end - start);
    if (folder.empty()) folder = ".";
    std::string candidate = folder + "/" + program;
    if (runnable(candidate)) return candidate;
    if (const char* suffix = executableSuffix(); *suffix != '\0' && runnable(candidate + suffix))
      return candidate + suffix;
    start = end + 1;
  }
  return std::nullopt;
}

Verification verifyConversion(const std::string& originalPath, const std::string& convertedPath,
                              const std::string& gfortran, bool interfaceOnly) {
  std::optional<std::string> executable = locateExecutable(gfortran);
  if (!executable) {
    return {Verdict::CompilerMissing,
            "cannot run \"" + gfortran +
                "\": no such program (install gfortran, or name it with --gfortran PATH)"};
  }
  const std::string includeFolder = absoluteFolderOf(originalPath);

  TemporaryFolder originalFolder;
  std::string problem;
  if (!stageCopy(originalFolder, originalPath, kUnitFile, &problem)) {
    return {Verdict::OriginalDoesNotCompile, problem};
  }
  CompilerRun original = runCompiler(
      *executable, compileArguments("-ffixed-form", kUnitFile, includeFolder, !interfaceOnly),
      originalFolder.path());
  if (!original.started) return {Verdict::CompilerMissing, original.problem};
  if (original.exitCode != 0) {
    return {Verdict::OriginalDoesNotCompile,
            firstError(original.messages, kUnitFile, originalPath)};
  }
  if (interfaceOnly) return verifyInterface(*executable, convertedPath, includeFolder);

  TemporaryFolder convertedFolder;
  if (!stageCopy(convertedFolder, convertedPath, kUnitFile, &problem)) {
    return {Verdict::DoesNotCompile, problem};
  }
  CompilerRun converted = runCompiler(
      *executable, compileArguments("-ffree-form", kUnitFile, includeFolder, true),
      convertedFolder.path());
  if (!converted.started) return {Verdict::CompilerMissing, converted.problem};
  if (converted.exitCode != 0) {
    return {Verdict::DoesNotCompile, firstError(converted.messages, kUnitFile, convertedPath)};
  }

  std::optional<std::string> originalDump = readDump(originalFolder.path());
  std::optional<std::string> convertedDump = readDump(convertedFolder.path());
  if (!originalDump || !convertedDump) {
    return {Verdict::Differs, "gfortran wrote no tree dump (-fdump-tree-original)"};
  }
  std::optional<std::string> difference =
      firstDifference(normalisedDumpLines(*originalDump), normalisedDumpLines(*convertedDump));
  if (difference) return {Verdict::Differs, *difference};
  return {Verdict::Verified, ""};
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
