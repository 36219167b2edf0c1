// Statement dispatch and program units: the conversion loop of one file,
// END statements, the pipeline for every other statement, error mode and the
// end of the input.
#include <algorithm>

#include "converter.h"

namespace quorin::detail {
namespace {

bool isLetter(char c, char upper) { return c == upper || c == upper - 'A' + 'a'; }

}  // namespace

void Converter::applyOptions(const ConversionOptions& options) {
  // Interface blocks need the keywords, so that mode always separates blanks.
  blankSeparation = options.blankSeparation || options.interfaceOnly;
  interfaceOnly = options.interfaceOnly;
  indentDepth = std::clamp(options.indentDepth, 0, 10);
  maxIndentLevel = std::min(std::max(0, options.maxNestLevel), 36 / std::max(indentDepth, 1));
}

void Converter::startSource() {
  maxDoDepth = maxIfDepth = doDepth = ifDepth = 0;
  linesRead = unitsRead = 0;
  heldCommentCount = 0;
  heldCommentText.clear();
  statementLength = statementLabel = continuationCount = 0;
  globalSyntaxError = unitSyntaxError = statementTooLong = nonStandardKeyword = false;
  statementSeen = false;
  openConstant = ConstantScanner{};
  values = StatementValues{};
  unitHeader.fill();
  interfaceNameCount = 0;
}

int Converter::convertSource(LineSource& input, LineSink& output, LineSink& log) {
  inputFile = &input;
  outputFile = &output;
  errorLog = &log;
  startSource();
  if (interfaceOnly) outputFile->writeLine("      INTERFACE");

  while (readSourceLine()) {
    ++linesRead;
    if (isCommentLine()) {
      holdComment();
      continue;
    }
    splitInlineComment();
    if (isBlankLine()) continue;
    if (!readLabelField()) {
      writeIllegalLine();
      return kIllegalLineStatus;
    }
    statementSeen = true;
    int status = 0;
    if (!dispatchLine(status)) return status;
  }
  return finishInput();
}

bool Converter::isEndStatement() const {
  static constexpr char kEnd[] = {'E', 'N', 'D'};
  int matched = 0;
  for (int position = 1; position <= statementLength; ++position) {
    const char c = statementText[position];
    if (c == ' ') continue;
    if (matched == 3 || !isLetter(c, kEnd[matched])) return false;
    ++matched;
  }
  return matched == 3;
}

void Converter::writeEndLine(int label) {
  std::array<char, 10 + kUnitHeaderLength> line;
  line.fill(' ');
  if (label != 0) rightAligned(label, 5).copy(line.data(), 5);
  std::string_view("END").copy(line.data() + 6, 3);
  std::copy_n(&unitHeader[1], kUnitHeaderLength, line.data() + 10);
  outputFile->writeLine({line.data(), line.size()});
}

void Converter::endProgramUnit() {
  if (!unitSyntaxError) {
    ++unitsRead;
    writeEndLine(statementLabel);
  }
  continuationCount = 0;
  globalSyntaxError = globalSyntaxError || unitSyntaxError;
  doDepth = ifDepth = 0;
  unitSyntaxError = false;
  statementLength = 0;
  flushHeldComments();
  unitHeader.fill();
  interfaceNameCount = 0;
}

bool Converter::processStatement() {
  if (blankSeparation) {
    unspacedText.copyFrom(1, statementText, 1, statementLength);
    unspacedLength = statementLength;
  }
  spaceOperators();
  values = StatementValues{};
  if (blankSeparation) recogniseKeyword();

  const auto finish = [this] {
    statementLength = 0;
    continuationCount = 0;
    return true;
  };
  if (values.dropStatement) return finish();
  if (unitSyntaxError) {
    writeIntersectionLayout();
    return finish();
  }

  // An unlabelled assignment can neither open nor end a block.
  if (!(blankSeparation && values.isAssignment && statementLabel == 0)) {
    controlClass = classifyControl();
    if (controlClass == ControlClass::BadDoLabel) {
      writeIllegalLine();
      return false;
    }
    controlBeforeWrite(controlClass);
  }
  writeStatement();
  controlAfterWrite();
  return finish();
}

int Converter::finishInput() {
  // A pending END closes the last unit with its label. Anything else still
  // pending (a unit cut short) is converted like any statement, and the END
  // line follows it.
  int label = 0;
  if (statementLength > 0) {
    if (continuationCount == 0 && isEndStatement()) {
      label = statementLabel;
    } else if (!processStatement()) {
      return kIllegalLineStatus;
    }
  }
  writeEndLine(label);
  ++unitsRead;
  statementLength = 0;
  globalSyntaxError = globalSyntaxError || unitSyntaxError;
  flushHeldComments();
  if (interfaceOnly) outputFile->writeLine("      END INTERFACE");
  return 0;
}

void Converter::writeRunReport(LineSink& log) const {
  const auto line = [&log](std::string_view text, const std::string& value) {
    std::string row(text);
    row += value;
    log.writeLine(row);
  };
  line(" Maximum depth of DO-loop nesting ", rightAligned(maxDoDepth, 3));
  line(" Maximum depth of IF-block nesting", rightAligned(maxIfDepth, 3));
  line(" No. of lines read  ", rightAligned(linesRead, 17));
  line(" No. of program units read   ", rightAligned(unitsRead, 8));
  line(" Global syntax error flag", std::string(11, ' ') + (globalSyntaxError ? "T" : "F"));
  if (statementTooLong)
    log.writeLine("**** At least one statement was too long to have a necessary blank added. ****");
  if (nonStandardKeyword)
    log.writeLine("**** At least one statement began with a non-standard keyword. ****");
}

}  // namespace quorin::detail
