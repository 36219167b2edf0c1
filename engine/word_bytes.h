// Eight characters of text read as one 64-bit word, for the scans that look
// for a few kinds of character in short statement texts: one test of a word
// rules out eight characters at once.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace quorin::detail::word_bytes {

inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

/// `c` in every byte.
constexpr std::uint64_t repeated(char c) { return kEveryByte * static_cast<unsigned char>(c); }

/// The eight characters from `at` on, which must all lie within the text.
inline std::uint64_t wordAt(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

/// Nonzero when some byte of `word` is zero: bit 7 of every zero byte is
/// set. Bytes above the lowest zero byte may be marked without being zero,
/// so only the lowest marked byte is sure; the others are to be read again.
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
  return (word - kEveryByte) & ~word & ~kLowBits;
}

/// The index in memory order of the lowest-addressed byte whose bit 7 is
/// set in `mask`, which must not be zero.
inline int firstMarkedByte(std::uint64_t mask) {
  if constexpr (std::endian::native == std::endian::little)
    return std::countr_zero(mask) / 8;
  else
    return std::countl_zero(mask) / 8;
}

/// `mask` without its lowest-addressed marked byte.
inline std::uint64_t withoutFirstMarkedByte(std::uint64_t mask) {
  if constexpr (std::endian::native == std::endian::little)
    return mask & (mask - 1);
  else
    return mask & ~(std::uint64_t{1} << (63 - std::countl_zero(mask)));
}

/// How many bytes at the start of `word` in memory order are zero; 8 when
/// all are.
inline int zeroBytesAtStart(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little)
    return std::countr_zero(word) / 8;
  else
    return std::countl_zero(word) / 8;
}

/// How many bytes at the end of `word` in memory order are zero; 8 when
/// all are.
inline int zeroBytesAtEnd(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little)
    return std::countl_zero(word) / 8;
  else
    return std::countr_zero(word) / 8;
}

}  // namespace quorin::detail::word_bytes
