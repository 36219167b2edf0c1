// The pure parts of the modern style: each takes statement text and rewrites
// it in place, touching no converter state.
#pragma once

#include <string_view>

#include "converter_state.h"

namespace quorin::detail {

/// What the letter operators of a statement become.
struct OperatorStyle {
  bool symbols = false;    // .EQ. .NE. .LT. .LE. .GT. .GE. as == /= < <= > >=
  bool lowerCase = false;  // the other letter operators and the logical constants in lower case
  bool spaced = false;     // a symbol gets a blank on each side, as the spacing gives ==
};

/// Rewrites the letter operators and logical constants outside constants in
/// positions 1..length of `text` as `style` asks. A dot that belongs to a
/// number stays with it: in `1.GT.2.` and `X.LT..5` the operator is the
/// one between the numbers. An operator may be written with blanks inside
/// (`. LT .`); its symbol replaces it whole. Returns the new length, never
/// more than `length`; the positions freed at the end become blanks.
int rewriteLetterOperators(StatementText& text, int length, OperatorStyle style);

/// Puts the letters of positions from..to in lower case.
void lowerLetters(StatementText& text, int from, int to);

/// When the last non-blank characters of positions 1..length spell THEN
/// after a `)`, puts them in lower case.
void lowerClosingThen(StatementText& text, int length);

/// For a statement that goes on as written: puts in lower case the words of
/// the Fortran 90 statement heads the conversion knows (END DO, ENDDO,
/// INCLUDE, INTERFACE, ABSTRACT INTERFACE, END INTERFACE, and the END
/// statements of interface bodies), keeping every blank; other statements
/// are left alone.
void lowerKnownStatementHead(StatementText& text, int length);

}  // namespace quorin::detail
