// The gfortran oracle: a converted file must compile as free form and give
// the same parse tree as its fixed-form original.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quorin/quorin.h"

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

/// One conversion to check and how it was made.
struct VerificationRequest {
  std::string originalPath;
  std::string convertedPath;
  std::string gfortran = "gfortran";  ///< a path, or a name looked up in PATH
  ConversionOptions options;          ///< the conversion's; interfaceOnly selects the interface check
  std::vector<std::string> defines;   ///< NAME or NAME=VALUE, given as -D to every compile
  /// Searched for included files after the original's folder (-I).
  std::vector<std::string> includeFolders;
  /// The same folders as the conversion sees them, searched after the
  /// conversion's folder: where the converted include files are.
  std::vector<std::string> convertedIncludeFolders;
};

/// Compiles the original as fixed form and the conversion as free form and
/// compares their normalised -fdump-tree-original dumps: both are compiled
/// as "u.f" in temporary folders of their own (removed again), with the
/// original's folder and then `includeFolders` searched for included files
/// (the conversion's folder and `convertedIncludeFolders` for the
/// conversion), and the source line
/// numbers the dumps record are taken out. Both are preprocessed (-cpp) when
/// the original holds a directive or has a name that compilers preprocess.
/// Where neither gives a dump (a file of BLOCK DATA only), the two object
/// files must be byte for byte the same. An interface-only conversion is
/// checked against the free-form conversion of the same input (see
/// interface_check.h). Messages name the user's files, never the copies.
/// gfortran is run directly, never through a shell. Safe to call from
/// several threads at once.
Verification verifyConversion(const VerificationRequest& request);

/// The same for a conversion made with the default options (but
/// `interfaceOnly`) and no macros.
inline Verification verifyConversion(const std::string& originalPath,
                                     const std::string& convertedPath,
                                     const std::string& gfortran, bool interfaceOnly) {
  VerificationRequest request{originalPath, convertedPath, gfortran, {}, {}, {}, {}};
  request.options.interfaceOnly = interfaceOnly;
  return verifyConversion(request);
}

/// The word printed for a verdict: "verified", "differs", "does not compile", ...
const char* verdictText(Verdict verdict);

}  // namespace quorin::cli
