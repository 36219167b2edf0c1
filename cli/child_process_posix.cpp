// Child processes on POSIX: fork and execv, with a pipe closed on exec that
// tells a failed exec from a program that failed.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "child_process.h"

namespace quorin::cli {

// The result comes from two sources. The pipe says whether the program ever started, and waitpid
// says how it ended. `started` stays false on each early return, with the reason in `problem`.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder, const ChildStreams& streams) {
  ChildRun run;
  std::vector<std::string> words;
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The pointers lead into the buffers of `words`, which must not change from here until exec. The
  // null pointer ends the list, as execv requires.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Everything the child needs is made before fork.
  const std::string folderText = folder.string();
  const std::string inputPath = streams.input.empty() ? "/dev/null" : streams.input.string();
  const std::string outputPath = streams.output.string();
  const std::string errorPath = streams.error.string();

  int failurePipe[2];
  // Close-on-exec also covers children forked by other threads: a write end they inherit goes away
  // at their exec, so it does not hold up the read below for as long as they run.
  if (::pipe2(failurePipe, O_CLOEXEC) != 0) {
    run.problem = std::string("cannot create a pipe: ") + std::strerror(errno);
    return run;
  }
  const pid_t child = ::fork();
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
    int error = -1;
    // The folder is changed first, so relative stream paths, and a relative program path, are
    // resolved inside `folder`.
    if (::chdir(folderText.c_str()) != 0) {
      failure = errno;
    } else if ((output = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)) < 0) {
      failure = errno;
    } else if (!errorPath.empty() && (error = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)) < 0) {
      // Without an error path both streams share one open file and its offset, so neither
      // overwrites the other's text.
      failure = errno;
    } else if (::dup2(output, STDOUT_FILENO) < 0 || ::dup2(error >= 0 ? error : output, STDERR_FILENO) < 0) {
      failure = errno;
    } else {
      const int input = ::open(inputPath.c_str(), O_RDONLY);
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
    // Blocks until the child reports an errno or its exec closes the pipe, which gives 0 bytes.
    // The parent's own write end has to be closed before this, or that end of file would not come.
    got = ::read(failurePipe[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  ::close(failurePipe[0]);
  int status = 0;
  // Waited for even when exec failed, so that no zombie is left behind.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof failure)) {
    run.problem = std::string("cannot run ") + program + ": " + std::strerror(failure);
    return run;
  }
  run.started = true;
  // A child killed by signal 9 gives 128 + 9 = 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::filesystem::path makeTemporaryFolder(const std::string& prefix) {
  std::error_code ignored;
  // mkdtemp replaces the six X in place, so `pattern` holds the real name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path(ignored) / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

bool isRunnableFile(const std::string& path) {
  struct stat info {};
  // A folder can pass the X_OK test too, hence the check for a regular file.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

char searchPathSeparator() { return ':'; }

const char* executableSuffix() { return ""; }

}  // namespace quorin::cli
