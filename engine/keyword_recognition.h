// The pure parts of keyword recognition: each takes a spaced statement and
// returns what it found, touching no converter state.
#pragma once

#include <array>
#include <string_view>

#include "converter_state.h"
#include "keyword_table.h"

namespace quorin::detail {

/// What the assignment test found. An `=` outside parentheses and constants
/// makes a statement an assignment, unless it is a DO loop or a logical IF.
struct AssignmentTest {
  bool isAssignment = false;
  // A DO statement with a comma after its `=`: `DO10I = 1, 10` is a loop
  // (while `DO10I = 1.5` assigns to DO10I).
  bool loopComma = false;
  // The statement began with IF( and has an `=` outside parentheses: an
  // element of an array named IF, or an assignment after a condition.
  bool ifWithAssignment = false;
  // Nothing stands before the first `=`: a syntax error.
  bool beginsWithEquals = false;
};

/// The first significant characters of a statement, read once for all the
/// tests on its leading keyword: blanks left out, letters in upper case.
/// At least as many are read as the longest keyword, header prefix or type
/// of the first letter has, if the statement has them (more when they come
/// eight at a time); none when the statement begins with no letter.
struct LeadingCharacters {
  // Two words of eight: the longest keyword, DOUBLEPRECISION, has 15.
  static constexpr int kCapacity = 16;
  FixedText<kCapacity> upper;  // blank past `count`
  int count = 0;
  unsigned lowerCase = 0;  // bit k - 1 set: character k was a lower-case letter
  // How many of them stand at positions 1, 2, ... with no blank before or
  // between them.
  int inPlace = 0;
  // Found as they were read, when they were read at once: the keyword row
  // they begin with (kNoKeyword for none; 0 when not known), and whether
  // they begin with a prefix or type (-1 when not known).
  int keyword = 0;
  int headerWord = -1;

  /// The first `characters` of them hold no lower-case letter.
  bool upperCaseFor(int characters) const { return (lowerCase & ((1u << characters) - 1)) == 0; }
};

/// The leading characters of positions 1..length of `text`.
LeadingCharacters readLeadingCharacters(const StatementText& text, int length);

/// The assignment test of positions 1..length of `text`.
AssignmentTest testAssignment(const StatementText& text, int length);

/// The keyword a statement begins with.
struct KeywordMatch {
  int number = kNoKeyword;  // the row of the keyword table; kNoKeyword for none
  bool upperCase = true;    // its letters were written in upper case
  // It stands at positions 1 to its length, in upper case, as the
  // converted statement has it.
  bool inPlace = false;
};

/// Looks up the keyword in the first 15 significant characters of
/// positions 1..length of `text`; `loopComma` as the assignment test found.
KeywordMatch lookUpKeyword(const StatementText& text, int length, bool loopComma);
/// The same for the statement's leading characters read already.
KeywordMatch lookUpKeyword(const LeadingCharacters& leading, bool loopComma);

// The letters after a leading DO can begin a DO statement: a label, the
// loop variable of an unlabelled DO (`loopComma`), WHILE and its condition,
// or nothing. Otherwise the statement only begins with the letters D and O
// (`DOUBLE COMPLEX Z`) and is not a DO statement.
inline bool canFollowDo(const FixedText<LeadingCharacters::kCapacity>& leading, bool loopComma) {
  if (loopComma || isDigit(leading[3]) || leading[3] == ' ') return true;
  return leading.holdsIgnoringCase(3, "WHILE") && leading[8] == '(';
}

/// The match of leading characters read with their keyword (`keyword` not
/// 0); `loopComma` as the assignment test found.
inline KeywordMatch knownMatch(const LeadingCharacters& leading, bool loopComma) {
  if (leading.keyword == kNoKeyword) return {};
  // DO is the last row of its first two letters: no other can match after it.
  if (leading.keyword == kDo && !canFollowDo(leading.upper, loopComma)) return {};
  const KeywordRow& row = keywordRow(leading.keyword);
  const bool upperCase = leading.upperCaseFor(row.length);
  return {leading.keyword, upperCase, upperCase && row.length <= leading.inPlace};
}

/// The leading characters begin with a prefix word or a type: the first
/// test of a header with prefixes, which rules out nearly every statement.
bool mayBeginHeaderWithPrefixes(const LeadingCharacters& leading);

/// The prefixes RECURSIVE, PURE and ELEMENTAL of a SUBROUTINE or FUNCTION
/// statement, before its type or between its type and FUNCTION
/// (`RECURSIVE INTEGER FUNCTION F (N)`, `REAL * 8PUREFUNCTIONF (X)`).
struct HeaderPrefixes {
  static constexpr int kCapacity = 6;
  struct Word {
    int position = 0;  // where it stands in the statement
    std::string_view upper;
  };
  std::array<Word, kCapacity> words{};  // in the order written
  int count = 0;                        // 0: the statement is no such header
};

/// Finds the prefixes of positions 1..length of `text` when the statement
/// is a SUBROUTINE or FUNCTION statement that has them.
HeaderPrefixes findHeaderPrefixes(const StatementText& text, int length);
/// The same, with the statement's leading characters read already.
HeaderPrefixes findHeaderPrefixes(const StatementText& text, int length,
                                  const LeadingCharacters& leading);

}  // namespace quorin::detail
