// Control-structure analysis: recognises DO loops, their terminal
// statements and END DOs, block IFs, ELSE, END IF and labelled FORMAT
// statements, and keeps the nesting depths from which the output is
// indented.
#include <algorithm>
#include <string_view>

#include "character_constants.h"
#include "characters.h"
#include "constant_free.h"
#include "converter.h"

namespace quorin::detail {
namespace {

// Walks the statement's non-blank characters: the matching rule of the
// control tests, where blanks are insignificant and letters match in any
// mixture of cases, as compilers read keywords.
class NonBlankCursor {
 public:
  NonBlankCursor(const StatementText& text, int length, int position)
      : text_(text), length_(length), position_(position) {}

  /// Moves to the next non-blank character after the current one; false at
  /// the end of the statement.
  bool next() {
    do {
      ++position_;
    } while (position_ <= length_ && text_[position_] == ' ');
    return position_ <= length_;
  }
  /// The next non-blank characters spell `expected` (letters in upper
  /// case), their letters in any case.
  bool spells(std::string_view expected) {
    for (const char c : expected)
      if (!next() || toUpperCase(text_[position_]) != c) return false;
    return true;
  }
  /// Nothing but blanks follows the current character.
  bool restIsBlank() const {
    for (int p = position_ + 1; p <= length_; ++p)
      if (text_[p] != ' ') return false;
    return true;
  }
  int position() const { return position_; }
  char current() const { return text_[position_]; }
  char currentInUpperCase() const { return toUpperCase(text_[position_]); }

