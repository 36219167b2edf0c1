/*
 * Runs the quorin executable as a child process and brings back its exit code and what it printed.
 * A test works in the fresh folder that SetUp makes; run() starts the program directly with its
 * three streams tied to files, while runOnTerminal() goes through a shell and script to give it a
 * pseudo-terminal. Both keep their captures beside the test folder, not in it, so a command or
 * readTree() looking through that folder never meets them.
 */
#include "command_runner.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>

#include "child_process.h"
#include "quorin/path_text.h"

namespace quorin::cli::test_support {
namespace fs = std::filesystem;

const char* const kSumUpSource =
    "C     COMPUTE THE SUM\n"
    "      SUBROUTINE SUMUP(A,N,S)\n"
    "      REAL*8 A(N),S\n"
    "      S=0.\n"
    "      DO 10 I=1,N\n"
    "      IF(A(I).GT.0.)THEN\n"
    "      S=S+A(I)\n"
    "      ELSE\n"
    "      S=S-A(I)\n"
    "      ENDIF\n"
    "   10 CONTINUE\n"
    "      END\n";

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Between single quotes the shell takes every character as it stands but the quote itself, so a
  // quote closes the quoting, adds an escaped one and opens it again: a'b becomes 'a'\''b'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

void CommandTest::SetUp() {
  folder_ = makeTemporaryFolder("quorin-cli-");
  ASSERT_FALSE(folder_.empty());
}

void CommandTest::TearDown() {
  std::error_code error;
  // With an error code given, a failed removal is ignored instead of throwing out of the teardown.
  fs::remove_all(folder_, error);
}

namespace {

int exitCodeOf(int systemResult) {
#ifdef _WIN32
  return systemResult;
#else
  // A child ended by a signal gives 128 plus the signal's number, as shells report it: 139 for
  // signal 11.
  return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : 128 + WTERMSIG(systemResult);
#endif
}

std::string commandLine(const std::vector<std::string>& arguments) {
  std::string line = shellQuoted(QUORIN_EXE);
  for (const auto& argument : arguments) {
    line += ' ';
    line += shellQuoted(argument);
  }
  return line;
}

}  // namespace

CommandResult CommandTest::run(const std::vector<std::string>& arguments, const std::string& input) {
  const fs::path capture = folder_.parent_path() / (folder_.filename().string() + ".capture");
  fs::create_directories(capture);
  writeFile(capture / "in", input);
  const ChildRun child = runChild(QUORIN_EXE, arguments, folder_, {capture / "in", capture / "out", capture / "err"});
  EXPECT_TRUE(child.started) << child.problem;
  CommandResult result;
  result.exitCode = child.exitCode;
  result.out = readFile(capture / "out");
  result.err = readFile(capture / "err");
  fs::remove_all(capture);
  return result;
}

CommandResult CommandTest::runOnTerminal(const std::vector<std::string>& arguments) {
  const fs::path capture = folder_.parent_path() / (folder_.filename().string() + ".terminal");
  const std::string inner = "cd " + shellQuoted(folder_.string()) + " && " + commandLine(arguments);
  // The inner command is quoted a second time because script hands it to a shell of its own. The
  // -e makes script return the command's exit code, and /dev/null takes its typescript, so the
  // text is captured from standard output alone.
  const std::string shell = "TERM=xterm script -qec " + shellQuoted(inner) + " /dev/null </dev/null >" +
                            shellQuoted(capture.string()) + " 2>&1";
  CommandResult result;
  result.exitCode = exitCodeOf(std::system(shell.c_str()));
  result.out = readFile(capture);
  fs::remove(capture);
  return result;
}

void CommandTest::write(const std::string& relative, const std::string& text) {
  const fs::path path = folder_ / pathFromText(relative);
  fs::create_directories(path.parent_path());
  writeFile(path, text);
}

std::string CommandTest::read(const std::string& relative) const { return readFile(folder_ / pathFromText(relative)); }

bool CommandTest::exists(const std::string& relative) const { return fs::exists(folder_ / pathFromText(relative)); }

std::map<std::string, std::string> readTree(const fs::path& root) {
  std::map<std::string, std::string> tree;
  // Folders get no entry of their own, so an empty one leaves no trace in the map.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) tree[textFromPath(fs::relative(entry.path(), root))] = readFile(entry.path());
  return tree;
}

}  // namespace quorin::cli::test_support
