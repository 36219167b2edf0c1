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
#include <cstdint>
#include <cstring>

#include "character_constants.h"
#include "characters.h"
#include "constant_free.h"
#include "converter.h"
#include "statement_characters.h"
#include "word_bytes.h"

namespace quorin::detail {

using namespace word_bytes;

namespace {

constexpr int kMaxOutputLines = kMaxLayoutCapacity / kTextColumns;
// Beyond this many characters of text, continuation lines always carry "&".
constexpr int kMarkedContinuationLength = 2406;
// An unlabelled statement this much shorter than the capacity, or longer,
// starts its first line in column 1.
constexpr int kFullWidthFirstLineMargin = 6;
// After a whole run, the next run shares the line only from a column
// before this one.
constexpr int kNewLineColumn = 60;

/// Entries for the lines 1..N of a layout. Unlike OneBased they are not
/// cleared when made: each is set when its line starts.
template <typename T, int N>
class LineEntries {
 public:
  T& operator[](int line) { return items_[static_cast<std::size_t>(line - 1)]; }
  const T& operator[](int line) const { return items_[static_cast<std::size_t>(line - 1)]; }

 private:
  std::array<T, N> items_;
};

/// One output line, built in place; lines are at most 73 columns wide.
class OutputLine {
 public:
  void append(char c) { chars_[static_cast<std::size_t>(length_++)] = c; }
  void append(std::string_view text) {
    text.copy(chars_.data() + length_, text.size());
    length_ += static_cast<int>(text.size());
  }
  void appendBlanks(int count) {
    // Eight at a time, where the line has room for the last word whole.
    if (length_ + count + 8 > kCapacity) {
      for (int i = 0; i < count; ++i) append(' ');
      return;
    }
    for (int i = 0; i < count; i += 8) putWord(i, repeated(' '));
    length_ += count;
  }
  void dropLast() { --length_; }
  /// Writes eight characters `offset` columns after the end, where the
  /// line has room for them, and leaves the length as it is.
  void putWord(int offset, std::uint64_t word) {
    std::memcpy(chars_.data() + length_ + offset, &word, sizeof word);
  }
  /// Takes `count` characters put after the end into the line.
  void grow(int count) { length_ += count; }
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
  static constexpr int kCapacity = 80;
  std::array<char, kCapacity> chars_;  // only the first length_ are read
  int length_ = 0;
};

/// The high bit of byte k of `here` where it and the byte after it (byte k
/// of `next`, the word one position on) both hold blanks; the lowest mark
/// is exact.
constexpr std::uint64_t blankPairMarks(std::uint64_t here, std::uint64_t next) {
  return roughZeroBytes((here ^ repeated(' ')) | (next ^ repeated(' ')));
}

/// The first position from `from` to `last` - 1 where two blanks stand
/// side by side; `last` when there is none. Eight positions at a time: a
/// word of the text and the word one position on are compared with blanks,
/// and a byte that is zero in both comparisons marks a pair (the lowest
/// such byte of a word is found exactly, and a borrow never runs down, so
/// the bytes past `last` of the last word cannot mark one before it).
int findBlankPair(const StatementText& text, int from, int last) {
  int i = from;
  if constexpr (kLowByteFirst) {
    for (; i + 8 <= last; i += 8) {
      const std::uint64_t zeroBytes = blankPairMarks(text.eightAt(i), text.eightAt(i + 1));
      if (zeroBytes != 0) return i + firstMarkedByte(zeroBytes);
    }
    if (i >= last) return last;
    const std::uint64_t zeroBytes =
        blankPairMarks(lastEightAt(text, i), lastEightAt(text, i + 1)) & firstBytes(last - i);
    return zeroBytes != 0 ? i + firstMarkedByte(zeroBytes) : last;
  }
  for (; i < last; ++i)
    if (text[i] == ' ' && text[i + 1] == ' ') return i;
  return last;
}

/// An odd number of apostrophes in positions from..to-1 puts `to` inside
/// a character constant.
bool endsInsideConstant(const StatementText& text, int from, int to) {
  const std::string_view run = text.view(from, to - from);
  return std::count(run.begin(), run.end(), '\'') % 2 != 0;
}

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
  /// `capacity`: the layout holds that many characters, in whole lines.
  /// `apostrophes`: whether the statement holds any apostrophe.
  IndentedLayout(const PendingStatement& statement, StatementText& buffer, int indentation,
                 int capacity, bool apostrophes)
      : statement_(statement),
        text_(statement.text),
        buffer_(buffer),
        indentation_(indentation),
        capacity_(capacity),
        apostrophes_(apostrophes) {}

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
  bool continuesCutToken(int line) const {
    return line <= startedLines_ + 1 && continuesCutToken_[line];
  }
  /// The text-area column of the last character placed on line n: where
  /// its text ends, the blank that closed its last run included.
  int lineEnd(int line) const { return line <= startedLines_ ? lineEnds_[line] : 0; }
  /// Some token had to be cut between two lines.
  bool cutsToken() const {
    const int last = std::min(startedLines_ + 1, kMaxOutputLines);
    for (int line = 2; line <= last; ++line)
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
  int pieceEnd(int runStart, int runEnd, int line, int column);
  /// Blanks the text area of line n, and its entries, before the first
  /// character goes on it.
  void startLine(int line);

  const PendingStatement& statement_;
  const StatementText& text_;
  StatementText& buffer_;
  int indentation_;
  int capacity_;
  bool apostrophes_;
  int length_ = 0;
  bool foundNoText_ = false;
  // Lines are started in order; the entries of the lines started are set
  // as each line starts, and no other entry is read, so they need no
  // clearing: most statements use one line of forty.
  int startedLines_ = 0;
  // One entry more than there are lines: a cut on the last line marks the
  // line after it, which is never written.
  LineEntries<bool, kMaxOutputLines + 1> continuesCutToken_;
  LineEntries<int, kMaxOutputLines> lineEnds_;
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
  const int pair = findBlankPair(text_, runStart, length);
  if (pair == length) return length;
  // An odd number of apostrophes before the pair puts it inside a constant;
  // most runs hold none.
  if (!apostrophes_) return pair;
  return endsInsideConstant(text_, runStart, pair) ? 0 : pair;
}

int IndentedLayout::pieceEnd(int runStart, int runEnd, int line, int column) {
  if (column + (runEnd - runStart) <= kTextColumns) return runEnd;
  const int lastFitting = runStart + kTextColumns - column;
  int end = lastFitting;
  while (end >= runStart && !isBreakPoint(end, runStart)) --end;
  if (end >= runStart) return end;
  if (statement_.blanksNormalised) return 0;
  // No break point: fill the line and go on inside the token. Free form
  // joins the two parts only when the continuation line puts an "&" right
  // before them.
  if (text_[lastFitting + 1] != ' ') continuesCutToken_[line + 1] = true;
  return lastFitting;
}

void IndentedLayout::startLine(int line) {
  const int first = kTextColumns * (line - 1) + 1;
  buffer_.blank(first, first + kTextColumns - 1);
  lineEnds_[line] = 0;
  continuesCutToken_[line + 1] = false;
  startedLines_ = line;
}

bool IndentedLayout::place() {
  const int length = statement_.length;
  int input = 1;
  // Where the next character goes: a line, and a column of its text area.
  int line = 1;
  int column = 1;
  length_ = 0;
  for (;;) {
    if (column == 1) {
      if (kTextColumns * line > capacity_) return false;  // a line too many
      startLine(line);
      column += indentation_;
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
    const bool broken = column + (end - runStart) > kTextColumns;
    const int piece = pieceEnd(runStart, end, line, column);
    if (piece == 0) return false;

    // A piece always ends on the line it starts on.
    const int output = kTextColumns * (line - 1) + column;
    const int lastColumn = column + (piece - runStart);
    buffer_.copyFrom(output, text_, runStart, piece - runStart + 1);
    length_ = output + (piece - runStart);
    lineEnds_[line] = lastColumn;
    if (piece == length) return true;

    column = lastColumn + 1;
    if (column > kTextColumns || column >= kNewLineColumn || broken) {
      ++line;
      column = 1;
    }
    // After a whole run, the second blank of its closing pair is passed over.
    input = broken ? piece + 1 : end + 2;
  }
}

/// Where the text of line n ends, for an output without trailing blanks: a
/// line that another continues keeps its text up to its last character
/// placed, or all 66 columns when it ends inside a character constant,
/// whose blanks go on to the "&".
std::string_view keptTextArea(const IndentedLayout& layout, int line, ConstantScanner& constants) {
  const std::string_view area = layout.textArea(line);
  const std::string_view placed = area.substr(0, static_cast<std::size_t>(layout.lineEnd(line)));
  for (const char c : placed) constants.step(c);
  return constants.insideConstant() ? area : placed;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);  // npos + 1 is 0
}

/// Writes the lines of a placed layout: the label and the first text area,
/// then the continuation lines, marked with "&" in column 6 in interface
/// blocks and for very long statements. `trim`: no line ends in blanks.
void writeIndentedLines(LineSink& output, const IndentedLayout& layout, int label,
                        bool markAlways, int indentation, bool trim) {
  const int length = layout.length();
  const bool markContinuations = markAlways || length > kMarkedContinuationLength;
  const int lines = (length + kTextColumns - 1) / kTextColumns;
  ConstantScanner constants;
  OutputLine first;
  first.appendLabelField(label);
  first.append(' ');
  const auto firstLength = static_cast<std::size_t>(std::min(length, kTextColumns));
  if (trim && lines > 1)
    first.append(keptTextArea(layout, 1, constants));
  else
    first.append(layout.textArea(1).substr(0, firstLength));
  first.append(length > kTextColumns ? '&' : ' ');
  output.writeLine(trim ? withoutTrailingBlanks(first.view()) : first.view());

  for (int n = 2; n <= lines; ++n) {
    OutputLine line;
    line.append("     ");
    line.append(markContinuations ? '&' : ' ');
    if (trim && n < lines)
      line.append(keptTextArea(layout, n, constants));
    else if (trim)
      line.append(withoutTrailingBlanks(layout.textArea(n)));
    else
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

/// Appends to `line` the run of `text` from `from`: up to the first blank
/// of the first pair of blanks, or to `last`. The position it ends at; 0
/// when it takes more than `room` characters, and the line is of no use.
int appendRun(OutputLine& line, const StatementText& text, int from, int last, int room) {
  // Eight characters at a time are copied as they are looked at. Words are
  // read and written past the run's end, so the run must stand well within
  // the buffer; `room` keeps them within the line.
  if (!kLowByteFirst || from + kTextColumns + 16 > StatementText::capacity) {
    const int end = findBlankPair(text, from, last);
    if (end - from + 1 > room) return 0;
    line.append(text.view(from, end - from + 1));
    return end;
  }
  for (int i = from;; i += 8) {
    const std::uint64_t here = text.eightAt(i);
    line.putWord(i - from, here);
    std::uint64_t pairs = blankPairMarks(here, text.eightAt(i + 1));
    const bool lastWord = i + 8 > last;
    if (lastWord) pairs &= firstBytes(last - i);
    if (pairs != 0 || lastWord) {
      const int end = pairs != 0 ? i + firstMarkedByte(pairs) : last;
      if (end - from + 1 > room) return 0;
      line.grow(end - from + 1);
      return end;
    }
    if (i + 8 - from >= room) return 0;  // more than `room` characters
  }
}

/// A statement whose runs all go on its first line, as most do, is written
/// straight from its text: the line the indented layout would make of it,
/// each run of blanks reduced to one, without the layout buffer. False,
/// with nothing written, when it takes more than one line or any other
/// turn of the layout.
bool writeOnOneLine(LineSink& output, const PendingStatement& statement, int indentation,
                    bool apostrophes, bool trim) {
  const StatementText& text = statement.text;
  const int length = statement.length;
  // Without blank separation a statement keeps its source indentation.
  int input = text.firstNonBlank(length);
  if (input > length) return false;
  OutputLine line;
  if (statement.label != 0) {
    line.appendLabelField(statement.label);
    line.append(' ');
    line.appendBlanks(indentation);
  } else {
    line.appendBlanks(6 + indentation);
  }
  int column = 1 + indentation;  // of the text area, where the next run goes
  for (;;) {
    const int runStart = input;
    const int end = appendRun(line, text, runStart, length, kTextColumns - column + 1);
    if (end == 0) return false;
    if (end < length && apostrophes && endsInsideConstant(text, runStart, end)) return false;
    if (end == length) break;
    input = end + 2;
    // Blanks after a pair are few once blanks are separated, and many
    // where the source spacing stands: those are passed eight at a time.
    if (input < length && text[input] == ' ' && text[input + 1] == ' ')
      input = findNonBlank(text, input + 2, length);
    while (input <= length && text[input] == ' ') ++input;
    if (input > length) break;
    column += end - runStart + 1;
    if (column >= kNewLineColumn) return false;
  }
  // A run may end in the first blank of a pair, or the statement in a
  // blank; the line leaves it out, and puts its own blank in place of "&".
  if (line.view().back() == ' ') line.dropLast();
  if (!trim) line.append(' ');
  output.writeLine(line.view());
  return true;
}

/// Rewrites every " , " to ",  " so that the comma closes a run and stays
/// with the text before it when the line is broken.
/// The statement must hold no apostrophe: the blanks of a constant stay.
void tightenCommas(StatementText& text, int length) {
  // From comma to comma; a rewritten " , " is passed over whole, so a comma
  // right after it stays as it is.
  int from = 1;  // the first position a " , " may start at
  for (int comma = findCharacter(text, 1, length, ','); comma <= length;
       comma = findCharacter(text, comma + 1, length, ',')) {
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
  int level = std::min(options.maxIndentLevel, unit.nesting.ifDepth + unit.nesting.doDepth);
  // Without blank separation a statement outside every block keeps the
  // spacing of its source.
  if (!statement.blanksNormalised && level == 0) return false;
  if (values.elseMark) level = std::max(level - 1, 0);
  const int indentation = level * options.indentDepth;

  // Without blank separation no comma is tightened, and most statements
  // show no sign of a constant: a quicker look rules them out.
  const StatementCharacters characters =
      statement.blanksNormalised || mayHoldConstant(statement.text.view(1, statement.length))
          ? lookOver(statement.text, statement.length)
          : StatementCharacters{};
  // Double-quoted and Hollerith constants stand exactly as written only in
  // the unindented layout, which never touches a blank.
  if (characters.mayHoldQuotedOrHollerith && holdsQuotedOrHollerith(statement.text, statement.length))
    return false;
  if (statement.blanksNormalised && characters.blankBeforeComma && !characters.apostrophe)
    tightenCommas(statement.text, statement.length);
  if (writeOnOneLine(*files.output, statement, indentation, characters.apostrophe,
                     options.trimTrailingBlanks))
    return true;

  IndentedLayout layout(statement, scratch.layout, indentation,
                        options.outputLineCapacity() * kTextColumns, characters.apostrophe);
  if (!layout.place()) {
    if (layout.foundNoText()) diagnostics().syntaxError();
    return false;
  }
  // Where both forms must read the lines alike, a continuation line goes on
  // right after the "&" in column 6, so a token cut between two lines would
  // take in the indentation: the unindented layout cuts it at column 72.
  if (options.intersectionLayout && layout.cutsToken()) return false;
  writeIndentedLines(*files.output, layout, statement.label,
                     options.interfaceOnly || options.intersectionLayout, indentation,
                     options.trimTrailingBlanks);
  return true;
}

void Converter::writeUnindentedLayout() {
  statement.length = statement.text.trimmedLength(statement.length);
  const int length = statement.length;

  OutputLine first;
  if (statement.label != 0) {
    first.appendLabelField(statement.label);
    first.append(' ');
  } else if (length < options.statementCapacity() - kFullWidthFirstLineMargin ||
             options.intersectionLayout) {
    first.appendBlanks(6);
  }
  const int lines = (length + kTextColumns - 1) / kTextColumns;
  const bool trim = options.trimTrailingBlanks;
  if (lines <= 1 && !trim) {
    // The common case: one line, as it stands, and a blank in place of "&".
    first.append(statement.text.view(1, length));
    first.append(' ');
    files.output->writeLine(first.view());
    return;
  }
  // Without trailing blanks, a line that another continues ends where
  // continuedText says; a FORMAT statement's lines stay whole, since the
  // Hollerith texts of its edit descriptors are no constants to a scan.
  ConstantScanner constants;
  const auto continued = [&](std::string_view piece) {
    if (!trim) return piece;
    for (const char c : piece) constants.step(c);
    return continuedText(piece, values.formatMark || constants.insideConstant());
  };
  // The last line loses its trailing blanks too, unless they belong to a
  // constant the statement ends in (`4HP=Q ` ends in a blank of its own).
  const auto writeLast = [&](std::string_view line, std::string_view piece) {
    if (trim)
      for (const char c : piece) constants.step(c);
    if (trim && constants.insideConstant())
      files.output->writeLine(line);
    else
      writeOutputLine(line);
  };
  const std::string_view firstPiece = statement.text.view(1, std::min(length, kTextColumns));
  first.append(lines > 1 ? continued(firstPiece) : firstPiece);
  first.append(length > kTextColumns ? '&' : ' ');
  if (lines > 1)
    files.output->writeLine(first.view());
  else
    writeLast(first.view(), firstPiece);

  for (int n = 2; n <= lines; ++n) {
    OutputLine line;
    line.append("     &");
    const int from = kTextColumns * (n - 1) + 1;
    const int used = std::min(kTextColumns, length - from + 1);
    if (n < lines) {
      line.append(continued(statement.text.view(from, used)));
      line.append('&');
      files.output->writeLine(line.view());
      continue;
    }
    line.append(statement.text.view(from, used));
    for (int i = used; i < kTextColumns; ++i) line.append(' ');
    writeLast(line.view(), statement.text.view(from, used));
  }
}

}  // namespace quorin::detail
