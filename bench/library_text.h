// Generated fixed-form FORTRAN 77 library text for the benchmarks: program
// units in the manner of a documented numerical library (long comment
// headers, declarations, nested DO loops and block IFs, continuation lines,
// I/O and FORMAT, long argument lists). The same seed gives the same text.
#pragma once

#include <cstdint>
#include <string>

namespace quorin::bench {

/// Whole program units, appended until the text holds at least
/// `targetLines` lines. Every line ends in LF and stays within column 72.
std::string generateLibraryText(std::uint64_t seed, long long targetLines);

/// Lines in a text (its LF characters).
long long countLines(const std::string& text);

}  // namespace quorin::bench
