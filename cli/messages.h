// The one place where the command prints a problem on standard error.
#pragma once

#include <string_view>

namespace quorin::cli {

/// Prints `text` on standard error as one line, "quorin: " before it.
void printProblem(std::string_view text);

}  // namespace quorin::cli
