// Line sources and sinks over files: a buffered reader, an output that
// replaces its target only once it has been written whole, and an output
// that goes to an open stream (a pipe, standard output) as it is written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "converter.h"
#include "system_files.h"

namespace quorin::detail {

/// The block of 64 KiB an output gathers its lines in, so that the file or
/// stream gets one write a block rather than a call a line. Not cleared:
/// only the used part is written.
struct LineBlock {
  static constexpr std::size_t kCapacity = 1 << 16;

  /// Adds `line` and the LF after it when they fit with room to spare;
  /// false, adding nothing, when they do not.
  bool addLine(std::string_view line) {
    if (used + line.size() >= kCapacity) return false;
    line.copy(chars.get() + used, line.size());
    used += line.size();
    chars[used++] = '\n';
    return true;
  }
  /// Adds `lines`, each already ending in its LF, when they fit; false,
  /// adding nothing, when they do not.
  bool addLines(std::string_view lines) {
    if (used + lines.size() > kCapacity) return false;
    lines.copy(chars.get() + used, lines.size());
    used += lines.size();
    return true;
  }

  std::unique_ptr<char[]> chars{new char[kCapacity]};
  std::size_t used = 0;
};

/// Reads a file in large blocks and hands out its lines.
class FileLineSource : public LineSource {
 public:
  explicit FileLineSource(std::FILE* file);
  /// Reads the open source file `input`.
  explicit FileLineSource(InputFile& input);
  bool readLine(std::string_view& line) override;
  /// Ends the input now: no line is handed out any more.
  void stop() {
    stopped_ = true;
    ready_.position = ready_.text.size();
  }
  /// A read error happened (the input then ends early).
  bool failed() const { return failed_; }
  /// The errno of that read error; 0 while none happened.
  int error() const { return error_; }

 private:
  bool refill();
  /// Fills the block from the stream or the file, up to its end, an error
  /// or the end of the input: how much it holds.
  std::size_t readBlock();
  /// readLine for a line that does not end in the block read.
  bool readCarriedLine(std::string_view& line);
  /// Appends a piece of a line that runs across blocks; `endsLine` when an
  /// LF follows the piece.
  void carry(const char* start, std::size_t length, bool endsLine);

  std::FILE* file_ = nullptr;
  InputFile* input_ = nullptr;  // read in place of file_ when there is one
  // Not cleared: only what a read fills is read, ready_.text.
  std::unique_ptr<char[]> block_;
  std::string carried_;  // a line that runs across blocks
  bool carriedWhole_ = false;  // it is a comment line, kept whole
  bool stopped_ = false;  // see stop
  bool failed_ = false;
  int error_ = 0;
};

/// Writes lines to an open stream in whole blocks of 64 KiB, so that a pipe
/// or a terminal gets few large writes and memory stays the same however
/// long the output. Nothing else may write to the stream meanwhile. After
/// the first failed write nothing more is written.
class BlockStreamSink : public LineSink {
 public:
  explicit BlockStreamSink(std::FILE* file);
  void writeLine(std::string_view line) override {
    if (block_.addLine(line)) return;
    append(line);
    append("\n");
  }
  void writeLines(std::string_view lines) override {
    if (!block_.addLines(lines)) append(lines);
  }
  /// Writes what is left in the block and flushes the stream; false when
  /// any write failed.
  bool finish();
  /// The errno of the first failed write; 0 while none failed.
  int error() const { return error_; }
  /// Stops `input` at the first failed write (at once when one failed).
  void stopOnFailure(FileLineSource& input) {
    input_ = &input;
    if (error_ != 0) input.stop();
  }

 private:
  void append(std::string_view text);
  void writeBlock();
  /// Notes a failed write with its errno, and stops the input.
  void fail(int error);

  std::FILE* file_;
  int descriptor_;  // the stream's, or -1 for a stream in memory
  LineBlock block_;
  FileLineSource* input_ = nullptr;  // see stopOnFailure
  int error_ = 0;
};

/// Writes to a file that gets the target's name only once it has been written
/// whole (a PendingFile beside the target). Anything else than `commit`
/// removes it, leaving the target untouched.
class ReplacingFileSink : public LineSink {
 public:
  ReplacingFileSink() = default;
  ReplacingFileSink(const ReplacingFileSink&) = delete;
  ReplacingFileSink& operator=(const ReplacingFileSink&) = delete;

  /// False, with `problem` set, when no temporary file can be created.
  bool open(const std::string& target, std::string* problem);
  void writeLine(std::string_view line) override {
    if (!block_.addLine(line)) writeLongLine(line);
  }
  void writeLines(std::string_view lines) override {
    if (!block_.addLines(lines)) writeLongLines(lines);
  }
  /// False, with `problem` set, when the output could not be written whole.
  /// An entry found at the target is replaced only when `mayReplace` (if
  /// any) agrees; otherwise the output is discarded and `problem` left as
  /// it was.
  bool commit(std::string* problem, const PendingFile::ReplaceCheck& mayReplace = {});
  void abandon() { pending_.discard(); }

 private:
  /// writeLine for a line that does not fit into what is left of the block.
  void writeLongLine(std::string_view line);
  /// writeLines for lines that do not fit into what is left of the block.
  void writeLongLines(std::string_view lines);
  /// Hands the block to the stream; notes the first failure.
  void writeBlock(const char* text, std::size_t size);

  std::string target_;
  PendingFile pending_;
  LineBlock block_;
  int error_ = 0;
};

}  // namespace quorin::detail
