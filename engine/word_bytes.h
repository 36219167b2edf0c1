// Eight characters of text read as one 64-bit word, the first character in
// the lowest byte: one test of a word looks at eight characters at once,
// which costs a few operations where a loop would take one or two per
// character. A test sets the high bit of every byte for which it holds and
// clears all other bits, so that results combine with | and &, count with
// byteCount and lead to their first byte with firstMarkedByte. Positions in
// the buffers are 1-based, as everywhere in the engine.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorin::detail::word_bytes {

using Word = std::uint64_t;

inline constexpr Word kOnes = 0x0101010101010101;
inline constexpr Word kHighBits = 0x8080808080808080;
inline constexpr Word kLowBits = 0x7F7F7F7F7F7F7F7F;
/// The tests that tell one byte from another by its place in the word read
/// the first character in the lowest byte.
inline constexpr bool kLowByteFirst = std::endian::native == std::endian::little;

/// `c` in every byte.
constexpr Word repeated(char c) { return kOnes * static_cast<unsigned char>(c); }

/// The eight characters from `at` on, which must all lie within the text.
inline Word wordAt(const char* at) {
  Word word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

/// The bytes that hold 0, exactly (no carry crosses a byte).
constexpr Word zeroBytes(Word word) { return ~(((word & kLowBits) + kLowBits) | word | kLowBits); }

/// Marks every byte that holds 0, and may mark more: a byte just above a
/// marked one (a borrow runs up into it). Whether any byte is zero it tells
/// exactly, and so the lowest mark; it costs less where that is all a scan
/// needs, or where a mark only leads to a closer look.
constexpr Word roughZeroBytes(Word word) { return (word - kOnes) & ~word & kHighBits; }

/// The bytes that hold `c`, exactly.
constexpr Word bytesEqual(Word word, char c) { return zeroBytes(word ^ repeated(c)); }

/// The bytes that hold `c`, as roughZeroBytes marks them.
constexpr Word bytesRoughlyEqual(Word word, char c) { return roughZeroBytes(word ^ repeated(c)); }

/// The bytes that hold no blank, exactly.
constexpr Word nonBlankBytes(Word word) {
  const Word x = word ^ repeated(' ');
  return (((x & kLowBits) + kLowBits) | x) & kHighBits;
}

/// The bytes that hold 0x80 or more: characters outside ASCII.
constexpr Word highBytes(Word word) { return word & kHighBits; }

/// The bytes from `low` to `high`; only for a word with no high byte.
constexpr Word bytesBetween(Word word, char low, char high) {
  const Word atLeastLow = word + kOnes * static_cast<Word>(0x80 - low);
  const Word aboveHigh = word + kOnes * static_cast<Word>(0x7F - high);
  return atLeastLow & ~aboveHigh & kHighBits;
}

/// How many bytes a test result marks.
constexpr int byteCount(Word marks) { return static_cast<int>(((marks >> 7) * kOnes) >> 56); }

/// One bit for each byte a test result marks: bit 0 for the first byte.
constexpr unsigned byteBits(Word marks) {
  return static_cast<unsigned>(((marks >> 7) * 0x0102040810204080) >> 56);
}

/// How many bytes at the start of `word` in memory order are zero; 8 when
/// all are.
constexpr int zeroBytesAtStart(Word word) {
  if constexpr (kLowByteFirst)
    return std::countr_zero(word) / 8;
  else
    return std::countl_zero(word) / 8;
}

/// The index in memory order (0 to 7) of the first byte marked in `marks`:
/// as many bytes as stand unmarked before it, so 8 when none is marked.
constexpr int firstMarkedByte(Word marks) { return zeroBytesAtStart(marks); }

/// `marks` without its first marked byte in memory order.
constexpr Word withoutFirstMarkedByte(Word marks) {
  if constexpr (kLowByteFirst)
    return marks & (marks - 1);
  else
    return marks & ~(Word{1} << (63 - std::countl_zero(marks)));
}

/// How many bytes at the end of `word` in memory order are zero; 8 when
/// all are.
constexpr int zeroBytesAtEnd(Word word) {
  if constexpr (kLowByteFirst)
    return std::countl_zero(word) / 8;
  else
    return std::countr_zero(word) / 8;
}

/// A word that keeps the first `count` bytes (0 to 8) of another under &.
constexpr Word firstBytes(int count) { return count >= 8 ? ~Word{0} : (Word{1} << (8 * count)) - 1; }

/// The eight characters with their lower-case letters in upper case; only
/// for a word with no high byte.
constexpr Word inUpperCase(Word word) { return word - (bytesBetween(word, 'a', 'z') >> 2); }

/// The bytes that can begin a character constant or stand in its count:
/// apostrophes, double quotes, and the H of a Hollerith count in either
/// case (H and h differ in one bit only).
constexpr Word constantMarks(Word word) {
  return bytesEqual(word, '\'') | bytesEqual(word, '"') | bytesEqual(word | repeated(' '), 'h');
}

/// The first eight characters of `text` as wordAt reads them from memory,
/// with zero bytes after its end when it is shorter: a constant to compare
/// eight characters of a buffer with at once.
constexpr Word packed(std::string_view text) {
  Word word = 0;
  const std::size_t count = std::min<std::size_t>(8, text.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Word byte = static_cast<unsigned char>(text[i]);
    word |= kLowByteFirst ? byte << (8 * i) : byte << (8 * (7 - i));
  }
  return word;
}

/// Up to eight characters of `text` from offset `at` on (at < size) as one
/// word in memory order, as wordAt reads them, with zero bytes past the end
/// of the text.
inline Word eightOf(std::string_view text, std::size_t at) {
  const std::size_t count = std::min<std::size_t>(8, text.size() - at);
  if (count == 8) return wordAt(text.data() + at);
  Word word = 0;
  std::memcpy(&word, text.data() + at, count);
  return word;
}

/// The eight positions from `position` on of a FixedText where they may
/// reach past its capacity: the bytes beyond the capacity are zero. For the
/// last word of a scan, whose bytes past the end of the text are not looked
/// at.
template <typename Text>
Word lastEightAt(const Text& text, int position) {
  constexpr int kLastWhole = Text::capacity - 7;
  if (position <= kLastWhole) return text.eightAt(position);
  return text.eightAt(kLastWhole) >> (8 * (position - kLastWhole));
}

/// Positions from..to of a FixedText, at most eight of them, as one word,
/// with zero bytes past `to`. from <= to, and from + 7 must lie within the
/// capacity.
template <typename Text>
Word eightUpTo(const Text& text, int from, int to) {
  return text.eightAt(from) & firstBytes(to - from + 1);
}

/// Positions from..to of a FixedText hold a character that constantMarks
/// marks; false for a text in which no character constant can stand.
template <typename Text>
bool holdsConstantMark(const Text& text, int from, int to) {
  int i = from;
  if constexpr (kLowByteFirst)
    for (; i <= to && i + 7 <= Text::capacity; i += 8)
      if (constantMarks(eightUpTo(text, i, to)) != 0) return true;
  for (; i <= to; ++i) {
    const char c = text[i];
    if (c == '\'' || c == '"' || c == 'H' || c == 'h') return true;
  }
  return false;
}

/// The first position from `from` to `last` of a FixedText where `marksOf`
/// marks a byte; `last` + 1 when there is none. The last word may reach
/// past `last`, not past the capacity.
template <typename Text, typename Marks>
int findMarked(const Text& text, int from, int last, Marks marksOf) {
  int i = from;
  if constexpr (kLowByteFirst) {
    for (; i + 7 <= last; i += 8)
      if (const Word marks = marksOf(text.eightAt(i)); marks != 0) return i + firstMarkedByte(marks);
    if (i > last) return last + 1;
    const Word marks = marksOf(lastEightAt(text, i)) & firstBytes(last - i + 1);
    return marks != 0 ? i + firstMarkedByte(marks) : last + 1;
  }
  for (; i <= last; ++i)
    if (marksOf(Word{static_cast<unsigned char>(text[i])}) & 0x80) return i;
  return last + 1;
}

/// The first position from `from` to `last` holding `c`; `last` + 1 when
/// there is none.
template <typename Text>
int findCharacter(const Text& text, int from, int last, char c) {
  return findMarked(text, from, last, [c](Word word) { return bytesEqual(word, c); });
}

/// The first position from `from` to `last` that holds no blank; `last` + 1
/// when all of them are blanks.
template <typename Text>
int findNonBlank(const Text& text, int from, int last) {
  return findMarked(text, from, last, nonBlankBytes);
}

/// Copies `text`, of 8 to `Most` characters, to `to` in words of eight with
/// no branch on its length, which a copy of a line's varying length would
/// mispredict: each word that would reach past the text is moved back to
/// end with it, overlapping the one before. Nothing past the text is read
/// or written.
template <std::size_t Most>
void copyInWords(char* to, std::string_view text) {
  const std::size_t lastWord = text.size() - 8;
  for (std::size_t at = 0; at < Most; at += 8) {
    const std::size_t from = std::min(at, lastWord);
    const Word word = wordAt(text.data() + from);
    std::memcpy(to + from, &word, sizeof word);
  }
}

}  // namespace quorin::detail::word_bytes
