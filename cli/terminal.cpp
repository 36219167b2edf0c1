/*
 * Keeps one status line on standard error and overwrites it in place. `shown_` tells whether the
 * line is on the screen: drawing sets it, erasing clears it. Other output erases first, so that it
 * starts on an empty line.
 */
#include "terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "messages.h"

namespace quorin::cli {

bool isSmartTerminal(std::FILE* stream) {
  if (!isatty(fileno(stream))) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

ProgressLine::ProgressLine(bool active, std::size_t total)
    : active_(active), total_(total), start_(std::chrono::steady_clock::now()) {}

ProgressLine::~ProgressLine() { finish(); }

void ProgressLine::update(std::size_t done, std::size_t failed) {
  done_ = done;
  failed_ = failed;
  // The last file forces a draw, so the final counts appear even within 100 ms of the previous
  // draw.
  draw(done_ == total_);
}

void ProgressLine::tick() { draw(false); }

void ProgressLine::printLine(std::FILE* stream, const std::string& line) {
  erase();
  std::fflush(stderr);
  std::fputs(line.c_str(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

void ProgressLine::printProblem(const std::string& text) {
  erase();
  // Without cli:: the name would find this member and call itself without end.
  cli::printProblem(text);
}

void ProgressLine::finish() {
  erase();
  // Later updates now draw nothing, and the destructor's own call finds nothing to erase.
  active_ = false;
}

// After an erase `shown_` is false, so the next draw skips the 100 ms wait.
void ProgressLine::draw(bool force) {
  if (!active_) return;
  const auto now = std::chrono::steady_clock::now();
  // Redrawing for every file of a fast run would only flood the terminal.
  if (!force && shown_ && now - lastDraw_ < std::chrono::milliseconds(100)) return;
  lastDraw_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  std::fprintf(stderr, "\r\033[K[%zu/%zu] %zu failed, %.1f s", done_, total_, failed_, seconds);
  std::fflush(stderr);
  shown_ = true;
}

void ProgressLine::erase() {
  if (!shown_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

}  // namespace quorin::cli
