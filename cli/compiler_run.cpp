#include "compiler_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

namespace quorin::cli::detail {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCompilerOutput = "compiler.txt";

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::error_code ignored;
  std::string pattern = (fs::temp_directory_path(ignored) / "quorin-oracle-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) != nullptr) path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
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
  out.close();
  return static_cast<bool>(out);
}

// A pipe closed on exec tells a failed exec from a compiler error.
CompilerRun runCompiler(const std::string& executable, const std::vector<std::string>& arguments,
                        const fs::path& folder) {
  CompilerRun run;
  std::vector<std::string> words;
  words.push_back(executable);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string folderText = folder.string();
  const std::string outputPath = (folder / kCompilerOutput).string();

  int failurePipe[2];
  if (::pipe2(failurePipe, O_CLOEXEC) != 0) {
    run.problem = std::string("cannot create a pipe: ") + std::strerror(errno);
    return run;
  }
  pid_t child = ::fork();
  if (child < 0) {
    run.problem = std::string("cannot start a process: ") + std::strerror(errno);
    ::close(failurePipe[0]);
    ::close(failurePipe[1]);
    return run;
  }
  if (child == 0) {
    // Only async-signal-safe calls between fork and exec.
    int failure = 0;
    int output = -1;
    if (::chdir(folderText.c_str()) != 0) {
      failure = errno;
    } else if ((output = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)) < 0) {
      failure = errno;
    } else if (::dup2(output, STDOUT_FILENO) < 0 || ::dup2(output, STDERR_FILENO) < 0) {
      failure = errno;
    } else {
      int input = ::open("/dev/null", O_RDONLY);
      if (input >= 0) ::dup2(input, STDIN_FILENO);
      ::execv(argv[0], argv.data());
      failure = errno;
    }
    ssize_t ignored = ::write(failurePipe[1], &failure, sizeof failure);
    (void)ignored;
    ::_exit(127);
  }
  ::close(failurePipe[1]);
  int failure = 0;
  ssize_t got;
  do {
    got = ::read(failurePipe[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  ::close(failurePipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof failure)) {
    run.problem = std::string("cannot run ") + executable + ": " + std::strerror(failure);
    return run;
  }
  run.started = true;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.messages = readWholeFile(outputPath).value_or("");
  return run;
}

std::vector<Diagnostic> readDiagnostics(const std::string& messages) {
  static const std::regex locationLine(R"(^(.+?):([0-9]+):([0-9]+):\s*$)");
  static const std::regex oneLine(R"(^(.+?):([0-9]+):([0-9]+): *((fatal )?(error|warning): .*)$)",
                                  std::regex::icase);
  static const std::regex quotedLine(R"(^ *([0-9]+) \| )");
  static const std::regex textLine(R"(^(Fatal Error|Error|Warning): )");
  std::vector<Diagnostic> diagnostics;
  Diagnostic pending;
  std::istringstream lines(messages);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, locationLine)) {
      pending = Diagnostic{};
      pending.file = match[1];
      pending.line = std::stoi(match[2]);
      pending.column = std::stoi(match[3]);
    } else if (std::regex_search(line, match, quotedLine)) {
      pending.quotedLines.push_back(std::stoi(match[1]));
    } else if (std::regex_search(line, match, textLine)) {
      pending.isError = match[1] != "Warning";
      pending.text = line;
      diagnostics.push_back(pending);
      pending = Diagnostic{};
    } else if (std::regex_match(line, match, oneLine)) {
      Diagnostic diagnostic;
      diagnostic.file = match[1];
      diagnostic.line = std::stoi(match[2]);
      diagnostic.column = std::stoi(match[3]);
      diagnostic.text = match[4];
      diagnostic.isError = diagnostic.text.find("arning") == std::string::npos;
      diagnostic.text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(diagnostic.text[0])));
      diagnostics.push_back(diagnostic);
    } else if (line.find("error: ") != std::string::npos || line.find("Error: ") != std::string::npos) {
      Diagnostic diagnostic;
      diagnostic.isError = true;
      diagnostic.text = line;
      diagnostics.push_back(diagnostic);
    }
  }
  return diagnostics;
}

std::vector<std::string> settingArguments(const CompileSettings& settings) {
  std::vector<std::string> arguments;
  if (settings.preprocess) arguments.push_back("-cpp");
  for (const std::string& define : settings.defines) arguments.push_back("-D" + define);
  if (!settings.includeFolder.empty()) arguments.push_back("-I" + settings.includeFolder);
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
  } else if (fs::path(file).is_relative()) {
    // gfortran names an included file as the INCLUDE line spells it; it was
    // found in the original's folder.
    std::error_code ignored;
    if (fs::exists(includeBase / file, ignored)) file = (includeBase / file).string();
  }
  return file + ":" + std::to_string(diagnostic.line) + ":" + std::to_string(diagnostic.column);
}

}  // namespace quorin::cli::detail
