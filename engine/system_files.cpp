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

bool writeToDescriptor(int descriptor, const char* text, std::size_t size) {
  while (size > 0) {
    const long written = writeSomeToDescriptor(descriptor, text, size);
    if (written <= 0) {
      // A write that takes nothing would never end the loop.
      if (written == 0) errno = EIO;
      return false;
    }
    text += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

InputFile::~InputFile() {
  if (descriptor_ >= 0) closeDescriptor(descriptor_);
}

namespace {

// Why a source of that kind is not converted; empty for a regular file.
std::string kindProblem(EntryKind kind) {
  switch (kind) {
    case EntryKind::Unreachable: return std::string("cannot open it: ") + std::strerror(errno);
    case EntryKind::Folder: return "it is a folder, not a source file";
    case EntryKind::Other: return "it is not a regular file";
    case EntryKind::RegularFile: break;
  }
  return {};
}

}  // namespace

bool InputFile::open(const std::string& path, const SourceSeen& seen, std::string* problem) {
  // A path not seen yet is looked at before it is opened: opening a device
  // or a FIFO could wait or do something of its own.
  if (!seen.regularFile && !(*problem = kindProblem(entryKindOf(path, &size_))).empty()) return false;
  // Something else than the regular file seen may stand there by now: it is
  // opened without waiting, and what was opened is looked at then.
  descriptor_ = openDescriptorForReading(path, seen.regularFile);
  if (descriptor_ < 0) {
    const int error = errno;
    // Where a folder now stands, Windows refuses the opening: what stands
    // there tells why better than the refusal does.
    if (seen.regularFile && !(*problem = kindProblem(entryKindOf(path))).empty()) return false;
    *problem = std::string("cannot open it: ") + std::strerror(error);
    return false;
  }
  if (seen.regularFile && !(*problem = kindProblem(openFileKind(descriptor_, &size_))).empty()) {
    closeDescriptor(descriptor_);
    descriptor_ = -1;
    return false;
  }
  return true;
}

std::size_t InputFile::read(char* text, std::size_t size) {
  std::size_t got = 0;
  while (got < size && !atEnd()) {
    const long count = readFromDescriptor(descriptor_, text + got, size - got);
    if (count < 0) {
      error_ = errno != 0 ? errno : EIO;
      break;
    }
    got += static_cast<std::size_t>(count);
    readSoFar_ += static_cast<std::size_t>(count);
    // A regular file reads short only at its end. Once what was read
    // reaches the size the file was seen with, that is taken as the end,
    // sparing the read that would find nothing more; short of that size
    // (a file system that hands out less at a time) the reading goes on.
    ended_ = count == 0 || (got < size && size_ > 0 && readSoFar_ >= size_);
  }
  return got;
}

bool PendingFile::create(const std::string& target) {
  target_ = target;
  return createUnnamed() || createNamedTemporary();
}

bool PendingFile::createNamedTemporary() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = temporaryPath(target_, attempt);
    descriptor_ = createNewFile(temporary_);
    if (descriptor_ >= 0) return true;
    if (errno != EEXIST) break;
  }
  temporary_.clear();
  return false;
}

bool PendingFile::commit(const ReplaceCheck& mayReplace) {
  if (descriptor_ < 0) return false;
  int error = secureBeforeClose(mayReplace);
  if (closeDescriptor(descriptor_) != 0 && error == 0) error = errno;
  descriptor_ = -1;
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
  if (descriptor_ >= 0) {
    closeDescriptor(descriptor_);
    descriptor_ = -1;
  }
  if (!temporary_.empty()) {
    removeFile(temporary_);
    temporary_.clear();
  }
  unnamed_ = false;
}

}  // namespace quorin::detail
