// Line sources and sinks over memory, for the in-memory entry and the tests.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "converter.h"

namespace quorin::detail {

/// Reads lines from a text; LF ends a line, and a last line may lack it.
class TextLineSource : public LineSource {
 public:
  explicit TextLineSource(std::string_view text) : rest_(text), nextCr_(text.find('\r')) {}
  bool readLine(std::string_view& line) override {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    // The next CR is searched for once it is passed, not in every line.
    crFreeLength_ = std::min(nextCr_, line.size());
    if (end == std::string_view::npos) {
      rest_ = {};
      return true;
    }
    rest_ = rest_.substr(end + 1);
    if (nextCr_ == std::string_view::npos) return true;
    nextCr_ = nextCr_ > end ? nextCr_ - (end + 1) : rest_.find('\r');
    return true;
  }

 private:
  std::string_view rest_;
  std::size_t nextCr_;  // where the next CR stands in rest_; npos when none does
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
