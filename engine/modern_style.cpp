// The modern style, for a statement about to be written: relational
// operators as symbols, and letter operators, logical constants and the THEN
// of a block IF in lower case. The keywords at the start of a statement are
// put in their case where they are recognised (keyword recognition and
// declaration rewriting); this step sees what only the whole statement shows.
//
// Constants of every kind are followed from the start of the statement, so
// `'X.EQ.Y'`, `6HA.EQ.B` and `"A.LT.B"` stay as they are; FORMAT statements
// are left alone, since their edit descriptors are no expressions.
#include "modern_style.h"

#include <algorithm>
#include <array>

#include "character_constants.h"
#include "characters.h"
#include "constant_free.h"
#include "converter.h"
#include "keyword_recognition.h"
#include "keyword_table.h"

namespace quorin::detail {
namespace {

struct LetterOperator {
  std::string_view name;    // its letters, in upper case
  std::string_view symbol;  // "" for one that has no symbol
};

constexpr std::array<LetterOperator, 13> kLetterOperators = {{
    {"EQ", "=="},
    {"NE", "/="},
    {"LT", "<"},
    {"LE", "<="},
    {"GT", ">"},
    {"GE", ">="},
    {"AND", ""},
    {"OR", ""},
    {"NOT", ""},
    {"EQV", ""},
    {"NEQV", ""},
    {"TRUE", ""},
    {"FALSE", ""},
}};

// The letter operator that opens with the dot at `dot`: its entry and the
// position of its closing dot; none when the dot opens no such operator
// (a decimal point, as in `1.5` or `1.E5`).
struct FoundOperator {
  const LetterOperator* entry = nullptr;
  int closingDot = 0;
};

FoundOperator operatorAt(const StatementText& text, int length, int dot) {
  std::array<char, 5> letters{};
  std::size_t count = 0;
  int p = dot + 1;
  for (; p <= length; ++p) {
    const char c = text[p];
    if (c == ' ') continue;
    if (!isLetter(c)) break;
    if (count == letters.size()) return {};
    letters[count++] = toUpperCase(c);
  }
  if (count == 0 || p > length || text[p] != '.') return {};
  const std::string_view word(letters.data(), count);
  for (const LetterOperator& entry : kLetterOperators)
    if (entry.name == word) return {&entry, p};
  return {};
}

// The last position of a Hollerith constant that begins right after
// `position` (blanks before its count allowed); 0 when none does.
int hollerithAfter(const StatementText& text, int length, int position) {
  int p = position + 1;
  while (p <= length && text[p] == ' ') ++p;
  int count = 0;
  const int digits = p;
  for (; p <= length && isDigit(text[p]) && count < 100000; ++p) count = count * 10 + (text[p] - '0');
  if (p == digits || count == 0 || p > length || (text[p] != 'H' && text[p] != 'h')) return 0;
  return std::min(length, p + count);
}

bool isNameText(std::string_view text) {
  if (text.empty() || !isUpperCaseLetter(text.front())) return false;
  for (const char c : text)
    if (!(isUpperCaseLetter(c) || isDigit(c) || c == '_')) return false;
  return true;
}

}  // namespace

int rewriteLetterOperators(StatementText& text, int length, OperatorStyle style) {
  if (text.view(1, length).find('.') == std::string_view::npos) return length;
  ConstantScanner constants;
  const bool anyConstant = mayHoldConstant(text.view(1, length));
  // Every rewrite is as long as what it replaces or shorter, so the text
  // is written over itself from the front: `kept` never passes `p`.
  int kept = 0;
  for (int p = 1; p <= length; ++p) {
    const char c = text[p];
    const bool inside = anyConstant && constants.step(c);
    const FoundOperator found = inside || c != '.' ? FoundOperator{} : operatorAt(text, length, p);
    if (found.entry == nullptr) {
      text[++kept] = c;
      continue;
    }
    // The characters passed over belong to no constant: letters, blanks, dots.
    for (int q = p + 1; q <= found.closingDot; ++q)
      if (anyConstant) constants.step(text[q]);
    if (style.symbols && !found.entry->symbol.empty()) {
      if (style.spaced) text[++kept] = ' ';
      for (const char s : found.entry->symbol) text[++kept] = s;
      if (style.spaced) text[++kept] = ' ';
    } else {
      for (int q = p; q <= found.closingDot; ++q) {
        const char letter = text[q];
        text[++kept] = style.lowerCase ? toLowerCase(letter) : letter;
      }
    }
    p = found.closingDot;
    // A Hollerith constant may follow a relation (`C.EQ.1H*`), where the
    // constant scan does not look for one: its text is copied as it stands.
    const int hollerith = hollerithAfter(text, length, p);
    for (int q = p + 1; q <= hollerith; ++q) text[++kept] = text[q];
    p = std::max(p, hollerith);
  }
  text.blank(kept + 1, length);
  return kept;
}

void lowerLetters(StatementText& text, int from, int to) {
  for (int p = from; p <= to; ++p) text[p] = toLowerCase(text[p]);
}

void lowerClosingThen(StatementText& text, int length) {
  static constexpr std::string_view kThenBackwards = "NEHT";
  std::array<int, 4> positions{};
  std::size_t matched = 0;
  for (int p = length; p >= 1; --p) {
    if (text[p] == ' ') continue;
    if (matched == kThenBackwards.size()) {
      if (text[p] != ')') return;
      for (const int position : positions) lowerLetters(text, position, position);
      return;
    }
    if (toUpperCase(text[p]) != kThenBackwards[matched]) return;
    positions[matched++] = p;
  }
}

void lowerKnownStatementHead(StatementText& text, int length) {
  // The first significant characters in upper case, and where each stands.
  constexpr std::size_t kRead = 32;
  std::array<char, kRead> upper{};
  std::array<int, kRead> where{};
  std::size_t count = 0;
  for (int p = 1; p <= length && count < kRead; ++p) {
    if (text[p] == ' ') continue;
    upper[count] = toUpperCase(text[p]);
    where[count++] = p;
  }
  const std::string_view words(upper.data(), count);
  const auto lowerFirst = [&](std::size_t letters) {
    for (std::size_t i = 0; i < letters; ++i) lowerLetters(text, where[i], where[i]);
  };
  // What may follow INTERFACE: nothing, a generic name, OPERATOR (...) or
  // ASSIGNMENT (=); the words OPERATOR and ASSIGNMENT are keywords too.
  const auto interfaceRest = [&](std::size_t head) {
    const std::string_view rest = words.substr(head);
    if (rest.starts_with("OPERATOR(")) return head + 8;
    if (rest.starts_with("ASSIGNMENT(")) return head + 10;
    return rest.empty() || isNameText(rest) ? head : std::size_t{0};
  };
  std::size_t letters = 0;
  if (words.starts_with("ENDDO") && (words.size() == 5 || isNameText(words.substr(5)))) {
    letters = 5;
  } else if (words.starts_with("INCLUDE'") || words.starts_with("INCLUDE\"")) {
    letters = 7;
  } else if (words.starts_with("ABSTRACTINTERFACE") && words.size() == 17) {
    letters = 17;
  } else if (words.starts_with("INTERFACE")) {
    letters = interfaceRest(9);
  } else if (words.starts_with("ENDINTERFACE")) {
    letters = interfaceRest(12);
  } else if (words.starts_with("END")) {
    // The END of an interface body, in any of its forms.
    const std::string_view rest = words.substr(3);
    letters = rest.empty() ? 3 : 0;
    for (const std::string_view kind : {"SUBROUTINE", "FUNCTION", "PROGRAM", "BLOCKDATA"})
      if (rest.starts_with(kind) && (rest.size() == kind.size() || isNameText(rest.substr(kind.size()))))
        letters = 3 + kind.size();
  }
  lowerFirst(letters);
}

// The statement is a FORMAT statement, not an assignment to an array named FORMAT.
static bool beginsAsFormat(const StatementText& text, int length) {
  constexpr std::string_view kOpening = "FORMAT(";
  std::size_t matched = 0;
  for (int p = 1; p <= length && matched < kOpening.size(); ++p) {
    if (text[p] == ' ') continue;
    if (toUpperCase(text[p]) != kOpening[matched++]) return false;
  }
  return matched == kOpening.size() && !testAssignment(text, length).isAssignment;
}

void Converter::putInKeywordCase(int from, int to) {
  if (options.lowerCaseKeywords) lowerLetters(statement.text, from, to);
}

void Converter::applyModernStyle(ControlClass controlClass) {
  // A FORMAT statement's edit descriptors and texts stay as written.
  if (values.formatMark || values.keywordNumber == kFormat) return;
  if (!options.blankSeparation && beginsAsFormat(statement.text, statement.length)) return;
  // A statement that goes on as written changes case only in the statement
  // heads the conversion knows; a spaced one has its keywords in their case
  // already, and here gets its operators and THEN.
  const bool spaced = statement.blanksNormalised;
  if (options.lowerCaseKeywords && options.blankSeparation && !spaced)
    lowerKnownStatementHead(statement.text, statement.length);
  const OperatorStyle style{options.relationalSymbols, options.lowerCaseKeywords && spaced, spaced};
  statement.length = rewriteLetterOperators(statement.text, statement.length, style);
  if (options.lowerCaseKeywords && spaced &&
      (controlClass == ControlClass::IfThen || controlClass == ControlClass::Else))
    lowerClosingThen(statement.text, statement.length);
}

}  // namespace quorin::detail
