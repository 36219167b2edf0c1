// Follows character constants through statement text read left to right:
// apostrophe constants, double-quoted constants (a common extension), and
// Hollerith constants such as 4HAB C, whose count says how many characters
// after the H belong to them.
#pragma once

#include "characters.h"
#include "constant_free.h"

namespace quorin::detail {

class ConstantScanner {
 public:
  /// Takes the next character; true when it belongs to a constant, its
  /// delimiters (and a Hollerith constant's count and H) included.
  bool step(char c) {
    if (hollerithLeft_ > 0) {
      --hollerithLeft_;
      return true;
    }
    if (delimiter_ != 0) {
      if (c == delimiter_) delimiter_ = 0;  // a doubled delimiter reopens at once
      return true;
    }
    if (c == '\'' || c == '"') {
      delimiter_ = c;
      endDigits();
      remember(c);
      return true;
    }
    // Blanks are insignificant, inside a count too: 3 HA B is 3HA B.
    if (c == ' ') return false;
    if (isDigit(c)) {
      if (count_ < 0 && !followsName()) count_ = 0, countMayStart_ = mayStartHollerith();
      if (count_ >= 0) count_ = count_ * 10 + (c - '0');
      if (count_ > 100000) count_ = 100000;
      remember(c);
      return false;
    }
    if ((c == 'H' || c == 'h') && count_ > 0 && countMayStart_ && lastWasDigit_) {
      hollerithLeft_ = count_;
      endDigits();
      remember(c);
      return true;
    }
    endDigits();
    remember(c);
    return false;
  }

  bool insideConstant() const { return hollerithLeft_ > 0 || delimiter_ != 0; }

  /// The delimiter of the constant in quotes the text is inside, or 0
  /// when it is inside none (a Hollerith constant opens no delimiter).
  char openDelimiter() const { return delimiter_; }

 private:
  static bool isNameCharacter(char c) {
    return isLetter(c) || isDigit(c) || c == '_' ||
           c == '$';
  }
  bool followsName() const { return isNameCharacter(previous_); }
  // A count stands first, or after a parenthesis, comma, slash or equals
  // sign, or after the asterisk of a repeat count as in 2*4HABCD; not after
  // a length asterisk as in REAL*8 H. After a closing parenthesis only a
  // constant can begin with digits and an H: the first item of an output
  // list, as in WRITE(6,100) 4HX=0 (a name never begins with a digit).
  bool mayStartHollerith() const {
    switch (previous_) {
      case 0:
      case '(':
      case ')':
      case ',':
      case '/':
      case '=':
        return true;
      case '*':
        return isDigit(beforePrevious_);
      default:
        return false;
    }
  }
  void endDigits() {
    count_ = -1;
    countMayStart_ = false;
  }
  void remember(char c) {
    lastWasDigit_ = isDigit(c);
    beforePrevious_ = previous_;
    previous_ = c;
  }

  char delimiter_ = 0;
  int hollerithLeft_ = 0;
  int count_ = -1;
  bool countMayStart_ = false;
  bool lastWasDigit_ = false;
  char previous_ = 0;        // last non-blank character
  char beforePrevious_ = 0;  // the one before it
};

/// True when positions 1..length of `text` hold a double-quoted or a
/// Hollerith constant, which the layouts must leave exactly as they stand.
/// A full scan: the caller rules out first the text that shows no sign of
/// such a constant (see mayHoldQuotedOrHollerith and lookOver).
template <typename Text>
bool holdsQuotedOrHollerith(const Text& text, int length) {
  ConstantScanner constants;
  for (int position = 1; position <= length; ++position) {
    const bool wasInside = constants.insideConstant();
    const char c = text[position];
    if (constants.step(c) && !wasInside && c != '\'') return true;
  }
  return false;
}

}  // namespace quorin::detail
