// The library text generator. Each file holds a few DOUBLE PRECISION
// functions, an error-report routine and subroutines that share one long
// argument list, so that every call matches the unit it names and the text
// compiles as a whole.
#include "library_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace quorin::bench {
namespace {

// Fixed-form Fortran reads statements from columns 7 to 72, so statement() breaks its lines here
// and comment() cuts its text here.
constexpr int kLastColumn = 72;

/// splitmix64: small, fast and the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // The state moves by a fixed step and only a copy is mixed, so equal seeds give equal sequences.
  // The unsigned arithmetic is meant to wrap.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1. n must be at least 1, since zero would divide by zero.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // Both ends are included: between(1, 5) is 1 + below(5), so 1 to 5.
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }
  // The result refers into `items`, so the vector must outlive it and must not be empty.
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }
  // Returns a copy, as the braced list ends with the call. An item listed twice is drawn twice as
  // often.
  std::string pick(std::initializer_list<const char*> items) {
    return items.begin()[below(static_cast<int>(items.size()))];
  }

 private:
  std::uint64_t state_;
};

// The size must match the number of words: with fewer, the rest would be empty words that prose()
// could draw.
constexpr std::array<std::string_view, 64> kWords = {
    "the",       "matrix",     "vector",    "is",        "of",        "order",     "and",
    "on",        "entry",      "exit",      "must",      "be",        "at",        "least",
    "contains",  "elements",   "leading",   "dimension", "as",        "declared",  "in",
    "calling",   "subprogram", "unchanged", "specifies", "whether",   "scalar",    "array",
    "increment", "for",        "zero",      "positive",  "number",    "rows",      "columns",
    "upper",     "lower",      "triangular", "part",     "overwritten", "by",      "updated",
    "routine",   "computes",   "solution",  "system",    "linear",    "equations", "where",
    "factor",    "norm",       "largest",   "absolute",  "value",     "workspace", "length",
    "returned",  "error",      "illegal",   "parameter", "performs",  "operation", "with",
    "then"};

