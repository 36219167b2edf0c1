// A scratch folder per test and the conversion of one input file through
// FileConverter, with the checks every robustness case shares.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "conversion_helpers.h"
#include "scratch_folder.h"

namespace quorin::test_support {

/// The five run-report lines of a converted file, then the notes given.
inline std::string runReport(int maxDo, int maxIf, int linesRead, int unitsRead, bool syntaxError,
                             std::initializer_list<std::string_view> notes = {}) {
  const auto field = [](long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() > width) return std::string(width, '*');
    return std::string(width - digits.size(), ' ') + digits;
  };
  std::string report = " Maximum depth of DO-loop nesting " + field(maxDo, 3) + "\n" +
                       " Maximum depth of IF-block nesting" + field(maxIf, 3) + "\n" +
                       " No. of lines read  " + field(linesRead, 17) + "\n" +
                       " No. of program units read   " + field(unitsRead, 8) + "\n" +
                       " Global syntax error flag" + std::string(11, ' ') + (syntaxError ? "T" : "F") + "\n";
  for (const auto note : notes) {
    report.append(note);
    report.push_back('\n');
  }
  return report;
}

inline std::string illegalLineEntry(std::string_view line72) {
  return "*** The Input Line:\n" + std::string(line72) +
         "\n\nincludes illegal FORTRAN77 character or statement. ****\n";
}

inline std::string notFoundEntry(std::string_view input) {
  return "\n**** " + std::string(input) + " is not found. ****\n";
}

inline std::string cannotOpenEntry(std::string_view input) {
  return "\n**** Output file for " + std::string(input) + " cannot be opened. ****\n";
}

/// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quorin::test_support
