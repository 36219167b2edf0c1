// Reading a statement's leading characters and looking up the keyword they
// begin with. FORTRAN ignores blanks and case in keywords, so the first
// significant characters are gathered in upper case without blanks; most
// statements begin with their keyword written whole, which one or two words
// of eight characters read at once tell.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "characters.h"
#include "keyword_recognition.h"
#include "keyword_table.h"
#include "word_bytes.h"

namespace quorin::detail {
namespace {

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
  unsigned keywordWords = 0;          // bit k: words[k] is a keyword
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
    if (row != 0) letter.keywordWords |= 1u << k;
  };
  for (int k = 1; k <= kKeywordCount; ++k) take(keywordRow(k).upper, k, false);
  for (const std::string_view word : kPrefixWords) take(word, 0, true);
  for (const std::string_view word : kTypeWords) take(word, 0, true);
  take("DOWHILE(", 0, false);
  return letters;
}();

// The words whose first two letters are `first` and `second`: bit k for
// words[k] of the words of `first`; none when either is no letter, since
// every keyword, prefix and type begins with two letters.
struct PairWords {
  const LetterWords* words;
  unsigned candidates;
};

constexpr LetterWords kNoWords{};

PairWords wordsBeginningWith(char first, char second) {
  if (!isUpperCaseLetter(first) || !isUpperCaseLetter(second)) return {&kNoWords, 0};
  const LetterWords& words = kWordsByLetter[static_cast<std::size_t>(first - 'A')];
  return {&words, words.bySecondLetter[static_cast<std::size_t>(second - 'A')]};
}

// The keyword rows among each letter's words stand in the order of the
// table, so that the first row a statement begins with is the one found.
constexpr bool rowsInTableOrder() {
  for (const LetterWords& letter : kWordsByLetter) {
    int previous = 0;
    for (int k = 0; k < letter.count; ++k) {
      const int row = letter.rows[static_cast<std::size_t>(k)];
      if (row == 0) continue;
      if (row <= previous) return false;
      previous = row;
    }
  }
  return true;
}
static_assert(rowsInTableOrder());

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
  int run = firstMarkedByte(headBlanks);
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
    run += firstMarkedByte(tailBlanks);
    lowerTail = bytesBetween(tail, 'a', 'z');
    upperTail = tail - (lowerTail >> 2);
  }
  const Word headKept = firstBytes(run);
  const Word tailKept = firstBytes(std::max(run - 8, 0));
  // The words that agree with the run: the first keyword row among them is
  // the keyword (DO only when what follows it allows, which knownMatch tells).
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
  leading.keyword = keyword;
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

}  // namespace

// A header with prefixes begins with a prefix word or a type, and so do its
// leading characters: they rule out nearly every other statement, most by
// their first two letters alone. Leading characters read at once know it.
bool mayBeginHeaderWithPrefixes(const LeadingCharacters& leading) {
  if (leading.headerWord >= 0) return leading.headerWord != 0;
  const auto [words, candidates] = wordsBeginningWith(leading.upper[1], leading.upper[2]);
  const LeadingWords leadingWords(leading);
  for (unsigned left = candidates & words->headerWords; left != 0; left &= left - 1)
    if (leadingWords.startWith(words->words[static_cast<std::size_t>(std::countr_zero(left))])) return true;
  return false;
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

KeywordMatch lookUpKeyword(const StatementText& text, int length, bool loopComma) {
  return lookUpKeyword(readLeadingCharacters(text, length), loopComma);
}

KeywordMatch lookUpKeyword(const LeadingCharacters& leading, bool loopComma) {
  // Blanks play no part, so `GO TO` is GOTO, and letters match in any mixture
  // of cases, so `Go To` is GOTO too: the leading characters are read so.
  if (leading.keyword != 0) return knownMatch(leading, loopComma);
  // Only the rows that begin with the first two letters can match; they
  // are tried in the order of the table, which the words keep.
  const auto [words, candidates] = wordsBeginningWith(leading.upper[1], leading.upper[2]);
  const LeadingWords leadingWords(leading);
  for (unsigned left = candidates & words->keywordWords; left != 0; left &= left - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(left));
    const int number = words->rows[k];
    if (!leadingWords.startWith(words->words[k])) continue;
    if (number == kDo && !canFollowDo(leading.upper, loopComma)) continue;
    const KeywordRow& row = keywordRow(number);
    const bool upperCase = leading.upperCaseFor(row.length);
    return {number, upperCase, upperCase && row.length <= leading.inPlace};
  }
  return {};
}

}  // namespace quorin::detail
