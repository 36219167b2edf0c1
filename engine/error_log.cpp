// The ErrorLog: one open log, kept while entries go to the same path.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "quorin/quorin.h"
#include "system_files.h"

namespace quorin {

struct ErrorLog::Impl {
  std::string path;
  std::FILE* file = nullptr;
  bool released = false;  // path is the log let go by release()
};

ErrorLog::ErrorLog() : impl_(std::make_unique<Impl>()) {}
ErrorLog::~ErrorLog() { close(); }

bool ErrorLog::use(std::string_view path, std::string* problem) { return open(path, false, problem); }

bool ErrorLog::resume(std::string_view path, std::string* problem) { return open(path, true, problem); }

bool ErrorLog::open(std::string_view path, bool append, std::string* problem) {
  if (impl_->file != nullptr && impl_->path == path) return true;
  const bool writeOn = impl_->released && impl_->path == path;
  close();
  // A log is started afresh whenever the conversions move to another path,
  // unless it is resumed.
  impl_->path = std::string(path);
  impl_->file = detail::openLogFile(impl_->path, append || writeOn);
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

void ErrorLog::release() {
  if (impl_->file == nullptr) return;
  std::fclose(impl_->file);
  impl_->file = nullptr;
  impl_->released = true;
}

void ErrorLog::close() {
  if (impl_->file != nullptr) std::fclose(impl_->file);
  impl_->file = nullptr;
  impl_->path.clear();
  impl_->released = false;
}

}  // namespace quorin
