// Output formatting: writes one converted statement as free-form lines, with
// its text in columns 7-72 and "&" in column 73 when another line follows,
// then the comment lines held back while it was pending.
//
// The indented layout indents the statement by its nesting level, reduces
// runs of blanks outside character constants to one blank and breaks long
// statements at break points. The unindented layout cuts the statement into
// pieces of 66 columns whatever they hold; it is the form for labelled FORMAT
// statements and the fallback whenever the indented layout cannot be made.
#include <algorithm>
#include <array>

#include "character_constants.h"
#include "characters.h"
#include "converter.h"

namespace quorin::detail {

namespace {

constexpr int kMaxOutputLines = kStatementCapacity / kTextColumns;  // 40
// Beyond this many characters of text, continuation lines always carry "&".
constexpr int kMarkedContinuationLength = 2406;
// An unlabelled statement this long starts its first line in column 1.
constexpr int kFullWidthFirstLineLength = 2634;
// After a whole run, the next run shares the line only from a column
// before this one.
constexpr int kNewLineColumn = 60;

/// One output line, built in place; lines are at most 73 columns wide.
class OutputLine {
 public:
  void append(char c) { chars_[static_cast<std::size_t>(length_++)] = c; }
  void append(std::string_view text) {
    text.copy(chars_.data() + length_, text.size());
    length_ += static_cast<int>(text.size());
  }
  /// Columns 1-5: the label right-aligned, blanks when it is 0, asterisks
  /// when it does not fit.
  void appendLabelField(int label) {
    putLabelField(std::span(chars_).subspan(static_cast<std::size_t>(length_)).first<5>(), label);
    length_ += 5;
  }
  /// Replaces the character in column `column` (1-based, already written).
  void set(int column, char c) { chars_[static_cast<std::size_t>(column - 1)] = c; }
  std::string_view view() const { return {chars_.data(), static_cast<std::size_t>(length_)}; }

 private:
  std::array<char, 80> chars_{};
  int length_ = 0;
};

/// Text-area column (1 to 66) of a position in the layout buffer.
int textColumnOf(int position) { return (position - 1) % kTextColumns + 1; }

/// Output line (1 to 40) of a position in the layout buffer.
int lineOf(int position) { return (position - 1) / kTextColumns + 1; }

bool isUpperOrDigit(char c) { return isUpperCaseLetter(c) || isDigit(c); }

bool isTwoCharacterOperator(char first, char second) {
  for (const std::string_view pair : {"==", "/=", "<=", ">=", "=>", "(/", "/)", "::"})
    if (pair[0] == first && pair[1] == second) return true;
  return false;
}

bool isExponentSign(char letter, char sign) {
  const bool exponentLetter = letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd';
  return exponentLetter && (sign == '+' || sign == '-');
}

/// The indented layout of one statement: places its runs into a layout
/// buffer, line by line.
class IndentedLayout {
 public:
  IndentedLayout(const PendingStatement& statement, StatementText& buffer, int indentation)
      : statement_(statement), text_(statement.text), buffer_(buffer), indentation_(indentation) {}

  /// Fills the buffer; false when the statement must take the unindented
  /// layout instead.
  bool place();
  /// place() failed because the statement holds no text at all.
  bool foundNoText() const { return foundNoText_; }

  /// The length of the laid-out text, trailing blanks left out.
  int length() const { return buffer_.trimmedLength(length_); }
  /// The text area of line n, all 66 columns.
  std::string_view textArea(int line) const {
    return buffer_.view(kTextColumns * (line - 1) + 1, kTextColumns);
  }
  /// Line n begins with the rest of a token that had to be cut at the end of
  /// line n-1, where no break point was found.
  bool continuesCutToken(int line) const { return continuesCutToken_[line]; }
  /// Some token had to be cut between two lines.
  bool cutsToken() const {
    for (int line = 2; line <= kMaxOutputLines; ++line)
      if (continuesCutToken_[line]) return true;
    return false;
  }

 private:
  /// A line may end after position m of a run that starts at `runStart`.
  bool isBreakPoint(int m, int runStart) const;
  /// The end of the run from `runStart`: up to the first blank of the next
  /// pair of blanks; 0 when such a pair stands inside a character constant,
  /// whose blanks are never reduced.
  int runEnd(int runStart) const;
  /// The last position of the run's piece that goes on the line at
  /// `output`: the whole run when it fits, else the last break point that
  /// fits; 0 when there is none and the token may not be cut.
  int pieceEnd(int runStart, int runEnd, int output);

