// The converter: the working state of one conversion and the pipeline steps
// that read and rewrite it. One Converter converts one file at a time; use
// one per thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "character_constants.h"
#include "fixed_text.h"
#include "quorin/quorin.h"

namespace quorin::detail {

inline constexpr int kLineColumns = 72;          // columns read per source line
inline constexpr int kTextColumns = 66;          // text columns 7-72
inline constexpr int kStatementCapacity = 2640;  // 40 lines of 66
inline constexpr int kMaxContinuations = 39;
inline constexpr int kHeldCommentCapacity = 200;
inline constexpr int kDoStackCapacity = 32;
inline constexpr int kUnitHeaderLength = 42;
inline constexpr int kInterfaceNameCapacity = 445;
inline constexpr int kInterfaceNameLength = 6;
inline constexpr int kNoKeyword = 43;

/// Where lines come from: one line per call, without its terminator.
class LineSource {
 public:
  virtual ~LineSource() = default;
  /// False at the end of the input (or on a read failure).
  virtual bool readLine(std::string_view& line) = 0;
};

/// Where lines go: the terminator is added by the sink.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void writeLine(std::string_view line) = 0;
};

/// The control role of one statement.
enum class ControlClass : int {
  Plain = 0,
  DoStart = 1,
  DoEnd = 2,
  IfThen = 3,
  EndIf = 4,
  Format = 5,
  Else = 6,
  BadDoLabel = -9999,
};

/// Whether a statement opens or closes an INTERFACE block.
enum class InterfaceMark { None, Opens, Closes };

/// Values handed from one pipeline step to the next; cleared per statement.
struct StatementValues {
  bool isAssignment = false;
  bool dropStatement = false;
  bool doOpened = false;
  bool ifOpened = false;
  bool elseMark = false;
  bool formatMark = false;
  int keywordNumber = kNoKeyword;
  int keywordEnd = 0;
  // The statement began with IF( and has an = outside parentheses.
  bool ifAssignmentMark = false;
  int doLabel = 0;  // the label of the DO statement just classified
};

/// The comment lines held back while a statement is pending, to be written
/// after it. Each line is a slice of one text; lines of up to 72 columns are
/// stored blank-padded to 72, longer ones whole.
class HeldComments {
 public:
  int count() const { return count_; }
  bool full() const { return count_ == kHeldCommentCapacity; }
  /// Holds `mark` followed by `rest` as one line (blanks when both are empty).
  void hold(std::string_view mark, std::string_view rest);
  /// Line `number`, 1 to count().
  std::string_view line(int number) const;
  /// Empties the store; the text keeps its capacity for the next lines.
  void clear() {
    count_ = 0;
    text_.clear();
  }

 private:
  std::string text_;
  OneBased<int, kHeldCommentCapacity + 1> ends_;  // end offsets in text_
  int count_ = 0;
};

/// Labelled DO loops, block IFs and INTERFACE blocks open in the unit.
struct Nesting {
  OneBased<int, kDoStackCapacity> doLabelStack;  // entry 1 the outermost loop
  int doDepth = 0;
  int ifDepth = 0;
  int interfaceBlockDepth = 0;
};

/// The names an interface body's declarations must mention: the function
/// name and the dummy arguments of the unit.
struct InterfaceNames {
  OneBased<FixedText<kInterfaceNameLength>, kInterfaceNameCapacity> names;
  OneBased<int, kInterfaceNameCapacity> lengths;
  int count = 0;
  // A statement had more names than the list holds.
  bool overflowed = false;
};

/// The program unit being converted; reset whole when its END is reached.
struct ProgramUnit {
  // Keyword and name of the unit (SUBROUTINE and its name), repeated on its
  // END line; blank when none was recorded.
  FixedText<kUnitHeaderLength> header;
  // A syntax error was found: the rest of the unit is copied as it stands.
  bool errorMode = false;
  Nesting nesting;
  InterfaceNames interfaceNames;

  /// The unit makes an interface body (a SUBROUTINE or FUNCTION unit).
  bool hasInterfaceBody() const {
    return header.holds(1, "SUBROUTINE") || header.holds(1, "FUNCTION");
  }
};

