// The exit statuses of the quorin command, in one place.
#pragma once

namespace quorin::cli {

enum class ExitCode : int {
  Success = 0,             ///< every file was converted (and verified, with --verify)
  ConversionFailed = 1,    ///< at least one file could not be converted
  UsageError = 2,          ///< bad command line; a short usage text was printed
  VerificationFailed = 3,  ///< --verify: a conversion differs, does not compile, or no gfortran
};

inline int toStatus(ExitCode code) { return static_cast<int>(code); }

}  // namespace quorin::cli
