// The engine's file services on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

#include "system_files.h"

namespace quorin::detail {
namespace {

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The hidden temporary beside `target` for one attempt; process and thread
// keep parallel runs apart.
std::string temporaryPath(const std::string& target, int attempt) {
  const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000;
  return directoryOf(target) + "/." + baseNameOf(target) + ".quorin-" + std::to_string(::getpid()) +
         "-" + std::to_string(thread) + "-" + std::to_string(attempt);
}

// The path under which an open descriptor can be linked into a folder.
std::string descriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

std::FILE* streamOf(int descriptor) {
  std::FILE* file = ::fdopen(descriptor, "w");
  if (file == nullptr) {
    const int error = errno;
    ::close(descriptor);
    errno = error;
  }
  return file;
}

// Linked in under the target's name when there is none yet; an existing
// target is replaced, once the new text is on the disk, through a named
// temporary, as rename replaces.
bool linkUnnamedFile(std::FILE* file, const std::string& target, std::string& temporary) {
  const std::string self = descriptorPath(::fileno(file));
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != EEXIST || ::fsync(::fileno(file)) != 0) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryPath(target, attempt);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return std::rename(temporary.c_str(), target.c_str()) == 0;
    if (errno != EEXIST) break;
  }
  temporary.clear();
  return false;
}

}  // namespace

std::FILE* openInputFile(const std::string& path, std::string* problem) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    *problem = std::string("cannot open it: ") + std::strerror(errno);
    return nullptr;
  }
  if (S_ISDIR(status.st_mode)) {
    *problem = "it is a folder, not a source file";
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    *problem = "it is not a regular file";
    return nullptr;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) *problem = std::string("cannot open it: ") + std::strerror(errno);
  return file;
}

std::FILE* openLogFile(const std::string& path, bool append) {
  // With O_NONBLOCK the open of a FIFO fails at once; writes block as usual
  // afterwards.
  const int start = append ? O_APPEND : O_TRUNC;
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | start | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  const int flags = ::fcntl(descriptor, F_GETFL);
  std::FILE* file = nullptr;
  if (flags != -1 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1) file = ::fdopen(descriptor, append ? "a" : "w");
  if (file == nullptr) {
    const int error = errno;
    ::close(descriptor);
    errno = error;
  }
  return file;
}

bool entryExists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

bool isReadOnlyFile(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
}

bool writeLineUnlocked(std::FILE* file, std::string_view line) {
  return ::fwrite_unlocked(line.data(), 1, line.size(), file) == line.size() &&
         ::fputc_unlocked('\n', file) != EOF;
}

bool PendingFile::create(const std::string& target) {
  target_ = target;
  // An unnamed file takes no entry in the folder until it is linked in
  // whole: one change to the folder per output in place of three.
  // It is linked in through /proc, so without /proc it is not used.
  const int unnamed = ::open(directoryOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (unnamed >= 0) {
    if (::access(descriptorPath(unnamed).c_str(), F_OK) != 0) {
      ::close(unnamed);
    } else if ((file_ = streamOf(unnamed)) != nullptr) {
      unnamed_ = true;
      return true;
    }
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = temporaryPath(target, attempt);
    const int descriptor = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      if ((file_ = streamOf(descriptor)) != nullptr) return true;
      const int error = errno;
      ::unlink(temporary_.c_str());
      errno = error;
      break;
    }
    if (errno != EEXIST) break;
  }
  temporary_.clear();
  return false;
}

bool PendingFile::commit() {
  if (file_ == nullptr) return false;
  int error = 0;
  if (std::fflush(file_) != 0) error = errno;
  // A new output has no earlier one to protect, and syncing each of them
  // would make a run over a tree many times slower than copying it.
  if (error == 0 && unnamed_ && !linkUnnamedFile(file_, target_, temporary_)) error = errno != 0 ? errno : EIO;
  if (error == 0 && !unnamed_ && ::access(target_.c_str(), F_OK) == 0 && ::fsync(::fileno(file_)) != 0)
    error = errno;
  if (std::fclose(file_) != 0 && error == 0) error = errno;
  file_ = nullptr;
  if (error == 0 && !unnamed_ && std::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0) {
    discard();
    errno = error;
    return false;
  }
  temporary_.clear();
  return true;
}

void PendingFile::discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  unnamed_ = false;
}

}  // namespace quorin::detail
