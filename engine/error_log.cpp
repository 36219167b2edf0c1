// The ErrorLog: one open log, kept while entries go to the same path.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "quorin/quorin.h"

namespace quorin {
namespace {

// Opens the log, emptied or to be appended to. Without O_NONBLOCK a FIFO of
// that name would block the conversion until some other process read it;
// with it the open fails at once. Writes block as usual afterwards.
std::FILE* openForWriting(const std::string& path, bool append) {
  const int descriptor = ::open(path.c_str(),
                                O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC) | O_NONBLOCK | O_CLOEXEC,
                                0666);
  if (descriptor < 0) return nullptr;
  const int flags = ::fcntl(descriptor, F_GETFL);
  std::FILE* file = nullptr;
  if (flags != -1 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1) file = ::fdopen(descriptor, "w");
  if (file == nullptr) {
    const int error = errno;
    ::close(descriptor);
    errno = error;
  }
  return file;
}

}  // namespace

struct ErrorLog::Impl {
  std::string path;
  std::FILE* file = nullptr;
};

ErrorLog::ErrorLog() : impl_(std::make_unique<Impl>()) {}
ErrorLog::~ErrorLog() { close(); }

bool ErrorLog::use(std::string_view path, std::string* problem) { return open(path, false, problem); }

bool ErrorLog::resume(std::string_view path, std::string* problem) { return open(path, true, problem); }

bool ErrorLog::open(std::string_view path, bool append, std::string* problem) {
  if (impl_->file != nullptr && impl_->path == path) return true;
  close();
  // A log is started afresh whenever the conversions move to another path,
  // unless it is resumed.
  impl_->path = std::string(path);
  impl_->file = openForWriting(impl_->path, append);
  if (impl_->file == nullptr) {
    if (problem) *problem = "cannot open the log " + impl_->path + ": " + std::strerror(errno);
    impl_->path.clear();
    return false;
  }
  return true;
}

bool ErrorLog::append(std::string_view text, std::string* problem) {
  if (impl_->file == nullptr) {
    if (problem) *problem = "no log is open";
    return false;
  }
  if (std::fwrite(text.data(), 1, text.size(), impl_->file) != text.size() ||
      std::fflush(impl_->file) != 0) {
    if (problem) *problem = "cannot write the log " + impl_->path + ": " + std::strerror(errno);
    std::clearerr(impl_->file);
    return false;
  }
  return true;
}

const std::string& ErrorLog::path() const { return impl_->path; }

void ErrorLog::close() {
  if (impl_->file != nullptr) std::fclose(impl_->file);
  impl_->file = nullptr;
  impl_->path.clear();
}

}  // namespace quorin
