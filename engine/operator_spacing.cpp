// Operator spacing: reduces a statement to its significant characters and
// rebuilds it with one standard spacing around parentheses, commas and
// operators. Without blank separation the statement is only trimmed.
//
// Either way the statement leaves this step followed by two blanks, which
// the later steps use to find the end of its text.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "character_constants.h"
#include "constant_free.h"
#include "characters.h"
#include "converter.h"
#include "operator_spacing.h"
#include "word_bytes.h"

namespace quorin::detail {

namespace {

constexpr bool isExponentLetter(char c) { return c == 'd' || c == 'D' || c == 'e' || c == 'E'; }

/// Writes up to two blanks after the first `used` positions; returns the new
/// length, which never passes `capacity`.
int appendTwoBlanks(StatementText& text, int used, int capacity) {
  if (used + 2 <= capacity) {
    // Two stores; the general blanking calls a library function.
    text[used + 1] = ' ';
    text[used + 2] = ' ';
    return used + 2;
  }
  const int length = std::min(used + 2, capacity);
  text.blank(used + 1, length);
  return length;
}

/// What an operator character outside a character constant becomes.
/// `previous` and `next` are its neighbours in the squeezed text, or 0
/// where there is none. Every spaced form has two or three characters.
constexpr std::string_view spacedFormOf(char c, char previous, char next) {
  // The Fortran 90 operators of two characters stay whole: the relational
  // ==, /=, <=, >=, the pointer assignment => and the brackets (/ and /).
  switch (c) {
    case ')': return ") ";
    case '(': return " (";
    case ',': return ", ";
    case '=':
      if (previous == '=' || previous == '/' || previous == '<' || previous == '>') return "= ";
      if (next == '=' || next == '>') return " =";
      return " = ";
    case '>':
      if (previous == '=') return "> ";
      return next == '=' ? " >" : std::string_view{};
    case '<': return next == '=' ? " <" : std::string_view{};
    case '*':
      // "**" is one operator: the power.
      if (previous == '*' || next == '*') return {};
      return " * ";
    case '/':
      if (next == '=') return " /";
      if (previous == '(' || next == ')') return {};
      // "//" is one operator: the concatenation.
      if (previous == '/' || next == '/') return {};
      return " / ";
    case '+':
    case '-':
      // The sign of an exponent, as in 1.0E+5 or 2.5D-3, belongs to the
      // constant.
      if (isDigit(next) && isExponentLetter(previous)) return {};
      return c == '+' ? " + " : " - ";
    default: return {};
  }
}

/// The characters that spacedFormOf may space; every other one stays as it is.
constexpr auto kOperatorCharacters = [] {
  std::array<bool, 256> operators{};
  for (const unsigned char c : std::string_view("()=,*/+-<>")) operators[c] = true;
  return operators;
}();

/// Writes a spaced form, which has two or three characters, at `out`, where
/// room for three was made sure; returns its length. Stores, no call.
int putSpacedForm(char* out, std::string_view form) {
  out[0] = form[0];
  out[1] = form[1];
  if (form.size() > 2) out[2] = form[2];
  return static_cast<int>(form.size());
}

/// The spacing of the `kept` characters of `in` into `out`; returns the
/// length written, or -1 when it would pass `capacity`. `constants` says
/// whether the text may hold character constants, whose characters stay as
/// they are; `checkRoom` whether the text can grow past the capacity. Each
/// combination has a loop of its own, which tests nothing it need not. The
/// two buffers never overlap; saying so lets the loop keep the neighbours
/// of a character in registers while it writes.
template <bool constants, bool checkRoom>
int spaceCharacters(const char* __restrict in, int kept, char* __restrict out, int capacity) {
  int length = 0;
  ConstantScanner rebuilding;
  for (int i = 0; i < kept; ++i) {
    if (checkRoom && length + 3 > capacity) return -1;
    const char c = in[i];
    if ((constants && rebuilding.step(c)) || !kOperatorCharacters[static_cast<unsigned char>(c)]) {
      out[length++] = c;
      continue;
    }
    const char previous = i > 0 ? in[i - 1] : '\0';
    const char next = i + 1 < kept ? in[i + 1] : '\0';
    const std::string_view form = spacedFormOf(c, previous, next);
    if (form.empty()) {
      out[length++] = c;
      continue;
    }
    length += putSpacedForm(out + length, form);
  }
  return length;
}

/// Rebuilds the squeezed text into `spaced` with the standard spacing;
/// returns its length, or -1 when the spacing finds no room.
int spaceSqueezed(const StatementText& squeezed, const Squeeze& squeeze, StatementText& spaced,
                  int capacity) {
  const char* in = &squeezed[1];
  char* out = &spaced[1];
  const int kept = squeeze.length;
  // A character grows to three at most: where three times the text fits,
  // no character needs the check.
  if (3 * kept <= capacity) {
    return squeeze.mayHoldConstant ? spaceCharacters<true, false>(in, kept, out, capacity)
                                   : spaceCharacters<false, false>(in, kept, out, capacity);
  }
  return squeeze.mayHoldConstant ? spaceCharacters<true, true>(in, kept, out, capacity)
                                 : spaceCharacters<false, true>(in, kept, out, capacity);
}

// Parentheses and commas are spaced alike wherever they stand, so the one
// reading below writes them without looking at their neighbours.
static_assert(spacedFormOf('(', 'A', 'B') == " (" && spacedFormOf(')', 'A', 'B') == ") " &&
              spacedFormOf(',', 'A', 'B') == ", ");

/// What spaceConstantFree makes of a character: Bracket for parentheses
/// and commas, Operator for the operators that look at their neighbours.
enum class CharacterKind : unsigned char { Plain, Blank, Bracket, Operator, ConstantSign, End };

constexpr auto kCharacterKinds = [] {
  std::array<CharacterKind, 256> kinds{};
  kinds[' '] = CharacterKind::Blank;
  for (const unsigned char c : std::string_view("=*/+-<>")) kinds[c] = CharacterKind::Operator;
  for (const unsigned char c : std::string_view("(),")) kinds[c] = CharacterKind::Bracket;
  for (const unsigned char c : std::string_view("'\"Hh")) kinds[c] = CharacterKind::ConstantSign;
  kinds[0] = CharacterKind::End;
  return kinds;
}();

/// The last non-blank character of the first `written` characters of
/// `out`, or 0 when there is none. Outside constants every character
/// written is a non-blank character of the statement or a blank of a
/// spaced form, which follows the character it spaces at most once, and a
/// constant that is followed by more ends in its delimiter: one look back
/// is enough.
char lastWritten(const char* out, std::size_t written) {
  if (written == 0) return '\0';
  const char last = out[written - 1];
  return last != ' ' ? last : out[written - 2];
}

/// The offset of the first non-blank character of `in` from offset `at`
/// on. Eight characters are looked at in one step: a run of blanks, which
/// is mostly one or none, then ends without a test of each character. The
/// NUL after the text stops a run; the words read may reach seven
/// characters past it.
std::size_t skipBlanks(const char* in, std::size_t at) {
  using namespace word_bytes;
  for (;; at += 8)
    if (const Word text = wordAt(in + at) ^ repeated(' '); text != 0)
      return at + static_cast<std::size_t>(zeroBytesAtStart(text));
}

/// The loop of spaceConstantFree, which reads up to the NUL at position
/// length + 1 of `source`.
int spaceUpToNul(const StatementText& source, int length, StatementText& spaced) {
  const char* in = &source[1];
  char* out = &spaced[1];
  const std::size_t end = static_cast<std::size_t>(length);
  std::size_t written = 0;
  for (std::size_t at = 0;;) {
    // Names and numbers come in runs of plain characters: a loop of its own,
    // which only copies. The last non-blank character, which the operators
    // and the signs of a constant look at, is read back from the output.
    char c = in[at];
    CharacterKind kind = kCharacterKinds[static_cast<unsigned char>(c)];
    while (kind == CharacterKind::Plain) {
      out[written++] = c;
      c = in[++at];
      kind = kCharacterKinds[static_cast<unsigned char>(c)];
    }
    ++at;
    if (kind == CharacterKind::Blank) {
      // Indentation and lined-up declarations come in runs of blanks.
      at = skipBlanks(in, at);
      continue;
    }
    if (kind == CharacterKind::Bracket) {
      // " (", ") " and ", ": the blank stands before an opening
      // parenthesis and after the others.
      const bool opening = c == '(';
      out[written] = opening ? ' ' : c;
      out[written + 1] = opening ? c : ' ';
      written += 2;
      // Blanks after a bracket are common, as in "IF( N"; none is written.
      at = skipBlanks(in, at);
      continue;
    }
    std::string_view form;
    if (kind == CharacterKind::Operator) {
      // The next non-blank character; the NUL reads as no character.
      // The blanks after it are passed at once: none is written.
      at = skipBlanks(in, at);
      form = spacedFormOf(c, lastWritten(out, written), in[at]);
    } else if (kind == CharacterKind::End) {
      if (at > end) break;
    } else if (c == '\'' || c == '"') {
      // A character constant stands as it is written, blanks and all, up
      // to its closing delimiter; a doubled one opens the next at once.
      out[written++] = c;
      while (at < end) {
        const char inside = in[at++];
        out[written++] = inside;
        if (inside == c) break;
      }
      continue;
    } else if (const char previous = lastWritten(out, written); previous == '\0' || isDigit(previous)) {
      // An H that may end a Hollerith count.
      return -1;
    }
    if (form.empty()) {
      out[written++] = c;
      continue;
    }
    written += static_cast<std::size_t>(putSpacedForm(out + written, form));
  }
  const int kept = static_cast<int>(written);
  spaced[kept + 1] = ' ';
  spaced[kept + 2] = ' ';
  return kept + 2;
}

/// Squeezes and spaces positions 1..length of `source` into `spaced` in one
/// reading, as squeezeStatement and spaceSqueezed do for text without
/// Hollerith constants; the two blanks after it included. Character
/// constants in quotes are copied as they stand. Returns the length
/// written, or -1, having written part of it, at the first H that may end
/// a Hollerith count (see mayHoldConstant): such text needs the scanner.
/// There must be room for three times the length and two. Position
/// length + 1 of `source` is left blank.
int spaceConstantFree(StatementText& source, int length, StatementText& spaced) {
  // A NUL after the text ends the reading, so that the common characters
  // need no test of the position; a NUL within the text is read as it is.
  source[length + 1] = '\0';
  const int written = spaceUpToNul(source, length, spaced);
  source[length + 1] = ' ';
  return written;
}

/// Reads a statement for closeUpNumbersAndOperators: which of its blanks
/// stand inside a numeric constant or an operator.
class BlankCloser {
 public:
  BlankCloser(const StatementText& text, int length) : text_(text), length_(length) {}

