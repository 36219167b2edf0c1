// The engine's file services on POSIX systems.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Whether an open descriptor can be linked in by itself (linkat with an
// empty path), which the system allows a process holding
// CAP_DAC_READ_SEARCH: it spares the look-up of the descriptor in /proc.
// The run's capabilities stay as they are: asked once, then constant.
bool descriptorLinksAllowed() {
  static const bool allowed = [] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    return ((data[CAP_DAC_READ_SEARCH / 32].effective >> (CAP_DAC_READ_SEARCH % 32)) & 1u) != 0;
  }();
  return allowed;
}

// Links the open unnamed file in as `path`: 0, or -1 with errno set.
int linkDescriptor(int descriptor, const std::string& path) {
  if (descriptorLinksAllowed()) {
    if (::linkat(descriptor, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
    // Refused after all (as in a user namespace, whose capabilities do not
    // count here): through /proc, as without the capability.
    if (errno != ENOENT || !descriptorLinksWork()) return -1;
  }
  return ::linkat(AT_FDCWD, descriptorPath(descriptor).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

// Linked in under the target's name when there is none yet; an existing
// target (if `mayReplace` agrees) is replaced, once the new text is on the
// disk, through a named temporary, as rename replaces. An errno value, or 0.
int linkUnnamedFile(int file, const std::string& target, std::string& temporary,
                    const PendingFile::ReplaceCheck& mayReplace) {
  if (linkDescriptor(file, target) == 0) return 0;
  if (errno != EEXIST) return errno;
  if (mayReplace && !mayReplace()) return ECANCELED;
  if (::fsync(file) != 0) return errno;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryPath(target, attempt);
    if (linkDescriptor(file, temporary) == 0)
      return std::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  temporary.clear();
  return error;
}

// What `status` says stands there, and its size when `size` is given.
EntryKind kindOf(const struct stat& status, std::uint64_t* size) {
  if (size != nullptr) *size = static_cast<std::uint64_t>(status.st_size);
  if (S_ISDIR(status.st_mode)) return EntryKind::Folder;
  return S_ISREG(status.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

}  // namespace

std::string temporaryPath(const std::string& target, int attempt) {
  return temporaryName(directoryOf(target) + "/", baseNameOf(target), static_cast<unsigned long>(::getpid()),
                       attempt);
}

EntryKind entryKindOf(const std::string& path, std::uint64_t* size) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? kindOf(status, size) : EntryKind::Unreachable;
}

EntryKind openFileKind(int descriptor, std::uint64_t* size) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 ? kindOf(status, size) : EntryKind::Unreachable;
}

int openDescriptorForReading(const std::string& path, bool withoutWaiting) {
  constexpr int kReading = O_RDONLY | O_NOCTTY | O_CLOEXEC;
  if (withoutWaiting) {
    const int descriptor = ::open(path.c_str(), kReading | O_NONBLOCK);
    // A lease another process holds on the file is waited for, as by any
    // open of it.
    if (descriptor >= 0 || errno != EWOULDBLOCK) return descriptor;
  }
  return ::open(path.c_str(), kReading);
}

long readFromDescriptor(int descriptor, char* text, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(descriptor, text, size);
    if (got >= 0 || errno != EINTR) return static_cast<long>(got);
  }
}

long writeSomeToDescriptor(int descriptor, const char* text, std::size_t size) {
  for (;;) {
    const ssize_t written = ::write(descriptor, text, size);
    if (written >= 0 || errno != EINTR) return static_cast<long>(written);
  }
}

int closeDescriptor(int descriptor) { return ::close(descriptor); }

int createNewFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

OutputTarget examineOutput(const std::string&, int input, const std::string& outputPath) {
  OutputTarget target;
  // Nothing there, as for nearly every output of a run into a new folder:
  // it is neither the input nor read-only, and one call tells it.
  struct stat output {};
  if (::stat(outputPath.c_str(), &output) != 0) return target;
  // The same file is the same device and inode, whatever the names.
  struct stat source {};
  target.isInput = ::fstat(input, &source) == 0 && source.st_dev == output.st_dev &&
                   source.st_ino == output.st_ino;
  if (!target.isInput) target.readOnly = ::access(outputPath.c_str(), W_OK) != 0;
  return target;
}

bool PendingFile::createUnnamed() {
  // An unnamed file takes no entry in the folder until it is linked in
  // whole: one change to the folder per output in place of three.
  // It is linked in by its descriptor, through /proc where the system does
  // not allow that directly, so without either it is not used.
  if (!descriptorLinksAllowed() && !descriptorLinksWork()) return false;
  descriptor_ = ::open(directoryOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  unnamed_ = descriptor_ >= 0;
  return unnamed_;
}

int PendingFile::secureBeforeClose(const ReplaceCheck& mayReplace) {
  if (unnamed_) return linkUnnamedFile(descriptor_, target_, temporary_, mayReplace);
  // A new output has no earlier one to protect, and syncing each of them
  // would make a run over a tree many times slower than copying it.
  if (::access(target_.c_str(), F_OK) == 0) {
    if (mayReplace && !mayReplace()) return ECANCELED;
    if (::fsync(descriptor_) != 0) return errno;
  }
  return 0;
}

int PendingFile::moveIntoPlace() {
  if (unnamed_) return 0;
  return std::rename(temporary_.c_str(), target_.c_str()) != 0 ? errno : 0;
}

}  // namespace quorin::detail
