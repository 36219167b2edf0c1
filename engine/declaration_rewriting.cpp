// Declaration rewriting: type lengths, IMPLICIT lengths, ASSIGN, DO WHILE,
// the statement after a logical IF, and typed FUNCTION headers.
//
// The statement arrives with its keyword in upper case at position 1,
// followed by a blank, in the spaced layout: one blank on each side of a `*`
// that is not part of `**` (`REAL * 8X`), one blank before each `(` and
// after each `)` and `,`, two blanks at the end.
#include <algorithm>
#include <array>
#include <string>

#include "character_constants.h"
#include "characters.h"
#include "converter.h"
#include "keyword_table.h"
#include "statement_characters.h"
#include "word_bytes.h"

namespace quorin::detail {
namespace {

// First position from `from` to `to` holding `c`; 0 when there is none.
int find(const StatementText& text, char c, int from, int to) {
  for (int i = std::max(from, 1); i <= to; ++i)
    if (text[i] == c) return i;
  return 0;
}

int find(const StatementText& text, std::string_view word, int from, int to) {
  const int last = to - static_cast<int>(word.size()) + 1;
  // The first letter rules out nearly every position at once.
  for (int i = std::max(from, 1); i <= last; ++i)
    if (text[i] == word.front() && text.holds(i, word)) return i;
  return 0;
}

// First position of `upper` in any mixture of cases: the one in upper case
// if there is one, else the one in lower case, else the first in any other
// mixture, so that text written in one case finds what it always found.
int findInAnyCase(const StatementText& text, std::string_view upper, int from, int to) {
  if (const int at = find(text, upper, from, to); at != 0) return at;
  std::array<char, 16> lower{};
  for (std::size_t i = 0; i < upper.size() && i < lower.size(); ++i)
    lower[i] = static_cast<char>(upper[i] - 'A' + 'a');
  if (const int at = find(text, std::string_view(lower.data(), upper.size()), from, to); at != 0)
    return at;
  const int last = to - static_cast<int>(upper.size()) + 1;
  for (int i = std::max(from, 1); i <= last; ++i)
    if (toUpperCase(text[i]) == upper.front() && text.holdsIgnoringCase(i, upper)) return i;
  return 0;
}

// The digits of a kind, at most five.
struct KindDigits {
  FixedText<5> digits;
  int count = 0;
  std::string_view view() const { return digits.view(1, count); }
};

// A COMPLEX length counts bytes for both parts, while the kind selector
// counts them for one part: COMPLEX*16 is COMPLEX(8). Empty when the length
// is no even number.
KindDigits complexKind(std::string_view length) {
  KindDigits kind;
  if (length.empty() || length.size() > 5) return kind;
  int value = 0;
  for (const char c : length) {
    if (!isDigit(c)) return kind;
    value = value * 10 + (c - '0');
  }
  if (value % 2 != 0) return kind;
  value /= 2;
  char reversed[5];
  do {
    reversed[kind.count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (int i = 1; i <= kind.count; ++i) kind.digits[i] = reversed[kind.count - i];
  return kind;
}

// Writes a length selector over positions from..to: `(`, the length, `)`,
// then blanks, so that the statement keeps its length.
void writeSelector(StatementText& text, int from, int to, std::string_view length) {
  text.blank(from, to);
  text[from] = '(';
  text.put(from + 1, length);
  text[from + 1 + static_cast<int>(length.size())] = ')';
}

// Rule for DO: a label run into WHILE (`DO 10WHILE (X)`) is set apart. Only
// a WHILE followed by its condition counts, so that `DO 10WHILEX = 1, 5`
// stays a loop over WHILEX.
void separateDoWhile(Converter& c) {
  StatementText& text = c.statement.text;
  const int length = c.statement.length;
  // Most DO statements hold no W at all, and so no WHILE in any case.
  const std::string_view statement = text.view(1, length);
  if (statement.find('W') == std::string_view::npos && statement.find('w') == std::string_view::npos)
    return;
  // `word` empty: WHILE in any mixture of cases.
  auto findWhile = [&](std::string_view word) {
    const auto next = [&](int from) {
      return word.empty() ? findInAnyCase(text, "WHILE", from, length) : find(text, word, from, length);
    };
    for (int w = next(1); w != 0; w = next(w + 1)) {
      int after = w + 5;
      while (after <= length && text[after] == ' ') ++after;
      if (after <= length && text[after] == '(') return w;
    }
    return 0;
  };
  int w = findWhile("WHILE");
  if (w == 0) w = findWhile("while");
  if (w == 0) w = findWhile({});  // written in a mixture of cases
  if (w <= 1) return;
  if (!isDigit(text[w - 1])) {
    // WHILE right after DO, its label or the comma after the label is the
    // keyword of a DO WHILE (`DO WHILE (X)`, `DO 30, WHILE (X)`).
    bool opensLoop = true;
    for (int p = 3; p < w && opensLoop; ++p)
      opensLoop = text[p] == ' ' || text[p] == ',' || isDigit(text[p]);
    if (opensLoop) c.putInKeywordCase(w, w + 4);
    return;
  }
  if (text[w + 5] == ' ') {
    // The blank before the condition makes room: the word moves right.
    text.put(w, " WHILE");
    c.putInKeywordCase(w + 1, w + 5);
  } else if (c.insertCharacters(w, " ")) {
    text.put(w + 1, "WHILE");
    c.putInKeywordCase(w + 1, w + 5);
  } else {
    c.diagnostics().statementTooLong();
  }
}

// The type words of an IMPLICIT statement (`IMPLICIT REAL (A - H),
// LOGICAL (L)`, `IMPLICIT NONE`) in the keywords' case: the word that
// begins the statement's text and each that follows a comma outside
// parentheses. The letters inside the parentheses are no keywords.
void putImplicitTypesInKeywordCase(Converter& c) {
  const StatementText& text = c.statement.text;
  const int length = c.statement.length;
  int depth = 0;
  bool itemStarts = true;
  for (int p = 9; p <= length; ++p) {
    const char ch = text[p];
    if (ch == ' ') continue;
    if (itemStarts && depth == 0 && isLetter(ch)) {
      int end = p;
      while (end < length && isLetter(text[end + 1])) ++end;
      c.putInKeywordCase(p, end);
      p = end;
      itemStarts = false;
      continue;
    }
    itemStarts = false;
    if (ch == '(') ++depth;
    if (ch == ')') --depth;
    if (ch == ',' && depth == 0) itemStarts = true;
  }
}

// Rule for IMPLICIT: `IMPLICIT REAL * 8 (A - H)` becomes
// `IMPLICIT REAL  (8)(A - H)`; default lengths are dropped.
void rewriteImplicitLengths(Converter& c) {
  StatementText& text = c.statement.text;
  const int length = c.statement.length;
  if (find(text, '*', 1, length) == 0) return;

  // CHARACTER*(n) needs no asterisk in front of its parenthesised length.
  for (int at = findInAnyCase(text, "CHARACTER *  (", 1, length); at != 0;
       at = findInAnyCase(text, "CHARACTER *  (", at, length))
    text[at + 10] = ' ';

  // Each `*` outside parentheses begins a length; 15 is where the `*` of
  // IMPLICIT REAL * stands.
  int depth = 0;
  bool inConstant = false;
  for (int i = 15; i <= length; ++i) {
    const char ch = text[i];
    if (ch == '\'') {
      inConstant = !inConstant;
      continue;
    }
    if (inConstant) continue;
    if (ch == '(') ++depth;
    if (ch == ')') --depth;
    // A `*` run into its length is left alone: that text was too long to
    // be spaced and has no room for the selector.
    if (ch != '*' || depth != 0 || i + 1 > length || text[i + 1] != ' ') continue;
    text[i] = ' ';
    text[i + 1] = '(';
    const int open = find(text, '(', i + 2, length);
    if (open == 0) {
      c.diagnostics().syntaxError();
      return;
    }
    text[open - 1] = ')';
    const bool character = text[i - 5] == 'C' || text[i - 5] == 'c';
    const bool complex = text.holdsIgnoringCase(i - 8, "COMPLEX");
    if ((text.holds(i + 1, "(4)") && !character) || (complex && text.holds(i + 1, "(8)"))) {
      text.blank(i + 1, i + 3);  // the default length
    } else if (complex && open - 2 >= i + 2) {
      const KindDigits kind = complexKind(text.view(i + 2, open - 2 - (i + 2) + 1));
      if (kind.count > 0) writeSelector(text, i + 1, open - 1, kind.view());
    }
  }
}

enum class RuleOutcome { NotApplicable, Done, Stop };

// A length written from a position on, blanks skipped.
struct WrittenLength {
  bool fault = false;  // nothing, more than five digits, or nothing after them
  KindDigits digits;   // empty when no digit stands there
  int after = 0;       // the first position after the digits
};

WrittenLength readWrittenLength(const StatementText& text, int from, int length) {
  WrittenLength written;
  int i = from;
  while (i <= length && text[i] == ' ') ++i;
  if (i > length) {
    written.fault = true;
    return written;
  }
  if (!isDigit(text[i])) return written;
  KindDigits& digits = written.digits;
  digits.digits[++digits.count] = text[i];
  for (++i; i <= length; ++i) {
    const char ch = text[i];
    if (ch == ' ') continue;
    if (!isDigit(ch)) break;
    if (digits.count == 5) {
      written.fault = true;
      return written;
    }
    digits.digits[++digits.count] = ch;
  }
  written.fault = i > length;
  written.after = i;
  return written;
}

// Writes the kind selector of a type length over positions from..to; a
// default length (REAL*4, COMPLEX*8) leaves only blanks.
void writeTypeSelector(StatementText& text, int keyword, int from, int to,
                       std::string_view lengthText) {
  const bool defaultLength =
      (lengthText == "4" && keyword != kCharacter) || (lengthText == "8" && keyword == kComplex);
  if (defaultLength) {
    text.blank(from, to);
  } else if (const KindDigits kind = complexKind(lengthText);
             keyword == kComplex && kind.count > 0) {
    writeSelector(text, from, to, kind.view());
  } else {
    writeSelector(text, from, to, lengthText);
  }
}

// Type length (`REAL * 8X` becomes `REAL(8)  X`) and the label of ASSIGN
// (`ASSIGN 10TOI` becomes `ASSIGN 10 TO I`).
RuleOutcome rewriteTypeLength(Converter& c) {
  struct Form {
    int keyword;
    std::string_view begin;
  };
  static constexpr Form kForms[] = {{kReal, "REAL *"},       {kLogical, "LOGICAL *"},
                                    {kInteger, "INTEGER *"}, {kComplex, "COMPLEX *"},
                                    {kAssign, "ASSIGN "},    {kCharacter, "CHARACTER *"}};
  const int keyword = c.values.keywordNumber;
  StatementText& text = c.statement.text;
  const auto form = std::find_if(std::begin(kForms), std::end(kForms), [&](const Form& f) {
    return f.keyword == keyword && text.holds(1, f.begin);
  });
  if (form == std::end(kForms)) return RuleOutcome::NotApplicable;

  const int start = static_cast<int>(form->begin.size()) + 1;
  const WrittenLength written = readWrittenLength(text, start, c.statement.length);
  if (written.fault) {
    c.diagnostics().syntaxError();
    return RuleOutcome::Stop;
  }
  if (written.digits.count == 0) return RuleOutcome::NotApplicable;
  const int p = written.after;  // the first character after the length
  c.values.keywordEnd = p;
  if (c.statement.length >= c.options.statementCapacity() - 1) {
    c.diagnostics().statementTooLong();
    return RuleOutcome::Stop;
  }

  if (keyword == kAssign) {
    // The two letters of TO become " TO ".
    c.insertCharacters(p, "  ");
    text.put(p, " TO ");
    c.putInKeywordCase(p + 1, p + 2);
    return RuleOutcome::Done;
  }
  c.insertCharacters(p, " ");
  // From the blank before the `*` to the last digit: the place of the selector.
  writeTypeSelector(text, keyword, start - 2, p - 1, written.digits.view());
  return RuleOutcome::Done;
}

// Assumed length: `CHARACTER *  ( * ) S` loses the asterisk before `(`.
void rewriteAssumedLength(Converter& c) {
  if (c.values.keywordNumber != kCharacter || !c.statement.text.holds(1, "CHARACTER *  ( * )"))
    return;
  c.statement.text[11] = ' ';
  c.values.keywordEnd = 19;
}

// The `)` that closes the `(` at `open` of a logical IF when no character
// that can begin a constant stands before it; 0 when one does or no `)`
// closes it. Before the `(` stand only the letters IF and blanks, which can
// begin none. Eight characters are passed at once while they cannot hold
// the `)`: while the depth is greater than the count of `)` among them.
int closeWithoutConstants(const StatementText& text, int length, int open) {
  // A quote or an apostrophe may begin a constant, and an H only where it
  // may end a count; positions are offsets of `statement`.
  const std::string_view statement = text.view(1, length);
  const auto offset = [](int position) { return static_cast<std::size_t>(position - 1); };
  bool marks = false;
  int depth = 1;
  for (int i = open + 1; i <= length && !marks;) {
    if (word_bytes::kLowByteFirst && i + 7 <= length) {
      const word_bytes::Word eight = text.eightAt(i);
      const int closing = word_bytes::byteCount(word_bytes::bytesEqual(eight, ')'));
      if (depth > closing) {
        depth += word_bytes::byteCount(word_bytes::bytesEqual(eight, '(')) - closing;
        marks = constant_signs::wordHoldsSign<true>(statement, offset(i));
        i += 8;
        continue;
      }
    }
    const char ch = text[i];
    marks = constant_signs::signAt<true>(statement, offset(i));
    depth += static_cast<int>(ch == '(') - static_cast<int>(ch == ')');
    if (depth == 0) return marks ? 0 : i;
    ++i;
  }
  return 0;
}

// The `)` that closes the `(` at `open` where the constants before it are
// all quoted: each is passed from its delimiter to the next one (a doubled
// delimiter closes a constant and opens the next at once). 0 when none
// closes it; -1 at an H that may end a Hollerith count, which only a full
// scan can follow.
int closeOutsideQuotes(const StatementText& text, int length, int open) {
  int depth = 1;
  for (int i = 1; i <= length; ++i) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      int end = i + 1;
      while (end <= length && text[end] != c) ++end;
      if (end > length) return 0;  // the rest is the constant's
      i = end;
      continue;
    }
    if ((c == 'H' || c == 'h') && mayEndCount(text, i)) return -1;
    if (i <= open) continue;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return i;
  }
  return 0;
}

// The `)` that closes the condition opened at `open`; 0 when none does.
// Parentheses inside constants of every kind do not count
// (`IF (C.EQ.1H)) STOP`).
int conditionClose(const StatementText& text, int length, int open) {
  // Most conditions hold no constant: the `)` found without looking for
  // them is the one when nothing before it can begin one. Of the others,
  // most hold quoted constants only, as in IF (LSAME (UPLO, 'U')).
  if (const int close = closeWithoutConstants(text, length, open); close != 0) return close;
  if (const int close = closeOutsideQuotes(text, length, open); close >= 0) return close;
  int depth = 1;
  ConstantScanner constants;
  for (int i = 1; i <= open; ++i) constants.step(text[i]);
  for (int i = open + 1; i <= length; ++i) {
    const char ch = text[i];
    if (constants.step(ch)) continue;
    if (ch == '(') ++depth;
    if (ch == ')' && --depth == 0) return i;
  }
  return 0;
}

// The keyword after position `s` that takes a blank after it in a logical
// IF; kNoKeyword when there is none.
int keywordAfterCondition(const StatementText& text, int s) {
  const RowRange rows = rowsStartingWith(text[s + 1]);
  for (int k = rows.first; k <= rows.last; ++k) {
    const KeywordRow& row = keywordRow(k);
    if (row.blankAfterInLogicalIf && text.holdsIgnoringCase(s + 1, row.upper)) return k;
  }
  return kNoKeyword;
}

// The statements that follow a condition without a blank added after their
// keyword still have it in the keywords' case.
constexpr std::array<std::string_view, 5> kKeywordsWithoutBlank = {"WRITE", "CONTINUE", "OPEN", "CLOSE",
                                                                   "INQUIRE"};
// Their first letters, a bit each (see characterBit).
constexpr std::uint32_t kFirstLettersWithoutBlank = [] {
  std::uint32_t bits = 0;
  for (const std::string_view keyword : kKeywordsWithoutBlank) bits |= characterBit(keyword.front());
  return bits;
}();

void caseKeywordWithoutBlank(Converter& c, int s) {
  const StatementText& text = c.statement.text;
  // THEN and the assignments, which most conditions lead to, are told by
  // their first letter.
  const char first = toUpperCase(text[s + 1]);
  if ((kFirstLettersWithoutBlank & characterBit(first)) == 0) return;
  for (const std::string_view keyword : kKeywordsWithoutBlank) {
    if (keyword.front() != first) continue;
    const int end = s + static_cast<int>(keyword.size());
    if (text.holdsIgnoringCase(s + 1, keyword) && !isLetter(text[end + 1]) && !isDigit(text[end + 1])) {
      c.putInKeywordCase(s + 1, end);
      return;
    }
  }
}

// ASSIGN 10 TO K after a condition: TO stands between blanks.
void separateAssignTo(Converter& c) {
  const int after = c.values.keywordEnd + 1;
  const int to = findInAnyCase(c.statement.text, "TO", after, c.statement.length);
  if (to == 0) {
    c.diagnostics().syntaxError();
    return;
  }
  c.insertCharacters(to, "  ");
  c.statement.text.put(to, " TO ");
  c.putInKeywordCase(to + 1, to + 2);
}

// The keyword of the statement after a logical IF condition gets a blank
// after it: `IF (X.GT.0) GOTO10` becomes `IF (X.GT.0) GOTO 10`.
void separateLogicalIfStatement(Converter& c) {
  const StatementText& text = c.statement.text;
  const int length = c.statement.length;
  int open = 3;
  while (open <= length && text[open] == ' ') ++open;
  if (open > length || text[open] != '(') return;
  c.values.keywordEnd = open + 1;
  const int close = conditionClose(text, length, open);
  if (close == 0) return;
  // The statement begins after the blank that follows the condition.
  const int s = (close + 1 <= length && text[close + 1] == ' ') ? close + 1 : close;

  const int number = keywordAfterCondition(text, s);
  c.values.keywordNumber = number;
  if (number == kNoKeyword) {
    caseKeywordWithoutBlank(c, s);
    return;
  }
  c.putInKeywordCase(s + 1, s + keywordRow(number).length);
  c.values.keywordEnd = s + keywordRow(number).length + 1;
  if (length >= c.options.statementCapacity() - 2) {
    c.diagnostics().statementTooLong();
    return;
  }
  c.insertCharacters(c.values.keywordEnd, " ");
  if (number == kAssign) separateAssignTo(c);
}

// The position of the `)` that closes the `(` at `open`; 0 when none does.
int matchingParenthesis(const StatementText& text, int open, int length) {
  int depth = 0;
  for (int i = open; i <= length; ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return 0;
}

// A length after the function name (`FUNCTIONF * 8 (X)`) is not allowed in
// free-form headers of every type; it moves in front of FUNCTION as a
// selector: `(8) FUNCTIONF (X)`. `name` is the first position of the name,
// `star` the `*`, `open` the first `(` of the statement. Returns the position
// right after the moved FUNCTION, or 0 when the length stays where it is;
// -1 on a syntax error.
int moveFunctionLength(Converter& c, int name, int star, int open) {
  StatementText& text = c.statement.text;
  const int length = c.statement.length;
  const int function = name - 8;
  int nameEnd = star - 1;
  while (nameEnd >= name && text[nameEnd] == ' ') --nameEnd;
  const int nameLength = nameEnd - name + 1;
  // The name and the length are kept apart while the span is rewritten;
  // function headers with a length are rare, so plain strings serve.
  const std::string nameText(text.view(name, nameLength));

  int lengthStart = star + 1;
  while (lengthStart < open && text[lengthStart] == ' ') ++lengthStart;
  if (lengthStart == open) {
    // A parenthesised length (`F *  ( * )  (X)`): moved whole.
    const int close = matchingParenthesis(text, open, length);
    if (close == 0) return 0;
    if (find(text, '(', close + 1, length) == 0) return -1;  // no argument list
    const std::string selector(text.view(open, close - open + 1));
    text.blank(function, close);
    text.put(function, selector);
    const int moved = function + static_cast<int>(selector.size()) + 1;
    text.put(moved, "FUNCTION");
    text.put(moved + 8, nameText);
    return moved + 8;
  }

  // The length as digits between the `*` and the argument list.
  int lengthEnd = open - 1;
  while (lengthEnd > star && text[lengthEnd] == ' ') --lengthEnd;
  const int digits = lengthEnd - lengthStart + 1;
  if (digits > 5) return -1;
  const std::string lengthText(text.view(lengthStart, digits));
  // `(`, the length, `)`, a blank, FUNCTION and the name, in the span from
  // FUNCTION to the blank before the argument list.
  const int spanEnd = open - 2;
  if (spanEnd - function + 1 < digits + 11 + nameLength) return 0;  // squeezed text: no room
  const bool complex = text.holds(1, "COMPLEX");
  const bool defaultLength =
      (lengthText == "4" && !text.holds(1, "CHARACTER")) || (lengthText == "8" && complex);
  const KindDigits kind = complexKind(lengthText);
  text.blank(function, spanEnd);
  if (!defaultLength)
    writeSelector(text, function, function + digits + 1,
                  complex && kind.count > 0 ? kind.view() : lengthText);
  const int moved = function + digits + 3;
  text.put(moved, "FUNCTION");
  text.put(moved + 8, nameText);
  return moved + 8;
}

// A type statement whose keyword is followed by FUNCTION is the header of a
// function unit: `REAL FUNCTIONF (X)` becomes `REAL FUNCTION F (X)`.
void rewriteTypedFunction(Converter& c) {
  StatementText& text = c.statement.text;
  int after = c.values.keywordEnd;
  // A kind or length selector in parentheses belongs to the type:
  // `REAL (KIND = 8) FUNCTIONH (X)` is a header too.
  if (text[after] == ' ' && text[after + 1] == '(') {
    const int close = matchingParenthesis(text, after + 1, c.statement.length);
    if (close != 0 && text[close + 1] == ' ' && text.holdsIgnoringCase(close + 2, "FUNCTION"))
      after = close + 1;
  }
  if (!text.holdsIgnoringCase(after + 1, "FUNCTION")) return;
  text.put(after + 1, "FUNCTION");  // a recognised keyword is written in upper case
  const int name = after + 9;
  c.values.keywordEnd = name;
  const int length = c.statement.length;
  c.unit.header.fill();
  c.unit.header.put(1, "FUNCTION");
  c.unit.header.put(9, Converter::extractUnitName(text.view(name, length - name + 1)).view(1, 32));
  c.values.keywordNumber = kFunction;

  // The argument list (or a length in parentheses) follows the name; a
  // selector in front of FUNCTION, as in REAL(8) FUNCTION F, is not it.
  const int open = find(text, '(', name, length);
  if (open == 0) {
    c.diagnostics().syntaxError();
    return;
  }
  const int star = find(text, '*', name, open);
  if (star != 0) {
    const int moved = moveFunctionLength(c, name, star, open);
    if (moved < 0) {
      c.diagnostics().syntaxError();
      return;
    }
    if (moved > 0) c.values.keywordEnd = moved;
  }
  if (c.statement.length >= c.options.statementCapacity() - 2) {
    c.diagnostics().statementTooLong();
    return;
  }
  c.insertCharacters(c.values.keywordEnd, " ");
}

}  // namespace

void Converter::rewriteByKeyword() {
  switch (values.keywordNumber) {
    case kDo:
      separateDoWhile(*this);
      return;
    case kImplicit:
      rewriteImplicitLengths(*this);
      if (options.lowerCaseKeywords) putImplicitTypesInKeywordCase(*this);
      return;
    case kIf:
      separateLogicalIfStatement(*this);
      return;
    default:
      break;
  }
  const RuleOutcome outcome = rewriteTypeLength(*this);
  if (outcome == RuleOutcome::Stop) return;
  if (outcome == RuleOutcome::NotApplicable) rewriteAssumedLength(*this);
  rewriteTypedFunction(*this);
}

}  // namespace quorin::detail
