// The gfortran oracle: a converted file must compile as free form and give
// the same parse tree as its fixed-form original.
#pragma once

#include <optional>
#include <string>

namespace quorin::cli {

enum class Verdict { Verified, Differs, DoesNotCompile, OriginalDoesNotCompile, CompilerMissing };

struct Verification {
  Verdict verdict = Verdict::Verified;
  std::string detail;  // the compiler's first error, or what differs
};

/// The executable file a program name stands for: a name with a "/" is taken
/// as a path, any other is looked up in PATH as a shell would (an empty entry
/// is the current folder). None when there is no such executable file.
std::optional<std::string> locateExecutable(const std::string& program);

/// Compiles `originalPath` as fixed form and `convertedPath` as free form with
/// `gfortran` and compares their normalised -fdump-tree-original dumps: both
/// are compiled as "u.f" in temporary folders of their own (removed again),
/// with the original's folder searched for INCLUDE files, and the source line
/// numbers the dumps record are taken out. In interface-only mode the
/// converted file (one INTERFACE block) is only checked to compile, INCLUDEd
/// as the declarations of a free-form module. `gfortran` is a path or
/// a name looked up in PATH; it is run directly, never through a shell.
/// Safe to call from several threads at once.
Verification verifyConversion(const std::string& originalPath, const std::string& convertedPath,
                              const std::string& gfortran, bool interfaceOnly);

/// The word printed for a verdict: "verified", "differs", "does not compile", ...
const char* verdictText(Verdict verdict);

}  // namespace quorin::cli
