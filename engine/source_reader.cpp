// Source reading and statement assembly: reads fixed-form lines, turns
// comment lines into "!" comments, splits off inline comments, reads the label
// and continuation columns and joins continuation lines into one statement.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "character_constants.h"
#include "constant_free.h"
#include "characters.h"
#include "converter.h"
#include "word_bytes.h"

namespace quorin::detail {

using word_bytes::bytesRoughlyEqual;
using word_bytes::repeated;
using word_bytes::roughZeroBytes;
using word_bytes::wordAt;
namespace {

constexpr std::string_view kBlankLine =
    "                                                                        ";
static_assert(kBlankLine.size() == kLineColumns);

// Debug lines, "D" or "d" in column 1, are comments unless the compiler is
// asked to compile them.

using SourceColumns = FixedText<kMaxLineColumns>;

// The first eight columns of a line are looked at as one word: the label
// field, column 6 and the first two text columns.
std::uint64_t firstEightColumns(const SourceColumns& columns) { return columns.eightAt(1); }

// A word whose bytes for columns from..to of eight are all ones, in the
// order the columns have in memory.
constexpr std::uint64_t columnMask(int from, int to) {
  std::array<unsigned char, 8> bytes{};
  for (int column = from; column <= to; ++column) bytes[static_cast<std::size_t>(column - 1)] = 0xFF;
  return std::bit_cast<std::uint64_t>(bytes);
}

// Columns 1 to the line length, blank-padded: a line never leaves anything
// of the one before it.
void placeLine(SourceColumns& columns, std::string_view line, int lineLength) {
  if (lineLength == kLineColumns) {
    // The padding first, a copy of fixed length, then the line over it:
    // in words of eight where it has one.
    kBlankLine.copy(&columns[1], kBlankLine.size());
    const std::string_view card = line.substr(0, kBlankLine.size());
    if (card.size() >= 8)
      word_bytes::copyInWords<kLineColumns>(&columns[1], card);
    else
      card.copy(&columns[1], card.size());
    return;
  }
  const int length = static_cast<int>(std::min(line.size(), static_cast<std::size_t>(lineLength)));
  // Whole lines are long enough for one block copy.
  line.copy(&columns[1], static_cast<std::size_t>(length));
  columns.blank(length + 1, lineLength);
}

// Columns of a statement line as the tab-format convention reads them: a tab
// among the first six characters ends the label field; what follows it
// stands in column 7, or in column 6 as the continuation mark when it is a
// digit 1-9. False, placing nothing, for a line without such a tab.
bool placeTabColumns(SourceColumns& columns, std::string_view line, int lineLength) {
  // Six characters: a loop, no call.
  std::size_t tab = 0;
  const std::size_t labelEnd = std::min<std::size_t>(line.size(), 6);
  while (tab < labelEnd && line[tab] != '\t') ++tab;
  if (tab == labelEnd) return false;
  columns.blank(1, lineLength);
  columns.put(1, line.substr(0, tab));
  std::string_view rest = line.substr(tab + 1);
  if (!rest.empty() && rest.front() >= '1' && rest.front() <= '9') {
    columns[6] = rest.front();
    rest.remove_prefix(1);
  }
  columns.put(7, rest.substr(0, static_cast<std::size_t>(lineLength - 6)));
  return true;
}

// Columns 1 to the line length of a statement line, its label field ended
// by a tab or not.
void placeColumns(SourceColumns& columns, std::string_view line, int lineLength) {
  // Most lines are long enough to rule out a tab with one word.
  constexpr std::uint64_t kLabelAndMark = columnMask(1, 6);
  const bool tabFree =
      line.size() >= 8 && (bytesRoughlyEqual(wordAt(line.data()), '\t') & kLabelAndMark) == 0;
  if (!tabFree && placeTabColumns(columns, line, lineLength)) return;
  placeLine(columns, line, lineLength);
}

// Where the constant scan of a line's text, positions First..lastText, may
// begin. A line without "!" and without anything that can open a constant
// (an apostrophe, a double quote, an H right after a digit) leaves the
// scanner in a state that only its last two non-blank characters decide,
// when the last of them is not a digit; the digits after it are scanned as
// usual. The scanner is then primed with those two characters, and the scan
// goes on after them.
template <int First, int N>
int scanStart(const FixedText<N>& line, int lastText, ConstantScanner& constants) {
  const std::string_view text = line.view(First, lastText - First + 1);
  if (text.find('!') != std::string_view::npos || mayHoldConstant(text)) return First;
  int last = lastText;
  while (last >= First && (line[last] == ' ' || isDigit(line[last]))) --last;
  int before = last - 1;
  while (before >= First && line[before] == ' ') --before;
  if (before < First) return First;
  ConstantScanner primed;
  primed.step(line[before]);
  primed.step(line[last]);
  constants = primed;
  return last + 1;
}

// Characters that, outside a constant, neither open one nor begin or end a
// Hollerith count, nor start a comment: all but digits, apostrophes, double
// quotes and "!". An H after one of them is just a letter.
constexpr std::array<bool, 256> kPlainCharacters = [] {
  std::array<bool, 256> plain{};
  plain.fill(true);
  for (const char c : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '\'', '"', '!'})
    plain[static_cast<unsigned char>(c)] = false;
  return plain;
}();

bool isPlainCharacter(char c) { return kPlainCharacters[static_cast<unsigned char>(c)]; }

// Steps `constants`, outside a constant, over the run of plain characters
// that begins at `from` with one that is neither blank nor an H (which may
// end a count). The first of them ends any count, and only the last two
// non-blank ones are remembered: the characters between change nothing.
// The position of the run's last character.
template <int N>
int stepPlainRun(const FixedText<N>& line, int from, int lastText, ConstantScanner& constants) {
  int end = from + 1;
  while (end <= lastText && isPlainCharacter(line[end])) ++end;
  constants.step(line[from]);
  int last = end - 1;
  while (line[last] == ' ') --last;
  if (last > from) {
    int before = last - 1;
    while (line[before] == ' ') --before;
    if (before > from) constants.step(line[before]);
    constants.step(line[last]);
  }
  return end - 1;
}

// Scans the text of a line, positions First..end of `line` (column 7 on),
// from the state `constants` it begins in, which is left as the line leaves
// it. The position of the first "!" outside a constant, or 0 for none.
template <int First, int N>
int scanLineText(const FixedText<N>& line, int end, ConstantScanner& constants) {
  // A card's length known here lets the search be unrolled.
  constexpr int kCardEnd = First - 1 + kTextColumns;
  const int lastText = end == kCardEnd ? line.trimmedLength(kCardEnd) : line.trimmedLength(end);
  int position = First;
  if (!constants.insideConstant()) position = scanStart<First>(line, lastText, constants);
  for (; position <= lastText; ++position) {
    const char c = line[position];
    if (c != ' ' && c != 'H' && c != 'h' && isPlainCharacter(c) && !constants.insideConstant()) {
      position = stepPlainRun(line, position, lastText, constants);
      continue;
    }
    // A "!" outside a constant ends the statement's text: the comment after
    // it, the "!" too, leaves nothing in the scanner that the continuation
    // line would read on from.
    if (c == '!' && !constants.insideConstant()) return position;
    if (!constants.step(c)) continue;
    // The characters of a constant in quotes change nothing up to its
    // closing delimiter, which is stepped over as usual.
    if (const char delimiter = constants.openDelimiter(); delimiter != 0)
      while (position < lastText && line[position + 1] != delimiter) ++position;
  }
  // The blanks after the text belong to a constant still open; outside one,
  // the first blank ends a Hollerith count and the rest change nothing.
  for (; position <= end; ++position) {
    constants.step(' ');
    if (!constants.insideConstant()) break;
  }
  return 0;
}

// All columns to the line length blank. A statement line is told by its
// first sixteen, looked at together: its text may begin in either word of
// eight, as its indentation has it, which a test of each would have to
// guess.
bool allBlank(const SourceColumns& line, int lineLength) {
  static_assert(kLineColumns % 8 == 0);
  if (((line.eightAt(1) ^ repeated(' ')) | (line.eightAt(9) ^ repeated(' '))) != 0) return false;
  // Cards first: a bound known here lets the loop be unrolled.
  if (lineLength == kLineColumns) {
    for (int column = 17; column <= kLineColumns; column += 8)
      if (!line.holdsEightBlanks(column)) return false;
    return true;
  }
  int column = 17;
  for (; column + 7 <= lineLength; column += 8)
    if (!line.holdsEightBlanks(column)) return false;
  for (; column <= lineLength; ++column)
    if (line[column] != ' ') return false;
  return true;
}



}  // namespace

