#include "verify_step.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string_view>

namespace quorin::cli {

namespace {

// The oracle runs the compiler from a folder of its own, so a relative path
// must be made absolute first.
std::string absolutePath(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

}  // namespace

std::string findCompiler(const std::string& gfortran) {
  if (gfortran.empty()) return {};
  if (gfortran.find('/') != std::string::npos)
    return access(gfortran.c_str(), X_OK) == 0 ? absolutePath(gfortran) : std::string{};
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
  while (true) {
    const auto colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    if (folder.empty()) folder.push_back('.');  // an empty PATH entry is the current folder
    const std::string candidate = folder + "/" + gfortran;
    if (access(candidate.c_str(), X_OK) == 0) return absolutePath(candidate);
    if (colon == std::string_view::npos) return {};
    folders.remove_prefix(colon + 1);
  }
}

std::string compilerMissingMessage(const std::string& gfortran) {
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
    line += ": " + detail.substr(0, detail.find('\n'));
  }
  return line;
}

}  // namespace quorin::cli
