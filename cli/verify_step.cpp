/*
 * Resolves the compiler's name to an absolute path through the oracle's lookup, and words a
 * missing compiler or a verdict as text for the user.
 */
#include "verify_step.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "quorin/path_text.h"

namespace quorin::cli {

namespace {

// The oracle runs the compiler from a folder of its own, so a relative path
// must be made absolute first.
std::string absolutePath(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(pathFromText(path), error);
  // If the path cannot be made absolute, it goes back as given.
  return error ? path : textFromPath(absolute);
}

}  // namespace

std::string findCompiler(const std::string& gfortran) {
  const std::optional<std::string> executable = locateExecutable(gfortran);
  return executable ? absolutePath(*executable) : std::string{};
}

std::string compilerMissingMessage(const std::string& gfortran) {
  // A name with a slash is taken as a path and not searched for in PATH, so the advice below would
  // not fit it.
  if (gfortran.find('/') != std::string::npos)
    return "--verify: " + gfortran + " is not an executable compiler";
  return "--verify needs " + gfortran +
         ", which is not on PATH: install it (apt-get install gfortran) or name it with "
         "--gfortran PATH";
}

std::string verificationLine(const std::string& inputPath, const Verification& verification) {
  std::string line = inputPath + ": " + verdictText(verification.verdict);
  if (!verified(verification) && !verification.detail.empty()) {
    const std::string& detail = verification.detail;
    // Only the first line is kept, so "a\nb" adds ": a"; without a newline, find gives npos and
    // substr takes the whole text.
    line += ": " + detail.substr(0, detail.find('\n'));
  }
  return line;
}

}  // namespace quorin::cli
