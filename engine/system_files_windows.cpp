// The engine's file services on Windows, through the wide-character calls,
// so that a name in any script reaches the file system as it was given.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

#include "quorin/path_text.h"
#include "system_files.h"

namespace quorin::detail {
namespace {

std::wstring nativePath(const std::string& path) { return pathFromText(path).wstring(); }

// The errno that tells the failure of the last Windows call best.
int errnoOfLastError() {
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return EINVAL;
    default: return EIO;
  }
}

// The temporary beside `target` for one attempt; process and thread keep
// parallel runs apart.
std::string temporaryPath(const std::string& target, int attempt) {
  std::size_t nameStart = target.size();
  while (nameStart > 0 && !isPathSeparator(target[nameStart - 1])) --nameStart;
  const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000;
  return target.substr(0, nameStart) + "." + target.substr(nameStart) + ".quorin-" +
         std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(thread) + "-" +
         std::to_string(attempt);
}

bool exists(const std::string& path) { return ::_waccess(nativePath(path).c_str(), 0) == 0; }

}  // namespace

std::FILE* openInputFile(const std::string& path, std::string* problem) {
  const std::wstring native = nativePath(path);
  struct _stat64 status {};
  if (::_wstat64(native.c_str(), &status) != 0) {
    *problem = std::string("cannot open it: ") + std::strerror(errno);
    return nullptr;
  }
  if ((status.st_mode & _S_IFMT) == _S_IFDIR) {
    *problem = "it is a folder, not a source file";
    return nullptr;
  }
  if ((status.st_mode & _S_IFMT) != _S_IFREG) {
    *problem = "it is not a regular file";
    return nullptr;
  }
  std::FILE* file = ::_wfopen(native.c_str(), L"rb");
  if (file == nullptr) *problem = std::string("cannot open it: ") + std::strerror(errno);
  return file;
}

std::FILE* openLogFile(const std::string& path, bool append) {
  return ::_wfopen(nativePath(path).c_str(), append ? L"ab" : L"wb");
}

bool entryExists(const std::string& path) {
  return ::GetFileAttributesW(nativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isReadOnlyFile(const std::string& path) {
  const std::wstring native = nativePath(path);
  return ::_waccess(native.c_str(), 0) == 0 && ::_waccess(native.c_str(), 2) != 0;
}

bool writeLineUnlocked(std::FILE* file, std::string_view line) {
  return std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fputc('\n', file) != EOF;
}

bool PendingFile::create(const std::string& target) {
  target_ = target;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = temporaryPath(target, attempt);
    const int descriptor = ::_wopen(nativePath(temporary_).c_str(),
                                    _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                    _S_IREAD | _S_IWRITE);
    if (descriptor >= 0) {
      file_ = ::_fdopen(descriptor, "wb");
      if (file_ != nullptr) return true;
      const int error = errno;
      ::_close(descriptor);
      ::_wunlink(nativePath(temporary_).c_str());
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
  // Only an earlier output needs protecting by a write through to the disk.
  if (error == 0 && exists(target_) &&
      !::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file_)))))
    error = errnoOfLastError();
  if (std::fclose(file_) != 0 && error == 0) error = errno;
  file_ = nullptr;
  // Unlike rename, MoveFileEx replaces an existing target when asked to.
  if (error == 0 && !::MoveFileExW(nativePath(temporary_).c_str(), nativePath(target_).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = errnoOfLastError();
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
    ::_wunlink(nativePath(temporary_).c_str());
    temporary_.clear();
  }
}

}  // namespace quorin::detail
