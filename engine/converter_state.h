// The working state of one conversion, in named groups. Each group lives
// and dies together and is reset as a whole value (`unit = ProgramUnit{}`),
// so that a field added to a group cannot outlive it by being forgotten.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character_constants.h"
#include "fixed_text.h"
#include "quorin/quorin.h"

namespace quorin::detail {

inline constexpr int kLineColumns = 72;          // columns of a card, the usual line length
inline constexpr int kTextColumns = 66;          // text columns 7-72 of a card and of every output line
inline constexpr int kStatementCapacity = 2640;  // 40 lines of 66
inline constexpr int kStatementLines = 40;       // an initial line and 39 continuation lines
// Longer lines, as compilers read them with -ffixed-line-length-132.
inline constexpr int kMaxLineColumns = 132;
inline constexpr int kMaxTextColumns = kMaxLineColumns - 6;
inline constexpr int kMaxStatementCapacity = kStatementLines * kMaxTextColumns;
// Statements are laid out in output lines of 66 text columns; the buffers
// hold the longest statement in whole output lines.
inline constexpr int kMaxLayoutCapacity =
    (kMaxStatementCapacity + kTextColumns - 1) / kTextColumns * kTextColumns;
inline constexpr int kHeldCommentCapacity = 200;
inline constexpr int kDoStackCapacity = 32;
inline constexpr int kUnitHeaderLength = 42;
inline constexpr int kInterfaceNameCapacity = 445;
inline constexpr int kInterfaceNameLength = 6;
inline constexpr int kNoKeyword = 43;

using StatementText = FixedText<kMaxLayoutCapacity>;

/// Where lines come from: one line per call, without its terminator.
class LineSource {
 public:
  virtual ~LineSource() = default;
  /// False at the end of the input (or on a read failure).
  virtual bool readLine(std::string_view& line) = 0;
  /// readLine, with the lines that lie whole in the text the source has at
  /// hand taken without a call: the reader asks for every line of a file.
  bool nextLine(std::string_view& line) {
    if (takeReadyLine(line)) [[likely]]
      return true;
    return readLine(line);
  }
  /// nextLine for a line that lies whole in the text at hand and begins
  /// with one of `marks`; false, taking nothing, for any other.
  bool nextReadyLineMarked(const std::array<bool, 256>& marks, std::string_view& line) {
    if (ready_.position >= ready_.text.size() ||
        !marks[static_cast<unsigned char>(ready_.text[ready_.position])])
      return false;
    return takeReadyLine(line);
  }
  /// How many characters at the start of the line last read are known to
  /// hold no CR: a source that finds its lines' ends can tell at little
  /// cost, sparing the reader a search of every line. 0 when not known.
  std::size_t crFreeLength() const { return crFreeLength_; }

 protected:
  /// Takes the next line of the text at hand when an LF ends it there;
  /// false, taking nothing, when none does.
  bool takeReadyLine(std::string_view& line) {
    // The position never passes the end of the text: no checked substr.
    const std::size_t lineStart = ready_.position;
    if (lineStart >= ready_.text.size()) return false;
    const char* const start = ready_.text.data() + lineStart;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', ready_.text.size() - lineStart));
    if (newline == nullptr) return false;
    const std::size_t length = static_cast<std::size_t>(newline - start);
    line = std::string_view(start, length);
    // The next CR is searched for once it is passed, not in every line.
    ready_.position += length + 1;
    if (ready_.nextCr < ready_.position) [[unlikely]] {
      crFreeLength_ = ready_.nextCr - lineStart;
      findNextCr();
    } else {
      crFreeLength_ = length;
    }
    return true;
  }
  /// Sets ready_.nextCr to the first CR from ready_.position on.
  void findNextCr() {
    const std::size_t cr = ready_.text.find('\r', ready_.position);
    ready_.nextCr = cr == std::string_view::npos ? ready_.text.size() : cr;
  }

  /// The text at hand, whose lines up to the last LF in it are taken
  /// without a call; empty in a source that hands out each line itself.
  struct ReadyText {
    std::string_view text;
    std::size_t position = 0;  // where the next line begins
    std::size_t nextCr = 0;    // where the next CR stands; text.size() when none does
  };
  ReadyText ready_;
  std::size_t crFreeLength_ = 0;
};

/// Where lines go: the terminator is added by the sink.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void writeLine(std::string_view line) = 0;
  /// Writes `lines`, each of them followed by an LF, as writeLine would
  /// one by one; a sink that gathers its output in blocks takes them whole.
  virtual void writeLines(std::string_view lines) {
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
      writeLine(lines.substr(0, end));
      lines.remove_prefix(end + 1);
    }
  }
};