// Adds words until the next one would pass `width`. At width 20, "the matrix" (10) followed by
// "subprogram" would need 21, so the text ends at "matrix". The first word is taken unchecked, so
// a width below the longest word can be exceeded.
std::string prose(Random& random, int width) {
  std::string text;
  for (;;) {
    const std::string_view word = kWords[static_cast<std::size_t>(random.below(kWords.size()))];
    if (!text.empty() && static_cast<int>(text.size() + 1 + word.size()) > width) break;
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// Fills columns 1 to 5, with 0 meaning no label: 10 becomes three blanks and "10". A label of more
// than five digits would make the unsigned subtraction wrap.
std::string labelField(int label) {
  if (label == 0) return "     ";
  std::string digits = std::to_string(label);
  return std::string(5 - digits.size(), ' ') + digits;
}

/// True at each position of `text` that lies inside a character constant.
std::vector<bool> quotedPositions(std::string_view text) {
  std::vector<bool> quoted(text.size());
  bool inside = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') inside = !inside;
    // A closing quote has already switched `inside` off, so it is tested by itself. Both
    // delimiters therefore count as quoted.
    quoted[i] = inside || text[i] == '\'';
  }
  return quoted;
}

/// How one unit is written: its comment mark and continuation mark.
struct UnitStyle {
  char commentMark = '*';
  char continuationMark = '$';  // '1' counts the lines up
};

/// The lines of one program unit, counted as code and comment.
class UnitText {
 public:
  explicit UnitText(UnitStyle style) : style_(style) {}

  int indent = 0;  // nesting level, three columns each
  // Counts physical lines, continuation lines included. BodyWriter::write() and
  // documentationLines() measure a unit by it.
  int codeLines = 0;
  int commentLines = 0;

  // A comment is cut at the last column, not wrapped, because a rest carried over would need its
  // own comment mark.
  void comment(std::string_view text) {
    std::string line(1, style_.commentMark);
    line += text;
    if (line.size() > kLastColumn) line.resize(kLastColumn);
    lines_.push_back(line);
    ++commentLines;
  }
  void blankLine() {
    lines_.emplace_back();
    ++commentLines;
  }
  // Writes a statement from column 7 plus the indent, over as many continuation lines as it takes.
  // BodyWriter nests to an indent of 4 at most, where a continuation line starts its text after 6
  // + 12 + 5 = 23 columns and has 49 left. An indent that filled the line would make `room` wrap.
  void statement(std::string_view text, int label = 0, std::string_view inlineComment = {}) {
    std::string line = labelField(label) + ' ' + std::string(static_cast<std::size_t>(3 * indent), ' ');
    const std::vector<bool> quoted = quotedPositions(text);
    std::size_t from = 0;
    char mark = style_.continuationMark;
    for (;;) {
      const std::size_t room = kLastColumn - line.size();
      if (text.size() - from <= room) {
        line.append(text.substr(from));
        // The inline comment goes on the last line only, and is dropped if it would pass column
        // 72.
        if (!inlineComment.empty() && line.size() + 1 + inlineComment.size() <= kLastColumn) {
          line += ' ';
          line += inlineComment;
        }
        push(line);
        return;
      }
      // Break at the last blank that fits, outside character constants.
      std::size_t cut = from + room;
      // More than `room` characters are left here, so text[from + room] exists, and a blank there
      // still lets the piece fill the line. Stopping above `from` makes each piece at least one
      // character long, so the outer loop advances. If no blank is found, the cut stays at the
      // full width.
      for (std::size_t i = from + room; i > from; --i) {
        if (text[i] == ' ' && !quoted[i]) {
          cut = i;
          break;
        }
      }
      line.append(text.substr(from, cut - from));
      push(line);
      // The blank at the break is not carried over, as the continuation line brings its own
      // leading blanks.
      from = cut < text.size() && text[cut] == ' ' ? cut + 1 : cut;
      line = "     ";
      line += mark;
      line.append(static_cast<std::size_t>(3 * indent + 5), ' ');
      // Only a mark of '1' counts up; '$', '+', '&' and '*' sort below it in ASCII and stay as
      // they are. It stops at '9' because a '0' in column 6 would not mark a continuation.
      if (mark >= '1' && mark < '9') ++mark;
    }
  }
  // Copies lines as already formatted, so both texts must have been made with the same style for a
  // unit to look uniform.
  void append(const UnitText& other) {
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
    codeLines += other.codeLines;
    commentLines += other.commentLines;
  }
  // Ends each line with a newline, the last one too, which is what makes counting newlines equal
  // to counting lines.
  void writeTo(std::string& out) const {
    for (const auto& line : lines_) {
      out += line;
      out += '\n';
    }
  }
  const UnitStyle& style() const { return style_; }

 private:
  void push(const std::string& line) {
    lines_.push_back(line);
    ++codeLines;
  }

  UnitStyle style_;
  std::vector<std::string> lines_;
};

/// Names of the units of one file, so that calls match their targets.
struct FileUnits {
  std::vector<std::string> subroutines;
  std::vector<std::string> functions;
  std::string errorRoutine;
};

/// The names a unit body may use, by type and role.
struct Scope {
  // Kept apart from `integers` because Fortran forbids assigning a DO variable inside its loop.
  std::vector<std::string> loopVariables;   // INTEGER, for DO loops
  std::vector<std::string> integers;        // INTEGER, assignable
  std::vector<std::string> integerInputs;   // INTEGER, read only
  std::vector<std::string> reals;           // DOUBLE PRECISION, assignable
  std::vector<std::string> vectors;         // DOUBLE PRECISION X( * )
  std::vector<std::string> matrices;        // DOUBLE PRECISION A( LDA, * )
  // Says that the unit has the TRANS argument and the full argument list. Without it, condition()
  // writes no LSAME test and call() calls only the error routine.
  bool hasTrans = false;
  // Passed to the error routine as a character constant, and compared in call() so that a
  // subroutine does not call itself.
  std::string unitName;
};

// The CALL text in BodyWriter::call() and the argument names in writeSubroutine() repeat this
// list. A change here must be made in both, in the same order.
const char* const kSubroutineArguments =
    "( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY, WORK, LWORK, INFO )";
const char* const kFunctionArguments = "( N, X, INCX )";

/// Writes the body of one unit: statements nested in DO loops and block IFs.
class BodyWriter {
 public:
  // Keeps references only, so the scope, the units and the text must outlive the writer.
  BodyWriter(Random& random, const Scope& scope, const FileUnits& units, UnitText& text)
      : random_(random), scope_(scope), units_(units), text_(text) {}

  // `statements` is a target for all code lines in the text, including those the caller wrote
  // first. A subroutine body already has 21, so write(40) adds at least 19. An element is finished
  // once begun, so the target can be passed by a whole nested block.
  void write(int statements) {
    while (text_.codeLines < statements) element(0);
  }
  // When true, the caller must write a statement labelled 8000, the target of the GO TO that
  // logicalIf() writes.
  bool usesExit() const { return usesExit_; }
  // Entry i belongs to label 9000 + 10 * i, and the caller must write it under that label.
  const std::vector<std::string>& formats() const { return formats_; }

 private:
  // Picks a statement kind by weight. From depth 4 on, the loop and block IF ranges fail their
  // depth test and fall to the next match, so rolls 36 to 75 all give a logical IF. This bounds
  // the recursion.
  void element(int depth) {
    const int roll = random_.below(100);
    if (roll < 28) return realAssignment(0);
    if (roll < 36) return integerAssignment();
    if (roll < 52 && depth < 4) return doLoop(depth);
    if (roll < 66 && depth < 4) return blockIf(depth);
    if (roll < 76) return logicalIf();
    if (roll < 82) return call();
    if (roll < 87) return output();
    if (roll < 98) return bodyComment();
    return simpleStatement();
  }

  // Raises the indent and the depth together, so an element at depth d stands at indent d. It
  // writes at least one element.
  void block(int depth) {
    ++text_.indent;
    const int count = random_.between(1, depth < 2 ? 5 : 3);
    for (int i = 0; i < count; ++i) element(depth + 1);
    --text_.indent;
  }

  // Prefers the variables of open loops, as real subscripts do. K, IX and N can be written
  // whatever the scope lists, so each unit must declare them and give them a value.
  std::string index() {
    if (!active_.empty() && random_.chance(75)) {
      const std::string& variable = random_.pick(active_);
      if (random_.chance(20)) return variable + random_.pick({"+1", "+K", "+IX"});
      return variable;
    }
    if (random_.chance(50)) return random_.pick(scope_.integers);
    return random_.pick({"1", "N", "K", "IX"});
  }

  std::string element1D() { return random_.pick(scope_.vectors) + "( " + index() + " )"; }
  // Needs a scope with a matrix; both callers check this first.
  std::string element2D() {
    return random_.pick(scope_.matrices) + "( " + index() + ", " + index() + " )";
  }

  // Each nested form raises the depth and is closed from depth 2 on, where its rolls fall through
  // to a function call or a square, so the recursion ends. ONE, ZERO and HALF are PARAMETER names
  // that each unit using this writer must declare. The numbers carry a D exponent because MAX and
  // MIN need arguments of one type.
  std::string realTerm(int depth) {
    const int roll = random_.below(100);
    if (roll < 30) return element1D();
    if (roll < 45 && !scope_.matrices.empty()) return element2D();
    if (roll < 65) return random_.pick(scope_.reals);
    if (roll < 72) return std::string(random_.pick({"ONE", "ZERO", "HALF", "2.0D+0", "1.5D0", "1.0D-3"}));
    if (roll < 80 && depth < 2)
      return std::string(random_.pick({"ABS", "SQRT"})) + "( " + realTerm(depth + 1) + " )";
    if (roll < 85 && depth < 2)
      return std::string(random_.pick({"MAX", "MIN"})) + "( " + realTerm(depth + 1) + ", " +
             realTerm(depth + 1) + " )";
    if (roll < 90 && !units_.functions.empty())
      return random_.pick(units_.functions) + "( N, " + random_.pick(scope_.vectors) + ", 1 )";
    if (roll < 95 && depth < 2) return "( " + realExpression(depth + 1) + " )";
    return random_.pick(scope_.reals) + "**2";
  }

  // Joins one to five terms at depth 0 and one to three below it. " + " and "*" are listed twice,
  // so each comes up in two of six draws.
  std::string realExpression(int depth) {
    std::string text = realTerm(depth);
    const int terms = random_.between(0, depth == 0 ? 4 : 2);
    for (int i = 0; i < terms; ++i) {
      text += random_.pick({" + ", " - ", "*", "/", " + ", "*"});
      text += realTerm(depth);
    }
    return text;
  }

  // Yields only what may stand left of an equals sign: an array element or a variable, not a
  // constant or an expression.
  std::string realTarget() {
    const int roll = random_.below(10);
    if (roll < 4) return element1D();
    if (roll < 6 && !scope_.matrices.empty()) return element2D();
    return random_.pick(scope_.reals);
  }

  void realAssignment(int label) { text_.statement(realTarget() + " = " + realExpression(0), label, inlineComment()); }

  std::string inlineComment() {
    if (!random_.chance(3)) return {};
    return "! " + prose(random_, 20);
  }

  void integerAssignment() {
    const std::string& target = random_.pick(scope_.integers);
    std::string value;
    switch (random_.below(4)) {
      case 0: value = target + " + " + random_.pick(scope_.integerInputs); break;
      case 1: value = "MIN( " + random_.pick(scope_.integerInputs) + ", " + index() + " ) - 1"; break;
      case 2: value = "1 + ( " + random_.pick(scope_.integerInputs) + "-1 )*" + random_.pick(scope_.integerInputs); break;
      default: value = index(); break;
    }
    text_.statement(target + " = " + value);
  }

  std::string freeLoopVariable() {
    std::vector<std::string> free;
    for (const auto& name : scope_.loopVariables)
      if (std::find(active_.begin(), active_.end(), name) == active_.end()) free.push_back(name);
    return free.empty() ? std::string() : random_.pick(free);
  }

  // Case 1 starts at the innermost open loop's variable, giving a triangular loop such as "DO 20 J
  // = I, N". Callers must ask for the bounds before adding the new variable to `active_`, or a
  // loop could start from itself.
  std::string loopBounds() {
    const std::string& upper = random_.pick(scope_.integerInputs);
    switch (random_.below(5)) {
      case 0: return upper + ", 1, -1";
      case 1: return active_.empty() ? "1, " + upper : active_.back() + ", " + upper;
      case 2: return "1, " + upper + ", 2";
      default: return "1, " + upper;
    }
  }

  int nextLabel() { return label_ += 10; }

  void doLoop(int depth) {
    const std::string variable = freeLoopVariable();
    // With no free variable or no label left, an assignment takes the loop's place. The last label
    // given is 7900, which keeps DO labels clear of 8000 for the exit and 9000 upwards for
    // formats.
    if (variable.empty() || label_ >= 7900) return realAssignment(0);
    const int label = nextLabel();
    text_.statement("DO " + std::to_string(label) + " " + variable + " = " + loopBounds());
    active_.push_back(variable);
    // The paired loop uses two levels at once, so it is allowed only below depth 3, where its
    // contents reach depth 4 at most.
    std::string inner = random_.chance(15) && depth < 3 ? freeLoopVariable() : std::string();
    if (!inner.empty()) {
      // Two loops ending on one CONTINUE.
      ++text_.indent;
      text_.statement("DO " + std::to_string(label) + " " + inner + " = " + loopBounds());
      active_.push_back(inner);
      block(depth + 1);
      active_.pop_back();
      --text_.indent;
      text_.statement("CONTINUE", label);
    } else {
      block(depth);
      // Now and then the loop ends on a labelled assignment instead of CONTINUE, a form Fortran 77
      // allows. It belongs to the loop, so it is indented and written while the variable is still
      // active.
      if (random_.chance(5)) {
        ++text_.indent;
        realAssignment(label);
        --text_.indent;
      } else {
        text_.statement("CONTINUE", label);
      }
    }
    active_.pop_back();
  }

  // Only depth 0 may join two conditions, and the parts are made at depth 1, so the recursion goes
  // one step. In a unit without TRANS, the rolls for LSAME go to the joined form as well.
  std::string condition(int depth = 0) {
    const int roll = random_.below(100);
    std::string text;
    if (roll < 35) {
      text = realTerm(1) + random_.pick({".GT.", ".LT.", ".EQ.", ".NE.", ".GE.", ".LE."}) +
             random_.pick({"ZERO", "ONE", "TEMP", "HALF"});
    } else if (roll < 60) {
      text = random_.pick(scope_.integerInputs) + random_.pick({".EQ.", ".LE.", ".GT.", ".NE."}) + index();
    } else if (roll < 75 && scope_.hasTrans) {
      text = std::string(random_.pick({"", ".NOT."})) + "LSAME( TRANS, '" +
             std::string(random_.pick({"N", "T", "C"})) + "' )";
    } else if (depth == 0) {
      text = "( " + condition(1) + " )" + std::string(random_.pick({" .AND. ", " .OR. "})) + "( " +
             condition(1) + " )";
    } else {
      text = random_.pick(scope_.integers) + ".LT.0";
    }
    return text;
  }

  // ELSE IF and ELSE are drawn independently but written in this order, since nothing may follow
  // the ELSE branch. Both spellings of END IF occur.
  void blockIf(int depth) {
    text_.statement("IF( " + condition() + " )THEN");
    block(depth);
    if (random_.chance(30)) {
      text_.statement("ELSE IF( " + condition() + " )THEN");
      block(depth);
    }
    if (random_.chance(40)) {
      text_.statement("ELSE");
      block(depth);
    }
    text_.statement(random_.chance(80) ? "END IF" : "ENDIF");
  }

  // The action must be one simple statement, as a logical IF cannot hold a loop or a block.
  void logicalIf() {
    std::string action;
    switch (random_.below(5)) {
      case 0: action = "RETURN"; break;
      // The label is not written here; `usesExit_` tells the caller to add it after the body.
      case 1: action = "GO TO 8000"; usesExit_ = true; break;
      case 2: action = random_.pick(scope_.integers) + " = " + index(); break;
      default: action = realTarget() + " = " + realTerm(0); break;
    }
    text_.statement("IF( " + condition() + " ) " + action);
  }

  void call() {
    // Function units, files with a single subroutine and 30 % of the other draws call the error
    // routine instead.
    if (!scope_.hasTrans || units_.subroutines.size() < 2 || random_.chance(30)) {
      text_.statement("CALL " + units_.errorRoutine + "( '" + scope_.unitName + "', " +
                      random_.pick(scope_.integers) + " )");
      return;
    }
    std::string name = random_.pick(units_.subroutines);
    // Fortran 77 has no recursion, so a draw of the unit's own name becomes a call of the error
    // routine.
    if (name == scope_.unitName) name = units_.errorRoutine;
    if (name == units_.errorRoutine) {
      text_.statement("CALL " + name + "( '" + scope_.unitName + "', INFO )");
      return;
    }
    // The status goes to the local INFO2, so the unit's own INFO argument keeps its value. The 14
    // arguments follow kSubroutineArguments.
    text_.statement("CALL " + name + "( '" + std::string(random_.pick({"N", "T"})) +
                    "', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY, WORK, LWORK, INFO2 )");
  }

  void output() {
    // Taken before the format is added, so the first is 9000 and the second 9010. Each branch that
    // uses the label must add exactly one format, matching its items in number and type; PRINT
    // uses none and adds none.
    const int label = 9000 + 10 * static_cast<int>(formats_.size());
    switch (random_.below(4)) {
      case 0:
        text_.statement("WRITE( 6, " + std::to_string(label) + " ) " + index() + ", " + random_.pick(scope_.reals));
        formats_.push_back("FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P, D15.6 )");
        break;
      case 1:
        text_.statement("WRITE( *, FMT = " + std::to_string(label) + " ) " +
                        random_.pick(scope_.integerInputs) + ", " + random_.pick(scope_.reals) + ", " +
                        element1D());
        formats_.push_back("FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )");
        break;
      case 2: {
        // The implied DO assigns its variable, so it needs one that no open loop holds. Returning
        // before anything is written keeps labels and formats in step.
        const std::string variable = freeLoopVariable();
        if (variable.empty()) return realAssignment(0);
        text_.statement("READ( 5, " + std::to_string(label) + " ) ( " + random_.pick(scope_.vectors) + "( " +
                        variable + " ), " + variable + " = 1, " + random_.pick(scope_.integerInputs) + " )");
        formats_.push_back("FORMAT( 4D20.12 )");
        break;
      }
      default:
        text_.statement("PRINT *, 'VALUE OF " + random_.pick(scope_.reals) + " IS ', " + random_.pick(scope_.reals));
        break;
    }
  }

  void bodyComment() {
    // The mark and five blanks fill columns 1 to 6, so the comment lines up with the code. At
    // indent 3, 60 characters of prose would reach column 75, and comment() cuts them at 72.
    const std::string pad(static_cast<std::size_t>(5 + 3 * text_.indent), ' ');
    if (random_.chance(50)) text_.comment("");
    const int lines = random_.between(1, 3);
    for (int i = 0; i < lines; ++i) text_.comment(pad + prose(random_, random_.between(20, 60)));
    if (random_.chance(50)) text_.comment("");
  }

  void simpleStatement() {
    if (random_.chance(50))
      text_.statement(random_.pick(scope_.integers) + " = 0");
    else
      text_.statement(random_.pick(scope_.reals) + " = " + random_.pick(scope_.reals) + "*HALF");
  }

  Random& random_;
  const Scope& scope_;
  const FileUnits& units_;
  UnitText& text_;
  // A stack of the open loops' variables, outermost first. doLoop() must pop each one it pushes,
  // or later loops would run out of variables.
  std::vector<std::string> active_;
  std::vector<std::string> formats_;
  int label_ = 0;
  bool usesExit_ = false;
};

// Drawn once per unit and given to both its body and its outer text. "$" is listed twice, so a
// third of the units use it.
UnitStyle randomStyle(Random& random) {
  UnitStyle style;
  style.commentMark = random.pick({"*", "C", "c"}).front();
  style.continuationMark = random.pick({"$", "$", "+", "&", "1", "*"}).front();
  return style;
}

/// The argument documentation and purpose, sized to `lines` comment lines.
void documentation(Random& random, UnitText& text, const std::string& name,
                   const std::vector<std::string>& arguments, int lines) {
  // The size is measured from here, so comments already in the text do not count towards `lines`.
  const int start = text.commentLines;
  const auto left = [&] { return lines - (text.commentLines - start); };
  text.comment("");
  text.comment("  Purpose");
  text.comment("  =======");
  text.comment("");
  text.comment("  " + name + " " + prose(random, 55));
  for (int i = random.between(1, 4); i > 0 && left() > 0; --i) text.comment("  " + prose(random, 66));
  text.comment("");
  text.comment("  Arguments");
  text.comment("  =========");
  std::size_t argument = 0;
  // An argument takes at least two lines, and one is kept for the closing comment. With 3 left,
  // the blank and the heading leave 1, which that comment uses. The fixed opening ignores the
  // limit, so a request for 8 lines comes out as 10 to 12.
  while (left() > 2) {
    text.comment("");
    // Starts again at the first argument when lines remain after the last, so `arguments` must not
    // be empty.
    std::string heading = arguments[argument % arguments.size()];
    heading.resize(std::max<std::size_t>(heading.size(), 8), ' ');
    text.comment("  " + heading + " - " + prose(random, 40));
    for (int i = random.between(1, 6); i > 0 && left() > 1; --i)
      text.comment("           " + prose(random, random.between(30, 58)));
    ++argument;
  }
  text.comment("");
}

void declaration(UnitText& text, std::string_view type, std::string_view names) {
  std::string line(type);
  // Lines the names up at column 26, after six columns of label field and 19 of type. A type of 19
  // characters or more still gets one blank.
  line.resize(std::max<std::size_t>(line.size() + 1, 19), ' ');
  line += names;
  text.statement(line);
}

/// About 60 % of a unit's lines are comments, as in documented libraries.
int documentationLines(Random& random, const UnitText& body, int headerCode) {
  const int code = body.codeLines + headerCode;
  const int share = random.between(55, 65);
  // Solves for the comment count that makes `share` percent of the total. With 100 code lines and
  // a share of 60, that is 100 * 60 / 40 = 150; a body with 20 comments then leaves 150 - 20 - 12
  // = 118 for the documentation.
  const int comments = code * share / (100 - share);
  return std::max(8, comments - body.commentLines - 12);
}

// Writes the body first, into a text of its own, because the documentation above it is sized from
// the body's line counts. The header, the documentation and the declarations follow in `unit`, and
// the body is appended last.
void writeSubroutine(Random& random, const FileUnits& units, const std::string& name, std::string& out) {
  const UnitStyle style = randomStyle(random);
  Scope scope;
  // Every name given to the scope must also appear in the argument list or the declarations below,
  // or the generated text would use undeclared variables.
  scope.loopVariables = {"I", "J", "K", "L", "JJ"};
  scope.integers = {"IX", "IY", "JX", "KX", "KY", "INFO2"};
  scope.integerInputs = {"M", "N", "LDA", "INCX", "INCY", "LWORK"};
  scope.reals = {"TEMP", "TEMP2", "SUM", "SCALE", "ALPHA", "BETA"};
  scope.vectors = {"X", "Y", "WORK"};
  scope.matrices = {"A"};
  scope.hasTrans = true;
  scope.unitName = name;

  UnitText body(style);
  body.indent = 0;
  BodyWriter writer(random, scope, units, body);
  body.comment("");
  body.comment("     Test the input parameters.");
  body.comment("");
  // Each INFO value is the position of the bad argument in the list: TRANS is 1, M is 2 and LDA is
  // 6.
  body.statement("INFO = 0");
  body.statement("NOTRAN = LSAME( TRANS, 'N' )");
  body.statement("IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN");
  body.indent = 1;
  body.statement("INFO = 1");
  body.indent = 0;
  body.statement("ELSE IF( M.LT.0 )THEN");
  body.indent = 1;
  body.statement("INFO = 2");
  body.indent = 0;
  body.statement("ELSE IF( LDA.LT.MAX( 1, M ) )THEN");
  body.indent = 1;
  body.statement("INFO = 6");
  body.indent = 0;
  body.statement("END IF");
  body.statement("IF( INFO.NE.0 )THEN");
  body.indent = 1;
  body.statement("CALL " + units.errorRoutine + "( '" + name + "', INFO )");
  body.statement("RETURN");
  body.indent = 0;
  body.statement("END IF");
  // The random statements can read these names from the first line on, so they get their values
  // before the writer runs.
  body.statement("K = MIN( M, N )");
  body.statement("IX = 1");
  body.statement("IY = 1");
  body.statement("INFO2 = 0");
  body.statement("SCALE = ONE");
  body.statement("TEMP = ZERO");
  body.statement("TEMP2 = ZERO");
  body.statement("SUM = ZERO");
  writer.write(random.between(40, 170));
  // Written only if some GO TO names it, so the label is neither missing nor unused.
  if (writer.usesExit()) body.statement("CONTINUE", 8000);
  body.statement("RETURN");
  // FORMAT statements are not executed, so they can stand after RETURN. The label must follow the
  // same formula as BodyWriter::output().
  for (std::size_t i = 0; i < writer.formats().size(); ++i)
    body.statement(writer.formats()[i], 9000 + 10 * static_cast<int>(i));

  UnitText unit(style);
  unit.statement("SUBROUTINE " + name + kSubroutineArguments);
  const std::vector<std::string> arguments = {"TRANS", "M", "N", "ALPHA", "A", "LDA", "X",
                                              "INCX", "BETA", "Y", "INCY", "WORK", "LWORK", "INFO"};
  documentation(random, unit, name, arguments, documentationLines(random, body, 24));
  unit.comment("     .. Scalar Arguments ..");
  declaration(unit, "CHARACTER*1", "TRANS");
  declaration(unit, "INTEGER", "INCX, INCY, INFO, LDA, LWORK, M, N");
  declaration(unit, "DOUBLE PRECISION", "ALPHA, BETA");
  unit.comment("     ..");
  unit.comment("     .. Array Arguments ..");
  declaration(unit, "DOUBLE PRECISION", "A( LDA, * ), WORK( * ), X( * ), Y( * )");
  unit.comment("     ..");
  unit.comment("     .. Parameters ..");
  declaration(unit, "DOUBLE PRECISION", "ONE, ZERO, HALF");
  declaration(unit, "PARAMETER", "( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )");
  unit.comment("     ..");
  unit.comment("     .. Local Scalars ..");
  declaration(unit, "LOGICAL", "NOTRAN");
  declaration(unit, random.chance(30) ? "INTEGER*4" : "INTEGER", "I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L");
  declaration(unit, "DOUBLE PRECISION", "SUM, TEMP, TEMP2");
  declaration(unit, "REAL*8", "SCALE");
  unit.comment("     ..");
  unit.comment("     .. External Functions ..");
  declaration(unit, "LOGICAL", "LSAME");
  // Each name brings a leading ", ", which suits the EXTERNAL list after LSAME; the type
  // declaration drops the first two characters. With no functions, that declaration is left out.
  std::string functions;
  for (const auto& function : units.functions) functions += ", " + function;
  if (!functions.empty()) declaration(unit, "DOUBLE PRECISION", functions.substr(2));
  declaration(unit, "EXTERNAL", "LSAME" + functions);
  unit.comment("     ..");
  unit.comment("     .. Intrinsic Functions ..");
  declaration(unit, "INTRINSIC", "ABS, MAX, MIN, SQRT");
  unit.comment("     ..");
  unit.comment("     .. Executable Statements ..");
  unit.append(body);
  unit.comment("");
  unit.comment("     End of " + name);
  unit.comment("");
  unit.statement("END");
  unit.blankLine();
  unit.writeTo(out);
}

void writeFunction(Random& random, const FileUnits& units, const std::string& name, std::string& out) {
  const UnitStyle style = randomStyle(random);
  Scope scope;
  scope.loopVariables = {"I", "J"};
  scope.integers = {"IX", "K"};
  scope.integerInputs = {"N", "INCX"};
  // The function's own name is a variable in its body, holding the result, so it may be assigned
  // and read like the others.
  scope.reals = {"TEMP", "SUM", "SCALE", name};
  scope.vectors = {"X"};
  scope.unitName = name;
  // Carries only the error routine. With no functions listed, the body calls none, itself
  // included, and needs no declarations for them.
  FileUnits none;
  none.errorRoutine = units.errorRoutine;

  UnitText body(style);
  BodyWriter writer(random, scope, none, body);
  // The result is set before the early RETURN below, which would otherwise leave it undefined.
  body.statement(name + " = ZERO");
  body.statement("IF( N.LT.1 .OR. INCX.LT.1 ) RETURN");
  body.statement("IX = 1");
  body.statement("K = N");
  body.statement("SCALE = ONE");
  body.statement("SUM = ZERO");
  body.statement("TEMP = ZERO");
  writer.write(random.between(15, 50));
  if (writer.usesExit()) body.statement("CONTINUE", 8000);
  body.statement("RETURN");
  for (std::size_t i = 0; i < writer.formats().size(); ++i)
    body.statement(writer.formats()[i], 9000 + 10 * static_cast<int>(i));

  UnitText unit(style);
  unit.statement("DOUBLE PRECISION FUNCTION " + name + kFunctionArguments);
  documentation(random, unit, name, {"N", "X", "INCX"}, documentationLines(random, body, 10));
  declaration(unit, "INTEGER", "INCX, N");
  declaration(unit, "DOUBLE PRECISION", "X( * )");
  declaration(unit, "DOUBLE PRECISION", "ONE, ZERO, HALF");
  declaration(unit, "PARAMETER", "( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )");
  declaration(unit, "INTEGER", "I, IX, J, K");
  declaration(unit, "DOUBLE PRECISION", "SCALE, SUM, TEMP");
  declaration(unit, "INTRINSIC", "ABS, MAX, MIN, SQRT");
  unit.append(body);
  unit.statement("END");
  unit.writeTo(out);
}

void writeErrorRoutine(Random& random, const std::string& name, std::string& out) {
  UnitText unit(randomStyle(random));
  unit.statement("SUBROUTINE " + name + "( SRNAME, INFO )");
  documentation(random, unit, name, {"SRNAME", "INFO"}, random.between(10, 25));
  declaration(unit, "CHARACTER*(*)", "SRNAME");
  declaration(unit, "INTEGER", "INFO");
  unit.statement("WRITE( *, FMT = 9999 )SRNAME, INFO");
  unit.statement("STOP");
  unit.statement("FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ', 'an illegal value' )", 9999);
  unit.statement("END");
  unit.writeTo(out);
}

/// Unit names of six characters: a prefix and a base-36 serial number.
std::string unitName(char prefix, std::uint64_t serial) {
  static constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string name = {'Q', prefix};
  std::string digits;
  for (int i = 0; i < 4; ++i) {
    digits.insert(digits.begin(), kDigits[serial % 36]);
    serial /= 36;
  }
  return name + digits;
}

}  // namespace