bool Converter::isLastInputLine(std::string_view& line) {
  // Reading ahead ends the life of the text read before, so the line is
  // kept first.
  sourceLine.heldBack.assign(line);
  line = sourceLine.heldBack;
  std::string_view next;
  if (!files.input->nextLine(next)) return true;
  sourceLine.lookedAhead = next;
  sourceLine.lookedAheadPending = true;
  return false;
}

bool Converter::readWaitingSourceLine() {
  if (sourceLine.restPending) {
    sourceLine.restPending = false;
    return takeLineBeforeMarks(sourceLine.restAfterCr, 0);
  }
  // Else a line read ahead waits. What the source knows of CRs is of the
  // line it read last, which a line read ahead is not.
  sourceLine.lookedAheadPending = false;
  return takeSourceLineWithMarks(sourceLine.lookedAhead, 0);
}

bool Converter::takeSourceLineWithMarks(std::string_view line, std::size_t crFree) {
  // The CR of a CRLF is no part of the line.
  if (crFree < line.size() && line.back() == '\r') line.remove_suffix(1);
  return takeLineBeforeMarks(line, crFree);
}

bool Converter::takeLineBeforeMarks(std::string_view line, std::size_t crFree) {
  // A CR alone ends a line too, as in files from old systems; the rest of
  // the text read stays valid until the input is read again.
  if (crFree < line.size()) {
    if (const std::size_t cr = line.find('\r', crFree); cr != std::string_view::npos) {
      sourceLine.restAfterCr = line.substr(cr + 1);
      sourceLine.restPending = true;
      line = line.substr(0, cr);
    }
  }
  // DOS ended a file with Ctrl-Z, as its last byte or alone on a last line;
  // it is no part of the text.
  if (!line.empty() && line.back() == kDosEndMark && !sourceLine.restPending &&
      isLastInputLine(line)) {
    line.remove_suffix(1);
    if (line.empty()) return false;
  }
  takeSourceLine(line);
  return true;
}

