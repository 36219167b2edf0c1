// The engine's file services on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "native_files.h"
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

// The path under which an open descriptor can be linked into a folder.
std::string descriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

// Whether open descriptors can be named through /proc, which the system
// either offers to the whole run or not at all: asked once, then constant.
bool descriptorLinksWork() {
  static const bool work = ::access("/proc/self/fd", F_OK) == 0;
  return work;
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

std::string temporaryPath(const std::string& target, int attempt) {
  return temporaryName(directoryOf(target) + "/", baseNameOf(target), static_cast<unsigned long>(::getpid()),
                       attempt);
}

EntryKind entryKindOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return EntryKind::Unreachable;
  if (S_ISDIR(status.st_mode)) return EntryKind::Folder;
  return S_ISREG(status.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

int createNewFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

std::FILE* writingStreamOf(int descriptor) {
  std::FILE* file = ::fdopen(descriptor, "w");
  if (file == nullptr) {
    const int error = errno;
    ::close(descriptor);
    errno = error;
  }
  return file;
}

void removeFile(const std::string& path) { ::unlink(path.c_str()); }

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

OutputTarget examineOutput(const std::string&, std::FILE* input, const std::string& outputPath) {
  OutputTarget target;
  // Nothing there, as for nearly every output of a run into a new folder:
  // it is neither the input nor read-only, and one call tells it.
  struct stat output {};
  if (::stat(outputPath.c_str(), &output) != 0) return target;
  // The same file is the same device and inode, whatever the names.
  struct stat source {};
  target.isInput = ::fstat(::fileno(input), &source) == 0 && source.st_dev == output.st_dev &&
                   source.st_ino == output.st_ino;
  if (!target.isInput) target.readOnly = ::access(outputPath.c_str(), W_OK) != 0;
  return target;
}

bool PendingFile::createUnnamed() {
  // An unnamed file takes no entry in the folder until it is linked in
  // whole: one change to the folder per output in place of three.
  // It is linked in through /proc, so without /proc it is not used.
  if (!descriptorLinksWork()) return false;
  const int unnamed = ::open(directoryOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (unnamed < 0) return false;
  file_ = writingStreamOf(unnamed);
  unnamed_ = file_ != nullptr;
  return unnamed_;
}

int PendingFile::secureBeforeClose() {
  if (unnamed_) return linkUnnamedFile(file_, target_, temporary_) ? 0 : (errno != 0 ? errno : EIO);
  // A new output has no earlier one to protect, and syncing each of them
  // would make a run over a tree many times slower than copying it.
  if (::access(target_.c_str(), F_OK) == 0 && ::fsync(::fileno(file_)) != 0) return errno;
  return 0;
}

int PendingFile::moveIntoPlace() {
  if (unnamed_) return 0;
  return std::rename(temporary_.c_str(), target_.c_str()) != 0 ? errno : 0;
}

}  // namespace quorin::detail
