// Line sources and sinks over memory, for the in-memory entry and the tests.
#pragma once

#include <string>
#include <string_view>

#include "converter.h"

namespace quorin::detail {

/// Reads lines from a text; LF ends a line, and a last line may lack it.
class TextLineSource : public LineSource {
 public:
  explicit TextLineSource(std::string_view text) {
    ready_.text = text;
    findNextCr();
  }
  bool readLine(std::string_view& line) override {
    if (takeReadyLine(line)) return true;
    // Only a last line without its LF is left.
    if (ready_.position >= ready_.text.size()) return false;
    line = ready_.text.substr(ready_.position);
    crFreeLength_ = ready_.nextCr - ready_.position;
    ready_.position = ready_.text.size();
    return true;
  }
};

/// Appends each line and an LF to a string.
class TextLineSink : public LineSink {
 public:
  explicit TextLineSink(std::string& text) : text_(text) {}
  void writeLine(std::string_view line) override {
    text_.append(line);
    text_.push_back('\n');
  }
  void writeLines(std::string_view lines) override { text_.append(lines); }

 private:
  std::string& text_;
};

}  // namespace quorin::detail
