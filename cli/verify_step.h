// --verify: the gfortran check run on each converted file.
#pragma once

#include <string>

#include "oracle.h"

namespace quorin::cli {

/// The compiler to run, as an absolute path: `gfortran` itself when it names
/// a path (holds a "/"), else the first executable file of that name on PATH.
/// Empty when there is none.
std::string findCompiler(const std::string& gfortran);

/// The message when the compiler cannot be found.
std::string compilerMissingMessage(const std::string& gfortran);

/// The line printed for one file: its path, a colon and the verdict, with
/// the compiler's first error or what differs after a second colon.
std::string verificationLine(const std::string& inputPath, const Verification& verification);

inline bool verified(const Verification& verification) {
  return verification.verdict == Verdict::Verified;
}

}  // namespace quorin::cli
