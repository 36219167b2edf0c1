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
#include "operator_spacing.h"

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
std::string_view spacedFormOf(char c, char previous, char next) {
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

/// The characters that spacedFormOf may space; every other one stays as it is.
constexpr auto kOperatorCharacters = [] {
  std::array<bool, 256> operators{};
  for (const unsigned char c : std::string_view("()=,*/+-<>")) operators[c] = true;
  return operators;
}();

/// Rebuilds the squeezed text into `spaced` with the standard spacing;
/// returns its length, or -1 when the spacing finds no room.
int spaceSqueezed(const StatementText& squeezed, const Squeeze& squeeze, StatementText& spaced) {
  // The two buffers never overlap; saying so lets the loop keep the
  // neighbours of a character in registers while it writes.
  const char* __restrict in = &squeezed[1];
  char* __restrict out = &spaced[1];
  const bool constants = squeeze.mayHoldConstant;
  const int kept = squeeze.length;
  int length = 0;
  ConstantScanner rebuilding;
  for (int i = 0; i < kept; ++i) {
    if (length + 3 > kStatementCapacity) return -1;
    const char c = in[i];
    std::string_view form;
    const bool inConstant = constants && rebuilding.step(c);
    if (!inConstant && kOperatorCharacters[static_cast<unsigned char>(c)]) {
      const char previous = i > 0 ? in[i - 1] : '\0';
      const char next = i + 1 < kept ? in[i + 1] : '\0';
      form = spacedFormOf(c, previous, next);
    }
    if (form.empty()) {
      out[length++] = c;
    } else {
      // A spaced form has at most three characters, and room for three was
      // checked: three stores, no call.
      out[length] = form[0];
      if (form.size() > 1) out[length + 1] = form[1];
      if (form.size() > 2) out[length + 2] = form[2];
      length += static_cast<int>(form.size());
    }
  }
  return length;
}

}  // namespace

Squeeze squeezeStatement(const StatementText& text, int length, StatementText& squeezed) {
  Squeeze squeeze;
  // Without constants the scans need no ConstantScanner.
  squeeze.mayHoldConstant = mayHoldConstant(text.view(1, length));
  int kept = 0;
  if (squeeze.mayHoldConstant) {
    ConstantScanner squeezing;
    for (int i = 1; i <= length; ++i) {
      const char c = text[i];
      if (!squeezing.step(c) && c == ' ') continue;
      squeezed[++kept] = c;
    }
  } else {
    for (int i = 1; i <= length; ++i) {
      const char c = text[i];
      squeezed[kept + 1] = c;
      kept += c != ' ';
    }
  }
  squeeze.significant = kept;
  squeeze.length = appendTwoBlanks(squeezed, kept);
  return squeeze;
}

bool isLabelledFormat(std::string_view significant, int label) {
  return label != 0 && significant.size() >= 9 &&
         equalsIgnoringCase(significant.substr(0, 7), "FORMAT(") &&
         significant.back() == ')';
}

void Converter::spaceOperators() {
  const int trimmed = statement.text.trimmedLength(statement.length);
  statement.blanksNormalised = false;
  if (!options.blankSeparation) {
    statement.length = appendTwoBlanks(statement.text, trimmed);
    return;
  }
  statement.blanksNormalised = true;

  const Squeeze squeeze = squeezeStatement(statement.text, trimmed, scratch.squeezed);
  if (isLabelledFormat(scratch.squeezed.view(1, squeeze.significant), statement.label)) {
    statement.length = appendTwoBlanks(statement.text, trimmed);
    return;
  }

  const int length = spaceSqueezed(scratch.squeezed, squeeze, statement.text);
  if (length < 0) {
    // No room for the spacing: the statement goes on squeezed.
    statement.text.copyFrom(1, scratch.squeezed, 1, squeeze.length);
    statement.text.blank(squeeze.length + 1, kStatementCapacity);
    statement.length = squeeze.length;
    diagnostics().statementTooLong();
    return;
  }
  statement.length = length;
  if (trimmed > length) statement.text.blank(length + 1, trimmed);
  // Later layouts copy whole pieces of 66 characters, so nothing of the old
  // text may stay in the last piece.
  if (length % kTextColumns != 0 && length < kStatementCapacity)
    statement.text.blank(length + 1, (length / kTextColumns + 1) * kTextColumns);
}

}  // namespace quorin::detail
