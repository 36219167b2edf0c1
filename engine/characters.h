// Character classes of FORTRAN source text, by character code.
#pragma once

namespace quorin::detail {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isUpperCaseLetter(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isLowerCaseLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isLetter(char c) { return isUpperCaseLetter(c) || isLowerCaseLetter(c); }
constexpr char toUpperCase(char c) { return isLowerCaseLetter(c) ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace quorin::detail