void Converter::placeSourceColumns() { placeColumns(sourceLine.columns, sourceLine.raw, options.lineLength); }

void Converter::writeOutputLine(std::string_view line) {
  if (options.trimTrailingBlanks) {
    const std::size_t last = line.find_last_not_of(' ');
    line = last == std::string_view::npos ? std::string_view{} : line.substr(0, last + 1);
  }
  files.output->writeLine(line);
}

void Converter::writeCommentLine(std::string_view line) {
  if (line.size() >= static_cast<std::size_t>(kLineColumns) || options.trimTrailingBlanks) {
    writeOutputLine(line);
    return;
  }
  std::array<char, kLineColumns> padded;
  padded.fill(' ');
  line.copy(padded.data(), line.size());
  files.output->writeLine({padded.data(), padded.size()});
}

namespace {

// Comment lines come in blocks: the lines after one held (or, in an
// interface block, passed over) that are marked in column 1 too are taken in
// the same step, as the reading loop would take them, while nothing about
// them asks for more (what decided the first stands for them as well).
template <bool held>
void takeFollowingComments(Converter& converter) {
  SourceLine& sourceLine = converter.sourceLine;
  // The rest of a line after a CR, or a line read ahead, comes first.
  if (sourceLine.restPending || sourceLine.lookedAheadPending) return;
  LineSource& input = *converter.files.input;
  std::string_view line;
  while (!(held && converter.heldComments.full()) && input.nextReadyLineMarked(kCommentMarks, line)) {
    if (input.crFreeLength() < line.size() || line.back() == kDosEndMark) {
      // A CR or the DOS end mark: read as every line is, from where a line
      // read ahead waits.
      sourceLine.lookedAhead = line;
      sourceLine.lookedAheadPending = true;
      return;
    }
    ++converter.report.linesRead;
    sourceLine.raw = line;
    if constexpr (held) converter.heldComments.holdMarked(line);
  }
}

}  // namespace

void Converter::holdFollowingComments(bool held) {
  if (held)
    takeFollowingComments<true>(*this);
  else
    takeFollowingComments<false>(*this);
}

void Converter::holdOtherComment() {
  // A comment keeps all of its text, also past column 72, and free form knows
  // only "!" as its mark; a line blank in its 72 columns stays blank. A debug
  // line keeps its "D" after the "!", so that it can be told and restored.
  const bool marked = sourceLine.commentMarked;
  const std::string_view rest = marked ? commentTextAfterMark(sourceLine.raw) : std::string_view{};
  if (!directives.deferred.empty()) [[unlikely]] {
    deferCommentLine(marked, rest);
    return;
  }
  if (heldComments.full() || unit.errorMode || !sourceLine.statementSeen) [[unlikely]] {
    writeCommentNow(marked, rest);
    return;
  }
  // A marked line that can be held was held as it came (holdComment): this
  // is a line blank in its columns.
  heldComments.hold({}, {});
}

