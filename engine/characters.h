// Character classes of FORTRAN source text, by character code.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorin::detail {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isUpperCaseLetter(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isLowerCaseLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isLetter(char c) { return isUpperCaseLetter(c) || isLowerCaseLetter(c); }
constexpr char toUpperCase(char c) { return isLowerCaseLetter(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char toLowerCase(char c) { return isUpperCaseLetter(c) ? static_cast<char>(c - 'A' + 'a') : c; }

/// One of 32 bits for a character, the same for a letter in either case
/// (they differ in bit 5 only); other characters share these bits. Sets of
/// first characters built of them can only rule names out: a clear bit
/// means no name of the set begins with the character.
constexpr std::uint32_t characterBit(char c) {
  return std::uint32_t{1} << (static_cast<unsigned char>(c) & 31U);
}

/// True when `text` spells `upper`, written in upper case, with its letters
/// in any mixture of cases: FORTRAN reads keywords and names so.
constexpr bool equalsIgnoringCase(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (toUpperCase(text[i]) != upper[i]) return false;
  return true;
}

/// The first place from `from` on where `text` holds `upper` in any mixture
/// of cases; npos when there is none.
constexpr std::size_t findIgnoringCase(std::string_view text, std::string_view upper,
                                       std::size_t from = 0) {
  for (std::size_t at = from; at + upper.size() <= text.size(); ++at)
    if (equalsIgnoringCase(text.substr(at, upper.size()), upper)) return at;
  return std::string_view::npos;
}

}  // namespace quorin::detail
