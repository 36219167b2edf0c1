// Tests on eight characters at once, held in one 64-bit word as eightAt
// reads them from a FixedText (the first character in the low byte). Each
// test sets the high bit of every byte for which it holds and clears all
// other bits, so that results combine with | and & and count with byteCount.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorin::detail::words {

using Word = std::uint64_t;

inline constexpr Word kOnes = 0x0101010101010101;
inline constexpr Word kHighBits = 0x8080808080808080;
// The tests that tell one byte from another by its place in the word.
inline constexpr bool kLowByteFirst = std::endian::native == std::endian::little;

/// The bytes that hold 0.
constexpr Word zeroBytes(Word word) {
  constexpr Word low = ~kHighBits;
  return ~(((word & low) + low) | word | low);
}

/// The bytes that hold `c`.
constexpr Word bytesEqual(Word word, char c) {
  return zeroBytes(word ^ (kOnes * static_cast<unsigned char>(c)));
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

/// The place (0..7) of the first byte a test result marks; 8 for none.
constexpr int firstMarked(Word marks) { return std::countr_zero(marks) / 8; }

/// A word that keeps the first `count` bytes (0..8) of another under &.
constexpr Word firstBytes(int count) { return count >= 8 ? ~Word{0} : (Word{1} << (8 * count)) - 1; }

/// The eight characters with their lower-case letters in upper case; only
/// for a word with no high byte.
constexpr Word inUpperCase(Word word) { return word - (bytesBetween(word, 'a', 'z') >> 2); }

/// The bytes that can begin a character constant or stand in its count:
/// apostrophes, double quotes, and the H of a Hollerith count in either
/// case (H and h differ in one bit only).
constexpr Word constantMarks(Word word) {
  return bytesEqual(word, '\'') | bytesEqual(word, '"') | bytesEqual(word | (kOnes * 0x20), 'h');
}

/// Up to eight characters of `text` from offset `at` on (at < size) as one
/// word as eightAt reads them, with zero bytes past the end of the text.
inline Word eightOf(std::string_view text, std::size_t at) {
  Word word = 0;
  const std::size_t count = std::min<std::size_t>(8, text.size() - at);
  if (kLowByteFirst && count == 8) {
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
  }
  for (std::size_t i = 0; i < count; ++i)
    word |= Word{static_cast<unsigned char>(text[at + i])} << (8 * i);
  return word;
}

/// Positions from..to of a FixedText, at most eight of them, as one word as
/// eightAt reads it, with zero bytes past `to`. from <= to, and from + 7
/// must lie within the capacity.
template <typename Text>
Word eightUpTo(const Text& text, int from, int to) {
  const Word word = text.eightAt(from);
  return word & firstBytes(to - from + 1);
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

}  // namespace quorin::detail::words