void Converter::deferCommentLine(bool marked, std::string_view rest) {
  // After a directive that waits for the statement before it, the comment
  // waits too, so that the lines keep their order.
  scratch.comment.clear();
  if (marked) scratch.comment.push_back('!');
  scratch.comment.append(rest);
  deferComment(scratch.comment);
}

void Converter::writeCommentNow(bool marked, std::string_view rest) {
  if (heldComments.full()) flushHeldComments();
  std::string_view comment = kBlankLine;
  if (marked) {
    scratch.comment.assign(1, '!');
    scratch.comment.append(rest);
    comment = scratch.comment;
  }
  writeCommentLine(comment);
}

void HeldComments::makeRoom(std::size_t size) {
  const std::size_t room = std::max(2 * room_, used_ + size + 1023);
  auto text = std::make_unique_for_overwrite<char[]>(room);
  std::memcpy(text.get(), text_.get(), used_);
  text_ = std::move(text);
  room_ = room;
}

void Converter::flushHeldComments() {
  if (heldComments.count() == 0) return;
  if (options.trimTrailingBlanks) {
    std::string_view lines = heldComments.lines();
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
      writeOutputLine(lines.substr(0, end));
      lines.remove_prefix(end + 1);
    }
  } else {
    files.output->writeLines(heldComments.lines());
  }
  heldComments.clear();
}

bool Converter::splitInlineComment() {
  // Most lines hold neither a "!" nor an apostrophe in columns 2-6, which
  // one word rules out: the two differ only in the bits of 0x06, and the
  // few other characters that share the rest with them are told by the
  // closer look.
  constexpr std::uint64_t kLabelTail = columnMask(2, 6);
  const std::uint64_t label = firstEightColumns(sourceLine.columns);
  const bool labelMarked = (roughZeroBytes((label | repeated('\x06')) ^ repeated('\'')) & kLabelTail) != 0;
  const int lineLength = options.lineLength;
  const bool textMarked = sourceLine.columns.view(7, lineLength - 6).find('!') != std::string_view::npos;
  if (!labelMarked && !textMarked) {
    // Without a "!" the text holds no comment, and where its constants end
    // matters only to a continuation line or to a line copied as it stands:
    // the scan waits for them, and reads the text kept in sourceLine.text.
    const char mark = sourceLine.columns[6];
    if (mark == ' ' || mark == '0') {
      sourceLine.openConstant = ConstantScanner{};
      sourceLine.unscannedLines = 1;
    } else {
      waitWithLineBefore();
    }
    takeLineText();
    return false;
  }
  return splitMarkedLine(labelMarked, textMarked);
}

bool Converter::splitMarkedLine(bool labelMarked, bool textMarked) {
  // Apostrophes in the label field and column 6 count too; from column 7 on
  // the text is scanned for constants of every kind, and a constant left
  // open at the end of a line goes on in its continuation line.
  bool inQuote = false;
  int commentColumn = 0;
  if (labelMarked) {
    for (int column = 2; column <= 6; ++column) {
      const char c = sourceLine.columns[column];
      if (c == '\'') inQuote = !inQuote;
      if (c == '!' && !inQuote && column != 6) {
        commentColumn = column;
        break;
      }
    }
  }
  const char mark = sourceLine.columns[6];
  const bool continuation = mark != ' ' && mark != '0';
  ConstantScanner constants = continuation ? constantOpenAtLineEnd() : ConstantScanner{};
  if (inQuote && !constants.insideConstant()) constants.step('\'');
  if (commentColumn == 0) {
    // Without a "!" in the text the scan waits, as in splitInlineComment.
    if (!textMarked) {
      sourceLine.openConstant = constants;
      sourceLine.unscannedLines = 1;
      takeLineText();
      return false;
    }
    commentColumn = scanLineText<7>(sourceLine.columns, options.lineLength, constants);
  }
  sourceLine.openConstant = constants;
  sourceLine.unscannedLines = 0;
  if (commentColumn != 0) cutInlineComment(commentColumn);
  takeLineText();
  return commentColumn != 0;
}

