// Running gfortran for the oracle: temporary folders, the compiler started
// without a shell, and its messages read back as diagnostics.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorin::cli::detail {

/// A folder of its own under the system's temporary folder, removed with
/// everything in it when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  bool made() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::optional<std::string> readWholeFile(const std::filesystem::path& path);
bool writeWholeFile(const std::filesystem::path& path, const std::string& text);

struct CompilerRun {
  bool started = false;  ///< false: the executable could not be run at all
  int exitCode = -1;
  std::string messages;  ///< what the compiler wrote to stdout and stderr
  std::string problem;   ///< why it could not be started
};

/// Runs `executable` with `arguments` in `folder`, its output going to a file
/// there. The arguments never pass through a shell.
CompilerRun runCompiler(const std::string& executable, const std::vector<std::string>& arguments,
                        const std::filesystem::path& folder);

/// One message of the compiler with the place it names (file empty, line 0
/// when it names none).
struct Diagnostic {
  std::string file;
  int line = 0;
  int column = 0;
  bool isError = false;  ///< an error or fatal error, not a warning
  std::string text;      ///< "Error: ..." or "Warning: ...", as gfortran words it
  std::vector<int> quotedLines;  ///< the source lines gfortran shows above the text
};

/// The diagnostics in gfortran's messages, in order: the Fortran front end's
/// "file:line:column:" line, quoted source and "Error:" line, the
/// preprocessor's one-line "file:line:column: error: ...", and driver errors.
std::vector<Diagnostic> readDiagnostics(const std::string& messages);

/// What both sides of a check are compiled with besides the source form.
struct CompileSettings {
  bool preprocess = false;           ///< -cpp
  std::vector<std::string> defines;  ///< NAME or NAME=VALUE, each given as -D
  std::vector<std::string> includeFolders;  ///< searched for included files, in order; absolute
};

/// The compiler arguments that `settings` stand for.
std::vector<std::string> settingArguments(const CompileSettings& settings);

/// True when `text` holds a preprocessor directive: a line with "#" in
/// column 1.
bool holdsDirectives(const std::string& text);

/// "file:line:column" of a diagnostic as the user knows the file: the
/// compiled copy `compiledName` as `shownName`, an included file by its name
/// below `includeBase` (the folder of the user's original); empty when the
/// diagnostic names no place.
std::string placeOf(const Diagnostic& diagnostic, const std::string& compiledName,
                    const std::string& shownName, const std::filesystem::path& includeBase);

/// The first error with its place ("place: Error: text"), or a plain note
/// when the compiler gave none. `place` names a diagnostic's place.
template <class PlaceNamer>
std::string firstError(const std::vector<Diagnostic>& diagnostics, const PlaceNamer& place) {
  for (const Diagnostic& diagnostic : diagnostics) {
    if (!diagnostic.isError) continue;
    const std::string where = place(diagnostic);
    return where.empty() ? diagnostic.text : where + ": " + diagnostic.text;
  }
  return "gfortran failed without an error message";
}

}  // namespace quorin::cli::detail
