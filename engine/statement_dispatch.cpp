// Statement dispatch and program units: the conversion loop of one file,
// END statements, the pipeline for every other statement, error mode and the
// end of the input.
#include <algorithm>
#include <array>

#include "characters.h"
#include "converter.h"

namespace quorin::detail {
namespace {

bool isName(std::string_view text) {
  if (text.empty() || !isUpperCaseLetter(text.front())) return false;
  for (const char c : text)
    if (!(isUpperCaseLetter(c) || isDigit(c) || c == '_')) return false;
  return true;
}

// The position after the non-blank characters from `from` on that spell
// `upper`, in any mixture of cases; 0 when they spell something else. The
// first that differs ends the reading.
int afterSpelling(const StatementText& text, int length, int from, std::string_view upper) {
  std::size_t matched = 0;
  int position = from;
  for (; matched < upper.size(); ++position) {
    if (position > length) return 0;
    const char c = text[position];
    if (c == ' ') continue;
    if (toUpperCase(c) != upper[matched]) return 0;
    ++matched;
  }
  return position;
}

// The first non-blank characters of a statement in upper case, as many as
// `buffer` holds: enough to tell the keyword it may begin with.
template <std::size_t N>
std::string_view leadingCharacters(const StatementText& text, int length, std::array<char, N>& buffer,
                                   int from) {
  std::size_t count = 0;
  for (int position = from; position <= length && count < N; ++position)
    if (const char c = text[position]; c != ' ') buffer[count++] = toUpperCase(c);
  return {buffer.data(), count};
}

// A row of the run report, built in place: every file's log entry has one
// of each, and they are short.
class ReportRow {
 public:
  explicit ReportRow(std::string_view text) { append(text); }
  /// `value` right-aligned in `width` columns; asterisks when it does not fit.
  void appendNumber(long long value, int width) {
    const std::size_t count = std::min(static_cast<std::size_t>(width), chars_.size() - size_);
    putRightAligned(std::span(chars_).subspan(size_, count), value);
    size_ += count;
  }
  std::string_view text() const { return {chars_.data(), size_}; }

 private:
  void append(std::string_view text) {
    const std::size_t count = std::min(text.size(), chars_.size() - size_);
    text.copy(chars_.data() + size_, count);
    size_ += count;
  }

