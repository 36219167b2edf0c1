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
#include <bit>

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
      // An H in either case, a quote or an apostrophe (and with them the
      // rare # and &, which the closer look tells apart); only whether
      // there is one counts, which the rough marks tell exactly.
      mayHideConstant |= (bytesRoughlyEqual(eight | repeated(' '), 'h') |
                          bytesRoughlyEqual(eight & ~repeated('\x05'), '"')) != 0;
    }
  }
  for (; i <= last; ++i) {
    const char c = text[i];
    depth += static_cast<int>(c == '(') - static_cast<int>(c == ')');
    mayHideConstant |= c == '\'' || c == '"' || c == 'H' || c == 'h';
  }
  const std::string_view before = text.view(1, equals - 1);
  if (!mayHideConstant) return {depth, false};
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

// The letters after a leading DO can begin a DO statement: a label, the
// loop variable of an unlabelled DO (`loopComma`), WHILE and its condition,
// or nothing. Otherwise the statement only begins with the letters D and O
// (`DOUBLE COMPLEX Z`) and is not a DO statement.
bool canFollowDo(const FixedText<LeadingCharacters::kCapacity>& leading, bool loopComma) {
  if (loopComma || isDigit(leading[3]) || leading[3] == ' ') return true;
  return leading.holdsIgnoringCase(3, "WHILE") && leading[8] == '(';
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

constexpr std::array<std::string_view, 3> kPrefixWords = {"RECURSIVE", "PURE", "ELEMENTAL"};
constexpr std::array<std::string_view, 7> kTypeWords = {
    "INTEGER", "REAL", "DOUBLEPRECISION", "DOUBLECOMPLEX", "COMPLEX", "LOGICAL", "CHARACTER"};

// How many leading characters tell the keyword or header a statement that
// begins with each letter can have: its longest keyword, prefix or type,
// and for D at least the eight that tell DO WHILE (.
constexpr auto kWantedByLetter = [] {
  std::array<int, 26> wanted{};
  const auto take = [&](std::string_view word) {
    int& letter = wanted[static_cast<std::size_t>(word.front() - 'A')];
    letter = std::max(letter, static_cast<int>(word.size()));
  };
  for (int k = 1; k <= kKeywordCount; ++k) take(keywordRow(k).upper);
  for (const std::string_view word : kPrefixWords) take(word);
  for (const std::string_view word : kTypeWords) take(word);
  wanted['D' - 'A'] = std::max(wanted['D' - 'A'], 8);
  return wanted;
}();
static_assert(*std::max_element(kWantedByLetter.begin(), kWantedByLetter.end()) <=
              LeadingCharacters::kCapacity);

// The same for the first two letters: most statements are told by them
// (IF, CALL, CONTINUE), and fewer characters need be read for them.
constexpr auto kWantedByPair = [] {
  std::array<std::array<unsigned char, 26>, 26> wanted{};
  const auto take = [&](std::string_view word) {
    unsigned char& pair = wanted[static_cast<std::size_t>(word[0] - 'A')][static_cast<std::size_t>(word[1] - 'A')];
    pair = std::max(pair, static_cast<unsigned char>(word.size()));
  };
  for (int k = 1; k <= kKeywordCount; ++k) take(keywordRow(k).upper);
  for (const std::string_view word : kPrefixWords) take(word);
  for (const std::string_view word : kTypeWords) take(word);
  take("DOWHILE(");
  return wanted;
}();

// How many leading characters are wanted once the first two, `first` and
// `second`, are known; no keyword, prefix or type has a second character
// other than a letter.
int wantedAfter(char first, char second) {
  if (!isUpperCaseLetter(second)) return 0;
  return kWantedByPair[static_cast<std::size_t>(first - 'A')][static_cast<std::size_t>(second - 'A')];
}

// A word of up to 16 letters as two words of eight characters, so that the
// leading characters are compared with it in two steps, not letter by
// letter. The masks keep the bytes its letters take.
struct PackedWord {
  word_bytes::Word head = 0;
  word_bytes::Word tail = 0;
  word_bytes::Word headMask = 0;
  word_bytes::Word tailMask = 0;
};

constexpr PackedWord packWord(std::string_view upper) {
  constexpr std::string_view kAllBits = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
  const std::string_view bits = kAllBits.substr(0, upper.size());
  const std::string_view tail = upper.size() > 8 ? upper.substr(8) : std::string_view{};
  return {word_bytes::packed(upper), word_bytes::packed(tail), word_bytes::packed(bits),
          word_bytes::packed(bits.size() > 8 ? bits.substr(8) : std::string_view{})};
}

// The leading characters as two words; blank past their count, so that a
// word longer than the count, which holds letters only, never matches.
struct LeadingWords {
  word_bytes::Word head;
  word_bytes::Word tail;

  explicit LeadingWords(const LeadingCharacters& leading)
      : head(leading.upper.eightAt(1)), tail(leading.upper.eightAt(9)) {}
  bool startWith(const PackedWord& word) const {
    return ((head ^ word.head) & word.headMask) == 0 && ((tail ^ word.tail) & word.tailMask) == 0;
  }
};

constexpr auto kPackedRows = [] {
  std::array<PackedWord, kKeywordCount + 1> rows{};
  for (int k = 1; k <= kKeywordCount; ++k) rows[static_cast<std::size_t>(k)] = packWord(keywordRow(k).upper);
  return rows;
}();

// The prefix words and types, and for each letter those that begin with it.
constexpr std::size_t kHeaderWordCount = kPrefixWords.size() + kTypeWords.size();
constexpr auto kPackedHeaderWords = [] {
  std::array<PackedWord, kHeaderWordCount> words{};
  std::size_t k = 0;
  for (const std::string_view word : kPrefixWords) words[k++] = packWord(word);
  for (const std::string_view word : kTypeWords) words[k++] = packWord(word);
  return words;
}();
// The place of the words whose first two letters are `first` and `second`
// in the tables by pair of letters; -1 when either is no letter, since
// every keyword, prefix and type begins with two letters.
constexpr int pairOfLetters(char first, char second) {
  if (!isUpperCaseLetter(first) || !isUpperCaseLetter(second)) return -1;
  return (first - 'A') * 26 + (second - 'A');
}
constexpr int pairOf(std::string_view word) { return pairOfLetters(word[0], word[1]); }

// For each pair of first letters, bit k - 1: keyword row k begins with them.
constexpr auto kRowsByPair = [] {
  std::array<std::uint64_t, 26 * 26> pairs{};
  for (int k = 1; k <= kKeywordCount; ++k)
    pairs[static_cast<std::size_t>(pairOf(keywordRow(k).upper))] |= std::uint64_t{1} << (k - 1);
  return pairs;
}();

// For each pair, bit k: kPackedHeaderWords[k] begins with it.
constexpr auto kHeaderWordsByPair = [] {
  std::array<unsigned, 26 * 26> pairs{};
  std::size_t k = 0;
  for (const std::string_view word : kPrefixWords) pairs[static_cast<std::size_t>(pairOf(word))] |= 1u << k++;
  for (const std::string_view word : kTypeWords) pairs[static_cast<std::size_t>(pairOf(word))] |= 1u << k++;
  return pairs;
}();

// A header with prefixes begins with a prefix word or a type, and so do its
// leading characters: they rule out nearly every other statement, most by
// their first letter alone.
bool mayBeginHeaderWithPrefixes(const LeadingCharacters& leading) {
  if (leading.headerWord >= 0) return leading.headerWord != 0;
  const int pair = pairOfLetters(leading.upper[1], leading.upper[2]);
  if (pair < 0) return false;
  const LeadingWords words(leading);
  for (unsigned candidates = kHeaderWordsByPair[static_cast<std::size_t>(pair)]; candidates != 0;
       candidates &= candidates - 1)
    if (words.startWith(kPackedHeaderWords[static_cast<std::size_t>(std::countr_zero(candidates))]))
      return true;
  return false;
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
  const auto type = std::find_if(kTypeWords.begin(), kTypeWords.end(), [&](std::string_view word) {
    return text.holdsIgnoringCase(position, word);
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

// The words a statement that begins with each letter may begin with: its
// keywords, prefixes and types, and for D the DO WHILE ( a DO needs when
// no label or loop variable follows it; and for each second letter those
// whose second letter it is.
struct LetterWords {
  static constexpr int kCapacity = 8;
  std::array<PackedWord, kCapacity> words{};
  std::array<int, kCapacity> lengths{};
  std::array<int, kCapacity> rows{};  // the keyword row of words[k]; 0 for none
  unsigned headerWords = 0;           // bit k: words[k] is a prefix or type
  int count = 0;
  std::array<unsigned, 26> bySecondLetter{};  // bit k: words[k]
};

constexpr auto kWordsByLetter = [] {
  std::array<LetterWords, 26> letters{};
  // The rows come first and in their order, so that the bits of a pair
  // follow the order in which the keywords are tried.
  const auto take = [&](std::string_view word, int row, bool header) {
    LetterWords& letter = letters[static_cast<std::size_t>(word[0] - 'A')];
    const PackedWord packed = packWord(word);
    int k = 0;
    while (k < letter.count && (letter.words.at(static_cast<std::size_t>(k)).head != packed.head ||
                                letter.words.at(static_cast<std::size_t>(k)).tail != packed.tail))
      ++k;
    if (k == letter.count) {  // else a type that is a keyword too
      ++letter.count;
      letter.words.at(static_cast<std::size_t>(k)) = packed;
      letter.lengths.at(static_cast<std::size_t>(k)) = static_cast<int>(word.size());
      letter.rows.at(static_cast<std::size_t>(k)) = row;
      letter.bySecondLetter[static_cast<std::size_t>(word[1] - 'A')] |= 1u << k;
    }
    if (header) letter.headerWords |= 1u << k;
  };
  for (int k = 1; k <= kKeywordCount; ++k) take(keywordRow(k).upper, k, false);
  for (const std::string_view word : kPrefixWords) take(word, 0, true);
  for (const std::string_view word : kTypeWords) take(word, 0, true);
  take("DOWHILE(", 0, false);
  return letters;
}();

// Positions from..from+7 of `text`, blanks past `length`.
word_bytes::Word eightBlankPast(const StatementText& text, int from, int length) {
  const word_bytes::Word within = word_bytes::firstBytes(std::max(length - from + 1, 0));
  return (text.eightAt(from) & within) | (word_bytes::repeated(' ') & ~within);
}

// Most statements begin at position 1 with their keyword, written whole
// before the first blank: the first eight or sixteen characters, read at
// once, tell it when no word they may begin with is longer than the run
// before that blank and agrees with it (which would need the characters
// after the blank). False, with `leading` untouched, otherwise.
bool readKeywordInPlace(const StatementText& text, int length, LeadingCharacters& leading) {
  using namespace word_bytes;
  if (!kLowByteFirst || length < 2) return false;
  const Word head = eightBlankPast(text, 1, length);
  if (highBytes(head) != 0) return false;
  const Word headBlanks = bytesEqual(head, ' ');
  int run = headBlanks == 0 ? 8 : firstMarkedByte(headBlanks);
  if (run < 2) return false;
  const Word lowerHead = bytesBetween(head, 'a', 'z');
  const Word upperHead = head - (lowerHead >> 2);  // as inUpperCase makes it
  const char first = static_cast<char>(upperHead & 0xFF);
  const char second = static_cast<char>((upperHead >> 8) & 0xFF);
  if (!isUpperCaseLetter(first)) return false;
  const LetterWords& words = kWordsByLetter[static_cast<std::size_t>(first - 'A')];
  if (words.count == 0) return false;
  const unsigned candidates =
      isUpperCaseLetter(second) ? words.bySecondLetter[static_cast<std::size_t>(second - 'A')] : 0;
  Word upperTail = repeated(' ');
  Word lowerTail = 0;
  if (run == 8 && wantedAfter(first, second) > 8) {
    const Word tail = eightBlankPast(text, 9, length);
    if (highBytes(tail) != 0) return false;
    const Word tailBlanks = bytesEqual(tail, ' ');
    run += tailBlanks == 0 ? 8 : firstMarkedByte(tailBlanks);
    lowerTail = bytesBetween(tail, 'a', 'z');
    upperTail = tail - (lowerTail >> 2);
  }
  const Word headKept = firstBytes(run);
  const Word tailKept = firstBytes(std::max(run - 8, 0));
  // The words that agree with the run: the first keyword row among them is
  // the keyword, but for DO, which needs what follows it too.
  int keyword = kNoKeyword;
  bool headerWord = false;
  for (unsigned left = candidates; left != 0; left &= left - 1) {
    const int k = std::countr_zero(left);
    const PackedWord& word = words.words[static_cast<std::size_t>(k)];
    if (((upperHead ^ word.head) & headKept & word.headMask) != 0 ||
        ((upperTail ^ word.tail) & tailKept & word.tailMask) != 0)
      continue;
    if (words.lengths[static_cast<std::size_t>(k)] > run) return false;
    const int row = words.rows[static_cast<std::size_t>(k)];
    if (keyword == kNoKeyword && row != 0) keyword = row;
    headerWord = headerWord || ((words.headerWords >> k) & 1u) != 0;
  }
  leading.keyword = keyword == kDo ? 0 : keyword;
  leading.headerWord = headerWord ? 1 : 0;
  leading.upper.putEight(1, (upperHead & headKept) | (repeated(' ') & ~headKept));
  leading.upper.putEight(9, (upperTail & tailKept) | (repeated(' ') & ~tailKept));
  leading.count = run;
  // Keywords are mostly written in upper case: no bits to gather.
  const Word lowerKept = (lowerHead & headKept) | (lowerTail & tailKept);
  leading.lowerCase =
      lowerKept == 0 ? 0 : byteBits(lowerHead & headKept) | byteBits(lowerTail & tailKept) << 8;
  leading.inPlace = run;
  return true;
}

// The match of leading characters that were read with their keyword.
KeywordMatch knownMatch(const LeadingCharacters& leading) {
  if (leading.keyword == kNoKeyword) return {};
  const KeywordRow& row = keywordRow(leading.keyword);
  const bool upperCase = leading.upperCaseFor(row.length);
  return {leading.keyword, upperCase, upperCase && row.length <= leading.inPlace};
}

}  // namespace

bool LeadingCharacters::startWith(std::string_view word) const {
  if (static_cast<int>(word.size()) > count) return false;
  // Most words differ from the statement in their first letter.
  for (std::size_t i = 0; i < word.size(); ++i)
    if (upper[static_cast<int>(i) + 1] != word[i]) return false;
  return true;
}

LeadingCharacters readLeadingCharacters(const StatementText& text, int length) {
  LeadingCharacters leading;
  if (readKeywordInPlace(text, length, leading)) return leading;
  const int first = text.firstNonBlank(length);
  if (first > length) return leading;
  const char letter = toUpperCase(text[first]);
  if (!isUpperCaseLetter(letter)) return leading;
  int wanted = kWantedByLetter[static_cast<std::size_t>(letter - 'A')];
  int p = first;
  int count = 0;
  unsigned lowerCase = 0;
  int inPlace = -1;  // not known until a blank is met among them
  while (count < wanted && p <= length) {
    // A spaced statement has few blanks: eight characters at a time, those
    // before the first blank among them taken at once.
    if (word_bytes::kLowByteFirst && count + 8 <= LeadingCharacters::kCapacity && p + 7 <= length) {
      const word_bytes::Word eight = text.eightAt(p);
      if (word_bytes::highBytes(eight) == 0) {
        const int taken = word_bytes::firstMarkedByte(word_bytes::bytesEqual(eight, ' '));
        const word_bytes::Word kept = word_bytes::firstBytes(taken);
        const word_bytes::Word blanks = word_bytes::kOnes * ' ';
        leading.upper.putEight(count + 1, (word_bytes::inUpperCase(eight) & kept) | (blanks & ~kept));
        lowerCase |= word_bytes::byteBits(word_bytes::bytesBetween(eight, 'a', 'z') & kept) << count;
        if (count == 0 && taken >= 2) wanted = wantedAfter(letter, leading.upper[2]);
        count += taken;
        p += taken;
        if (taken == 8) continue;
        if (inPlace < 0) inPlace = count;
        ++p;  // the blank
        continue;
      }
    }
    const char c = text[p++];
    if (c == ' ') {
      if (inPlace < 0) inPlace = count;
      continue;
    }
    leading.upper[++count] = toUpperCase(c);
    lowerCase |= static_cast<unsigned>(isLowerCaseLetter(c)) << (count - 1);
  }
  leading.count = count;
  leading.lowerCase = lowerCase;
  leading.inPlace = first != 1 ? 0 : inPlace < 0 ? count : inPlace;
  return leading;
}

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
  const int first = skipBlanks(text, length, 1);
  // A prefix word or a type stands first in such a header: RECURSIVE,
  // PURE, ELEMENTAL, INTEGER, REAL, DOUBLE ..., COMPLEX, LOGICAL, CHARACTER.
  switch (toUpperCase(text[first])) {
    case 'R': case 'P': case 'E': case 'I': case 'D': case 'C': case 'L': break;
    default: return {};
  }
  int p = takePrefixes(first);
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

int firstEquals(const StatementText& text, int length) {
  const std::size_t found = text.view(1, length).find('=');
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

AssignmentTest testAssignment(const StatementText& text, int length) {
  // Only the text before the first `=` counts, and nothing without one.
  const int equals = firstEquals(text, length);
  return equals == 0 ? AssignmentTest{} : testAssignment(text, length, equals);
}

AssignmentTest testAssignment(const StatementText& text, int length, int equals) {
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

KeywordMatch lookUpKeyword(const StatementText& text, int length, bool loopComma) {
  return lookUpKeyword(readLeadingCharacters(text, length), loopComma);
}

KeywordMatch lookUpKeyword(const LeadingCharacters& leading, bool loopComma) {
  // Blanks play no part, so `GO TO` is GOTO, and letters match in any mixture
  // of cases, so `Go To` is GOTO too: the leading characters are read so.
  if (leading.keyword != 0) return knownMatch(leading);
  // Only the rows that begin with the first two letters can match; they
  // are tried in the order of the table.
  const int pair = pairOfLetters(leading.upper[1], leading.upper[2]);
  if (pair < 0) return {};
  const LeadingWords words(leading);
  for (std::uint64_t rows = kRowsByPair[static_cast<std::size_t>(pair)]; rows != 0; rows &= rows - 1) {
    const int k = std::countr_zero(rows) + 1;
    const KeywordRow& row = keywordRow(k);
    if (!words.startWith(kPackedRows[static_cast<std::size_t>(k)])) continue;
    if (k == kDo && !canFollowDo(leading.upper, loopComma)) continue;
    const bool upperCase = leading.upperCaseFor(row.length);
    return {k, upperCase, upperCase && row.length <= leading.inPlace};
  }
  return {};
}

void Converter::recogniseKeyword() {
  values.isAssignment = false;
  values.dropStatement = options.interfaceOnly;
  values.ifAssignmentMark = false;
  values.keywordNumber = kNoKeyword;
  values.keywordEnd = 0;

  // Most keyword statements have no `=`: the test itself is left out.
  const int equals = firstEquals(statement.text, statement.length);
  const AssignmentTest test =
      equals == 0 ? AssignmentTest{} : testAssignment(statement.text, statement.length, equals);
  if (test.beginsWithEquals) diagnostics().syntaxError();
  values.isAssignment = test.isAssignment;
  values.ifAssignmentMark = test.ifWithAssignment;
  if (test.isAssignment) return;

  // A header's prefixes stand aside while its keyword is recognised and
  // rewritten, and then go back in front of it.
  LeadingCharacters leading = readLeadingCharacters(statement.text, statement.length);
  if (!mayBeginHeaderWithPrefixes(leading)) {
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
  const KeywordMatch match = leading.keyword != 0 ? knownMatch(leading) : lookUpKeyword(leading, loopComma);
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

void Converter::normaliseKeyword(const KeywordRow& row, const KeywordMatch& match) {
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

void Converter::followKeyword(int number) {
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
