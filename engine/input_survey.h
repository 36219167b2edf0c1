// The input survey: what a source shows as a whole besides its conversion,
// the include files it names and whether it opens program units at all (an
// include file holding declarations only is a fragment and gets no END line).
// Its heart are pure functions from a statement or a line to what it names.
#pragma once

#include <optional>
#include <string_view>

#include "quorin/quorin.h"

namespace quorin::detail {

/// The file an INCLUDE line names. `text` is the statement's text: INCLUDE
/// in any case, blanks anywhere between its letters, then one character
/// constant in apostrophes or double quotes (a doubled delimiter stands for
/// one) and blanks only. None for any other statement, and for an empty name.
std::optional<IncludeName> readIncludeStatement(std::string_view text);

/// The file an #include directive names: `line` is the whole line, "#" in
/// column 1, blanks allowed after it and after "include", then "name" or
/// <name>. None for any other line.
std::optional<IncludeName> readIncludeDirective(std::string_view line);

/// True when `text` opens a program unit: a PROGRAM, SUBROUTINE, BLOCK DATA
/// or FUNCTION statement (with a type, a length or kind, and the prefixes
/// RECURSIVE, PURE and ELEMENTAL), in any case and spacing. An "=" outside
/// parentheses makes any statement an assignment.
bool isUnitHeader(std::string_view text);

}  // namespace quorin::detail