  std::array<char, 72> chars_;
  std::size_t size_ = 0;
};

}  // namespace

void Converter::applyOptions(const ConversionOptions& requested) {
  // Interface blocks need the keywords, so that mode always separates blanks.
  options.blankSeparation = requested.blankSeparation || requested.interfaceOnly;
  options.interfaceOnly = requested.interfaceOnly;
  options.intersectionLayout = requested.intersectionLayout;
  options.indentDepth = std::clamp(requested.indentDepth, 0, 10);
  options.maxIndentLevel =
      std::min(std::max(0, requested.maxNestLevel), 36 / std::max(options.indentDepth, 1));
  options.lowerCaseKeywords = requested.keywordCase == KeywordCase::Lower;
  options.relationalSymbols = requested.relational == RelationalStyle::Symbols;
  options.trimTrailingBlanks = requested.trimTrailingBlanks;
  options.lineLength = std::clamp(requested.lineLength, kLineColumns, kMaxLineColumns);
}

void Converter::startSource() {
  // A new converter holds the groups as built; resetting them would fill
  // its statement buffers a second time for every file converted.
  if (!sourceConverted) {
    sourceConverted = true;
    return;
  }
  // Nothing of the file before carries over.
  report = RunReport{};
  unit = ProgramUnit{};
  heldComments = HeldComments{};
  statement = PendingStatement{};
  sourceLine = SourceLine{};
  values = StatementValues{};
  directives = DirectiveLines{};
  findings = Findings{};
  survey = InputSurvey{};
  interfaceBody.clear();
  heldConditionals = HeldConditionals{};
}

bool Converter::convertSource(LineSource& input, LineSink& output, LineSink& log) {
  files.input = &input;
  files.output = &output;
  files.log = &log;
  startSource();
  if (options.interfaceOnly)
    files.output->writeLine(options.lowerCaseKeywords ? "      interface" : "      INTERFACE");

  while (readSourceLine()) {
    ++report.linesRead;
    // Most lines are comment lines, told by column 1 alone; no directive
    // begins with a comment mark, though a directive's continuation may.
    if (sourceLine.commentMarked && directives.continuing == DirectiveKind::None) {
      holdComment();
      continue;
    }
    if (isDirectiveLine()) {
      if (directives.continuing == DirectiveKind::None) surveyDirective();
      readDirectiveLine();
      continue;
    }
    if (isCommentLine()) {
      holdComment();
      continue;
    }
    if (holdsIgnoredText()) ++findings.linesPastColumn80;
    // A line that is no comment line is blank only when its inline comment
    // was cut.
    if (splitInlineComment() && isBlankLine()) continue;
    if (!readLabelField()) {
      writeIllegalLine(illegalLabelColumn());
      return false;
    }
    sourceLine.statementSeen = true;
    if (!dispatchLine()) return false;
  }
  return finishInput();
}

bool Converter::endStatementFollows(StatementLead lead) const {
  // END, also in the Fortran 90 forms that name the unit's kind and name;
  // the lead is its E.
  const int after = afterSpelling(statement.text, statement.length, lead.position + 1, "ND");
  if (after == 0) return false;
  // END alone, or END and the first two letters of a unit's kind: END IF,
  // END DO and the like are told by their fifth character. The line's
  // padding after END goes eight blanks at a time.
  const int next = word_bytes::findNonBlank(statement.text, after, statement.length);
  if (next > statement.length) return true;
  std::array<char, 2> kindBuffer;
  const std::string_view kindLead = leadingCharacters(statement.text, statement.length, kindBuffer, next);
  if (kindLead != "SU" && kindLead != "FU" && kindLead != "PR" && kindLead != "BL") return false;
  SignificantCharacters buffer;
  const std::string_view words = significantCharacters(buffer);
  if (!words.starts_with("END")) return false;
  std::string_view rest = words.substr(3);
  for (const std::string_view kind : {"SUBROUTINE", "FUNCTION", "PROGRAM", "BLOCKDATA"}) {
    if (rest.starts_with(kind)) {
      rest.remove_prefix(kind.size());
      return rest.empty() || isName(rest);
    }
  }
  return rest.empty();
}

InterfaceMark Converter::interfaceMark(StatementLead lead) const {
  // Each mark is told from the other statements that begin with its letter
  // by its first five characters; the lead is the first of them.
  std::string_view markRest;
  switch (lead.upper) {
    case 'I':
      markRest = "NTER";
      break;
    case 'A':
      markRest = "BSTR";
      break;
    case 'E':
      markRest = "NDIN";
      break;
    default:
      return InterfaceMark::None;
  }
  const int from = lead.position;
  if (afterSpelling(statement.text, statement.length, from + 1, markRest) == 0) return InterfaceMark::None;
  // Names such as INTERVAL are told from the marks by their first twelve
  // characters; only the marks need the whole statement read.
  std::array<char, 12> leadingBuffer;
  const std::string_view leading =
      leadingCharacters(statement.text, statement.length, leadingBuffer, from);
  if (!leading.starts_with("INTERFACE") && !leading.starts_with("ABSTRACTINT") &&
      !leading.starts_with("ENDINTERFACE"))
    return InterfaceMark::None;
  SignificantCharacters buffer;
  const std::string_view words = significantCharacters(buffer);
  const auto marked = [](std::string_view rest) {
    return rest.empty() || isName(rest) || rest.starts_with("OPERATOR(") ||
           rest.starts_with("ASSIGNMENT(");
  };
  if (words.starts_with("INTERFACE") && marked(words.substr(9))) return InterfaceMark::Opens;
  if (words.starts_with("ABSTRACTINTERFACE") && words.size() == 17) return InterfaceMark::Opens;
  if (words.starts_with("ENDINTERFACE") && marked(words.substr(12))) return InterfaceMark::Closes;
  return InterfaceMark::None;
}

std::string_view Converter::significantCharacters(SignificantCharacters& buffer) const {
  // Blanks and letter case are insignificant in statement keywords.
  int count = 0;
  for (int position = statement.text.firstNonBlank(statement.length); position <= statement.length;
       ++position) {
    char c = statement.text[position];
    if (c == ' ') continue;
    if (count == static_cast<int>(buffer.size())) return {};
    buffer[static_cast<std::size_t>(count++)] = toUpperCase(c);
  }
  return {buffer.data(), static_cast<std::size_t>(count)};
}

void Converter::writeEndLine(int label) {
  std::array<char, 10 + kUnitHeaderLength> line;
  line.fill(' ');
  putLabelField(std::span(line).first<5>(), label);
  std::string_view(options.lowerCaseKeywords ? "end" : "END").copy(line.data() + 6, 3);
  std::copy_n(&unit.header[1], kUnitHeaderLength, line.data() + 10);
  if (options.lowerCaseKeywords) {
    // The unit's keyword; its name stays as written.
    for (std::size_t i = 10; i < line.size() && line[i] != ' '; ++i) line[i] = toLowerCase(line[i]);
  }
  writeOutputLine({line.data(), line.size()});
}

void Converter::endProgramUnit() {
  const bool errorMode = unit.errorMode;
  const UnitKind kind = unit.kind;
  survey.opensUnits = true;
  if (errorMode) releaseInterfaceBody();
  if (!errorMode) closeUnit(statement.label);
  diagnostics().unitEnded();
  statement.clear();
  flushHeldComments();
  // The same as unit = ProgramUnit{}, copied from one fresh unit: building
  // the interface name list anew for every unit would cost more.
  static const ProgramUnit kFreshUnit{};
  unit = kFreshUnit;
  // Out of error mode, the END statement is read again and closes the unit
  // it ended, which keeps its kind for that.
  if (errorMode) unit.kind = kind;
}

void Converter::closeUnit(int label) {
  ++report.unitsRead;
  // Only subprograms have interface bodies, so only they get END lines then.
  if (!options.interfaceOnly || unit.hasInterfaceBody()) {
    writeInterfaceBody();
    writeEndLine(label);
  }
}

bool Converter::followInterfaceBlock(StatementLead lead) {
  // Most statements are ruled out as marks by their first letter, with no
  // call.
  const bool mayMark = lead.upper == 'I' || lead.upper == 'A' || lead.upper == 'E';
  switch (mayMark ? interfaceMark(lead) : InterfaceMark::None) {
    case InterfaceMark::Opens:
      ++unit.nesting.interfaceBlockDepth;
      return true;
    case InterfaceMark::Closes:
      unit.nesting.interfaceBlockDepth = std::max(0, unit.nesting.interfaceBlockDepth - 1);
      return true;
    case InterfaceMark::None:
      break;
  }
  return unit.nesting.interfaceBlockDepth > 0;
}

bool Converter::processStatement(StatementLead lead) {
  if (!directives.breaks.empty()) return processStatementWithBreaks();
  // The bodies of an INTERFACE block are converted like other statements,
  // but their headers and ENDs belong to the block, not to the unit.
  surveyStatement(lead);
  const bool inInterfaceBlock = followInterfaceBlock(lead);
  spaceOperators();
  values = StatementValues{};
  if (inInterfaceBlock && options.interfaceOnly) {
    holdInterfaceBlockStatement();
  } else if (inInterfaceBlock && options.blankSeparation) {
    const FixedText<kUnitHeaderLength> header = unit.header;
    recogniseKeyword();
    unit.header = header;
  } else if (options.blankSeparation) {
    recogniseKeyword();
    // The unit is what its header says, from the header on.
    // A recorded header begins with its keyword.
    if (unit.header[1] != ' ')
      unit.kind = unit.headerNamesSubprogram() ? UnitKind::Subprogram : UnitKind::Neither;
    if (options.interfaceOnly) holdForInterfaceBody();
  }

  const auto finish = [this] {
    statement.clear();
    return true;
  };
  // Error mode copies the rest of the unit: what the body held goes first.
  if (unit.errorMode) releaseInterfaceBody();
  if (values.dropStatement) return finish();
  if (unit.errorMode) {
    writeIntersectionLayout();
    return finish();
  }

  // An unlabelled assignment can neither open nor end a block.
  ControlClass control = ControlClass::Plain;
  if (!(options.blankSeparation && values.isAssignment && statement.label == 0)) {
    control = classifyControl();
    if (control == ControlClass::BadDoLabel) {
      writeIllegalLine(0);
      return false;
    }
    // A plain statement changes no nesting.
    if (control != ControlClass::Plain) controlBeforeWrite(control);
  }
  // The default style leaves the statement as it is: no call for it.
  if (options.restyles()) applyModernStyle(control);
  if (values.heldForInterfaceBody) {
    LineSink* const output = files.output;
    files.output = &interfaceBody.lines;
    writeStatement();
    files.output = output;
    controlAfterWrite();
    finishHeldStatement();
  } else {
    writeStatement();
    controlAfterWrite();
  }
  // A statement written converted can still begin error mode.
  if (unit.errorMode) releaseInterfaceBody();
  return finish();
}

bool Converter::finishInput() {
  // A pending END closes the last unit with its label. Anything else still
  // pending (a unit cut short) is converted like any statement, and the END
  // line follows it, unless the input is a fragment that never opened a
  // unit (an include file): an END there would close the including unit.
  // Directives after the last statement follow it, and follow the END line
  // when that statement is the END.
  int label = 0;
  if (statement.length > 0) {
    if (statement.continuationCount == 0 && unit.nesting.interfaceBlockDepth == 0 &&
        isEndStatement(statementLead())) {
      label = statement.label;
      survey.opensUnits = true;
    } else if (!processStatement()) {
      return false;
    } else {
      placeDeferredLines();
    }
  }
  if (survey.opensUnits) closeUnit(label);
  statement.clear();
  diagnostics().unitEnded();
  flushHeldComments();
  placeDeferredLines();
  // Directives after the last END may take up a body again in a branch of
  // their own; what it holds then ends with the input.
  if (options.interfaceOnly) writeInterfaceBody();
  if (options.interfaceOnly)
    files.output->writeLine(options.lowerCaseKeywords ? "      end interface" : "      END INTERFACE");
  return true;
}

void Converter::writeRunReport(LineSink& log) const {
  const auto line = [&log](std::string_view text, long long value, int width) {
    ReportRow row(text);
    row.appendNumber(value, width);
    log.writeLine(row.text());
  };
  line(" Maximum depth of DO-loop nesting ", report.maxDoDepth, 3);
  line(" Maximum depth of IF-block nesting", report.maxIfDepth, 3);
  line(" No. of lines read  ", report.linesRead, 17);
  line(" No. of program units read   ", report.unitsRead, 8);
  log.writeLine(report.globalSyntaxError ? " Global syntax error flag           T"
                                         : " Global syntax error flag           F");
  if (report.statementTooLong)
    log.writeLine("**** At least one statement was too long to have a necessary blank added. ****");
  if (report.nonStandardKeyword)
    log.writeLine("**** At least one statement began with a non-standard keyword. ****");
}

}  // namespace quorin::detail