void Converter::cutInlineComment(int commentColumn) {
  const int lineLength = options.lineLength;
  if (!options.interfaceOnly) {
    // The comment keeps its column: blanks up to the "!", then the rest.
    SourceColumns comment;
    comment.copyFrom(commentColumn, sourceLine.columns, commentColumn,
                     lineLength - commentColumn + 1);
    const std::string_view line =
        comment.view(1, std::max(kLineColumns, comment.trimmedLength(lineLength)));
    if (!heldComments.full())
      heldComments.hold({}, line);
    else
      writeCommentLine(line);
  }
  sourceLine.columns.blank(commentColumn, lineLength);
}

void Converter::takeLineText() {
  // The text of a card has a length known here, which makes the copy a
  // plain move.
  const int width = options.textColumns();
  if (width == kTextColumns)
    sourceLine.text.copyFrom(1, sourceLine.columns, 7, kTextColumns);
  else
    sourceLine.text.copyFrom(1, sourceLine.columns, 7, width);
}

const ConstantScanner& Converter::constantOpenAtLineEnd() {
  const int width = options.textColumns();
  if (sourceLine.unscannedLines == 2)
    scanLineText<1>(sourceLine.unscannedText, width, sourceLine.openConstant);
  if (sourceLine.unscannedLines >= 1) scanLineText<1>(sourceLine.text, width, sourceLine.openConstant);
  sourceLine.unscannedLines = 0;
  return sourceLine.openConstant;
}

void Converter::waitWithLineBefore() {
  // Where the constants of the line before end matters only once a line
  // needs where this one's end: of most statements, continued once, none
  // does. Its text is kept, and at most the line before it is scanned.
  if (sourceLine.unscannedLines == 0) {
    sourceLine.unscannedLines = 1;
    return;
  }
  if (sourceLine.unscannedLines == 2)
    scanLineText<1>(sourceLine.unscannedText, options.textColumns(), sourceLine.openConstant);
  sourceLine.unscannedText.copyFrom(1, sourceLine.text, 1, options.textColumns());
  sourceLine.unscannedLines = 2;
}

