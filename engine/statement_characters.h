// What the indented layout must know of the characters a statement holds
// before it takes the statement: apostrophes, a blank before a comma, and
// what may begin a double-quoted or Hollerith constant. One look over the
// statement, eight characters at a time, answers all three.
#pragma once

#include <cstdint>

#include "characters.h"
#include "constant_free.h"
#include "converter_state.h"
#include "word_bytes.h"

namespace quorin::detail {

/// What the layout needs to know of the characters a statement holds,
/// found in one pass over them.
struct StatementCharacters {
  bool apostrophe = false;
  // A comma stands after a blank, as in the " , " that is tightened.
  bool blankBeforeComma = false;
  // A double quote, or an H that may end the count of a Hollerith
  // constant: only then can the statement hold a constant the indented
  // layout must not take.
  bool mayHoldQuotedOrHollerith = false;
};

/// An H at `position` may end a Hollerith count (see mayEndCountAt).
inline bool mayEndCount(const StatementText& text, int position) {
  return constant_signs::mayEndCountAt(text.view(1, position), static_cast<std::size_t>(position - 1));
}

inline void noteCharacter(StatementCharacters& found, const StatementText& text, int position) {
  const char c = text[position];
  if (c == '\'') found.apostrophe = true;
  if (c == ',' && position > 1 && text[position - 1] == ' ') found.blankBeforeComma = true;
  if (c == '"' || ((c == 'H' || c == 'h') && mayEndCount(text, position)))
    found.mayHoldQuotedOrHollerith = true;
}

/// Looks over positions 1..length eight at a time; the letter H, found in
/// names and keywords alike, is looked at more closely where it stands.
/// The marks of H and of a blank before a comma may be more than there are:
/// they only let a closer look happen.
inline StatementCharacters lookOver(const StatementText& text, int length) {
  StatementCharacters found;
  std::uint64_t apostrophes = 0;
  std::uint64_t quotes = 0;
  std::uint64_t spacedCommas = 0;
  if constexpr (!word_bytes::kLowByteFirst) {
    for (int i = 1; i <= length; ++i) noteCharacter(found, text, i);
    return found;
  }
  const auto look = [&](int i, std::uint64_t word, std::uint64_t next, std::uint64_t used) {
    // Apostrophe and double quote differ from "&" and "#" only in the two
    // bits that 5 sets: one test finds all four, and most words hold none.
    if ((word_bytes::bytesRoughlyEqual(word | 0x0505050505050505, '\'') & used) != 0) {
      apostrophes |= word_bytes::bytesRoughlyEqual(word, '\'') & used;
      quotes |= word_bytes::bytesRoughlyEqual(word, '"') & used;
    }
    // A blank and the comma after it: each byte of the word is looked at
    // with the byte after it, from the word one position on.
    spacedCommas |= word_bytes::roughZeroBytes((word ^ word_bytes::repeated(' ')) |
                                               (next ^ word_bytes::repeated(','))) & used;
    const std::uint64_t letters = word | word_bytes::repeated(' ');
    for (std::uint64_t hs = word_bytes::bytesRoughlyEqual(letters, 'h') & used; hs != 0; hs &= hs - 1)
      if (mayEndCount(text, i + word_bytes::firstMarkedByte(hs))) found.mayHoldQuotedOrHollerith = true;
  };
  int i = 1;
  // The words one position on stay within the text: the last whole word
  // is left to the closing look, which reads no further than the capacity.
  for (; i + 8 <= length; i += 8) look(i, text.eightAt(i), text.eightAt(i + 1), word_bytes::kHighBits);
  if (i <= length)
    look(i, word_bytes::lastEightAt(text, i), word_bytes::lastEightAt(text, i + 1),
         word_bytes::firstBytes(length - i + 1));
  found.apostrophe = apostrophes != 0;
  found.blankBeforeComma = spacedCommas != 0;
  if (quotes != 0) found.mayHoldQuotedOrHollerith = true;
  return found;
}

}  // namespace quorin::detail