/// The counters and flags of the file's run report.
struct RunReport {
  int linesRead = 0;
  int unitsRead = 0;  // END lines written
  int maxDoDepth = 0;
  int maxIfDepth = 0;
  bool globalSyntaxError = false;   // some unit was in error mode
  bool statementTooLong = false;    // some statement had no room for a blank
  bool nonStandardKeyword = false;  // some statement began with no keyword
};

/// The one place that records what went wrong: syntax errors put the unit
/// into error mode, the notes set the run report's flags. A view of the two,
/// made for each call.
class Diagnostics {
 public:
  Diagnostics(ProgramUnit& unit, RunReport& report) : unit_(&unit), report_(&report) {}

  /// A syntax error in the current unit.
  void syntaxError() { unit_->errorMode = true; }
  /// A blank that belongs in the statement found no room.
  void statementTooLong() { report_->statementTooLong = true; }
  /// The statement begins with no keyword of the table.
  void nonStandardKeyword() { report_->nonStandardKeyword = true; }
  /// The unit ends: an error in it counts for the whole file.
  void unitEnded() { report_->globalSyntaxError = report_->globalSyntaxError || unit_->errorMode; }

 private:
  ProgramUnit* unit_;
  RunReport* report_;
};

using StatementText = FixedText<kStatementCapacity>;

/// The options in effect for the file (see Converter::applyOptions).
struct OptionsInEffect {
  bool blankSeparation = true;  // always set when interfaceOnly is
  bool interfaceOnly = false;
  int indentDepth = 3;     // 0..10
  int maxIndentLevel = 10;  // 0..36
};

/// Where the lines of the current conversion come from and go.
struct Files {
  LineSource* input = nullptr;
  LineSink* output = nullptr;
  LineSink* log = nullptr;
};

/// The source line just read, and what reading carries from one line to the
/// next.
struct SourceLine {
  FixedText<kLineColumns> columns;  // columns 1-72, blank-padded
  int label = 0;                    // the number in columns 1-5; 0 when blank
  char continuationMark = ' ';      // "&" on a continuation line, else blank
  FixedText<kTextColumns> text;     // columns 7-72
  std::string_view raw;  // the line as read, for comment lines past column 72
  // What followed a CR that ended the line just read: the next line.
  std::string_view restAfterCr;
  bool restPending = false;
  ConstantScanner openConstant;  // a constant left open at the end of the line
  bool statementSeen = false;    // a statement line was read: comments are held
};

/// The statement being assembled from its lines and rewritten in place.
struct PendingStatement {
  StatementText text;  // the 66-column fields of its lines, then rewritten
  int length = 0;      // characters in use; 0 when nothing is pending
  int label = 0;       // the label of its initial line
  int continuationCount = 0;
  bool blanksNormalised = false;  // it went through blank normalisation
  // The statement as assembled, before operator spacing; a statement that
  // begins with no keyword goes on in this form.
  StatementText unspacedText;
  int unspacedLength = 0;

  /// Nothing is pending any more. The buffers keep their old text, which no
  /// step reads past the length: clearing them would cost a fill of both
  /// for every statement.
  void clear() {
    length = 0;
    continuationCount = 0;
  }
};

class Converter {
 public:
  /// Puts the options into effect (indent limited, interface-only forces
  /// blank separation).
  void applyOptions(const ConversionOptions& requested);

  /// Converts the whole input; false when an illegal line stopped it (its
  /// lines are then in the log).
  [[nodiscard]] bool convertSource(LineSource& input, LineSink& output, LineSink& log);

  /// One whole conversion: options, the source, and the log lines that
  /// follow the heading (run report, or the illegal-line note).
  ConversionStatus convert(const ConversionOptions& options, LineSource& input, LineSink& output,
                           LineSink& log);

  /// The run report lines (five, plus the notes that apply).
  void writeRunReport(LineSink& log) const;

  // ---- Options in effect, and where lines come from and go ---------------
  OptionsInEffect options;
  Files files;

  // ---- The line just read -------------------------------------------------
  SourceLine sourceLine;

