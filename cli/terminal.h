// The progress line on standard error, and the one decision of whether the
// terminal is smart enough to redraw it in place.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace quorin::cli {

/// True when `stream` is a terminal that understands carriage return and
/// erase-to-end-of-line (not a pipe, a file, or TERM=dumb).
bool isSmartTerminal(std::FILE* stream);

/// Files done of total, failures so far and elapsed time, redrawn in place on
/// standard error. Inactive, it prints nothing at all. Other output goes
/// through `printLine`, which moves the progress line out of the way.
class ProgressLine {
 public:
  ProgressLine(bool active, std::size_t total);
  ~ProgressLine();

  void update(std::size_t done, std::size_t failed);
  /// Counts `more` files into the total (include files found on the way).
  void addToTotal(std::size_t more) { total_ += more; }
  /// Redraws with the current elapsed time, at most a few times a second.
  void tick();
  /// Prints a whole line on `stream` where the progress line was; the next
  /// update or tick draws it again below.
  void printLine(std::FILE* stream, const std::string& line);
  /// Prints a problem line (see printProblem) where the progress line was.
  void printProblem(const std::string& text);
  /// Removes the progress line for good.
  void finish();

 private:
  void draw(bool force);
  void erase();

  bool active_;
  bool shown_ = false;
  std::size_t total_;
  std::size_t done_ = 0;
  std::size_t failed_ = 0;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_;
};

}  // namespace quorin::cli
