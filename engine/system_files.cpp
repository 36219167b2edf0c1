// The engine's file services where POSIX and Windows agree, built on the
// calls of native_files.h.
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

#include "native_files.h"
#include "system_files.h"

namespace quorin::detail {

std::string temporaryName(std::string_view folder, std::string_view name, unsigned long processId,
                          int attempt) {
  const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000;
  std::string path(folder);
  path += '.';
  path += name;
  return path + ".quorin-" + std::to_string(processId) + "-" + std::to_string(thread) + "-" +
         std::to_string(attempt);
}

std::FILE* openInputFile(const std::string& path, std::string* problem) {
  switch (entryKindOf(path)) {
    case EntryKind::Unreachable:
      *problem = std::string("cannot open it: ") + std::strerror(errno);
      return nullptr;
    case EntryKind::Folder:
      *problem = "it is a folder, not a source file";
      return nullptr;
    case EntryKind::Other:
      *problem = "it is not a regular file";
      return nullptr;
    case EntryKind::RegularFile:
      break;
  }
  std::FILE* file = openForReading(path);
  if (file == nullptr) *problem = std::string("cannot open it: ") + std::strerror(errno);
  return file;
}

bool PendingFile::create(const std::string& target) {
  target_ = target;
  return createUnnamed() || createNamedTemporary();
}

bool PendingFile::createNamedTemporary() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = temporaryPath(target_, attempt);
    const int descriptor = createNewFile(temporary_);
    if (descriptor >= 0) {
      if ((file_ = writingStreamOf(descriptor)) != nullptr) return true;
      const int error = errno;
      removeFile(temporary_);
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
  if (error == 0) error = secureBeforeClose();
  if (std::fclose(file_) != 0 && error == 0) error = errno;
  file_ = nullptr;
  if (error == 0) error = moveIntoPlace();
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
    removeFile(temporary_);
    temporary_.clear();
  }
  unnamed_ = false;
}

}  // namespace quorin::detail