  /// The next non-blank position after `position`; length + 1 when none.
  int nextNonBlank(int position) const {
    do {
      ++position;
    } while (position <= length_ && text_[position] == ' ');
    return position;
  }
  char at(int position) const { return position <= length_ ? text_[position] : ' '; }

  /// The dot at `position` opens an operator or logical constant written
  /// with letters (`.EQ.`, `. AND .`); its closing dot, or 0.
  int closingDotOfOperator(int position) const {
    static constexpr std::string_view kNames[] = {"EQ",  "NE",  "LT",  "LE",   "GT",   "GE",   "AND",
                                                  "OR",  "NOT", "EQV", "NEQV", "TRUE", "FALSE"};
    std::array<char, 6> letters{};
    std::size_t count = 0;
    int p = nextNonBlank(position);
    for (; p <= length_ && isLetter(text_[p]); p = nextNonBlank(p)) {
      if (count == letters.size()) return 0;
      letters[count++] = toUpperCase(text_[p]);
    }
    if (at(p) != '.') return 0;
    const std::string_view word(letters.data(), count);
    for (const std::string_view name : kNames)
      if (word == name) return p;
    return 0;
  }

  /// An exponent begins at `position`: E, D or Q, an optional sign and
  /// digits, blanks anywhere between them, and no name run on after them.
  bool exponentAt(int position) const {
    const char letter = toUpperCase(at(position));
    if (letter != 'E' && letter != 'D' && letter != 'Q') return false;
    int p = nextNonBlank(position);
    if (at(p) == '+' || at(p) == '-') p = nextNonBlank(p);
    if (!isDigit(at(p))) return false;
    while (isDigit(at(p))) p = nextNonBlank(p);
    const char after = at(p);
    return !(isLetter(after) || after == '_' || after == '(' || after == '$');
  }

