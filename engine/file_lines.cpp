#include "file_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "native_files.h"

namespace quorin::detail {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

// Only comment lines are read past column 72 (they are kept whole); of any
// other line the first columns are all that count, so a line that runs
// across blocks is carried only that far and a huge line costs no memory.
// The marks are those of a comment line in column 1 (isCommentMark).
constexpr std::size_t kStatementLineKept = 256;

}  // namespace

FileLineSource::FileLineSource(std::FILE* file) : file_(file), block_(new char[kBlockSize]) {}

FileLineSource::FileLineSource(InputFile& input) : input_(&input), block_(new char[kBlockSize]) {}

std::size_t FileLineSource::readBlock() {
  // After a read error the input ends: what would be handed out later no
  // longer follows what was read.
  if (failed_) return 0;
  if (input_ != nullptr) {
    const std::size_t got = input_->atEnd() ? 0 : input_->read(block_.get(), kBlockSize);
    if (input_->error() != 0) {
      failed_ = true;
      error_ = input_->error();
    }
    return got;
  }
  errno = 0;
  // The end of the input is final: reading on past it would cost a call
  // that finds nothing (and wait on a terminal for a second end).
  const std::size_t got = std::feof(file_) ? 0 : std::fread(block_.get(), 1, kBlockSize, file_);
  if (got < kBlockSize && std::ferror(file_)) {
    failed_ = true;
    error_ = errno != 0 ? errno : EIO;
  }
  return got;
}

bool FileLineSource::refill() {
  const std::size_t end = readBlock();
  ready_.text = std::string_view(block_.get(), end);
  ready_.position = 0;
  findNextCr();
  return end > 0;
}

bool FileLineSource::readLine(std::string_view& line) {
  // Most lines lie whole in the block: one search finds their end.
  if (takeReadyLine(line)) [[likely]]
    return true;
  if (stopped_) return false;
  return readCarriedLine(line);
}

bool FileLineSource::readCarriedLine(std::string_view& line) {
  carried_.clear();
  // A line carried across blocks is searched for CRs by the reader.
  crFreeLength_ = 0;
  for (;;) {
    if (ready_.position == ready_.text.size() && !refill()) {
      if (carried_.empty()) return false;
      line = carried_;
      return true;
    }
    const std::string_view rest = ready_.text.substr(ready_.position);
    const auto* newline = static_cast<const char*>(std::memchr(rest.data(), '\n', rest.size()));
    if (newline != nullptr) {
      const std::size_t length = static_cast<std::size_t>(newline - rest.data());
      ready_.position += length + 1;
      if (ready_.nextCr < ready_.position) findNextCr();
      if (carried_.empty()) {
        line = rest.substr(0, length);
      } else {
        carry(rest.data(), length, true);
        line = carried_;
      }
      return true;
    }
    carry(rest.data(), rest.size(), false);
    ready_.position = ready_.text.size();
  }
}

void FileLineSource::carry(const char* start, std::size_t length, bool endsLine) {
  if (carried_.empty()) carriedWhole_ = length > 0 && isCommentMark(*start);
  // Lines ended by a CR alone arrive as one: each of them is needed whole.
  // A CR that ends the piece may be the first half of a CRLF; when more
  // than an LF follows it, it ended a line.
  if (!carriedWhole_ && length > 0 && !carried_.empty() && carried_.back() == '\r') carriedWhole_ = true;
  if (!carriedWhole_ && length > 1 && std::memchr(start, '\r', length - 1) != nullptr) carriedWhole_ = true;
  if (carriedWhole_) {
    carried_.append(start, length);
    return;
  }
  const std::size_t room = kStatementLineKept - std::min(kStatementLineKept, carried_.size());
  if (length <= room) {
    carried_.append(start, length);
    return;
  }
  carried_.append(start, room);
  // A CR at the end of a block may end a line: it is kept even past the
  // columns that count (the next piece tells).
  if (!endsLine && start[length - 1] == '\r') carried_.push_back('\r');
}

BlockStreamSink::BlockStreamSink(std::FILE* file)
    : file_(file), descriptor_(::fileno(file)) {
  // What the stream holds already goes first; then the blocks go straight
  // to its descriptor, past the stream's own buffer, which would split each
  // of them into two writes.
  errno = 0;
  if (std::fflush(file_) != 0) error_ = errno != 0 ? errno : EIO;
}

void BlockStreamSink::append(std::string_view text) {
  // The block is filled to the brim before it goes out: whole blocks are
  // what stdio hands to the system without copying.
  while (!text.empty()) {
    if (block_.used == LineBlock::kCapacity) writeBlock();
    const std::size_t count = std::min(text.size(), LineBlock::kCapacity - block_.used);
    text.copy(block_.chars.get() + block_.used, count);
    block_.used += count;
    text.remove_prefix(count);
  }
}

void BlockStreamSink::writeBlock() {
  const char* next = block_.chars.get();
  std::size_t left = error_ == 0 ? block_.used : 0;
  block_.used = 0;
  if (descriptor_ < 0) {  // a stream in memory
    errno = 0;
    if (std::fwrite(next, 1, left, file_) != left) fail(errno != 0 ? errno : EIO);
    return;
  }
  if (left > 0 && !writeToDescriptor(descriptor_, next, left)) fail(errno != 0 ? errno : EIO);
}

void BlockStreamSink::fail(int error) {
  error_ = error;
  if (input_ != nullptr) input_->stop();
}

bool BlockStreamSink::finish() {
  writeBlock();
  errno = 0;
  if (error_ == 0 && std::fflush(file_) != 0) error_ = errno != 0 ? errno : EIO;
  return error_ == 0;
}

bool ReplacingFileSink::open(const std::string& target, std::string* problem) {
  target_ = target;
  error_ = 0;
  if (!pending_.create(target)) {
    if (problem) *problem = "cannot create " + target + ": " + std::strerror(errno);
    return false;
  }
  block_.used = 0;
  return true;
}

void ReplacingFileSink::writeBlock(const char* text, std::size_t size) {
  if (pending_.descriptor() < 0 || error_ != 0 || size == 0) return;
  // The sink gathers whole blocks itself, so they go straight to the file.
  errno = 0;
  if (!writeToDescriptor(pending_.descriptor(), text, size)) error_ = errno != 0 ? errno : EIO;
}

void ReplacingFileSink::writeLongLine(std::string_view line) {
  writeBlock(block_.chars.get(), block_.used);
  block_.used = 0;
  if (line.size() + 1 < LineBlock::kCapacity) {
    writeLine(line);
    return;
  }
  writeBlock(line.data(), line.size());
  writeBlock("\n", 1);
}

void ReplacingFileSink::writeLongLines(std::string_view lines) {
  writeBlock(block_.chars.get(), block_.used);
  block_.used = 0;
  if (!block_.addLines(lines)) writeBlock(lines.data(), lines.size());
}

bool ReplacingFileSink::commit(std::string* problem, const PendingFile::ReplaceCheck& mayReplace) {
  if (pending_.descriptor() < 0) return false;
  writeBlock(block_.chars.get(), block_.used);
  block_.used = 0;
  if (error_ != 0) {
    pending_.discard();
  } else if (!pending_.commit(mayReplace)) {
    error_ = errno != 0 ? errno : EIO;
    if (error_ == ECANCELED) return false;
  }
  if (error_ != 0) {
    if (problem) *problem = "cannot write " + target_ + ": " + std::strerror(error_);
    return false;
  }
  return true;
}

}  // namespace quorin::detail
