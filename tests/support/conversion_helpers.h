// Helpers for tests that run whole conversions in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quorin/quorin.h"

namespace quorin::test_support {

/// `text` blank-padded to `width` columns.
inline std::string padded(std::string_view text, std::size_t width = 72) {
  std::string line(text);
  if (line.size() < width) line.append(width - line.size(), ' ');
  return line;
}

/// The lines of a text, without their LF.
inline std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

/// Source lines joined with LF, with a final LF.
inline std::string source(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const auto line : lines) {
    text.append(line);
    text.push_back('\n');
  }
  return text;
}

inline ConversionOptions withoutBlankSeparation() {
  ConversionOptions options;
  options.blankSeparation = false;
  return options;
}

/// The END line without label and unit name: "END" in columns 7-9, 52 wide.
inline std::string plainEndLine() { return padded("      END", 52); }

}  // namespace quorin::test_support
