#include "file_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

namespace quorin::detail {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

// Only comment lines are read past column 72 (they are kept whole); of any
// other line the first columns are all that count, so a line that runs
// across blocks is carried only that far and a huge line costs no memory.
// The marks are those of a comment line in column 1.
constexpr std::size_t kStatementLineKept = 256;

bool startsCommentLine(char c) { return c == '!' || c == 'c' || c == 'C' || c == '*' || c == '+'; }

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileLineSource::FileLineSource(std::FILE* file) : file_(file), block_(kBlockSize) {}

bool FileLineSource::refill() {
  position_ = 0;
  end_ = std::fread(block_.data(), 1, block_.size(), file_);
  if (end_ == 0 && std::ferror(file_)) failed_ = true;
  return end_ > 0;
}

bool FileLineSource::readLine(std::string_view& line) {
  carried_.clear();
  for (;;) {
    if (position_ == end_ && !refill()) {
      if (carried_.empty()) return false;
      line = carried_;
      return true;
    }
    const char* start = block_.data() + position_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - position_));
    if (newline != nullptr) {
      const std::size_t length = static_cast<std::size_t>(newline - start);
      position_ += length + 1;
      if (carried_.empty()) {
        line = std::string_view(start, length);
      } else {
        carry(start, length);
        line = carried_;
      }
      return true;
    }
    carry(start, end_ - position_);
    position_ = end_;
  }
}

void FileLineSource::carry(const char* start, std::size_t length) {
  if (carried_.empty()) carriedWhole_ = length > 0 && startsCommentLine(*start);
  // Lines ended by a CR alone arrive as one: each of them is needed whole.
  // A CR that ends the piece may be the first half of a CRLF.
  if (!carriedWhole_ && length > 1 && std::memchr(start, '\r', length - 1) != nullptr) carriedWhole_ = true;
  if (!carriedWhole_) length = std::min(length, kStatementLineKept - std::min(kStatementLineKept, carried_.size()));
  carried_.append(start, length);
}

ReplacingFileSink::~ReplacingFileSink() { abandon(); }

bool ReplacingFileSink::open(const std::string& target, std::string* problem) {
  target_ = target;
  const std::string stem = directoryOf(target) + "/." + baseNameOf(target) + ".quorin-";
  const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = stem + std::to_string(::getpid()) + "-" + std::to_string(thread) + "-" +
                 std::to_string(attempt);
    const int descriptor = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      file_ = ::fdopen(descriptor, "w");
      if (file_ == nullptr) {
        ::close(descriptor);
        break;
      }
      // Without a buffer of its own stdio writes a page at a time.
      buffer_.resize(kBlockSize);
      std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
      return true;
    }
    if (errno != EEXIST) break;
  }
  if (problem) *problem = "cannot create " + target + ": " + std::strerror(errno);
  temporary_.clear();
  return false;
}

void ReplacingFileSink::writeLine(std::string_view line) {
  if (file_ == nullptr || error_ != 0) return;
  // One output belongs to one thread: the stream needs no locking per line.
  if (::fwrite_unlocked(line.data(), 1, line.size(), file_) != line.size() ||
      ::fputc_unlocked('\n', file_) == EOF)
    error_ = errno != 0 ? errno : EIO;
}

bool ReplacingFileSink::commit(std::string* problem) {
  if (file_ == nullptr) return false;
  if (std::fflush(file_) != 0 && error_ == 0) error_ = errno;
  // On the disk before it takes the target's name: after a crash the target
  // is either the earlier output or the whole new one.
  if (error_ == 0 && ::fsync(::fileno(file_)) != 0) error_ = errno;
  if (std::fclose(file_) != 0 && error_ == 0) error_ = errno;
  file_ = nullptr;
  if (error_ == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
  if (error_ != 0) {
    if (problem) *problem = "cannot write " + target_ + ": " + std::strerror(error_);
    abandon();
    return false;
  }
  temporary_.clear();
  return true;
}

void ReplacingFileSink::abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

}  // namespace quorin::detail
