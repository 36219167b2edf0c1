/*
 * Builds the whole line first and flushes standard output before writing it, so both streams keep
 * their order.
 */
#include "messages.h"

#include <cstdio>
#include <string>

namespace quorin::cli {

void printProblem(std::string_view text) {
  const std::string line = "quorin: " + std::string(text) + "\n";
  std::fflush(stdout);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace quorin::cli
