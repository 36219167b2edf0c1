// Tests on eight characters at once, held in one 64-bit word as eightAt
// reads them from a FixedText (the first character in the low byte). Each
// test sets the high bit of every byte for which it holds and clears all
// other bits, so that results combine with | and & and count with byteCount.
#pragma once

#include <bit>
#include <cstdint>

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

/// The eight characters with their lower-case letters in upper case; only
/// for a word with no high byte.
constexpr Word inUpperCase(Word word) { return word - (bytesBetween(word, 'a', 'z') >> 2); }

}  // namespace quorin::detail::words
