/*
 * Answers the command's questions to the system with direct POSIX calls, handing path bytes on
 * unchanged.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system_io.h"

namespace quorin::cli {

std::vector<std::string> commandLineWords(int argc, char** argv) { return {argv, argv + argc}; }

void useByteStandardStreams() {}

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

LinkCheck linkCheckOf(const std::string& path, SourceSeen* seen) {
  struct stat status {};
  // lstat looks at a link itself, so a dangling link still counts as Link.
  if (::lstat(path.c_str(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? LinkCheck::NotALink : LinkCheck::Unknown;
  // For a link this stores false, even when its target is a regular file.
  if (seen != nullptr) seen->regularFile = S_ISREG(status.st_mode);
  return S_ISLNK(status.st_mode) ? LinkCheck::Link : LinkCheck::NotALink;
}

std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace quorin::cli