/// The options in effect for the file (see Converter::applyOptions).
struct OptionsInEffect {
  bool blankSeparation = true;  // always set when interfaceOnly is
  bool interfaceOnly = false;
  bool intersectionLayout = false;  // every line read alike by fixed and free form
  int indentDepth = 3;      // 0..10
  int maxIndentLevel = 10;  // 0..36
  int lineLength = kLineColumns;  // where statement text ends: 72..132
  bool lowerCaseKeywords = false;   // recognised and written keywords in lower case
  bool relationalSymbols = false;   // .EQ. and its kin written as == and its kin
  bool trimTrailingBlanks = false;  // no output line ends in blanks

  /// Keywords or relational operators are written in a style of their own.
  bool restyles() const { return lowerCaseKeywords || relationalSymbols; }
  /// Text columns of a source line: 7 to the line length.
  int textColumns() const { return lineLength - 6; }
  /// Characters a statement holds: 40 lines of its text columns.
  int statementCapacity() const { return kStatementLines * textColumns(); }
  /// Output lines of 66 text columns that hold the longest statement.
  int outputLineCapacity() const { return (statementCapacity() + kTextColumns - 1) / kTextColumns; }
};

/// Where the lines of the current conversion come from and go.
struct Files {
  LineSource* input = nullptr;
  LineSink* output = nullptr;
  LineSink* log = nullptr;
};

/// The DOS end-of-file mark, Ctrl-Z.
inline constexpr char kDosEndMark = '\x1A';

/// The marks of a comment line in column 1, looked up by character code: a
/// line's first character is tested once for every line read. Debug lines,
/// "D" or "d" in column 1, are comments unless the compiler is asked to
/// compile them.
inline constexpr std::array<bool, 256> kCommentMarks = [] {
  std::array<bool, 256> marks{};
  for (const char c : {'!', 'c', 'C', '*', '+', 'D', 'd'}) marks[static_cast<unsigned char>(c)] = true;
  return marks;
}();

inline bool isCommentMark(char c) { return kCommentMarks[static_cast<unsigned char>(c)]; }

/// What a comment line marked in column 1 keeps after the "!" that free
/// form knows as its only mark: `line` as read without its mark and its
/// trailing blanks and tabs, but a debug line keeps its "D" or "d", so that
/// it can be told and restored. The mark is never blank.
inline std::string_view commentTextAfterMark(std::string_view line) {
  // A loop, not find_last_not_of, which costs a call for every character.
  std::size_t end = line.size();
  while (line[end - 1] == ' ' || line[end - 1] == '\t') --end;
  const bool debug = line[0] == 'D' || line[0] == 'd';
  return debug ? std::string_view(line.data(), end) : std::string_view(line.data() + 1, end - 1);
}

/// The source line just read, and what reading carries from one line to the
/// next.
struct SourceLine {
  FixedText<kMaxLineColumns> columns;  // columns 1 to the line length, blank-padded
  int label = 0;                       // the number in columns 1-5; 0 when blank
  char continuationMark = ' ';         // "&" on a continuation line, else blank
  FixedText<kMaxTextColumns> text;     // columns 7 to the line length
  std::string_view raw;  // the line as read, for comment lines past column 72
  bool commentMarked = false;  // column 1 marks the line as a comment
  // A line that ended in the DOS end mark, kept while the next is read to
  // see whether it was the last.
  std::string heldBack;
  std::string_view lookedAhead;  // the line read after it
  bool lookedAheadPending = false;
  // What followed a CR that ended the line just read: the next line.
  std::string_view restAfterCr;
  bool restPending = false;
  // A constant left open at the end of the line; while the scan of the
  // last lines' texts waits, the state the first of them begins in.
  ConstantScanner openConstant;
  // Lines whose scan waits: 0, 1 (the line in `text`), or 2 (the line
  // before it too, in `unscannedText`).
  int unscannedLines = 0;
  FixedText<kMaxTextColumns> unscannedText;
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
  // The statement is written as its source lines stand, so no step may
  // change its text.
  bool textFixed = false;
  // Interface-only mode: its lines go to the held interface body.
  bool heldForInterfaceBody = false;
};

/// The comment lines held back while a statement is pending, to be written
/// after it. The lines are stored one after the other, each followed by an
/// LF; lines of up to 72 columns are blank-padded to 72, longer ones whole.
class HeldComments {
 public:
  int count() const { return count_; }
  bool full() const { return count_ == kHeldCommentCapacity; }
  /// Holds `mark` followed by `rest` as one line, padded with blanks to 72
  /// columns. Most comment lines pass through here, so it is kept small
  /// enough to be inlined where it is called.
  void hold(std::string_view mark, std::string_view rest) {
    const std::size_t size = mark.size() + rest.size();
    const std::size_t width = std::max(size, static_cast<std::size_t>(kLineColumns));
    if (used_ + width + 1 > room_) [[unlikely]]
      makeRoom(width + 1);
    char* line = text_.get() + used_;
    // The padding first, a fill of fixed length, then the text over it.
    if (size < static_cast<std::size_t>(kLineColumns)) std::memset(line, ' ', kLineColumns);
    if (mark.size() == 1)
      line[0] = mark[0];  // the usual "!"
    else
      mark.copy(line, mark.size());
    rest.copy(line + mark.size(), rest.size());
    line[width] = '\n';
    used_ += width + 1;
    ++count_;
  }
  /// Holds a comment line marked in column 1, `line` as read.
  void holdMarked(std::string_view line) { hold("!", commentTextAfterMark(line)); }
  /// All the lines, each followed by an LF (no line holds one).
  std::string_view lines() const { return {text_.get(), used_}; }
  /// Empties the store; the text keeps its room for the next lines.
  void clear() {
    count_ = 0;
    used_ = 0;
  }

