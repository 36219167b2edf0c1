// The converter: the working state of one conversion, in the named groups of
// converter_state.h, and the pipeline steps that read and rewrite it. One
// Converter converts one file at a time; use one per thread.
//
// Each step says in one line what it reads and what it writes. Steps that
// can stop the conversion return [[nodiscard]] bool, true to go on; only
// convert() turns a stop into kIllegalLine.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "converter_state.h"
#include "directive_lines.h"
#include "interface_body.h"
#include "quorin/quorin.h"

namespace quorin::detail {

/// The control role of one statement.
enum class ControlClass : int {
  Plain = 0,
  DoStart = 1,
  DoEnd = 2,
  IfThen = 3,
  EndIf = 4,
  Format = 5,
  Else = 6,
  EndDo = 7,  // END DO of a loop without a label
  BadDoLabel = -9999,
};

struct KeywordRow;
struct HeaderPrefixes;
struct KeywordMatch;
struct LeadingCharacters;

/// Whether a statement opens or closes an INTERFACE block.
enum class InterfaceMark { None, Opens, Closes };
/// The first non-blank character of a statement, in upper case (0 when it
/// has none), and its position: the END, INTERFACE and INCLUDE tests rule
/// most statements out by that character alone. Two ints, with no padding,
/// pass as one register that needs no merging.
struct StatementLead {
  int position = 1;
  int upper = 0;
};

class Converter {
 public:
  /// One whole conversion: options, the source, and the log lines that
  /// follow the heading (run report, or the illegal-line note).
  ConversionStatus convert(const ConversionOptions& options, LineSource& input, LineSink& output,
                           LineSink& log);
  /// What the last conversion found besides its log entry.
  ConversionNotes notes() const;

  // ==== State =============================================================
  OptionsInEffect options;
  SourceLine sourceLine;
  Files files;
  PendingStatement statement;
  StatementValues values;  // cleared for every statement
  HeldComments heldComments;
  ProgramUnit unit;
  RunReport report;
  DirectiveLines directives;
  Findings findings;
  InputSurvey survey;
  InterfaceBody interfaceBody;  // interface-only mode: the subprogram's body held
  HeldConditionals heldConditionals;  // interface-only mode: the body at each open #if
  Scratch scratch;
  /// A source has been converted: the groups hold what it left.
  bool sourceConverted = false;
  /// Records syntax errors and the report's flags: the only writer of the
  /// unit's error mode and of those flags.
  Diagnostics diagnostics() { return Diagnostics(unit, report); }

  // ==== The conversion (statement_dispatch.cpp) ===========================
  /// reads: requested options; writes: options (indent limited,
  /// interface-only forcing blank separation).
  void applyOptions(const ConversionOptions& requested);
  /// reads: all of the input; writes: files, output, log; false when an
  /// illegal line stopped it.
  [[nodiscard]] bool convertSource(LineSource& input, LineSink& output, LineSink& log);
  /// writes: every group but options, files and scratch, reset whole
  /// (a converter fresh from construction is in that state already).
  void startSource();
  /// reads: report; writes: the run report lines to `log`.
  void writeRunReport(LineSink& log) const;

