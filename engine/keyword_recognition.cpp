// Keyword recognition: tells assignments from keyword statements, puts the
// leading keyword in upper case and separates it from what follows.
//
// FORTRAN 77 has no reserved words and ignores blanks, so `DO10I=1.5` is an
// assignment to DO10I while `DO10I=1,5` is a DO statement, and `IF(I)=3`
// assigns to an element of an array named IF. The statement arrives spaced
// by operator spacing: one blank before each `(`, after each `)` and `,`,
// around `=` and the operators, and two blanks at its end.
#include <algorithm>
#include <array>

#include "character_constants.h"
#include "word_bytes.h"
#include "characters.h"
#include "constant_free.h"
#include "converter.h"
#include "keyword_recognition.h"
#include "keyword_table.h"

namespace quorin::detail {
namespace {

// The parenthesis depth at the end of the text before an `=`, outside
// constants, and whether that text ends inside a constant.
struct DepthBeforeEquals {
  int depth = 0;
  bool inConstant = false;
};

// The text before the `=` is read first without branches on its
// characters; it holds no constant and only parentheses count unless one
// of the characters that can begin or hide one stands in it.
DepthBeforeEquals depthBeforeEquals(const StatementText& text, int equals) {
  int depth = 0;
  bool mayHideConstant = false;
  const int last = equals - 1;
  int i = 1;
  if constexpr (word_bytes::kLowByteFirst) {
    using namespace word_bytes;
    for (; i <= last && i + 7 <= StatementText::capacity; i += 8) {
      const Word eight = eightUpTo(text, i, last);
      // Parentheses are counted only in a word that has one: ( and )
      // differ in their lowest bit alone.
      if (bytesRoughlyEqual(eight | kOnes, ')') != 0)
        depth += byteCount(bytesEqual(eight, '(')) - byteCount(bytesEqual(eight, ')'));
      // Only whether a word shows a sign counts, which the rough marks
      // tell exactly.
      mayHideConstant |= constant_signs::roughSignMarks<true>(eight) != 0;
    }
  }
  for (; i <= last; ++i) {
    const char c = text[i];
    depth += static_cast<int>(c == '(') - static_cast<int>(c == ')');
    mayHideConstant |= c == '\'' || c == '"' || c == 'H' || c == 'h';
  }
  if (!mayHideConstant) return {depth, false};
  const std::string_view before = text.view(1, equals - 1);
  DepthBeforeEquals found;
  if (!mayHoldQuotedOrHollerith(before)) {
    // Most such texts showed an H of a name only: no constant at all.
    if (before.find('\'') == std::string_view::npos) return {depth, false};
    for (const char c : before) {
      found.inConstant ^= c == '\'';
      found.depth += static_cast<int>(!found.inConstant && c == '(') -
                     static_cast<int>(!found.inConstant && c == ')');
    }
    return found;
  }
  // Double-quoted and Hollerith constants hide an `=`, `(` or `)` as
  // apostrophe constants do (`DATA EQ / 4H=   /` assigns nothing).
  ConstantScanner constants;
  for (const char c : before) {
    const bool inside = constants.step(c);
    found.depth += static_cast<int>(!inside && c == '(') - static_cast<int>(!inside && c == ')');
  }
  found.inConstant = constants.insideConstant();
  return found;
}

// The statement has a `,` outside parentheses and constants after its `=`:
// `DO10I = 1, 10` is a DO loop, `DO10I = 1.5` an assignment. The character
// right after the `=` is not looked at. Constants of every kind are followed
// from the start of the statement, since a Hollerith count needs what stands
// before it.
bool hasLoopComma(const StatementText& text, int equals, int length) {
  // The comma of a loop comes soon after the `=`: found first as if no
  // constant stood anywhere, it counts at once when none can stand before
  // it, since a constant begins only at one of its marks.
  int depth = 0;
  int comma = 0;
  for (int i = equals + 2; i <= length && comma == 0; ++i) {
    const char c = text[i];
    if (c == ',' && depth == 0) comma = i;
    depth += static_cast<int>(c == '(') - static_cast<int>(c == ')');
  }
  if (!word_bytes::holdsConstantMark(text, 1, comma == 0 ? length : comma)) return comma != 0;
  depth = 0;
  ConstantScanner constants;
  for (int i = 1; i < equals + 2; ++i) constants.step(text[i]);
  for (int i = equals + 2; i <= length; ++i) {
    const char c = text[i];
    if (constants.step(c)) continue;
    if (c == ' ') continue;
    if (c == ',' && depth == 0) return true;
    if (c == '(') ++depth;
    if (c == ')') --depth;
  }
  return false;
}

// For a statement that begins with IF( and has an `=` at `equals`: true when
// the `=` belongs to the statement after a logical IF condition
// (`IF (X.GT.0) A (I)  = 1`), false when the whole statement assigns to an
// element of an array named IF (`IF (A (I) )  = 3`).
bool assignmentFollowsCondition(const StatementText& text, int equals) {
  int last = equals - 1;
  while (last >= 1 && text[last] == ' ') --last;
  if (last < 1 || text[last] != ')') return true;
  if (last <= 4) return false;
  int depth = 1;
  for (int i = last - 1; i >= 4; --i) {
    const char c = text[i];
    if (c == '(') {
      --depth;
    } else if (c == ')') {
      if (depth == 0) return true;  // the condition closed before this
      ++depth;
    }
  }
  return false;
}

// A statement without a keyword goes on as it was written, only trimmed,
// since spaced text would run its words together (`DOUBLE COMPLEX Z` would
// read DOUBLECOMPLEXZ).
void restoreSourceText(PendingStatement& statement, int capacity) {
  const int trimmed =
      statement.unspacedText.trimmedLength(std::min(statement.unspacedLength, capacity));
  statement.text.fill();
  statement.text.copyFrom(1, statement.unspacedText, 1, trimmed);
  statement.length = std::min(trimmed + 2, capacity);
  statement.blanksNormalised = false;
}

int skipBlanks(const StatementText& text, int length, int position) {
  while (position <= length && text[position] == ' ') ++position;
  return position;
}

// The position after the `)` that closes the `(` at `open`; 0 when none does.
int afterClosingParenthesis(const StatementText& text, int length, int open) {
  int depth = 0;
  for (int p = open; p <= length; ++p) {
    if (text[p] == '(') ++depth;
    if (text[p] == ')' && --depth == 0) return p + 1;
  }
  return 0;
}

// The position after a type and its length or kind at `position`
// (`INTEGER`, `REAL * 8`, `CHARACTER *  ( * ) `, `REAL (KIND = 8) `); 0 when
// no type stands there.
int afterTypeSpecification(const StatementText& text, int length, int position) {
  switch (position <= StatementText::capacity ? toUpperCase(text[position]) : ' ') {
    case 'I': case 'R': case 'D': case 'C': case 'L': break;
    default: return 0;
  }
  const char letter = toUpperCase(text[position]);
  const auto type = std::find_if(kTypeWords.begin(), kTypeWords.end(), [&](std::string_view word) {
    return letter == word.front() && text.holdsIgnoringCase(position, word);
  });
  if (type == kTypeWords.end()) return 0;
  int p = skipBlanks(text, length, position + static_cast<int>(type->size()));
  if (p <= length && text[p] == '*') {
    p = skipBlanks(text, length, p + 1);
    if (p <= length && text[p] == '(') return afterClosingParenthesis(text, length, p);
    const int digits = p;
    while (p <= length && isDigit(text[p])) ++p;
    return p > digits ? p : 0;
  }
  if (p <= length && text[p] == '(') return afterClosingParenthesis(text, length, p);
  return p;
}

}  // namespace

HeaderPrefixes findHeaderPrefixes(const StatementText& text, int length) {
  return findHeaderPrefixes(text, length, readLeadingCharacters(text, length));
}

HeaderPrefixes findHeaderPrefixes(const StatementText& text, int length,
                                  const LeadingCharacters& leading) {
  if (!mayBeginHeaderWithPrefixes(leading)) return {};
  HeaderPrefixes prefixes;
  const auto takePrefixes = [&](int p) {
    for (bool found = true; found && prefixes.count < HeaderPrefixes::kCapacity;) {
      found = false;
      // Most types are followed by no prefix: their first letter tells.
      const char letter = p <= StatementText::capacity ? toUpperCase(text[p]) : ' ';
      if (letter != 'R' && letter != 'P' && letter != 'E') break;
      for (const std::string_view word : kPrefixWords) {
        if (!text.holdsIgnoringCase(p, word)) continue;
        prefixes.words[static_cast<std::size_t>(prefixes.count++)] = {p, word};
        p = skipBlanks(text, length, p + static_cast<int>(word.size()));
        found = true;
        break;
      }
    }
    return p;
  };
  // A prefix word or a type stands first in such a header, as the leading
  // characters have told.
  int p = takePrefixes(skipBlanks(text, length, 1));
  const int afterType = afterTypeSpecification(text, length, p);
  if (afterType != 0) p = takePrefixes(skipBlanks(text, length, afterType));
  if (prefixes.count == 0) return {};
  // What follows must be the header's keyword and the name after it.
  const bool header = text.holdsIgnoringCase(p, "FUNCTION") ||
                      (afterType == 0 && text.holdsIgnoringCase(p, "SUBROUTINE"));
  const int name = skipBlanks(text, length, p + (text.holdsIgnoringCase(p, "FUNCTION") ? 8 : 10));
  if (!header || name > length || !isLetter(text[name])) return {};
  return prefixes;
}

namespace {

/// The position of the first `=` of positions 1..length of `text`; 0 for none.
int firstEquals(const StatementText& text, int length) {
  const std::size_t found = text.view(1, length).find('=');
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

/// The assignment test of a statement whose first `=` stands at `equals`.
AssignmentTest testAssignmentAt(const StatementText& text, int length, int equals) {
  AssignmentTest test;
  const int start = text.firstNonBlank(equals - 1);
  test.beginsWithEquals = start >= equals;
  const auto [depth, inConstant] = depthBeforeEquals(text, equals);
  if (depth != 0 || inConstant) return test;
  test.isAssignment = true;
  // Only DO and IF( make more tests: most assignments begin with neither
  // letter and need no closer look.
  const char letter = toUpperCase(text[start]);
  if (test.beginsWithEquals || (letter != 'D' && letter != 'I')) return test;
  FixedText<3> first;
  for (int i = start, count = 0; i < equals && count < 3; ++i)
    if (const char c = text[i]; c != ' ') first[++count] = c;
  // Keywords are read in any mixture of cases: `Do 10 I=1,N` is a loop too.
  if ((first[1] == 'D' || first[1] == 'd') && (first[2] == 'O' || first[2] == 'o')) {
    test.loopComma = hasLoopComma(text, equals, length);
    test.isAssignment = !test.loopComma;
  } else if (first.holdsIgnoringCase(1, "IF(")) {
    test.ifWithAssignment = true;
    test.isAssignment = !assignmentFollowsCondition(text, equals);
  }
  return test;
}

}  // namespace

AssignmentTest testAssignment(const StatementText& text, int length) {
  // Only the text before the first `=` counts, and nothing without one.
  const int equals = firstEquals(text, length);
  return equals == 0 ? AssignmentTest{} : testAssignmentAt(text, length, equals);
}

void Converter::recogniseKeyword() {
  values.isAssignment = false;
  values.dropStatement = options.interfaceOnly;
  values.ifAssignmentMark = false;
  values.keywordNumber = kNoKeyword;
  values.keywordEnd = 0;

  // Most keyword statements have no `=`: the test itself is left out. The
  // two steps of testAssignment are taken here, where they are inlined.
  const int equals = firstEquals(statement.text, statement.length);
  const AssignmentTest test =
      equals == 0 ? AssignmentTest{} : testAssignmentAt(statement.text, statement.length, equals);
  if (test.beginsWithEquals) diagnostics().syntaxError();
  values.isAssignment = test.isAssignment;
  values.ifAssignmentMark = test.ifWithAssignment;
  if (test.isAssignment) return;

  // A header's prefixes stand aside while its keyword is recognised and
  // rewritten, and then go back in front of it.
  LeadingCharacters leading = readLeadingCharacters(statement.text, statement.length);
  // Leading characters read at once know whether a prefix or type begins
  // them, and most statements are read so: the call is left for the rest.
  if (leading.headerWord == 0 || (leading.headerWord < 0 && !mayBeginHeaderWithPrefixes(leading))) {
    recogniseLeadingKeyword(leading, test.loopComma);
    return;
  }
  HeaderPrefixes prefixes = findHeaderPrefixes(statement.text, statement.length, leading);
  if (prefixes.count > 0) {
    if (setPrefixesAside(prefixes))
      leading = readLeadingCharacters(statement.text, statement.length);
    else
      prefixes.count = 0;
  }
  if (recogniseLeadingKeyword(leading, test.loopComma) && prefixes.count > 0)
    putPrefixesBack(prefixes);
}

bool Converter::recogniseLeadingKeyword(const LeadingCharacters& leading, bool loopComma) {
  const KeywordMatch match =
      leading.keyword != 0 ? knownMatch(leading, loopComma) : lookUpKeyword(leading, loopComma);
  if (match.number == kNoKeyword) {
    diagnostics().nonStandardKeyword();
    if (recogniseDoubleComplex()) return true;
    restoreSourceText(statement, options.statementCapacity());
    return false;
  }
  values.keywordNumber = match.number;
  normaliseKeyword(keywordRow(match.number), match);
  followKeyword(match.number);
  // The rewriting reads the keyword in upper case; only now may it take
  // the case the options ask for.
  putInKeywordCase(1, keywordRow(match.number).length);
  return true;
}

bool Converter::setPrefixesAside(const HeaderPrefixes& prefixes) {
  // The prefixes come back with a blank after each: there must be room.
  if (statement.length + 2 * HeaderPrefixes::kCapacity + 16 > options.statementCapacity()) return false;
  for (int k = prefixes.count - 1; k >= 0; --k) {
    const HeaderPrefixes::Word& word = prefixes.words[static_cast<std::size_t>(k)];
    removeCharacters(word.position, static_cast<int>(word.upper.size()));
  }
  return true;
}

void Converter::putPrefixesBack(const HeaderPrefixes& prefixes) {
  // In front of the header, in the order written, each as a keyword in
  // upper case: RECURSIVE INTEGER FUNCTION F (N).
  std::array<char, HeaderPrefixes::kCapacity * 10> words{};
  std::size_t used = 0;
  for (int k = 0; k < prefixes.count; ++k) {
    const std::string_view word = prefixes.words[static_cast<std::size_t>(k)].upper;
    word.copy(words.data() + used, word.size());
    used += word.size();
    words[used++] = ' ';
  }
  if (insertCharacters(1, {words.data(), used})) {
    putInKeywordCase(1, static_cast<int>(used));
    values.keywordEnd += static_cast<int>(used);
    statement.blanksNormalised = true;
  } else {
    diagnostics().statementTooLong();
  }
}

inline void Converter::normaliseKeyword(const KeywordRow& row, const KeywordMatch& match) {
  const int n = row.length;
  // The keyword in upper case from position 1; blanks that stood before or
  // inside it now stand after it.
  if (!match.inPlace) {
    int last = 0;
    for (int i = 1, found = 0; i <= statement.length; ++i)
      if (statement.text[i] != ' ' && ++found == n) {
        last = i;
        break;
      }
    statement.text.put(1, row.upper);
    statement.text.blank(n + 1, last);
  }
  values.keywordEnd = n + 1;

  // One blank after the keyword when something is run into it.
  const char next = statement.text[n + 1];
  if (next != ' ' && row.blankAfter && next != row.noBlankBefore) {
    if (insertCharacters(n + 1, " "))
      statement.blanksNormalised = true;
    else
      diagnostics().statementTooLong();
  }
}

inline void Converter::followKeyword(int number) {
  const KeywordRow& row = keywordRow(number);
  const int n = row.length;
  if (options.interfaceOnly) {
    selectInterfaceStatement();
    if (values.dropStatement) return;
  }

  if (row.header) {
    unit.header.fill();
    unit.header.put(1, row.upper);
    const FixedText<32> name =
        extractUnitName(statement.text.view(n + 2, statement.length - n - 1));
    unit.header.put(n + 1, name.view(1, 32));
  }

  if (options.interfaceOnly && (number == kFunction || number == kSubroutine))
    collectInterfaceNames();

  if (row.rewritten && !(number == kIf && values.ifAssignmentMark)) rewriteByKeyword();

  // A type statement that turned out to be a typed FUNCTION header.
  if (number != kFunction && values.keywordNumber == kFunction) {
    if (options.interfaceOnly) {
      values.dropStatement = false;
      collectInterfaceNames();
    }
    // The names are collected after FUNCTION in upper case; only now may
    // it take the case the options ask for.
    if (options.lowerCaseKeywords) {
      const std::size_t function = statement.text.view(1, statement.length).find("FUNCTION");
      if (function != std::string_view::npos) {
        const int at = static_cast<int>(function) + 1;
        putInKeywordCase(at, at + 7);
      }
    }
  }
}

FixedText<32> Converter::extractUnitName(std::string_view text) {
  // The name ends before the argument list or before a length (`F * 8 (X)`);
  // a `*` with no `(` anywhere does not cut it.
  const auto open = text.find('(');
  const auto star = text.find('*');
  std::size_t end = 0;  // 1-based position of the character that ends the name
  if (open != std::string_view::npos)
    end = (star == std::string_view::npos ? open : std::min(open, star)) + 1;
  FixedText<32> name;
  if (end > 32) return name;
  // The leading blank separates the name from the keyword in a unit header.
  name.put(2, end == 0 ? text.substr(0, 31) : text.substr(0, end - 1));
  return name;
}

// DOUBLE COMPLEX, the common extension, is written as one word like
// DOUBLEPRECISION, which free form reads too, and declares like it: also
// the result of a typed FUNCTION, whose header the unit's END repeats.
bool Converter::recogniseDoubleComplex() {
  constexpr std::string_view kUpper = "DOUBLECOMPLEX";
  constexpr int n = static_cast<int>(kUpper.size());
  if (statement.length <= n || statement.length + 2 > options.statementCapacity()) return false;
  if (!statement.text.holdsIgnoringCase(1, kUpper)) return false;
  statement.text.put(1, kUpper);
  putInKeywordCase(1, n);
  if (statement.text[n + 1] != ' ') insertCharacters(n + 1, " ");
  statement.blanksNormalised = true;

  const int rest = n + 2;
  if (!statement.text.holdsIgnoringCase(rest, "FUNCTION")) {
    if (options.interfaceOnly)
      values.dropStatement =
          !mentionsInterfaceName(statement.text.view(rest, statement.length - rest + 1));
    return true;
  }
  statement.text.put(rest, "FUNCTION");
  putInKeywordCase(rest, rest + 7);
  if (statement.text[rest + 8] != ' ') insertCharacters(rest + 8, " ");
  unit.header.fill();
  unit.header.put(1, "FUNCTION");
  const std::string_view name = statement.text.view(rest + 9, statement.length - rest - 8);
  unit.header.put(9, extractUnitName(name).view(1, 32));
  if (options.interfaceOnly) {
    values.keywordNumber = kFunction;
    values.dropStatement = false;
    collectInterfaceNames();
  }
  return true;
}

}  // namespace quorin::detail
