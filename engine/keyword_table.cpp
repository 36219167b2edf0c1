// The KeywordTable is constant data in keyword_table.h; this file checks at
// compile time that its rows agree with themselves.
#include "keyword_table.h"

namespace quorin::detail {
namespace {

// keywordRow finds a row by its place, number - 1, so a row whose stored number differs from its
// place would be reported under another keyword's number.
constexpr bool rowsAreConsistent() {
  for (int number = 1; number <= kKeywordCount; ++number) {
    const KeywordRow& row = keywordRow(number);
    if (row.number != number) return false;
    // Two letters at least, since the lookup tables in leading_characters.cpp index by a word's
    // second letter.
    if (row.length < 2 || row.length > 15) return false;
    if (row.upper.size() != row.lower.size()) return false;
    for (std::size_t i = 0; i < row.upper.size(); ++i) {
      const char upper = row.upper[i];
      // For 'G', 71 - 65 + 97 gives 103, 'g'.
      if (upper < 'A' || upper > 'Z' || row.lower[i] != upper - 'A' + 'a') return false;
    }
  }
  return true;
}

static_assert(rowsAreConsistent(), "KeywordTable rows must be numbered 1..42 in order");

constexpr bool rangesHoldTheirLettersOnly() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const RowRange rows = rowsStartingWith(letter);
    // A letter without keywords, such as J, has the range 1..0, so nothing is checked.
    for (int k = rows.first; k <= rows.last; ++k)
      if (keywordRow(k).upper.front() != letter) return false;
  }
  // The converse: a row outside its letter's range would never be tried.
  for (int k = 1; k <= kKeywordCount; ++k) {
    const RowRange rows = rowsStartingWith(keywordRow(k).upper.front());
    if (k < rows.first || k > rows.last) return false;
  }
  return true;
}
static_assert(rangesHoldTheirLettersOnly(), "keyword rows must be grouped by first letter");
static_assert(keywordRow(kFunction).upper == "FUNCTION" && keywordRow(kFormat).upper == "FORMAT");
// The first row that matches wins: with DO earlier, `DOUBLEPRECISION X` would stop at DO, which
// canFollowDo turns down because U follows.
static_assert(keywordRow(kDo).upper == "DO" && keywordRow(kDoublePrecision).number < kDo,
              "DOUBLEPRECISION must be tried before DO");
// knownMatch tries no further row once DO is turned down.
static_assert(keywordRow(kDo + 1).upper.substr(0, 2) != "DO",
              "DO must be the last row that begins with its letters");
// Otherwise `ELSEIF (A) THEN` would be taken for ELSE.
static_assert(keywordRow(14).upper == "ELSEIF" && keywordRow(15).upper == "ELSE",
              "ELSEIF must be tried before ELSE");
// The constants are written by hand, so inserting a row shifts those after it and stops the build
// here until they are renumbered.
static_assert(keywordRow(kIf).upper == "IF" && keywordRow(kImplicit).upper == "IMPLICIT" &&
              keywordRow(kSubroutine).upper == "SUBROUTINE" && keywordRow(kReal).upper == "REAL" &&
              keywordRow(kAssign).upper == "ASSIGN" && keywordRow(kCharacter).upper == "CHARACTER" &&
              keywordRow(kComplex).upper == "COMPLEX" && keywordRow(kInteger).upper == "INTEGER" &&
              keywordRow(kLogical).upper == "LOGICAL" && keywordRow(kProgram).upper == "PROGRAM" &&
              keywordRow(kBlockData).upper == "BLOCKDATA");

}  // namespace
}  // namespace quorin::detail