  // ==== Source reading and statement assembly (source_reader.cpp) =========
  /// reads: input, sourceLine.restAfterCr; writes: sourceLine (its columns
  /// only for a line not marked as a comment in column 1); false at the end
  /// (a DOS end mark on the last line included).
  bool readSourceLine() {
    // Most lines come from the source free of CRs and of the DOS end mark,
    // and are taken in a step inlined in the reading loop.
    if (sourceLine.restPending || sourceLine.lookedAheadPending) [[unlikely]]
      return readWaitingSourceLine();
    std::string_view line;
    if (!files.input->nextLine(line)) return false;
    const std::size_t crFree = files.input->crFreeLength();
    if (crFree < line.size() || (!line.empty() && line.back() == kDosEndMark)) [[unlikely]]
      return takeSourceLineWithMarks(line, crFree);
    takeSourceLine(line);
    return true;
  }
  /// readSourceLine for the rest of a line after a CR, or a line read ahead.
  bool readWaitingSourceLine();
  /// readSourceLine for `line` read from the source, its first `crFree`
  /// characters known to hold no CR: the CRs and the DOS end mark go.
  bool takeSourceLineWithMarks(std::string_view line, std::size_t crFree);
  /// takeSourceLineWithMarks once the CR of a CRLF is gone, or for the rest
  /// of a line after a CR: the line ends at its first CR from `crFree` on.
  bool takeLineBeforeMarks(std::string_view line, std::size_t crFree);
  /// writes: sourceLine: `line` becomes the line just read.
  void takeSourceLine(std::string_view line) {
    sourceLine.raw = line;
    // A line marked as a comment in column 1 is read from `raw` alone (it
    // is kept whole, past column 72): its columns are not placed.
    sourceLine.commentMarked = !line.empty() && isCommentMark(line.front());
    if (!sourceLine.commentMarked) placeSourceColumns();
  }
  /// reads: sourceLine.raw, options; writes: sourceLine.columns.
  void placeSourceColumns();
  /// reads ahead one line of input; true when `line` was the last. `line`
  /// then refers to sourceLine.heldBack.
  bool isLastInputLine(std::string_view& line);
  /// reads: sourceLine.raw, options: a statement line whose text past
  /// column 80 the line length leaves out.
  bool holdsIgnoredText() const {
    // Beyond a card's sequence field, columns 73-80, text is code.
    constexpr std::size_t kSequenceFieldEnd = 80;
    return sourceLine.raw.size() > kSequenceFieldEnd && options.lineLength == kLineColumns &&
           sourceLine.raw.find_first_not_of(" \t", kSequenceFieldEnd) != std::string_view::npos;
  }
  /// reads: options, unit: error-mode lines reach the output.
  bool writesErrorModeLines() const;
  /// reads: sourceLine. Most comment lines are told by column 1 alone.
  bool isCommentLine() const { return sourceLine.commentMarked || isBlankLine(); }
  /// reads: sourceLine.columns.
  bool isBlankLine() const;
  /// reads: sourceLine.raw, options, unit.errorMode; writes: heldComments or output.
  void holdComment() {
    // An interface block holds no comments.
    if (options.interfaceOnly) {
      if (sourceLine.commentMarked) holdFollowingComments(false);
      return;
    }
    // Most comment lines are marked in column 1 and held as they come: a
    // step inlined in the reading loop, without a call.
    if (sourceLine.commentMarked && sourceLine.statementSeen && !unit.errorMode &&
        !heldComments.full() && directives.deferred.empty()) [[likely]] {
      heldComments.holdMarked(sourceLine.raw);
      holdFollowingComments(true);
      return;
    }
    holdOtherComment();
  }
  /// reads: input; writes: heldComments (when `held`), report.linesRead,
  /// sourceLine (raw, or the line read ahead): the comment lines that follow
  /// one held, or one passed over when not `held`.
  void holdFollowingComments(bool held);
  /// holdComment for a line blank in its columns, or a comment that is not
  /// simply held.
  void holdOtherComment();
  /// writes: the comment line, "!" when `marked`, then `rest`, to the
  /// directives' deferred lines.
  void deferCommentLine(bool marked, std::string_view rest);
  /// reads: heldComments; writes: output: the comment line at once.
  void writeCommentNow(bool marked, std::string_view rest);
  /// reads/writes: sourceLine.columns, sourceLine.openConstant; writes:
  /// sourceLine.text, heldComments or output. True when an inline comment
  /// was cut from the line.
  bool splitInlineComment();
  /// splitInlineComment for a line with a "!" in its text (`textMarked`), or
  /// with a "!" or an apostrophe in columns 2-6 when `labelMarked` (or a
  /// character the quick test takes for one).
  bool splitMarkedLine(bool labelMarked, bool textMarked);
  /// reads/writes: sourceLine.columns; writes: the comment from
  /// `commentColumn` on to heldComments or output.
  void cutInlineComment(int commentColumn);
  /// reads: sourceLine.columns; writes: sourceLine.text.
  void takeLineText();
  /// reads: sourceLine.text (the last statement line), unscannedText;
  /// writes: sourceLine.openConstant: where the constants of that line end.
  const ConstantScanner& constantOpenAtLineEnd();
  /// reads: sourceLine.text (the line before a continuation line without a
  /// "!"); writes: sourceLine.openConstant, unscannedLines, unscannedText:
  /// the scan of the line before waits with the scan of this one.
  void waitWithLineBefore();
  /// reads: sourceLine.columns; writes: sourceLine.label; false when columns
  /// 1-5 hold no number.
  bool readLabelField();
  /// reads: sourceLine; writes: statement, unit, output; false to stop.
  [[nodiscard]] bool dispatchLine();
  /// reads: heldComments; writes: output, heldComments (emptied).
  void flushHeldComments();
  /// writes: `line` to output, blank-padded to 72 columns (trimmed when
  /// trailing blanks are to go).
  void writeCommentLine(std::string_view line);
  /// reads: options; writes: `line` to output, without its trailing blanks
  /// when they are to go.
  void writeOutputLine(std::string_view line);
  /// reads: sourceLine; writes: the line unconverted to output.
  void writeFixedLayout();
  /// reads: statement; writes: its lines unconverted to output.
  void writeIntersectionLayout();
  /// reads: sourceLine.columns, report.linesRead; writes: the illegal-line
  /// lines to log, findings (the line, and `column` to blame, 0 for none).
  void writeIllegalLine(int column);
  /// reads: sourceLine.columns; the column of the first character of columns
  /// 1-5 that makes them no number.
  int illegalLabelColumn() const;

