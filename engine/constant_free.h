// A quick test that lets the scans for character constants stand aside: most
// statements hold no constant at all, and for them a ConstantScanner never
// leaves its starting state.
#pragma once

#include <string_view>

#include "characters.h"

namespace quorin::detail {

/// False when `text` cannot hold a double-quoted or a Hollerith constant, nor
/// its beginning or end: it has no double quote, and no H that follows a
/// digit (blanks between them not counted) or stands first, where a count
/// from text before it could reach it.
inline bool mayHoldQuotedOrHollerith(std::string_view text) {
  if (text.find('"') != std::string_view::npos) return true;
  for (const char letter : {'H', 'h'}) {
    for (std::size_t at = text.find(letter); at != std::string_view::npos; at = text.find(letter, at + 1)) {
      std::size_t before = at;
      while (before > 0 && text[before - 1] == ' ') --before;
      if (before == 0 || isDigit(text[before - 1])) return true;
    }
  }
  return false;
}

/// The same for every kind of constant: false also needs no apostrophe.
inline bool mayHoldConstant(std::string_view text) {
  return text.find('\'') != std::string_view::npos || mayHoldQuotedOrHollerith(text);
}

}  // namespace quorin::detail
