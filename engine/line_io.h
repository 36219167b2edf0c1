// Line sources and sinks over memory, for the in-memory entry and the tests.
#pragma once

#include <string>
#include <string_view>

#include "converter.h"

namespace quorin::detail {

/// Reads lines from a text; LF ends a line, and a last line may lack it.
class TextLineSource : public LineSource {
 public:
  explicit TextLineSource(std::string_view text) : rest_(text) {}
  bool readLine(std::string_view& line) override {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    return true;
  }

 private:
  std::string_view rest_;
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