  // ---- Pending statement --------------------------------------------------
  PendingStatement statement;

  // ---- Held comments ------------------------------------------------------
  HeldComments heldComments;
  std::string commentScratch;  // a comment line being converted

  // ---- Program unit and run report ----------------------------------------
  ProgramUnit unit;
  RunReport report;
  /// Records syntax errors and the report's flags: the only writer of both.
  Diagnostics diagnostics() { return Diagnostics(unit, report); }

  // ---- Scratch buffers ----------------------------------------------------
  StatementText workText;
  StatementText shiftBuffer;
  FixedText<5> lengthDigits;
  StatementText layoutBuffer;
  int layoutLength = 0;

  // ---- Per-statement values -----------------------------------------------
  StatementValues values;


  // ==== Source reading and statement assembly (source_reader.cpp) =========
  bool readSourceLine();
  void holdComment();
  void splitInlineComment();
  void flushHeldComments();
  bool isCommentLine() const;
  bool isBlankLine() const;
  /// Reads columns 1-5 into lineLabel; false when they hold no number.
  bool readLabelField();
  /// Step D: dispatches the current statement line; false when the
  /// conversion must stop.
  [[nodiscard]] bool dispatchLine();
  void writeFixedLayout();
  void writeIntersectionLayout();
  void writeIllegalLine();
  /// Writes one 72-column comment line (or a longer one whole).
  void writeCommentLine(std::string_view line);

  // ==== Statement dispatch and program units (statement_dispatch.cpp) =====
  void startSource();
  bool isEndStatement() const;
  InterfaceMark interfaceMark() const;
  /// The statement's non-blank characters in upper case, in `buffer`
  /// (empty when they do not fit).
  using SignificantCharacters = std::array<char, 64>;
  std::string_view significantCharacters(SignificantCharacters& buffer) const;
  /// Tracks INTERFACE blocks for a statement; true when it lies in one.
  bool followInterfaceBlock();
  void endProgramUnit();
  /// Runs the pipeline on the pending statement; false on an illegal line.
  [[nodiscard]] bool processStatement();
  /// The end-of-input step; false on an illegal line.
  [[nodiscard]] bool finishInput();
  void writeEndLine(int label);
  /// Counts the unit read and writes its END line with `label`.
  void closeUnit(int label);

  // ==== Operator spacing (operator_spacing.cpp) ===========================
  void spaceOperators();

  // ==== Keyword recognition (keyword_recognition.cpp) =====================
  void recogniseKeyword();
  /// The DOUBLE COMPLEX extension; false when the statement is no such.
  bool recogniseDoubleComplex();
  /// The 32-character name field for the text after a unit keyword.
  static FixedText<32> extractUnitName(std::string_view text);

  // ==== Declaration rewriting (declaration_rewriting.cpp) =================
  void rewriteByKeyword();

  // ==== Interface-block selection (interface_selection.cpp) ===============
  void selectInterfaceStatement();
  void collectInterfaceNames();
  /// `text` names an entry of the interface name list.
  bool mentionsInterfaceName(std::string_view text) const;

  // ==== Control-structure analysis (control_structure.cpp) ================
  ControlClass classifyControl();
  /// The labelled DO test, from the statement's first letter D.
  ControlClass classifyDo(int letterD);
  void controlBeforeWrite(ControlClass controlClass);
  void controlAfterWrite();

  // ==== Output formatting (output_layout.cpp) =============================
  void writeStatement();
  void writeUnindentedLayout();

  // ==== Editing the statement text (statement_text.cpp) ===================
  /// Inserts `text` at `position`, shifting the tail right through
  /// shiftBuffer. False (nothing changed) when it would pass the capacity.
  bool insertCharacters(int position, std::string_view text);
};

/// Formats `value` right-aligned in `width` columns; asterisks when too wide.
std::string rightAligned(long long value, int width);

/// Writes the label field of a line, columns 1-5: `label` right-aligned,
/// blanks when it is 0, asterisks when it does not fit.
void putLabelField(std::span<char, 5> field, int label);

}  // namespace quorin::detail
