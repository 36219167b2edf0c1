// Line sinks and sources for tests: collect what the converter writes, feed
// it lines from memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter.h"

namespace quorin::detail {

/// Keeps every line written, without its terminator.
class CollectingSink : public LineSink {
 public:
  void writeLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

/// Hands out the given lines in order, then reports the end of the input.
class VectorSource : public LineSource {
 public:
  explicit VectorSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool readLine(std::string_view& line) override {
    if (next_ >= lines_.size()) return false;
    line = lines_[next_++];
    return true;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace quorin::detail
