// A quick test that lets the scans for character constants stand aside: most
// statements hold no constant at all, and for them a ConstantScanner never
// leaves its starting state.
#pragma once

#include <algorithm>
#include <string_view>

#include "characters.h"
#include "word_bytes.h"

namespace quorin::detail {

namespace constant_signs {

using namespace word_bytes;

/// An H at offset `at` of `text` may end a Hollerith count: it stands
/// after a digit, blanks not counted, or first, where a count from text
/// before it could reach it. The H of a name (HALF, SHIFT) never does.
inline bool mayEndCountAt(std::string_view text, std::size_t at) {
  while (at > 0 && text[at - 1] == ' ') --at;
  return at == 0 || isDigit(text[at - 1]);
}

/// The character at `at` is a sign of a constant: a double quote, an
/// apostrophe when `apostrophes`, or an H (or h) that may end a Hollerith
/// count.
template <bool apostrophes>
bool signAt(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c == '"' || (apostrophes && c == '\'')) return true;
  return (c == 'H' || c == 'h') && mayEndCountAt(text, at);
}

/// The bytes of `word` that may be signs of a constant, marked as
/// roughZeroBytes marks them: H or h, a double quote, and an apostrophe when
/// `apostrophes`. H and h differ only in the bit of 0x20, which no other
/// character shares with them; with that bit also left out, the apostrophe
/// (0x27) and the double quote (0x22) fall together with # and &, which a
/// reading of the character tells apart.
template <bool apostrophes>
constexpr Word roughSignMarks(Word word) {
  const Word quoteBits = apostrophes ? repeated('\x05') : 0;
  return roughZeroBytes((word | repeated(' ')) ^ repeated('h')) |
         roughZeroBytes((word & ~quoteBits) ^ repeated('"'));
}

/// The eight characters from `at` on hold a sign of a constant. One test of
/// the whole word rules out most words; the characters it marks are read
/// one by one.
template <bool apostrophes>
bool wordHoldsSign(std::string_view text, std::size_t at) {
  for (Word marked = roughSignMarks<apostrophes>(wordAt(text.data() + at)); marked != 0; marked = withoutFirstMarkedByte(marked))
    if (signAt<apostrophes>(text, at + static_cast<std::size_t>(firstMarkedByte(marked)))) return true;
  return false;
}

/// `text` holds a sign of a constant (see signAt). Statements are short and
/// mostly free of them, so eight characters are looked at in one step; the
/// last word may overlap the one before, which finds nothing new.
template <bool apostrophes>
bool holdsConstantSign(std::string_view text) {
  const std::size_t size = text.size();
  if (size < 8) {
    for (std::size_t at = 0; at < size; ++at)
      if (signAt<apostrophes>(text, at)) return true;
    return false;
  }
  // One place that reads a word, which so is inlined.
  for (std::size_t at = 0;; at = std::min(at + 8, size - 8)) {
    if (wordHoldsSign<apostrophes>(text, at)) return true;
    if (at + 8 == size) return false;
  }
}

}  // namespace constant_signs

/// False when `text` cannot hold a double-quoted or a Hollerith constant, nor
/// its beginning or end: it has no double quote, and no H that follows a
/// digit (blanks between them not counted) or stands first, where a count
/// from text before it could reach it.
inline bool mayHoldQuotedOrHollerith(std::string_view text) {
  return constant_signs::holdsConstantSign<false>(text);
}

/// The same for every kind of constant: false also needs no apostrophe.
inline bool mayHoldConstant(std::string_view text) {
  return constant_signs::holdsConstantSign<true>(text);
}

}  // namespace quorin::detail
