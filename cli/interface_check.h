// The check of an interface-only conversion: gfortran compares an interface
// body with the definition of its procedure when both stand in one file.
#pragma once

#include <string>

#include "compiler_run.h"
#include "oracle.h"

namespace quorin::cli::detail {

/// Compiles (-fsyntax-only -ffree-form -std=legacy) the free-form conversion
/// of `request.originalPath` made with the request's options, once alone and
/// once followed by a subroutine whose specification part is the
/// interface-only conversion. An error, or a warning that an interface body
/// does not match its definition that the conversion alone does not give,
/// means the interface is not that of the definitions; an error inside the
/// interface block that is no such mismatch means it does not compile.
Verification verifyInterfaceBlock(const std::string& executable, const VerificationRequest& request,
                                  const CompileSettings& settings);

}  // namespace quorin::cli::detail
