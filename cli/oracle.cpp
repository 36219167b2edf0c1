#include "oracle.h"

namespace quorin::cli {

Verification verifyConversion(const std::string&, const std::string&, const std::string&, bool) {
  return {Verdict::CompilerMissing, "not built yet"};
}

const char* verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Verified: return "verified";
    case Verdict::Differs: return "differs";
    case Verdict::DoesNotCompile: return "does not compile";
    case Verdict::OriginalDoesNotCompile: return "original does not compile";
    case Verdict::CompilerMissing: return "gfortran not found";
  }
  return "";
}

}  // namespace quorin::cli