  // ==== Preprocessor directives (directive_lines.cpp) =====================
  /// reads: sourceLine.raw, directives.continuing.
  bool isDirectiveLine() const {
    return (!sourceLine.raw.empty() && sourceLine.raw.front() == '#') ||
           directives.continuing != DirectiveKind::None;
  }
  /// reads: sourceLine.raw, statement; writes: directives, output, unit
  /// (the branch's state).
  void readDirectiveLine();
  /// writes: `line` to output, then the unit as its conditional asks.
  void placeWaitingLine(const WaitingLine& line);
  /// reads: options; writes: `line` to output (as it stands).
  void writeWaitingLine(const WaitingLine& line);
  /// reads: directives.conditionals; writes: unit, report (a branch's errors).
  void followConditional(const WaitingLine& line);
  /// reads/writes: directives.deferred (emptied); writes: output, unit.
  void placeDeferredLines() {
    if (!directives.deferred.empty()) placeEachDeferredLine();
  }
  void placeEachDeferredLine();
  /// writes: directives.deferred; false when no directive waits, and the
  /// comment line `text` goes where comments go.
  bool deferComment(std::string_view text);
  /// reads: statement; writes: directives (the deferred lines become breaks
  /// of the pending statement before its next line).
  void breakStatementBeforeContinuation();
  /// reads: directives.breaks; writes: unit.
  void followBreakConditionals();
  /// The pending statement has directives between its lines. reads:
  /// statement, unit, options; writes: output, unit (nesting, then the
  /// branches), directives, statement (cleared); false to stop.
  [[nodiscard]] bool processStatementWithBreaks();
  /// reads: statement, directives.breaks; writes: the statement's lines with
  /// the directives between them (only the directives unless `withStatement`).
  void writeLinesWithBreaks(bool withStatement);

  // ==== Statement dispatch and program units (statement_dispatch.cpp) =====
  /// reads: statement, unit, options; writes: statement (cleared), unit,
  /// values, output; false to stop.
  [[nodiscard]] bool processStatement() { return processStatement(statementLead()); }
  /// The same, `lead` being the pending statement's.
  [[nodiscard]] bool processStatement(StatementLead lead);
  /// reads: statement. Found once for the tests that most statements fail
  /// by their first character.
  StatementLead statementLead() const {
    const int position = statement.text.firstNonBlankIndented(statement.length);
    return {position, position <= statement.length ? toUpperCase(statement.text[position]) : '\0'};
  }
  /// reads: statement, whose lead is `lead`.
  bool isEndStatement(StatementLead lead) const { return lead.upper == 'E' && endStatementFollows(lead); }
  /// reads: statement, which begins with E at lead.position.
  bool endStatementFollows(StatementLead lead) const;
  /// reads: statement, whose lead is `lead`.
  InterfaceMark interfaceMark(StatementLead lead) const;
  using SignificantCharacters = std::array<char, 64>;
  /// reads: statement; writes: its non-blank characters in upper case to
  /// `buffer` (empty when they do not fit).
  std::string_view significantCharacters(SignificantCharacters& buffer) const;
  /// reads: statement, whose lead is `lead`; writes:
  /// unit.nesting.interfaceBlockDepth; true when the statement lies in an
  /// INTERFACE block.
  bool followInterfaceBlock(StatementLead lead);
  /// reads: unit, statement.label; writes: output, report, statement
  /// (cleared), heldComments (flushed), unit (reset).
  void endProgramUnit();
  /// reads: unit, options; writes: report.unitsRead, the END line to output.
  void closeUnit(int label);
  /// reads: unit.header; writes: the END line with `label` to output.
  void writeEndLine(int label);
  /// reads: statement, unit; writes: output, report, heldComments; false to stop.
  [[nodiscard]] bool finishInput();