 private:
  const StatementText& text_;
  int length_;
  int position_;
};

// The label after DO: up to five digits, blanks skipped.
struct DoLabel {
  int digits = 0;  // digits read; 0 when no label stands there
  int value = 0;
  int after = 0;   // the first position after the label
};

DoLabel readDoLabel(const StatementText& text, int length, int from) {
  DoLabel label;
  label.after = length + 1;
  for (int p = from; p <= length; ++p) {
    const char c = text[p];
    if (c == ' ') continue;
    if (!isDigit(c) || label.digits == 5) {
      label.after = p;
      break;
    }
    ++label.digits;
    label.value = label.value * 10 + (c - '0');
  }
  return label;
}

// A comma at depth 0 after something else, in the text from `from` on (the
// text after the `=`), tells DO 10 I = 1, N from the assignment DO10I = 1.5.
// Constants of every kind are passed over; they are followed from the start
// of the statement, since a Hollerith count needs what stands before it.
bool hasLoopBounds(const StatementText& text, int length, int from) {
  int depth = 0;
  bool seen = false;
  ConstantScanner constants;
  const bool anyConstant = mayHoldConstant(text.view(1, length));
  if (anyConstant)
    for (int p = 1; p < from; ++p) constants.step(text[p]);
  for (int p = from; p <= length; ++p) {
    const char c = text[p];
    if (anyConstant && constants.step(c)) {
      seen = true;  // a constant is something before a comma
      continue;
    }
    if (c == ' ') continue;
    if (c == ',') {
      if (!seen) return false;
      if (depth == 0) return true;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    seen = true;
  }
  return false;
}

}  // namespace

ControlClass Converter::classifyControl() {
  const int length = statement.length;
  const auto& text = statement.text;
  ControlClass controlClass = ControlClass::Plain;

  // The three conditions in one test, which is rarely met: each on its
  // own would be a guess for every statement. The stack's first entry
  // stands in for an empty stack and is ruled out with it.
  const Nesting& nesting = unit.nesting;
  const bool endsLoop = (nesting.doDepth > 0) &
                        (statement.label == nesting.doLabelStack[std::max(nesting.doDepth, 1)]) &
                        (statement.label != kUnlabelledLoop);
  if (endsLoop) return ControlClass::DoEnd;

  // Indented statements begin with runs of blanks: passed eight at a time.
  const int first = text.firstNonBlank(length);
  if (first > length) return controlClass;
  NonBlankCursor cursor(text, length, first);

  // The IF test, then the THEN test backwards from the end of the statement.
  const auto blockIf = [&](NonBlankCursor& at, std::string_view rest, ControlClass kind) {
    if (!at.spells(rest)) return ControlClass::Plain;
    const int open = at.position();
    static constexpr char kThen[] = {'N', 'E', 'H', 'T'};
    int matched = 0;
    // The padding after the statement's text goes eight blanks at a time.
    for (int p = text.trimmedLength(length); p > open; --p) {
      const char c = text[p];
      if (c == ' ') continue;
      if (matched == 4) return c == ')' ? kind : ControlClass::Plain;
      if (toUpperCase(c) != kThen[matched]) return ControlClass::Plain;
      ++matched;
    }
    return ControlClass::Plain;
  };

  switch (cursor.currentInUpperCase()) {
    case 'E': {
      if (!cursor.next()) return controlClass;
      if (cursor.currentInUpperCase() == 'N') {
        if (!cursor.spells("D") || !cursor.next()) return controlClass;
        if (cursor.currentInUpperCase() == 'I' && cursor.spells("F") && cursor.restIsBlank())
          controlClass = ControlClass::EndIf;
        else if (cursor.currentInUpperCase() == 'D' && cursor.spells("O") && cursor.restIsBlank())
          controlClass = ControlClass::EndDo;
      } else if (cursor.currentInUpperCase() == 'L') {
        if (cursor.spells("SE"))
          controlClass = cursor.restIsBlank() ? ControlClass::Else
                                              : blockIf(cursor, "IF(", ControlClass::Else);
      }
      return controlClass;
    }
    case 'I':
      return blockIf(cursor, "F(", ControlClass::IfThen);
    case 'D':
      return classifyDo(cursor.position());
    case 'F':
      if (statement.label != 0 && cursor.spells("ORMAT(")) controlClass = ControlClass::Format;
      return controlClass;
    default:
      return controlClass;
  }
}

ControlClass Converter::classifyDo(int letterD) {
  const int length = statement.length;
  auto& text = statement.text;
  NonBlankCursor cursor(text, length, letterD);
  if (!cursor.spells("O")) return ControlClass::Plain;

  const DoLabel label = readDoLabel(text, length, cursor.position() + 1);
  if (label.digits == 0) return classifyUnlabelledDo(cursor.position() + 1);
  values.doLabel = label.value;
  if (label.value == 0) return ControlClass::Plain;

  NonBlankCursor rest(text, length, label.after - 1);
  if (!rest.next() || rest.current() == ',') return ControlClass::DoStart;
  const bool canInsert = options.blankSeparation && !values.textFixed && length < options.statementCapacity();
  // DO 10 WHILE (...) closes at its label like every labelled loop.
  if (NonBlankCursor condition(text, length, label.after - 1); condition.spells("WHILE(")) {
    if (canInsert) insertCharacters(label.after, " ");
    return ControlClass::DoStart;
  }

  // The control variable: a letter, then letters and digits, six at most.
  if (!isLetter(rest.current())) return ControlClass::Plain;
  int nameLength = 1;
  for (;;) {
    if (!rest.next()) return ControlClass::Plain;
    if (nameLength == 6 || !(isLetter(rest.current()) || isDigit(rest.current()))) break;
    ++nameLength;
  }
  if (rest.current() != '=' || !hasLoopBounds(text, length, rest.position() + 1))
    return ControlClass::Plain;

  if (canInsert) insertCharacters(label.after, " ");
  return ControlClass::DoStart;
}

ControlClass Converter::classifyUnlabelledDo(int from) {
  // DO alone, DO WHILE (...), and DO I = 1, N without a label: END DO
  // closes them. The loop variable's name may be as long as Fortran 90
  // allows, since no FORTRAN 77 rule bounds a loop that is an extension.
  const int length = statement.length;
  const auto& text = statement.text;
  values.doLabel = kUnlabelledLoop;
  NonBlankCursor rest(text, length, from - 1);
  if (!rest.next()) return ControlClass::DoStart;
  if (NonBlankCursor condition(text, length, from - 1); condition.spells("WHILE("))
    return ControlClass::DoStart;
  if (!isLetter(rest.current())) return ControlClass::Plain;
  // DOUBLE PRECISION and the other statements that begin with DO and hold
  // no = are ruled out eight characters at a time, before a name is read.
  if (word_bytes::findCharacter(text, rest.position(), length, '=') > length) return ControlClass::Plain;
  constexpr int kLongestName = 31;
  int nameLength = 1;
  for (;;) {
    if (!rest.next()) return ControlClass::Plain;
    const char c = rest.current();
    if (!(isLetter(c) || isDigit(c) || c == '_') || nameLength == kLongestName) break;
    ++nameLength;
  }
  if (rest.current() != '=' || !hasLoopBounds(text, length, rest.position() + 1))
    return ControlClass::Plain;
  return ControlClass::DoStart;
}

void Converter::controlBeforeWrite(ControlClass kind) {
  Nesting& nesting = unit.nesting;
  switch (kind) {
    case ControlClass::DoStart:
      if (nesting.doDepth < kDoStackCapacity) {
        nesting.doLabelStack[nesting.doDepth + 1] = values.doLabel;
        values.doOpened = true;
      } else if (values.doLabel == kUnlabelledLoop) {
        ++nesting.untrackedUnlabelledLoops;
      }
      break;
    case ControlClass::EndDo:
      // END DO closes the innermost loop when that has no label; one that
      // closes a labelled loop carries the loop's label and ends it as its
      // terminal statement.
      if (nesting.untrackedUnlabelledLoops > 0)
        --nesting.untrackedUnlabelledLoops;
      else if (nesting.doDepth > 0 && nesting.doLabelStack[nesting.doDepth] == kUnlabelledLoop)
        --nesting.doDepth;
      break;
    case ControlClass::DoEnd: {
      int closed = 0;
      for (int entry = nesting.doDepth;
           entry >= 1 && nesting.doLabelStack[entry] == statement.label; --entry)
        ++closed;
      nesting.doDepth -= closed;
      // The CONTINUE that ends a single loop becomes END DO; one shared by
      // several loops stays as it is.
      if (closed == 1 && statement.length == 10 && statement.text.holdsIgnoringCase(1, "CONTINUE  ")) {
        statement.text.put(1, options.lowerCaseKeywords ? "end do    " : "END DO    ");
        statement.length = 6;
      }
      break;
    }
    case ControlClass::IfThen:
      values.ifOpened = true;
      break;
    case ControlClass::EndIf:
      if (nesting.ifDepth > 0)
        --nesting.ifDepth;
      else
        diagnostics().syntaxError();
      break;
    case ControlClass::Format:
      values.formatMark = true;
      break;
    case ControlClass::Else:
      if (nesting.ifDepth > 0)
        values.elseMark = true;
      else
        diagnostics().syntaxError();
      break;
    case ControlClass::Plain:
    case ControlClass::BadDoLabel:
      break;
  }
}

}  // namespace quorin::detail
