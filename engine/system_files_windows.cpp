// The engine's file services on Windows, through the wide-character calls,
// so that a name in any script reaches the file system as it was given.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "native_files.h"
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

bool exists(const std::string& path) { return ::_waccess(nativePath(path).c_str(), 0) == 0; }

// What `status` says stands there, and its size when `size` is given.
EntryKind kindOf(const struct _stat64& status, std::uint64_t* size) {
  if (size != nullptr) *size = static_cast<std::uint64_t>(status.st_size);
  if ((status.st_mode & _S_IFMT) == _S_IFDIR) return EntryKind::Folder;
  return (status.st_mode & _S_IFMT) == _S_IFREG ? EntryKind::RegularFile : EntryKind::Other;
}

// _read and _write take at most INT_MAX bytes at a time: what one call of
// them is given of `size`.
unsigned int countForOneCall(std::size_t size) {
  return size > 0x40000000u ? 0x40000000u : static_cast<unsigned int>(size);
}

}  // namespace

std::string temporaryPath(const std::string& target, int attempt) {
  std::size_t nameStart = target.size();
  while (nameStart > 0 && !isPathSeparator(target[nameStart - 1])) --nameStart;
  return temporaryName(std::string_view(target).substr(0, nameStart), std::string_view(target).substr(nameStart),
                       ::GetCurrentProcessId(), attempt);
}

EntryKind entryKindOf(const std::string& path, std::uint64_t* size) {
  struct _stat64 status {};
  return ::_wstat64(nativePath(path).c_str(), &status) == 0 ? kindOf(status, size) : EntryKind::Unreachable;
}

EntryKind openFileKind(int descriptor, std::uint64_t* size) {
  struct _stat64 status {};
  return ::_fstat64(descriptor, &status) == 0 ? kindOf(status, size) : EntryKind::Unreachable;
}

int openDescriptorForReading(const std::string& path, bool) {
  return ::_wopen(nativePath(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

long readFromDescriptor(int descriptor, char* text, std::size_t size) {
  return ::_read(descriptor, text, countForOneCall(size));
}

long writeSomeToDescriptor(int descriptor, const char* text, std::size_t size) {
  return ::_write(descriptor, text, countForOneCall(size));
}

int closeDescriptor(int descriptor) { return ::_close(descriptor); }

int createNewFile(const std::string& path) {
  return ::_wopen(nativePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

void removeFile(const std::string& path) { ::_wunlink(nativePath(path).c_str()); }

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

OutputTarget examineOutput(const std::string& inputPath, int, const std::string& outputPath) {
  OutputTarget target;
  std::error_code error;
  target.isInput = std::filesystem::equivalent(pathFromText(inputPath), pathFromText(outputPath), error);
  if (!target.isInput) target.readOnly = isReadOnlyFile(outputPath);
  return target;
}

// Windows has no file without a name that could take one later.
bool PendingFile::createUnnamed() { return false; }

int PendingFile::secureBeforeClose(const ReplaceCheck& mayReplace) {
  // Only an earlier output needs protecting by a write through to the disk.
  if (!exists(target_)) return 0;
  if (mayReplace && !mayReplace()) return ECANCELED;
  if (!::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor_)))) return errnoOfLastError();
  return 0;
}

int PendingFile::moveIntoPlace() {
  // Unlike rename, MoveFileEx replaces an existing target when asked to.
  if (!::MoveFileExW(nativePath(temporary_).c_str(), nativePath(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return errnoOfLastError();
  return 0;
}

}  // namespace quorin::detail