  // ==== The input survey (input_survey.cpp) ===============================
  /// reads: statement, whose lead is `lead`; writes: survey (an include
  /// name, whether the input opens program units).
  void surveyStatement(StatementLead lead) {
    // Only the first statement tells whether the input opens units.
    if (mayBeIncludeLine(lead) || !survey.firstStatementSeen) surveyLeadingStatement(lead);
  }
  /// reads: statement, whose lead is `lead`.
  bool mayBeIncludeLine(StatementLead lead) const {
    // INCLUDE begins with I, or a tab stands before it; IF, INTEGER and
    // most other statements that begin with I are told from it by the
    // character after the I.
    if (lead.upper == '\t') return true;
    if (lead.upper != 'I') return false;
    const char next = lead.position < statement.length ? statement.text[lead.position + 1] : ' ';
    return next == 'N' || next == 'n' || next == ' ' || next == '\t';
  }
  /// The same for a statement that may be an INCLUDE line or the first.
  void surveyLeadingStatement(StatementLead lead);
  /// reads: statement; writes: survey: what the first statement that is no
  /// INCLUDE line tells.
  void noteFirstStatement();
  /// reads: sourceLine.raw; writes: survey.includes.
  void surveyDirective();

  // ==== Operator spacing (operator_spacing.cpp) ===========================
  /// reads: statement, options; writes: statement (spaced, two blanks at
  /// its end), report.
  void spaceOperators();

  // ==== Keyword recognition (keyword_recognition.cpp) =====================
  /// reads: statement, options; writes: statement (keyword normalised),
  /// values, unit.header, unit.interfaceNames, report.
  void recogniseKeyword();
  /// recogniseKeyword after the assignment test, for a statement that is
  /// none; false when the statement goes on as written.
  /// `leading`: the statement's leading characters.
  bool recogniseLeadingKeyword(const LeadingCharacters& leading, bool loopComma);
  /// reads/writes: statement (the prefixes taken out); false, with nothing
  /// changed, when there would be no room to put them back.
  bool setPrefixesAside(const HeaderPrefixes& prefixes);
  /// reads/writes: statement (the prefixes in front), values.keywordEnd.
  void putPrefixesBack(const HeaderPrefixes& prefixes);
  /// reads/writes: statement (`row`'s keyword in upper case at position 1,
  /// a blank after it); writes: values.keywordEnd, report. `match`: how and
  /// where the keyword's letters were written.
  void normaliseKeyword(const KeywordRow& row, const KeywordMatch& match);
  /// What keyword `number` asks for. reads: statement, values, options;
  /// writes: unit.header, unit.interfaceNames, values, statement.
  void followKeyword(int number);
  /// reads: statement, options; writes: statement, unit.header, values;
  /// false when the statement is no DOUBLE COMPLEX statement.
  bool recogniseDoubleComplex();
  /// The 32-character name field for the text after a unit keyword.
  static FixedText<32> extractUnitName(std::string_view text);

  // ==== Declaration rewriting (declaration_rewriting.cpp) =================
  /// reads: statement, values; writes: statement, values, unit.header,
  /// unit.errorMode, report.
  void rewriteByKeyword();

  // ==== Interface-block selection (interface_selection.cpp) ===============
  /// reads: statement, values, unit.interfaceNames; writes: values.dropStatement.
  void selectInterfaceStatement();
  /// reads: statement, values, unit.header; writes: unit.interfaceNames.
  void collectInterfaceNames();
  /// reads: unit.interfaceNames; true when `text` names one of them.
  bool mentionsInterfaceName(std::string_view text) const;

  // ==== Interface bodies (interface_holding.cpp) ==========================
  /// After keyword recognition in interface-only mode. reads: statement,
  /// values, unit; writes: interfaceBody (begun at a header, held
  /// statements, procedure uses), values.dropStatement and
  /// values.heldForInterfaceBody, output (a body completed by a header).
  void holdForInterfaceBody();
  /// A statement inside an INTERFACE block of a subprogram, in
  /// interface-only mode. reads: statement, unit; writes: statement
  /// (converted), values, interfaceBody.
  void holdInterfaceBlockStatement();
  /// After a held statement is written into interfaceBody.lines. writes:
  /// interfaceBody, the records of diagnostics() taken back on trial.
  void finishHeldStatement();
  /// At the END INTERFACE of a held block. reads: unit.nesting; writes:
  /// interfaceBody (the block closed, or dropped when it is broken).
  void closeHeldBlock();
  /// reads: interfaceBody; writes: interfaceBody (the statements chosen, the
  /// dummies' declarations).
  void decideInterfaceBody();
  /// reads/writes: interfaceBody (emptied); writes: the body to output, report.
  void writeInterfaceBody();
  /// Error mode: reads/writes interfaceBody (emptied); writes: its kept
  /// statements to output.
  void releaseInterfaceBody();

