// Source reading and statement assembly: reads fixed-form lines, turns
// comment lines into "!" comments, splits off inline comments, reads the label
// and continuation columns and joins continuation lines into one statement.
#include <algorithm>
#include <string>

#include "character_constants.h"
#include "converter.h"

namespace quorin::detail {
namespace {

constexpr std::string_view kBlankLine =
    "                                                                        ";
static_assert(kBlankLine.size() == kLineColumns);

bool isCommentMark(char c) { return c == '!' || c == 'c' || c == 'C' || c == '*' || c == '+'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Columns of a statement line as the tab-format convention reads them: a tab
// among the first six characters ends the label field; what follows it
// stands in column 7, or in column 6 as the continuation mark when it is a
// digit 1-9.
void placeColumns(FixedText<kLineColumns>& columns, std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || tab >= 6) {
    columns.put(1, line.substr(0, kLineColumns));
    return;
  }
  columns.put(1, line.substr(0, tab));
  std::string_view rest = line.substr(tab + 1);
  if (!rest.empty() && rest.front() >= '1' && rest.front() <= '9') {
    columns[6] = rest.front();
    rest.remove_prefix(1);
  }
  columns.put(7, rest.substr(0, kTextColumns));
}

std::string_view trimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \t");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

bool Converter::readSourceLine() {
  std::string_view line;
  if (!inputFile->readLine(line)) return false;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  rawLine = line;
  sourceLine.fill();
  if (!line.empty() && isCommentMark(line.front()))
    sourceLine.put(1, line.substr(0, kLineColumns));
  else
    placeColumns(sourceLine, line);
  return true;
}

void Converter::writeCommentLine(std::string_view line) {
  if (line.size() >= static_cast<std::size_t>(kLineColumns)) {
    outputFile->writeLine(line);
    return;
  }
  std::array<char, kLineColumns> padded;
  padded.fill(' ');
  line.copy(padded.data(), line.size());
  outputFile->writeLine({padded.data(), padded.size()});
}

void Converter::holdComment() {
  if (interfaceOnly) return;
  // A comment keeps all of its text, also past column 72, and free form knows
  // only "!" as its mark; a line blank in its 72 columns stays blank.
  std::string_view comment = kBlankLine;
  if (!rawLine.empty() && isCommentMark(rawLine.front())) {
    commentScratch.assign(1, '!');
    commentScratch.append(trimmedRight(rawLine).substr(1));
    comment = commentScratch;
  }
  if (heldCommentCount == kHeldCommentCapacity) {
    flushHeldComments();
    writeCommentLine(comment);
  } else if (unitSyntaxError || !statementSeen) {
    writeCommentLine(comment);
  } else {
    holdCommentLine(comment);
  }
}

void Converter::holdCommentLine(std::string_view line) {
  heldCommentText.append(line);
  if (line.size() < static_cast<std::size_t>(kLineColumns))
    heldCommentText.append(kLineColumns - line.size(), ' ');
  ++heldCommentCount;
  heldCommentEnds[heldCommentCount] = static_cast<int>(heldCommentText.size());
}

std::string_view Converter::heldComment(int number) const {
  const int begin = number == 1 ? 0 : heldCommentEnds[number - 1];
  return std::string_view(heldCommentText)
      .substr(static_cast<std::size_t>(begin),
              static_cast<std::size_t>(heldCommentEnds[number] - begin));
}

void Converter::flushHeldComments() {
  for (int number = 1; number <= heldCommentCount; ++number)
    outputFile->writeLine(heldComment(number));
  heldCommentCount = 0;
  heldCommentText.clear();
}

void Converter::splitInlineComment() {
  // Apostrophes in the label field and column 6 count too; from column 7 on
  // the text is scanned for constants of every kind, and a constant left
  // open at the end of a line goes on in its continuation line.
  bool inQuote = false;
  int commentColumn = 0;
  for (int column = 2; column <= 6; ++column) {
    const char c = sourceLine[column];
    if (c == '\'') inQuote = !inQuote;
    if (c == '!' && !inQuote && column != 6) {
      commentColumn = column;
      break;
    }
  }
  const char mark = sourceLine[6];
  const bool continuation = mark != ' ' && mark != '0';
  ConstantScanner constants = continuation ? openConstant : ConstantScanner{};
  if (inQuote && !constants.insideConstant()) constants.step('\'');
  for (int column = 7; column <= kLineColumns && commentColumn == 0; ++column) {
    const char c = sourceLine[column];
    if (!constants.step(c) && c == '!') commentColumn = column;
  }
  openConstant = constants;
  if (commentColumn == 0) return;

  if (!interfaceOnly) {
    // The comment keeps its column: blanks up to the "!", then the rest.
    FixedText<kLineColumns> comment;
    comment.copyFrom(commentColumn, sourceLine, commentColumn,
                     kLineColumns - commentColumn + 1);
    const std::string_view line = comment.view(1, kLineColumns);
    if (heldCommentCount < kHeldCommentCapacity)
      holdCommentLine(line);
    else
      writeCommentLine(line);
  }
  sourceLine.blank(commentColumn, kLineColumns);
}

bool Converter::readLabelField() {
  // Blanks are insignificant in the label field, wherever they stand.
  std::array<char, 5> kept{};
  int count = 0;
  for (int column = 1; column <= 5; ++column)
    if (sourceLine[column] != ' ') kept[static_cast<std::size_t>(count++)] = sourceLine[column];
  lineLabel = 0;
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
  lineLabel = negative ? -value : value;
  return true;
}

void Converter::writeIllegalLine() {
  errorLog->writeLine("*** The Input Line:");
  errorLog->writeLine(sourceLine.view(1, kLineColumns));
}

void Converter::writeFixedLayout() {
  std::array<char, kLineColumns> line;
  line.fill(' ');
  if (lineLabel != 0) rightAligned(lineLabel, 5).copy(line.data(), 5);
  line[5] = lineContinuation;
  std::copy_n(&lineText[1], kTextColumns, line.data() + 6);
  outputFile->writeLine({line.data(), line.size()});
}

void Converter::writeIntersectionLayout() {
  const int fields = (statementLength + kTextColumns - 1) / kTextColumns;
  std::array<char, kLineColumns + 1> line;
  for (int field = 1; field <= fields; ++field) {
    line.fill(' ');
    if (field == 1) {
      if (statementLabel != 0) rightAligned(statementLabel, 5).copy(line.data(), 5);
    } else {
      line[5] = '&';
    }
    // A rewritten statement need not end on a field boundary; what lies past
    // its length is left over from earlier statements and comes out blank.
    const int from = (field - 1) * kTextColumns + 1;
    const int used = std::min(kTextColumns, statementLength - from + 1);
    std::copy_n(&statementText[from], used, line.data() + 6);
    std::size_t width = kLineColumns;
    if (field < fields) line[width++] = '&';
    outputFile->writeLine({line.data(), width});
  }
}

bool Converter::dispatchLine(int& status) {
  const char mark = sourceLine[6];
  const bool continuation = mark != ' ' && mark != '0';
  lineContinuation = continuation ? '&' : ' ';
  lineText.copyFrom(1, sourceLine, 7, kTextColumns);

  if (continuation) {
    if (unitSyntaxError) {
      writeFixedLayout();
      return true;
    }
    if (lineLabel != 0 || statementLength == 0 ||
        statementLength + kTextColumns > kStatementCapacity) {
      unitSyntaxError = true;
      if (statementLength > 0) writeIntersectionLayout();
      writeFixedLayout();
      statementLength = 0;
      continuationCount = 0;
      return true;
    }
    statementText.copyFrom(statementLength + 1, lineText, 1, kTextColumns);
    statementLength += kTextColumns;
    ++continuationCount;
    return true;
  }

  // An initial line completes whatever is pending; the line is then
  // dispatched again and becomes the new pending statement.
  for (;;) {
    if (continuationCount > 0) {
      if (!processStatement()) {
        status = kIllegalLineStatus;
        return false;
      }
      continue;
    }
    if (statementLength == 0) {
      statementText.copyFrom(1, lineText, 1, kTextColumns);
      statementLength = kTextColumns;
      statementLabel = lineLabel;
      if (!unitSyntaxError) return true;
      if (!followInterfaceBlock() && isEndStatement()) {
        endProgramUnit();
        continue;
      }
      writeFixedLayout();
      statementLength = 0;
      return true;
    }
    if (interfaceBlockDepth == 0 && isEndStatement()) {
      endProgramUnit();
    } else if (!processStatement()) {
      status = kIllegalLineStatus;
      return false;
    }
  }
}

bool Converter::isCommentLine() const {
  if (!rawLine.empty() && isCommentMark(rawLine.front())) return true;
  return sourceLine.view(1, kLineColumns) == kBlankLine;
}

bool Converter::isBlankLine() const { return sourceLine.view(1, kLineColumns) == kBlankLine; }

}  // namespace quorin::detail
