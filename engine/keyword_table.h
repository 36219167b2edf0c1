// The KeywordTable: the 42 FORTRAN 77 statement keywords, in the order in
// which a statement's leading letters are matched against them. Other steps
// name keywords by their row number; 43 (kNoKeyword) means none.
#pragma once

#include <array>
#include <string_view>

#include "characters.h"

namespace quorin::detail {

/// What interface-only mode does with a statement that begins with a keyword.
enum class InterfaceTreatment {
  Dropped,      ///< never part of an interface body
  Kept,         ///< always part of it (headers, IMPLICIT)
  Declaration,  ///< kept only when it names the function or a dummy argument
};

/// One row of the KeywordTable.
struct KeywordRow {
  int number;                  ///< 1..42, the search order
  std::string_view upper;      ///< the keyword in upper case, without blanks
  std::string_view lower;      ///< the same letters in lower case
  int length;                  ///< number of letters
  bool blankAfterInLogicalIf;  ///< may follow a logical IF condition; gets a blank after it
  bool blankAfter;             ///< a character run into the keyword is set apart by a blank
  char noBlankBefore;          ///< ... except this one ('\0': none)
  bool rewritten;              ///< declaration rewriting runs for it
  InterfaceTreatment interface;
  bool header;  ///< begins a program unit and records its header
};

inline constexpr int kKeywordCount = 42;

// Rows named by the rewriting steps.
inline constexpr int kAssign = 1;
inline constexpr int kBlockData = 3;
inline constexpr int kCharacter = 5;
inline constexpr int kComplex = 8;
inline constexpr int kDoublePrecision = 12;
inline constexpr int kDo = 13;
inline constexpr int kFormat = 21;
inline constexpr int kFunction = 22;
inline constexpr int kIf = 24;
inline constexpr int kImplicit = 25;
inline constexpr int kInteger = 27;
inline constexpr int kLogical = 29;
inline constexpr int kProgram = 34;
inline constexpr int kReal = 36;
inline constexpr int kSubroutine = 41;

namespace keyword_table {

using enum InterfaceTreatment;

constexpr KeywordRow row(int number, std::string_view upper, std::string_view lower,
                         bool inLogicalIf, bool blankAfter, char noBlankBefore, bool rewritten,
                         InterfaceTreatment interface, bool header) {
  return {number,     upper,       lower,     static_cast<int>(upper.size()), inLogicalIf,
          blankAfter, noBlankBefore, rewritten, interface,                     header};
}

// clang-format off
inline constexpr std::array<KeywordRow, kKeywordCount> kRows = {{
    //   no  upper              lower              in IF  after  not before rewritten interface    header
    row( 1, "ASSIGN",          "assign",          true,  true,  '\0', true,  Dropped,     false),
    row( 2, "BACKSPACE",       "backspace",       true,  true,  '(',  false, Dropped,     false),
    row( 3, "BLOCKDATA",       "blockdata",       false, true,  '\0', false, Kept,        true),
    row( 4, "CALL",            "call",            true,  true,  '\0', false, Dropped,     false),
    row( 5, "CHARACTER",       "character",       false, true,  '*',  true,  Declaration, false),
    row( 6, "CLOSE",           "close",           false, false, '\0', false, Dropped,     false),
    row( 7, "COMMON",          "common",          false, true,  '/',  false, Dropped,     false),
    row( 8, "COMPLEX",         "complex",         false, true,  '\0', true,  Declaration, false),
    row( 9, "CONTINUE",        "continue",        false, false, '\0', false, Dropped,     false),
    row(10, "DATA",            "data",            false, true,  '\0', false, Dropped,     false),
    row(11, "DIMENSION",       "dimension",       false, true,  '\0', false, Declaration, false),
    row(12, "DOUBLEPRECISION", "doubleprecision", false, true,  '\0', true,  Declaration, false),
    row(13, "DO",              "do",              false, true,  '\0', true,  Dropped,     false),
    row(14, "ELSEIF",          "elseif",          false, false, '\0', false, Dropped,     false),
    row(15, "ELSE",            "else",            false, false, '\0', false, Dropped,     false),
    row(16, "ENDFILE",         "endfile",         true,  true,  '(',  false, Dropped,     false),
    row(17, "ENDIF",           "endif",           false, false, '\0', false, Dropped,     false),
    row(18, "ENTRY",           "entry",           false, true,  '\0', false, Dropped,     false),
    row(19, "EXTERNAL",        "external",        false, true,  '\0', false, Declaration, false),
    row(20, "EQUIVALENCE",     "equivalence",     false, false, '\0', false, Dropped,     false),
    row(21, "FORMAT",          "format",          false, false, '\0', false, Dropped,     false),
    row(22, "FUNCTION",        "function",        false, true,  '\0', false, Kept,        true),
    row(23, "GOTO",            "goto",            true,  true,  '(',  false, Dropped,     false),
    // IF is rewritten only when no assignment follows its condition.
    row(24, "IF",              "if",              false, false, '\0', true,  Dropped,     false),
    row(25, "IMPLICIT",        "implicit",        false, true,  '\0', true,  Kept,        false),
    row(26, "INQUIRE",         "inquire",         false, false, '\0', false, Dropped,     false),
    row(27, "INTEGER",         "integer",         false, true,  '\0', true,  Declaration, false),
    row(28, "INTRINSIC",       "intrinsic",       false, true,  '\0', false, Dropped,     false),
    row(29, "LOGICAL",         "logical",         false, true,  '\0', true,  Declaration, false),
    row(30, "OPEN",            "open",            false, false, '\0', false, Dropped,     false),
    // Named constants give the bounds of dummy arrays, so a PARAMETER
    // statement stays in an interface body like a declaration.
    row(31, "PARAMETER",       "parameter",       false, true,  '\0', false, Declaration, false),
    row(32, "PAUSE",           "pause",           true,  true,  '\0', false, Dropped,     false),
    row(33, "PRINT",           "print",           true,  true,  '\0', false, Dropped,     false),
    row(34, "PROGRAM",         "program",         false, true,  '\0', false, Kept,        true),
    row(35, "READ",            "read",            true,  true,  '(',  false, Dropped,     false),
    row(36, "REAL",            "real",            false, true,  '\0', true,  Declaration, false),
    row(37, "RETURN",          "return",          true,  true,  '\0', false, Dropped,     false),
    row(38, "REWIND",          "rewind",          true,  true,  '(',  false, Dropped,     false),
    row(39, "SAVE",            "save",            false, true,  '/',  false, Dropped,     false),
    row(40, "STOP",            "stop",            true,  true,  '\0', false, Dropped,     false),
    row(41, "SUBROUTINE",      "subroutine",      false, true,  '\0', false, Kept,        true),
    row(42, "WRITE",           "write",           false, false, '\0', false, Dropped,     false),
}};
// clang-format on

}  // namespace keyword_table

/// The row with the given number (1..42).
constexpr const KeywordRow& keywordRow(int number) {
  return keyword_table::kRows[static_cast<std::size_t>(number - 1)];
}

/// The prefixes a SUBROUTINE or FUNCTION header may have, and the types
/// that may stand before FUNCTION or between prefixes.
inline constexpr std::array<std::string_view, 3> kPrefixWords = {"RECURSIVE", "PURE", "ELEMENTAL"};
inline constexpr std::array<std::string_view, 7> kTypeWords = {
    "INTEGER", "REAL", "DOUBLEPRECISION", "DOUBLECOMPLEX", "COMPLEX", "LOGICAL", "CHARACTER"};

/// The rows a statement whose keyword begins with letter `c` can match:
/// numbers first..last, empty (first > last) when no keyword begins with
/// it. The rows are in the alphabetical order of their first letters, so
/// those rows form one range, and a search of it keeps their order.
struct RowRange {
  int first = 1;
  int last = 0;  // empty
};

namespace keyword_table {

inline constexpr auto kRowsByLetter = [] {
  std::array<RowRange, 26> ranges{};
  for (int k = 1; k <= kKeywordCount; ++k) {
    RowRange& range = ranges[static_cast<std::size_t>(keywordRow(k).upper.front() - 'A')];
    if (range.last == 0) range.first = k;
    range.last = k;
  }
  return ranges;
}();

}  // namespace keyword_table

/// The rows whose keyword begins with `c`, a letter in either case.
constexpr RowRange rowsStartingWith(char c) {
  c = toUpperCase(c);
  if (!isUpperCaseLetter(c)) return {};
  return keyword_table::kRowsByLetter[static_cast<std::size_t>(c - 'A')];
}

}  // namespace quorin::detail