  // ==== Directives in held interface bodies (held_directives.cpp) =========
  /// Interface-only mode. reads: interfaceBody, unit.errorMode; writes:
  /// interfaceBody (the line held), heldConditionals; false when no body is
  /// held and the line is written.
  bool holdDirectiveLine(const WaitingLine& line);
  /// After `body` is written: reads it; writes: the bodies
  /// saved at its open conditionals (which of their lines are written).
  void noteWrittenInBranches(const InterfaceBody& body);
  /// Before an #elif, #else or #endif in interface-only mode. reads:
  /// heldConditionals; writes: the held body to output when it began inside
  /// the branch that ends, or before the conditional's #if.
  void writeBodyBeforeBranchEnds(const WaitingLine& line);
  /// After a directive line in interface-only mode, the unit followed.
  /// writes: heldConditionals, interfaceBody (a later branch's body, or
  /// whether it is decided).
  void followHeldConditional(const WaitingLine& line);

  // ==== Control-structure analysis (control_structure.cpp) ================
  /// reads: statement, unit.nesting; writes: values.doLabel, statement (a
  /// blank after a DO label).
  ControlClass classifyControl();
  /// As classifyControl, for a statement whose first letter D is at `letterD`.
  ControlClass classifyDo(int letterD);
  /// As classifyDo, for the text after a DO without a label, from `from` on.
  ControlClass classifyUnlabelledDo(int from);
  /// reads: statement, values.doLabel; writes: values, unit.nesting,
  /// statement (END DO), unit.errorMode.
  void controlBeforeWrite(ControlClass controlClass);
  /// reads: values; writes: unit.nesting, report. Run for every statement,
  /// and most open nothing: kept here, where it is inlined.
  void controlAfterWrite() {
    Nesting& nesting = unit.nesting;
    // The depths grow only here, so their greatest values are taken here.
    if (values.doOpened) report.maxDoDepth = std::max(report.maxDoDepth, ++nesting.doDepth);
    if (values.ifOpened) report.maxIfDepth = std::max(report.maxIfDepth, ++nesting.ifDepth);
  }

  // ==== Modern style (modern_style.cpp) ===================================
  /// Only where options.restyles(). reads: statement, values, options,
  /// `controlClass`; writes: statement (relational symbols, letter
  /// operators and THEN in their case).
  void applyModernStyle(ControlClass controlClass);
  /// reads: options; writes: statement positions from..to in lower case
  /// when keywords are asked for in lower case.
  void putInKeywordCase(int from, int to);

  // ==== Output formatting (output_layout.cpp) =============================
  /// reads: statement, values, unit.nesting, options; writes: output,
  /// heldComments (flushed).
  void writeStatement();
  /// As writeStatement, in the indented layout; false, with nothing
  /// written, when the statement must take the unindented one.
  bool writeIndentedLayout();
  /// reads: statement; writes: statement.length (trimmed), output.
  void writeUnindentedLayout();

  // ==== Editing the statement text (statement_text.cpp) ===================
  /// reads/writes: statement. Inserts `text` at `position`; false (nothing
  /// changed) when it would pass the capacity.
  bool insertCharacters(int position, std::string_view text);
  /// reads/writes: statement. Takes out `count` characters at `position`;
  /// the positions left at the end become blanks.
  void removeCharacters(int position, int count);
};

/// The text of an output line that another line continues, for an output
/// whose lines end in no blank: all of `text` when it ends inside a constant
/// (the blanks there belong to the constant), else `text` with its trailing
/// blanks cut to one, which keeps apart what they separated. The "&" follows.
std::string_view continuedText(std::string_view text, bool insideConstant);

/// Writes `value` right-aligned in `field`, blanks before it; asterisks
/// when it does not fit.
void putRightAligned(std::span<char> field, long long value);

/// Writes the label field of a line, columns 1-5: `label` right-aligned,
/// blanks when it is 0, asterisks when it does not fit.
void putLabelField(std::span<char, 5> field, int label);

/// One conversion of lines to lines by a converter of its own; the log entry
/// after its heading goes to `report`, the files the source includes to
/// `includes`, what else it found to `notes`.
ConversionStatus convertLines(const ConversionOptions& options, LineSource& input, LineSink& output,
                              std::string& report, std::vector<IncludeName>& includes,
                              ConversionNotes& notes);

}  // namespace quorin::detail