  const PendingStatement& statement_;
  const StatementText& text_;
  StatementText& buffer_;
  int indentation_;
  int length_ = 0;
  bool foundNoText_ = false;
  // One entry more than there are lines: a cut on the last line marks the
  // line after it, which is never written.
  OneBased<bool, kMaxOutputLines + 1> continuesCutToken_{};
};

bool IndentedLayout::isBreakPoint(int m, int runStart) const {
  const char ch = text_[m];
  if (ch == ' ') return true;
  if (isUpperOrDigit(ch)) return false;
  if (ch == '.' || ch == '$' || ch == '\'' || ch == '_') return false;
  const bool followed = m < statement_.length;
  // "**" and "//" are single operators, and so are the Fortran 90 ones of
  // two characters: free form cannot continue a line inside them.
  if (followed && (ch == '*' || ch == '/') && text_[m + 1] == ch) return false;
  if (followed && isTwoCharacterOperator(ch, text_[m + 1])) return false;
  // The sign of an exponent, as in 2.5E+10, belongs to its constant.
  if (followed && m > runStart && isDigit(text_[m + 1]) && isExponentSign(text_[m - 1], ch))
    return false;
  if (isLowerCaseLetter(ch)) return false;
  return true;
}

int IndentedLayout::runEnd(int runStart) const {
  const int length = statement_.length;
  bool inConstant = false;
  for (int i = runStart; i < length; ++i) {
    inConstant ^= text_[i] == '\'';
    if (text_[i] == ' ' && text_[i + 1] == ' ') return inConstant ? 0 : i;
  }
  return length;
}

int IndentedLayout::pieceEnd(int runStart, int runEnd, int output) {
  const int column = textColumnOf(output);
  if (column + (runEnd - runStart) <= kTextColumns) return runEnd;
  const int lastFitting = runStart + kTextColumns - column;
  int end = lastFitting;
  while (end >= runStart && !isBreakPoint(end, runStart)) --end;
  if (end >= runStart) return end;
  if (statement_.blanksNormalised) return 0;
  // No break point: fill the line and go on inside the token. Free form
  // joins the two parts only when the continuation line puts an "&" right
  // before them.
  if (text_[lastFitting + 1] != ' ') continuesCutToken_[lineOf(output) + 1] = true;
  return lastFitting;
}

bool IndentedLayout::place() {
  const int length = statement_.length;
  int input = 1;
  int output = 1;
  length_ = 0;
  for (;;) {
    if (textColumnOf(output) == 1) {
      if (output + kTextColumns - 1 > kStatementCapacity) return false;  // a 41st line
      buffer_.blank(output, output + kTextColumns - 1);
      output += indentation_;
    }

    const bool nothingTaken = input == 1;
    while (input <= length && text_[input] == ' ') ++input;
    if (input > length) {
      foundNoText_ = nothingTaken;
      return !nothingTaken;
    }

    const int runStart = input;
    const int end = runEnd(runStart);
    if (end == 0) return false;
    const bool broken = textColumnOf(output) + (end - runStart) > kTextColumns;
    const int piece = pieceEnd(runStart, end, output);
    if (piece == 0) return false;

    const int last = output + (piece - runStart);
    if (last > kStatementCapacity) return false;
    buffer_.copyFrom(output, text_, runStart, piece - runStart + 1);
    length_ = last;
    if (piece == length) return true;

    output = last + 1;
    const int nextColumn = textColumnOf(output);
    if (nextColumn >= kNewLineColumn || (broken && nextColumn != 1))
      output = lineOf(output) * kTextColumns + 1;
    // After a whole run, the second blank of its closing pair is passed over.
    input = broken ? piece + 1 : end + 2;
  }
}

/// Writes the lines of a placed layout: the label and the first text area,
/// then the continuation lines, marked with "&" in column 6 in interface
/// blocks and for very long statements.
void writeIndentedLines(LineSink& output, const IndentedLayout& layout, int label,
                        bool markAlways, int indentation) {
  const int length = layout.length();
  const bool markContinuations = markAlways || length > kMarkedContinuationLength;
  OutputLine first;
  first.appendLabelField(label);
  first.append(' ');
  const auto firstLength = static_cast<std::size_t>(std::min(length, kTextColumns));
  first.append(layout.textArea(1).substr(0, firstLength));
  first.append(length > kTextColumns ? '&' : ' ');
  output.writeLine(first.view());

  const int lines = (length + kTextColumns - 1) / kTextColumns;
  for (int n = 2; n <= lines; ++n) {
    OutputLine line;
    line.append("     ");
    line.append(markContinuations ? '&' : ' ');
    line.append(layout.textArea(n));
    if (n < lines) line.append('&');
    if (layout.continuesCutToken(n)) {
      // The "&" stands right before the continued text, in the last column
      // of the indentation.
      line.set(6, ' ');
      line.set(6 + indentation, '&');
    }
    output.writeLine(line.view());
  }
}

/// Rewrites every " , " to ",  " so that the comma closes a run and stays
/// with the text before it when the line is broken.
void tightenCommas(StatementText& text, int length) {
  const std::string_view statement = text.view(1, length);
  if (statement.find('\'') != std::string_view::npos) return;
  // From comma to comma; a rewritten " , " is passed over whole, so a comma
  // right after it stays as it is.
  int from = 1;  // the first position a " , " may start at
  for (std::size_t at = statement.find(','); at != std::string_view::npos; at = statement.find(',', at + 1)) {
    const int comma = static_cast<int>(at) + 1;
    if (comma - 1 < from || comma + 1 > length) continue;
    if (text[comma - 1] == ' ' && text[comma + 1] == ' ') {
      text[comma - 1] = ',';
      text[comma] = ' ';
      from = comma + 2;
    }
  }
}

}  // namespace

void Converter::writeStatement() {
  if (!writeIndentedLayout()) writeUnindentedLayout();
  flushHeldComments();
}

bool Converter::writeIndentedLayout() {
  if (values.formatMark) return false;
  // Double-quoted and Hollerith constants stand exactly as written only in
  // the unindented layout, which never touches a blank.
  if (holdsQuotedOrHollerith(statement.text, statement.length)) return false;
  if (statement.blanksNormalised) tightenCommas(statement.text, statement.length);

  int level = std::min(options.maxIndentLevel, unit.nesting.ifDepth + unit.nesting.doDepth);
  // Without blank separation a statement outside every block keeps the
  // spacing of its source.
  if (!statement.blanksNormalised && level == 0) return false;
  if (values.elseMark) level = std::max(level - 1, 0);
  const int indentation = level * options.indentDepth;

  IndentedLayout layout(statement, scratch.layout, indentation);
  if (!layout.place()) {
    if (layout.foundNoText()) diagnostics().syntaxError();
    return false;
  }
  // Where both forms must read the lines alike, a continuation line goes on
  // right after the "&" in column 6, so a token cut between two lines would
  // take in the indentation: the unindented layout cuts it at column 72.
  if (options.intersectionLayout && layout.cutsToken()) return false;
  writeIndentedLines(*files.output, layout, statement.label,
                     options.interfaceOnly || options.intersectionLayout, indentation);
  return true;
}

void Converter::writeUnindentedLayout() {
  statement.length = statement.text.trimmedLength(statement.length);
  const int length = statement.length;

  OutputLine first;
  if (statement.label != 0) {
    first.appendLabelField(statement.label);
    first.append(' ');
  } else if (length < kFullWidthFirstLineLength || options.intersectionLayout) {
    first.append("      ");
  }
  first.append(statement.text.view(1, std::min(length, kTextColumns)));
  first.append(length > kTextColumns ? '&' : ' ');
  files.output->writeLine(first.view());

  const int lines = (length + kTextColumns - 1) / kTextColumns;
  for (int n = 2; n <= lines; ++n) {
    OutputLine line;
    line.append("     &");
    const int from = kTextColumns * (n - 1) + 1;
    const int used = std::min(kTextColumns, length - from + 1);
    line.append(statement.text.view(from, used));
    for (int i = used; i < kTextColumns; ++i) line.append(' ');
    if (n < lines) line.append('&');
    files.output->writeLine(line.view());
  }
}

}  // namespace quorin::detail