 private:
  const StatementText& text_;
  int length_;
};

/// A statement that begins with a type: a number after its `*` is a length.
bool beginsWithType(const StatementText& text, int length) {
  std::array<char, 15> leading{};
  std::size_t count = 0;
  for (int p = 1; p <= length && count < leading.size(); ++p)
    if (text[p] != ' ') leading[count++] = toUpperCase(text[p]);
  const std::string_view words(leading.data(), count);
  for (const std::string_view type : {"INTEGER", "REAL", "COMPLEX", "LOGICAL", "CHARACTER",
                                      "DOUBLEPRECISION", "DOUBLECOMPLEX", "IMPLICIT"})
    if (words.starts_with(type)) return true;
  return false;
}

// E, D or Q, in either case: a letter that may begin an exponent.
bool beginsExponent(char c) {
  const char upper = toUpperCase(c);
  return upper == 'E' || upper == 'D' || upper == 'Q';
}

/// The blanks at positions at..end-1 of `statement`, with a non-blank
/// character on either side, stand where closeUpNumbersAndOperators could
/// take them out: between digits, at a decimal point or an exponent, at the
/// dots of a letter operator, inside `* *` or `/ /`.
bool mayCloseUpRun(std::string_view statement, std::size_t at, std::size_t end) {
  const std::size_t size = statement.size();
  // The non-blank character before position `from`, 0 when there is none.
  const auto before = [&](std::size_t from) {
    while (from > 0 && statement[from - 1] == ' ') --from;
    return from > 0 ? statement[from - 1] : '\0';
  };
  const auto beforeIsMantissa = [&](std::size_t from) {
    const char c = before(from);
    return isDigit(c) || c == '.';
  };
  const char left = statement[at - 1];
  const char right = statement[end];
  const bool sign = right == '+' || right == '-';
  if (isDigit(left) && (isDigit(right) || right == '.' || beginsExponent(right))) return true;
  if (beginsExponent(left) && (isDigit(right) || sign) && beforeIsMantissa(at - 1)) return true;
  if ((left == '+' || left == '-') && isDigit(right) && beginsExponent(before(at - 1))) return true;
  if (left == '.' && isDigit(right)) return true;
  if ((left == '*' && right == '*') || (left == '/' && right == '/')) return true;
  if (left == '.' && isLetter(right)) {
    // The opening dot of a letter operator: letters, then a dot.
    std::size_t last = end;
    while (last < size && (isLetter(statement[last]) || statement[last] == ' ')) ++last;
    if (last < size && statement[last] == '.') return true;
  }
  if (right == '.' && isLetter(left)) {
    // The closing dot of a letter operator: letters with a dot before them.
    std::size_t first = at - 1;
    while (first > 0 && isLetter(statement[first - 1])) --first;
    if (before(first) == '.') return true;
  }
  return false;
}

/// The pairings of mayCloseUpRun, one bit each, that a character can take
/// part in: kLeftPairings as the character before a run of blanks,
/// kRightPairings as the one after it. A run whose two characters share no
/// bit is ruled out by two look-ups.
enum Pairing : unsigned char {
  kDigitsJoin = 1,        // digit, then digit, point or exponent letter
  kExponentJoins = 2,     // exponent letter, then digit or sign
  kSignJoins = 4,         // sign, then digit
  kPointJoins = 8,        // point, then digit or letter
  kStarsJoin = 16,        // * *
  kSlashesJoin = 32,      // / /
  kClosingDotJoins = 64,  // letter, then point
};

constexpr auto kLeftPairings = [] {
  std::array<unsigned char, 256> pairings{};
  for (char c = '0'; c <= '9'; ++c) pairings[static_cast<unsigned char>(c)] = kDigitsJoin;
  for (char c = 'A'; c <= 'Z'; ++c) {
    pairings[static_cast<unsigned char>(c)] = kClosingDotJoins;
    pairings[static_cast<unsigned char>(toLowerCase(c))] = kClosingDotJoins;
  }
  for (const unsigned char c : std::string_view("EDQedq")) pairings[c] |= kExponentJoins;
  pairings['+'] = pairings['-'] = kSignJoins;
  pairings['.'] = kPointJoins;
  pairings['*'] = kStarsJoin;
  pairings['/'] = kSlashesJoin;
  return pairings;
}();

constexpr auto kRightPairings = [] {
  std::array<unsigned char, 256> pairings{};
  for (char c = '0'; c <= '9'; ++c)
    pairings[static_cast<unsigned char>(c)] = kDigitsJoin | kExponentJoins | kSignJoins | kPointJoins;
  for (char c = 'A'; c <= 'Z'; ++c) {
    pairings[static_cast<unsigned char>(c)] = kPointJoins;
    pairings[static_cast<unsigned char>(toLowerCase(c))] = kPointJoins;
  }
  for (const unsigned char c : std::string_view("EDQedq")) pairings[c] |= kDigitsJoin;
  pairings['+'] = pairings['-'] = kExponentJoins;
  pairings['.'] = kDigitsJoin | kClosingDotJoins;
  pairings['*'] = kStarsJoin;
  pairings['/'] = kSlashesJoin;
  return pairings;
}();

/// False when no run of blanks in `statement` stands where
/// closeUpNumbersAndOperators could take it out (see mayCloseUpRun). Most
/// statements are ruled out so, without a full read. `firstNonBlank`: the
/// offset of its first non-blank character, or its size.
bool mayCloseUp(std::string_view statement, std::size_t firstNonBlank) {
  const std::size_t size = statement.size();
  // Blanks before the first character and after the last stand between
  // nothing.
  std::size_t at = firstNonBlank;
  for (;; ++at) {
    // To the next blank, a word at a time: the tokens are short, but a
    // test of each character mispredicts at the end of every one.
    if constexpr (word_bytes::kLowByteFirst) {
      for (; at + 8 <= size; at += 8) {
        const word_bytes::Word blanks =
            word_bytes::bytesRoughlyEqual(word_bytes::wordAt(statement.data() + at), ' ');
        if (blanks != 0) {
          at += static_cast<std::size_t>(word_bytes::firstMarkedByte(blanks));
          break;
        }
      }
    }
    while (at < size && statement[at] != ' ') ++at;
    if (at == size) return false;
    std::size_t end = at + 1;
    while (end < size && statement[end] == ' ') ++end;
    if (end == size) return false;
    const unsigned char left = static_cast<unsigned char>(statement[at - 1]);
    const unsigned char right = static_cast<unsigned char>(statement[end]);
    if ((kLeftPairings[left] & kRightPairings[right]) != 0 && mayCloseUpRun(statement, at, end))
      return true;
    at = end;
  }
}

/// The statement's first significant characters are FORMAT( in any case.
bool startsWithFormat(const StatementText& text, int length) {
  constexpr std::string_view kFormat = "FORMAT(";
  std::size_t matched = 0;
  for (int p = 1; p <= length && matched < kFormat.size(); ++p) {
    if (text[p] == ' ') continue;
    if (toUpperCase(text[p]) != kFormat[matched++]) return false;
  }
  return matched == kFormat.size();
}

/// A labelled statement whose significant characters begin with FORMAT(
/// is one for isLabelledFormat when it also ends in a parenthesis and has
/// nine significant characters at least; no squeeze is needed to tell. No
/// constant can stand in FORMAT(, and one anywhere else brings at least a
/// quote or a count and its H: its blanks never decide the count.
bool formatKeepsItsSpacing(const StatementText& text, int trimmed) {
  if (trimmed < 1 || text[trimmed] != ')') return false;
  int significant = 0;
  for (int p = 1; p <= trimmed && significant < 9; ++p) significant += text[p] != ' ';
  return significant >= 9;
}

/// Writes the non-blank characters of positions 1..length of `text` to
/// `squeezed`; returns how many there are. Statements are indented and
/// their words lined up with runs of blanks: eight blanks are passed in one
/// step, and eight characters of a word without a test of the count.
int squeezeOutBlanks(const StatementText& text, int length, StatementText& squeezed) {
  int kept = 0;
  int position = 1;
  for (; position + 7 <= length; position += 8) {
    if (text.holdsEightBlanks(position)) continue;
    // Every character is written, and the count passes the blanks: the
    // next character written overwrites them.
    for (int k = 0; k < 8; ++k) {
      const char c = text[position + k];
      squeezed[kept + 1] = c;
      kept += c != ' ';
    }
  }
  for (; position <= length; ++position) {
    const char c = text[position];
    squeezed[kept + 1] = c;
    kept += c != ' ';
  }
  return kept;
}

/// The same, but the blanks inside character constants are kept.
int squeezeOutsideConstants(const StatementText& text, int length, StatementText& squeezed) {
  ConstantScanner squeezing;
  int kept = 0;
  for (int i = 1; i <= length; ++i) {
    const char c = text[i];
    if (!squeezing.step(c) && c == ' ') continue;
    squeezed[++kept] = c;
  }
  return kept;
}

}  // namespace

int closeUpNumbersAndOperators(StatementText& text, int length) {
  const std::string_view statement = text.view(1, length);
  // Statements keep their source indentation here: it is passed eight
  // blanks at a time.
  if (!mayCloseUp(statement, static_cast<std::size_t>(text.firstNonBlank(length) - 1))) return length;

  const BlankCloser reader(text, length);
  const bool typeStatement = beginsWithType(text, length);
  const bool constants = mayHoldConstant(statement);
  ConstantScanner scanner;
  // What the last non-blank character outside constants belongs to.
  enum class Token { Other, Name, Number, Operator };
  Token token = Token::Other;
  bool point = false;       // the number has its decimal point
  bool exponent = false;    // the number has its exponent letter
  bool typeLength = false;  // the number is the length of a type
  int operatorEnd = 0;      // the closing dot of the operator being read
  char previous = ' ';      // the last non-blank character
  char beforePrevious = ' ';
  int kept = 0;
  const auto keep = [&](char c) {
    text[++kept] = c;
    if (c == ' ') return;
    beforePrevious = previous;
    previous = c;
  };
  for (int p = 1; p <= length; ++p) {
    const char c = text[p];
    if (constants && scanner.step(c)) {
      // A constant's characters are no operators: `2H*/ /` stays.
      text[++kept] = c;
      beforePrevious = previous;
      previous = '\'';
      token = Token::Other;
      continue;
    }
    if (c == ' ') {
      const int next = reader.nextNonBlank(p);
      const char n = reader.at(next);
      bool drop = p < operatorEnd;
      if ((previous == '*' && n == '*') || (previous == '/' && n == '/')) {
        // `* *` is the power and `/ /` the concatenation, but `(/ /)` is
        // an empty array constructor.
        drop = !(previous == '/' &&
                 (beforePrevious == '(' || reader.at(reader.nextNonBlank(next)) == ')'));
      } else if (token == Token::Number && !typeLength) {
        if (isDigit(n)) {
          drop = true;
        } else if (n == '.') {
          drop = !point && !exponent && reader.closingDotOfOperator(next) == 0;
        } else if (n == '+' || n == '-') {
          drop = exponent && isLetter(previous);  // the sign after the exponent letter
        } else {
          drop = !exponent && reader.exponentAt(next);
        }
      }
      if (!drop) keep(c);
      continue;
    }
    if (p <= operatorEnd) {
      if (p == operatorEnd) token = Token::Operator;
    } else if (isDigit(c)) {
      // Digits after a name, even across blanks, are part of it.
      if (token != Token::Name && token != Token::Number) {
        token = Token::Number;
        point = false;
        exponent = false;
        typeLength = typeStatement && previous == '*';
      }
    } else if (c == '.') {
      if (const int close = reader.closingDotOfOperator(p); close != 0) {
        operatorEnd = close;
        token = Token::Operator;
      } else if (token == Token::Number && !point && !exponent) {
        point = true;
      } else if (token != Token::Name && isDigit(reader.at(reader.nextNonBlank(p)))) {
        token = Token::Number;  // a number that begins with its point: `. 5`
        point = true;
        exponent = false;
        typeLength = false;
      } else {
        token = Token::Other;
      }
    } else if (isLetter(c) || c == '_' || c == '$') {
      if (token == Token::Number && !exponent && !typeLength && reader.exponentAt(p))
        exponent = true;
      else
        token = Token::Name;
    } else if (!((c == '+' || c == '-') && token == Token::Number && exponent && isLetter(previous))) {
      token = Token::Other;
    }
    keep(c);
  }
  text.blank(kept + 1, length);
  return kept;
}

namespace {

/// Most statements fit in a line: the first positions of their text are
/// copied and blanked as one run of this many, a few stores of whole
/// registers and no call.
constexpr int kShortRun = 64;
static_assert(kShortRun <= StatementText::capacity);

/// Copies positions 1..trimmed of `text` to `unspaced`, and for a short
/// text the blanks after it up to kShortRun.
void keepUnspaced(const StatementText& text, int trimmed, StatementText& unspaced) {
  if (trimmed <= kShortRun)
    std::memcpy(&unspaced[1], &text[1], kShortRun);
  else
    unspaced.copyFrom(1, text, 1, trimmed);
}

/// Blanks the first kShortRun positions of `text` when they hold all of its
/// `trimmed` characters and the blanks after them (the assembled text has
/// `assembled` positions): the columns that spacing leaves after the
/// rebuilt text then need no blanking. Returns whether it did so.
bool blankShortText(StatementText& text, int trimmed, int assembled) {
  if (trimmed > kShortRun || assembled < kShortRun) return false;
  std::memset(&text[1], ' ', kShortRun);
  return true;
}

/// Blanks what the text of `length` characters spaced from the assembled
/// statement may have left of it: its text up to `trimmed`, unless
/// `blankAfterText` says those columns are blank already, and, since later
/// layouts copy whole pieces of 66 characters, the rest of the last piece.
/// The assembled statement's columns after `assembled` are blank already.
void blankAfterSpaced(StatementText& text, int length, int trimmed, int assembled, int capacity,
                      bool blankAfterText) {
  if (!blankAfterText && trimmed > length) text.blank(length + 1, trimmed);
  // An assembled text of whole pieces holds the last piece of any text
  // no longer than it.
  if (length <= assembled && assembled % kTextColumns == 0) return;
  if (length % kTextColumns != 0 && length < capacity)
    text.blank(std::max(length, assembled) + 1, (length / kTextColumns + 1) * kTextColumns);
}

/// squeezeStatement for text known to show a sign of a constant.
Squeeze squeezeAroundConstants(const StatementText& text, int length, StatementText& squeezed,
                               int capacity) {
  Squeeze squeeze;
  squeeze.mayHoldConstant = true;
  squeeze.significant = squeezeOutsideConstants(text, length, squeezed);
  squeeze.length = appendTwoBlanks(squeezed, squeeze.significant, capacity);
  return squeeze;
}

}  // namespace

Squeeze squeezeStatement(const StatementText& text, int length, StatementText& squeezed,
                         int capacity) {
  const int kept = squeezeOutBlanks(text, length, squeezed);
  // Only the blanks of a character constant stay. The signs of one are
  // the same in the squeezed text, which the test reads faster, since it
  // looks past blanks anyway; the rare statement that shows one is
  // squeezed again, constant by constant.
  if (mayHoldConstant(squeezed.view(1, kept)))
    return squeezeAroundConstants(text, length, squeezed, capacity);
  Squeeze squeeze;
  squeeze.significant = kept;
  squeeze.length = appendTwoBlanks(squeezed, kept, capacity);
  return squeeze;
}

bool isLabelledFormat(std::string_view significant, int label) {
  return label != 0 && significant.size() >= 9 &&
         equalsIgnoringCase(significant.substr(0, 7), "FORMAT(") &&
         significant.back() == ')';
}

void Converter::spaceOperators() {
  const int trimmed = statement.text.trimmedLength(statement.length);
  const int capacity = options.statementCapacity();
  statement.blanksNormalised = false;
  if (!options.blankSeparation) {
    // A labelled FORMAT statement's edit descriptors are no constants.
    const bool format = statement.label != 0 && startsWithFormat(statement.text, trimmed);
    const int closed = format ? trimmed : closeUpNumbersAndOperators(statement.text, trimmed);
    statement.length = appendTwoBlanks(statement.text, closed, capacity);
    return;
  }
  statement.blanksNormalised = true;
  // The statement as written, for one that turns out to begin with no
  // keyword; the spacing reads it from there and rewrites the text.
  keepUnspaced(statement.text, trimmed, statement.unspacedText);
  statement.unspacedLength = trimmed;

  // A labelled FORMAT keeps its spacing. Most statements are none, hold no
  // constant and are short enough that their spacing always fits: they are
  // spaced as they are read.
  const bool format = statement.label != 0 && startsWithFormat(statement.text, trimmed);
  if (format && formatKeepsItsSpacing(statement.text, trimmed)) {
    statement.length = appendTwoBlanks(statement.text, trimmed, capacity);
    return;
  }
  int length = -1;
  bool blankAfterText = false;
  const bool readOnce = !format && 3 * (trimmed + 2) <= capacity;
  if (readOnce) {
    blankAfterText = blankShortText(statement.text, trimmed, statement.length);
    length = spaceConstantFree(statement.unspacedText, trimmed, statement.text);
  }
  if (length < 0) {
    // Part of the text may have been written.
    blankAfterText = false;
    // Where the reading stopped, it saw the sign of a Hollerith constant.
    const Squeeze squeeze =
        readOnce ? squeezeAroundConstants(statement.unspacedText, trimmed, scratch.squeezed, capacity)
                 : squeezeStatement(statement.unspacedText, trimmed, scratch.squeezed, capacity);
    if (isLabelledFormat(scratch.squeezed.view(1, squeeze.significant), statement.label)) {
      statement.length = appendTwoBlanks(statement.text, trimmed, capacity);
      return;
    }
    length = spaceSqueezed(scratch.squeezed, squeeze, statement.text, capacity);
    if (length < 0) {
      // No room for the spacing: the statement goes on squeezed.
      statement.text.copyFrom(1, scratch.squeezed, 1, squeeze.length);
      statement.text.blank(squeeze.length + 1, capacity);
      statement.length = squeeze.length;
      diagnostics().statementTooLong();
      return;
    }
  }
  blankAfterSpaced(statement.text, length, trimmed, statement.length, capacity, blankAfterText);
  statement.length = length;
}

}  // namespace quorin::detail