bool Converter::readLabelField() {
  // Most lines have no label: one word tells.
  constexpr std::uint64_t kLabelField = columnMask(1, 5);
  if ((firstEightColumns(sourceLine.columns) & kLabelField) == (repeated(' ') & kLabelField)) {
    sourceLine.label = 0;
    return true;
  }
  // Blanks are insignificant in the label field, wherever they stand.
  std::array<char, 5> kept{};
  int count = 0;
  for (int column = 1; column <= 5; ++column)
    if (const char c = sourceLine.columns[column]; c != ' ')
      kept[static_cast<std::size_t>(count++)] = c;
  sourceLine.label = 0;
  if (count == 0) return true;
  int first = 0;
  bool negative = false;
  if (kept[0] == '+' || kept[0] == '-') {
    negative = kept[0] == '-';
    first = 1;
  }
  if (first == count) return false;
  int value = 0;
  for (int i = first; i < count; ++i) {
    const char c = kept[static_cast<std::size_t>(i)];
    if (!isDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  sourceLine.label = negative ? -value : value;
  return true;
}

int Converter::illegalLabelColumn() const {
  // Blanks are passed over; a sign may lead; then digits only.
  bool first = true;
  int lastSign = 0;
  for (int column = 1; column <= 5; ++column) {
    const char c = sourceLine.columns[column];
    if (c == ' ') continue;
    const bool sign = first && (c == '+' || c == '-');
    first = false;
    if (sign) {
      lastSign = column;
      continue;
    }
    if (!isDigit(c)) return column;
  }
  // Nothing but a sign.
  return lastSign;
}

void Converter::writeIllegalLine(int column) {
  files.log->writeLine("*** The Input Line:");
  files.log->writeLine(sourceLine.columns.view(1, options.lineLength));
  findings.illegalLineNumber = report.linesRead;
  findings.illegalColumn = column;
  findings.illegalCharacter =
      column > 0 ? static_cast<unsigned char>(sourceLine.columns[column]) : 0;
}

bool Converter::writesErrorModeLines() const {
  // An interface block holds only the units that have an interface body.
  return !options.interfaceOnly || unit.hasInterfaceBody();
}

void Converter::writeFixedLayout() {
  if (!writesErrorModeLines()) return;
  std::array<char, kMaxLineColumns> line;
  line.fill(' ');
  putLabelField(std::span(line).first<5>(), sourceLine.label);
  line[5] = sourceLine.continuationMark;
  const int width = options.textColumns();
  std::copy_n(&sourceLine.text[1], width, line.data() + 6);
  const std::string_view written(line.data(), static_cast<std::size_t>(6 + width));
  // The blanks of a constant that goes on in the next line belong to it.
  if (constantOpenAtLineEnd().insideConstant())
    files.output->writeLine(written);
  else
    writeOutputLine(written);
}

void Converter::writeIntersectionLayout() {
  if (!directives.breaks.empty()) {
    // The directives between its lines stay between them.
    writeLinesWithBreaks(writesErrorModeLines());
    followBreakConditionals();
    directives.breaks.clear();
    return;
  }
  if (!writesErrorModeLines()) return;
  const int fields = (statement.length + kTextColumns - 1) / kTextColumns;
  std::array<char, kLineColumns + 1> line;
  ConstantScanner constants;  // where each field ends, for trimming
  for (int field = 1; field <= fields; ++field) {
    line.fill(' ');
    if (field == 1) {
      putLabelField(std::span(line).first<5>(), statement.label);
    } else {
      line[5] = '&';
    }
    // A rewritten statement need not end on a field boundary; what lies past
    // its length is left over from earlier statements and comes out blank.
    const int from = (field - 1) * kTextColumns + 1;
    const int used = std::min(kTextColumns, statement.length - from + 1);
    std::copy_n(&statement.text[from], used, line.data() + 6);
    std::size_t width = kLineColumns;
    if (options.trimTrailingBlanks) {
      for (int p = from; p < from + used; ++p) constants.step(statement.text[p]);
      if (field == fields) {
        // Blanks a constant ends in are its own (`4HP=Q `).
        if (constants.insideConstant())
          files.output->writeLine({line.data(), width});
        else
          writeOutputLine({line.data(), width});
        continue;
      }
      width = 6 + continuedText({line.data() + 6, kTextColumns}, constants.insideConstant()).size();
    }
    if (field < fields) line[width++] = '&';
    files.output->writeLine({line.data(), width});
  }
}

bool Converter::dispatchLine() {
  const char mark = sourceLine.columns[6];
  const bool continuation = mark != ' ' && mark != '0';
  sourceLine.continuationMark = continuation ? '&' : ' ';
  const int width = options.textColumns();

  if (continuation) {
    if (unit.errorMode) {
      writeFixedLayout();
      return true;
    }
    // Directives read since the statement's last line stand inside it.
    breakStatementBeforeContinuation();
    if (sourceLine.label != 0 || statement.length == 0 ||
        statement.length + width > options.statementCapacity()) {
      diagnostics().syntaxError();
      releaseInterfaceBody();
      if (statement.length > 0) writeIntersectionLayout();
      writeFixedLayout();
      statement.clear();
      return true;
    }
    if (width == kTextColumns)
      statement.text.copyFrom(statement.length + 1, sourceLine.text, 1, kTextColumns);
    else
      statement.text.copyFrom(statement.length + 1, sourceLine.text, 1, width);
    statement.length += width;
    ++statement.continuationCount;
    return true;
  }

  // An initial line completes whatever is pending; the line is then
  // dispatched again and becomes the new pending statement.
  for (;;) {
    if (statement.continuationCount > 0) {
      if (!processStatement()) return false;
      continue;
    }
    if (statement.length == 0) {
      // The statement before is complete, so the directives after it stand
      // between two statements.
      placeDeferredLines();
      if (width == kTextColumns)
        statement.text.copyFrom(1, sourceLine.text, 1, kTextColumns);
      else
        statement.text.copyFrom(1, sourceLine.text, 1, width);
      statement.length = width;
      statement.label = sourceLine.label;
      if (!unit.errorMode) return true;
      const StatementLead lead = statementLead();
      surveyStatement(lead);
      if (!followInterfaceBlock(lead) && isEndStatement(lead)) {
        endProgramUnit();
        continue;
      }
      writeFixedLayout();
      statement.clear();
      return true;
    }
    const StatementLead lead = statementLead();
    if (unit.nesting.interfaceBlockDepth == 0 && isEndStatement(lead)) {
      endProgramUnit();
    } else if (!processStatement(lead)) {
      return false;
    }
  }
}

bool Converter::isBlankLine() const { return allBlank(sourceLine.columns, options.lineLength); }


}  // namespace quorin::detail
