// Scans of statement text eight positions at a time: a word of eight
// characters is compared with one character in all of its bytes at once,
// which costs a few operations where a loop would take one or two per
// character. Positions are 1-based, as everywhere in the buffers.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace quorin::detail {

/// The word scans read the first character of a word in its lowest byte.
inline constexpr bool kWordScans = std::endian::native == std::endian::little;

inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

/// The high bits of the first `count` bytes of a word (all eight from 8
/// on): a word read past the end of the text keeps only its marks before
/// the end.
constexpr std::uint64_t firstBytes(int count) {
  return count >= 8 ? kHighBits : kHighBits & ((std::uint64_t{1} << (8 * count)) - 1);
}

/// The eight characters from `position` on, which must lie within the
/// buffer's capacity.
template <typename Text>
std::uint64_t wordAt(const Text& text, int position) {
  std::uint64_t word = 0;
  std::memcpy(&word, &text[position], sizeof word);
  return word;
}

/// The same where the word would reach past the capacity: its bytes
/// beyond the capacity are zero. For the last word of a scan, whose bytes
/// past the end of the text are not looked at.
template <typename Text>
std::uint64_t lastWordAt(const Text& text, int position) {
  constexpr int kLastWhole = Text::capacity - 7;
  if (position <= kLastWhole) return wordAt(text, position);
  return wordAt(text, kLastWhole) >> (8 * (position - kLastWhole));
}

/// The high bit of every byte of `word` that holds `c`, and no other bit.
/// (No carry crosses a byte, so every byte is told exactly.)
constexpr std::uint64_t bytesEqualTo(std::uint64_t word, char c) {
  constexpr std::uint64_t kLowBits = 0x7f7f7f7f7f7f7f7f;
  const std::uint64_t x = word ^ (0x0101010101010101 * static_cast<unsigned char>(c));
  return ~(((x & kLowBits) + kLowBits) | x | kLowBits);
}

/// Marks the bytes of `word` that hold `c` as bytesEqualTo does, and may
/// mark more: a byte just above a marked one that holds c ^ 1 (a borrow
/// runs up into it). Whether any byte holds `c` it tells exactly, and so
/// its lowest mark; it costs less where that is all a scan needs, or where
/// a mark only leads to a closer look.
constexpr std::uint64_t bytesMaybeEqualTo(std::uint64_t word, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighBits;
}

/// Offset (0 to 7) in its word of the lowest byte marked in `marks`.
constexpr int firstMarkedByte(std::uint64_t marks) { return std::countr_zero(marks) / 8; }

/// The first position from `from` to `last` holding `c`; `last` + 1 when
/// there is none. The last word may reach past `last`, not past the
/// buffer's capacity.
template <typename Text>
int findCharacter(const Text& text, int from, int last, char c) {
  int i = from;
  if constexpr (kWordScans) {
    for (; i + 7 <= last; i += 8) {
      const std::uint64_t marks = bytesEqualTo(wordAt(text, i), c);
      if (marks != 0) return i + firstMarkedByte(marks);
    }
    if (i > last) return last + 1;
    const std::uint64_t marks = bytesEqualTo(lastWordAt(text, i), c) & firstBytes(last - i + 1);
    return marks != 0 ? i + firstMarkedByte(marks) : last + 1;
  }
  for (; i <= last; ++i)
    if (text[i] == c) return i;
  return last + 1;
}

/// The high bit of every byte of `word` that holds no blank, exactly.
constexpr std::uint64_t nonBlankBytes(std::uint64_t word) {
  constexpr std::uint64_t kLowBits = 0x7f7f7f7f7f7f7f7f;
  const std::uint64_t x = word ^ 0x2020202020202020;
  return (((x & kLowBits) + kLowBits) | x) & kHighBits;
}

/// The first position from `from` to `last` that holds no blank; `last` + 1
/// when all of them are blanks.
template <typename Text>
int findNonBlank(const Text& text, int from, int last) {
  int i = from;
  if constexpr (kWordScans) {
    for (; i + 7 <= last; i += 8) {
      const std::uint64_t marks = nonBlankBytes(wordAt(text, i));
      if (marks != 0) return i + firstMarkedByte(marks);
    }
    if (i > last) return last + 1;
    const std::uint64_t marks = nonBlankBytes(lastWordAt(text, i)) & firstBytes(last - i + 1);
    return marks != 0 ? i + firstMarkedByte(marks) : last + 1;
  }
  for (; i <= last; ++i)
    if (text[i] != ' ') return i;
  return last + 1;
}

}  // namespace quorin::detail
