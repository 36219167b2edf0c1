/*
 * Starts a compiler in a given folder, collects its output through a file there, and turns that
 * text into diagnostics whose places a user can recognise. The reader tries each line as a place,
 * then as quoted source, then as an error or warning text, and carries one pending diagnostic
 * until its text arrives. A diagnostic's place can then be mapped from the compiled copy back to
 * the name the user knows. A temporary folder used for a run has to outlive that run.
 */
#include "compiler_run.h"

#include "child_process.h"
#include "quorin/path_text.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <sstream>
#include <system_error>

namespace quorin::cli::detail {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCompilerOutput = "compiler.txt";

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Reads the digits at `at`; the position after them, or npos when none.
std::size_t readNumber(std::string_view text, std::size_t at, int& number) {
  std::size_t end = at;
  number = 0;
  // Nine digits at most keep the value within a 32-bit int. A longer number stops after the ninth,
  // and since the next character is then a digit, callers that expect ":" or " | " there reject
  // it.
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0 && end - at < 9)
    number = number * 10 + (text[end++] - '0');
  return end == at ? std::string_view::npos : end;
}

// "file:line:column:" at the start of a line; what follows goes to `rest`.
bool readPlace(std::string_view line, Diagnostic& place, std::string_view& rest) {
  for (std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0;
       colon = line.find(':', colon + 1)) {
    int lineNumber = 0, column = 0;
    const std::size_t afterLine = readNumber(line, colon + 1, lineNumber);
    if (afterLine == std::string_view::npos || afterLine >= line.size() || line[afterLine] != ':') continue;
    const std::size_t afterColumn = readNumber(line, afterLine + 1, column);
    if (afterColumn == std::string_view::npos || afterColumn >= line.size() || line[afterColumn] != ':') continue;
    place = Diagnostic{};
    place.file = std::string(line.substr(0, colon));
    place.line = lineNumber;
    place.column = column;
    rest = line.substr(afterColumn + 1);
    return true;
  }
  return false;
}

// The preprocessor words its messages "error: ..." on the place's line.
bool startsWithMessageWord(std::string_view rest) {
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  // Thirteen characters cover the longest word looked for, "fatal error:", which has 12.
  std::string word(rest.substr(start, 13));
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return startsWith(word, "error:") || startsWith(word, "warning:") || startsWith(word, "fatal error:");
}

// The line number of a quoted source line ("   12 |       X = 1"), else 0.
int quotedLineNumber(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  int number = 0;
  const std::size_t end = readNumber(line, start, number);
  if (end == std::string_view::npos || line.substr(end, 3) != " | ") return 0;
  return number;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(makeTemporaryFolder("quorin-oracle-")) {}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  // With an error_code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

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
  // Closing flushes the buffer first, so a write that fails only then, as on a full disk, still
  // shows in the result.
  out.close();
  return static_cast<bool>(out);
}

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

std::vector<Diagnostic> readDiagnostics(const std::string& messages) {
  std::vector<Diagnostic> diagnostics;
  Diagnostic pending;
  std::istringstream lines(messages);
  std::string line;
  while (std::getline(lines, line)) {
    std::string_view rest;
    Diagnostic placed;
    if (readPlace(line, placed, rest)) {
      if (rest.find_first_not_of(" \t\r") == std::string_view::npos) {
        pending = placed;  // the text follows below the quoted source
      } else if (startsWithMessageWord(rest)) {
        placed.text = std::string(rest.substr(rest.find_first_not_of(' ')));
        // Brings the preprocessor's wording to the front end's form: "error: x" becomes "Error:
        // x".
        placed.text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(placed.text[0])));
        placed.isError = placed.text.find("arning") == std::string::npos;
        diagnostics.push_back(placed);
      }
    } else if (const int quoted = quotedLineNumber(line); quoted > 0) {
      // Quoted lines gather here until the text arrives; a new place line replaces the pending
      // diagnostic and drops them.
      pending.quotedLines.push_back(quoted);
    } else if (startsWith(line, "Error: ") || startsWith(line, "Fatal Error: ") ||
               startsWith(line, "Warning: ")) {
      pending.isError = !startsWith(line, "Warning: ");
      pending.text = line;
      diagnostics.push_back(pending);
      pending = Diagnostic{};
    } else if (line.find("error: ") != std::string::npos || line.find("Error: ") != std::string::npos) {
      Diagnostic driver;  // the driver's own complaint, which names no place
      driver.isError = true;
      driver.text = line;
      diagnostics.push_back(driver);
    }
  }
  return diagnostics;
}

std::vector<std::string> settingArguments(const CompileSettings& settings) {
  std::vector<std::string> arguments;
  if (settings.preprocess) arguments.push_back("-cpp");
  for (const std::string& define : settings.defines) arguments.push_back("-D" + define);
  for (const std::string& folder : settings.includeFolders) arguments.push_back("-I" + folder);
  return arguments;
}

bool holdsDirectives(const std::string& text) {
  return !text.empty() && (text.front() == '#' || text.find("\n#") != std::string::npos);
}

std::string placeOf(const Diagnostic& diagnostic, const std::string& compiledName,
                    const std::string& shownName, const fs::path& includeBase) {
  if (diagnostic.file.empty()) return "";
  std::string file = diagnostic.file;
  if (file == compiledName) {
    file = shownName;
  } else if (pathFromText(file).is_relative()) {
    // gfortran names an included file as the INCLUDE line spells it; it was
    // found in the original's folder.
    std::error_code ignored;
    // Only a name that exists below the base is rewritten: "inc/a.h" with base "/src" becomes
    // "/src/inc/a.h" if that file is there, and otherwise stays as spelled.
    if (fs::exists(includeBase / pathFromText(file), ignored)) file = textFromPath(includeBase / pathFromText(file));
  }
  return file + ":" + std::to_string(diagnostic.line) + ":" + std::to_string(diagnostic.column);
}

}  // namespace quorin::cli::detail
