// The pure parts of operator spacing: each takes statement text and returns
// what it found, touching no converter state.
#pragma once

#include <string_view>

#include "converter_state.h"

namespace quorin::detail {

/// What squeezing a statement to its significant characters found.
struct Squeeze {
  int significant = 0;  // characters kept
  int length = 0;       // with the two blanks after them, at most the capacity
  // The statement may hold a character constant, so the spacing must scan
  // for constants; without one no character is inside a constant.
  bool mayHoldConstant = false;
};

/// Writes positions 1..length of `text` to `squeezed` without the blanks
/// outside character constants (blanks are insignificant in fixed form),
/// followed by two blanks.
Squeeze squeezeStatement(const StatementText& text, int length, StatementText& squeezed);

/// Without blank separation a statement keeps its own blanks, but free form
/// cannot read one inside a numeric constant (`0.6931471805 5994530942E0`,
/// `8979324 E0`) or inside an operator (`.AND .`, `* *`, `/ /`): those are
/// taken out of positions 1..length of `text`, in place, and the positions
/// left at the end become blanks. Returns the new length. Constants, names
/// written with blanks (`A1 2`) and the length of a type (`REAL*8 E1`) are
/// left as they stand.
int closeUpNumbersAndOperators(StatementText& text, int length);

/// A labelled FORMAT statement keeps the spacing it was written with: its
/// edit descriptors are no expressions. `significant` is the squeezed text
/// without its closing blanks, `label` the statement's label.
bool isLabelledFormat(std::string_view significant, int label);

}  // namespace quorin::detail