// Appends whole units, group by group, until the text has at least `targetLines` lines, so it runs
// over by less than the last unit. A target of zero or less gives an empty text.
std::string generateLibraryText(std::uint64_t seed, long long targetLines) {
  Random random(seed);
  std::string out;
  long long lines = 0;
  std::uint64_t serial = random.below(1000);
  // Counts only what was added since `before`, so the whole text is not scanned again for each
  // unit. It adds to `lines`, so it must be called exactly once per unit.
  const auto written = [&](std::size_t before) {
    lines += std::count(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(), '\n');
    return lines >= targetLines;
  };
  while (lines < targetLines) {
    // One group of units, as one file of a library would hold them; the text
    // may end after any unit of it (calls then name external units).
    FileUnits units;
    // All names of the group are settled before any unit is written, so a body can call a unit
    // that comes later. The running serial keeps them distinct.
    units.errorRoutine = unitName('E', serial++);
    for (int i = random.between(0, 2); i > 0; --i) units.functions.push_back(unitName('F', serial++));
    for (int i = random.between(1, 3); i > 0; --i) units.subroutines.push_back(unitName('S', serial++));
    std::size_t before = out.size();
    writeErrorRoutine(random, units.errorRoutine, out);
    if (written(before)) break;
    bool done = false;
    for (const auto& name : units.functions) {
      before = out.size();
      writeFunction(random, units, name, out);
      // The assignment is intended: `done` leaves this loop and also keeps the subroutine loop
      // from starting.
      if ((done = written(before))) break;
    }
    for (std::size_t i = 0; !done && i < units.subroutines.size(); ++i) {
      before = out.size();
      writeSubroutine(random, units, units.subroutines[i], out);
      done = written(before);
    }
  }
  return out;
}

// Counts newlines, so a last line without one would not be counted.
long long countLines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

}  // namespace quorin::bench