 private:
  /// Grows the text so that `size` more characters fit after the lines.
  void makeRoom(std::size_t size);

  // Room for a whole block of held lines of up to 72 columns from the
  // start, and none of it filled: a converter is built for each file, and
  // growing or clearing the room line by line would cost more than the
  // lines of a small file.
  static constexpr std::size_t kInitialRoom = kHeldCommentCapacity * (kLineColumns + 1);

  std::size_t room_ = kInitialRoom;
  std::unique_ptr<char[]> text_ = std::make_unique_for_overwrite<char[]>(room_);  // only the first used_ count
  std::size_t used_ = 0;
  int count_ = 0;
};

/// The DO stack entry of a loop without a label, which END DO closes.
inline constexpr int kUnlabelledLoop = 0;

/// DO loops, block IFs and INTERFACE blocks open in the unit.
struct Nesting {
  // Entry 1 the outermost loop: its label, or kUnlabelledLoop.
  OneBased<int, kDoStackCapacity> doLabelStack;
  int doDepth = 0;
  int ifDepth = 0;
  int interfaceBlockDepth = 0;
  // Unlabelled loops opened while the stack was full: their END DOs close
  // none of the loops on it.
  int untrackedUnlabelledLoops = 0;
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

/// What a program unit is, as its header statement says.
enum class UnitKind {
  Neither,     // a main program, BLOCK DATA, or no header read yet
  Subprogram,  // a SUBROUTINE or FUNCTION, which has an interface body
};

/// The program unit being converted; reset whole when its END is reached.
struct ProgramUnit {
  // Keyword and name of the unit (SUBROUTINE and its name), repeated on its
  // END line; blank when none was recorded.
  FixedText<kUnitHeaderLength> header;
  // Fixed when the header is read, and kept through error mode to the END.
  UnitKind kind = UnitKind::Neither;
  // A syntax error was found: the rest of the unit is copied as it stands.
  bool errorMode = false;
  Nesting nesting;
  InterfaceNames interfaceNames;

  /// The unit makes an interface body (a SUBROUTINE or FUNCTION unit).
  bool hasInterfaceBody() const { return kind == UnitKind::Subprogram; }
  /// The header recorded names a SUBROUTINE or FUNCTION.
  bool headerNamesSubprogram() const {
    return header.holds(1, "SUBROUTINE") || header.holds(1, "FUNCTION");
  }
};

/// What the input shows as a whole (see input_survey.h).
struct InputSurvey {
  // The first statement that is no INCLUDE line has been looked at.
  bool firstStatementSeen = false;
  // The input is no fragment: its first statement opened a program unit, or
  // an END statement closed one. Only then does its end close a unit.
  bool opensUnits = false;
  std::vector<IncludeName> includes;  // each once, in the order met

  /// Records `include` unless it is recorded already.
  void addInclude(IncludeName include);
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

/// What the conversion tells its caller besides the log.
struct Findings {
  // Where an illegal line stopped the conversion: its number among the
  // lines read, and the character to blame (column 0 when none is).
  int illegalLineNumber = 0;
  int illegalColumn = 0;
  unsigned char illegalCharacter = 0;
  // Statement lines with text past column 80, which the card's 72 columns
  // leave out: certainly code, not a sequence number.
  int linesPastColumn80 = 0;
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
  /// A conditional branch ends, and the unit goes on as another left it: an
  /// error in this one counts for the whole file all the same.
  void branchEnded() { unitEnded(); }

  /// What has been recorded so far. A statement converted only on trial
  /// (one that may never be written) takes back what it recorded.
  struct Records {
    bool syntaxError = false;
    bool statementTooLong = false;
    bool nonStandardKeyword = false;
  };
  Records records() const {
    return {unit_->errorMode, report_->statementTooLong, report_->nonStandardKeyword};
  }
  void restore(const Records& records) {
    unit_->errorMode = records.syntaxError;
    report_->statementTooLong = records.statementTooLong;
    report_->nonStandardKeyword = records.nonStandardKeyword;
  }

 private:
  ProgramUnit* unit_;
  RunReport* report_;
};

/// Buffers that each belong to one step and mean nothing between its calls.
/// They are members only because a statement-sized buffer is too dear to
/// build for every statement.
struct Scratch {
  StatementText squeezed;       // spaceOperators: the significant characters
  StatementText layout;         // writeIndentedLayout: the text areas of the lines
  std::string comment;          // holdComment: a comment line written at once
};

}  // namespace quorin::detail
