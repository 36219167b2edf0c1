// Operator spacing: reduces a statement to its significant characters and
// rebuilds it with one standard spacing around parentheses, commas and
// operators. Without blank separation the statement is only trimmed.
//
// Either way the statement leaves this step followed by two blanks, which
// the later steps use to find the end of its text.
#include <array>
#include <string_view>

#include "character_constants.h"
#include "constant_free.h"
#include "characters.h"
#include "converter.h"

namespace quorin::detail {

namespace {

bool isExponentLetter(char c) { return c == 'd' || c == 'D' || c == 'e' || c == 'E'; }

/// Writes up to two blanks after the first `used` positions; returns the new
/// length, which never passes the capacity.
int appendTwoBlanks(StatementText& text, int used) {
  const int length = std::min(used + 2, kStatementCapacity);
  text.blank(used + 1, length);
  return length;
}

/// What an operator character outside a character constant becomes.
/// `previous` and `next` are its neighbours in the squeezed text, or 0
/// where there is none.
std::string_view spacedForm(char c, char previous, char next) {
  // The Fortran 90 operators of two characters stay whole: the relational
  // ==, /=, <=, >=, the pointer assignment => and the brackets (/ and /).
  if (c == '=' && (previous == '=' || previous == '/' || previous == '<' || previous == '>'))
    return "= ";
  if (c == '=' && (next == '=' || next == '>')) return " =";
  if (c == '>' && previous == '=') return "> ";
  if ((c == '/' || c == '<' || c == '>') && next == '=') return c == '/' ? " /" : c == '<' ? " <" : " >";
  if (c == '/' && (previous == '(' || next == ')')) return {};
  switch (c) {
    case ')': return ") ";
    case '(': return " (";
    case ',': return ", ";
    case '=': return " = ";
    case '*':
      // "**" is one operator: the power.
      if (previous == '*' || next == '*') return {};
      return " * ";
    case '/':
      // "//" is one operator: the concatenation.
      if (previous == '/' || next == '/') return {};
      return " / ";
    case '+':
    case '-':
      // The sign of an exponent, as in 1.0E+5 or 2.5D-3, belongs to the
      // constant.
      if (isDigit(next) && isExponentLetter(previous)) return {};
      return c == '+' ? " + " : " - ";
    default: return {};
  }
}

/// The characters that spacedForm may space; every other one stays as it is.
constexpr auto kOperatorCharacters = [] {
  std::array<bool, 256> operators{};
  for (const unsigned char c : std::string_view("()=,*/+-<>")) operators[c] = true;
  return operators;
}();

}  // namespace

void Converter::spaceOperators() {
  const int trimmed = statement.text.trimmedLength(statement.length);
  statement.blanksNormalised = false;

  if (!options.blankSeparation) {
    statement.length = appendTwoBlanks(statement.text, trimmed);
    return;
  }
  statement.blanksNormalised = true;

  // Blanks are insignificant in fixed form outside character constants, so
  // the statement is first squeezed to its significant characters.
  // Without constants the scans below need no ConstantScanner.
  const bool constants = mayHoldConstant(statement.text.view(1, trimmed));
  int kept = 0;
  if (constants) {
    ConstantScanner squeezing;
    for (int i = 1; i <= trimmed; ++i) {
      const char c = statement.text[i];
      if (!squeezing.step(c) && c == ' ') continue;
      scratch.squeezed[++kept] = c;
    }
  } else {
    for (int i = 1; i <= trimmed; ++i) {
      const char c = statement.text[i];
      scratch.squeezed[kept + 1] = c;
      kept += c != ' ';
    }
  }
  const int significant = kept;
  kept = appendTwoBlanks(scratch.squeezed, kept);

  // A labelled FORMAT statement keeps the spacing it was written with: its
  // edit descriptors are no expressions.
  const bool formatStatement = statement.label != 0 && kept >= 11 &&
                               (scratch.squeezed.holds(1, "FORMAT(") || scratch.squeezed.holds(1, "format(")) &&
                               scratch.squeezed[significant] == ')';
  if (formatStatement) {
    statement.length = appendTwoBlanks(statement.text, trimmed);
    return;
  }

  int length = 0;
  ConstantScanner rebuilding;
  for (int i = 1; i <= kept; ++i) {
    if (length + 3 > kStatementCapacity) {
      // No room for the spacing: the statement goes on squeezed.
      statement.text.copyFrom(1, scratch.squeezed, 1, kept);
      statement.text.blank(kept + 1, kStatementCapacity);
      statement.length = kept;
      diagnostics().statementTooLong();
      return;
    }
    const char c = scratch.squeezed[i];
    std::string_view spaced;
    const bool inConstant = constants && rebuilding.step(c);
    if (!inConstant && kOperatorCharacters[static_cast<unsigned char>(c)]) {
      const char previous = i > 1 ? scratch.squeezed[i - 1] : '\0';
      const char next = i < kept ? scratch.squeezed[i + 1] : '\0';
      spaced = spacedForm(c, previous, next);
    }
    if (spaced.empty()) {
      statement.text[++length] = c;
    } else {
      statement.text.put(length + 1, spaced);
      length += static_cast<int>(spaced.size());
    }
  }

  statement.length = length;
  if (trimmed > length) statement.text.blank(length + 1, trimmed);
  // Later layouts copy whole pieces of 66 characters, so nothing of the old
  // text may stay in the last piece.
  if (length % kTextColumns != 0 && length < kStatementCapacity)
    statement.text.blank(length + 1, (length / kTextColumns + 1) * kTextColumns);
}

}  // namespace quorin::detail
