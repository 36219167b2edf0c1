// Preprocessor directive lines: a line with "#" in column 1 belongs to the
// C preprocessor, which compilers run over fixed-form source (gfortran with
// -cpp, and by default for .F files). Such a line is no FORTRAN; it is
// written as it stands. What kind of directive a line is, and how the
// conditional branches of #if ... #endif nest, is decided here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter_state.h"

namespace quorin::detail {

enum class DirectiveKind {
  None,             // not a directive line
  ConditionalOpen,  // #if, #ifdef, #ifndef
  ElseIf,           // #elif
  Else,             // #else
  EndIf,            // #endif
  Include,          // #include "name" or #include <name>
  Definition,       // #define, #undef: a macro that later lines may use
  Other,            // #error, #pragma, line markers, ...
};

/// The part a directive plays in the #if ... #endif that the preprocessor
/// chooses branches by; the other directives play none.
enum class ConditionalPart {
  None,
  Open,         // #if, #ifdef, #ifndef
  Alternative,  // #elif, #else: the branch before ends, another begins
  Close,        // #endif
};

constexpr ConditionalPart conditionalPartOf(DirectiveKind kind) {
  switch (kind) {
    case DirectiveKind::ConditionalOpen: return ConditionalPart::Open;
    case DirectiveKind::ElseIf:
    case DirectiveKind::Else: return ConditionalPart::Alternative;
    case DirectiveKind::EndIf: return ConditionalPart::Close;
    case DirectiveKind::None:
    case DirectiveKind::Include:
    case DirectiveKind::Definition:
    case DirectiveKind::Other: break;
  }
  return ConditionalPart::None;
}

/// What a line is to the preprocessor.
struct Directive {
  DirectiveKind kind = DirectiveKind::None;
  std::string_view includeName;  // the name of an #include, without its delimiters
  bool angleBrackets = false;    // #include <name>: a name the compiler searches for
  bool continues = false;        // a trailing backslash: the next line belongs to it
};

/// Classifies one source line: "#" in column 1 makes it a directive.
Directive classifyDirective(std::string_view line);

/// A line that belongs to a directive continued by a trailing backslash
/// continues it further when it ends in a backslash too.
bool continuesDirective(std::string_view line);

/// The lines of a statement with directives between them, in order: a
/// statement line is DirectiveKind::None, every other entry the directive
/// there. Free form continues a line only when it ends in "&", so a line
/// must end in "&" when a continuation line may follow it once the
/// preprocessor has chosen the branches. For each statement line, in order:
/// true when some choice of branches leads from it to another line of the
/// statement (which then must follow). A line that some choices end and
/// others continue can be right in only one of them: the continuation wins,
/// since the statement is incomplete without it.
std::vector<bool> continuedLines(const std::vector<DirectiveKind>& sequence);

/// The branches of the conditionals open at a line. The branches of one
/// conditional are alternatives: each must start from the program unit as
/// it stood at the #if, so that `#ifdef A` / `DO 10 I=1,N` / `#else` /
/// `DO 10 I=1,M` / `#endif` opens one loop. After the #endif the unit goes on
/// as the first branch left it.
class ConditionalNesting {
 public:
  /// #if, #ifdef, #ifndef: the unit at the start of every branch.
  void open(const ProgramUnit& unit);
  /// #elif, #else: `unit` becomes the one saved at the #if.
  void alternative(ProgramUnit& unit);
  /// #endif: `unit` becomes the one the first branch ended with. When the
  /// branches ended with different unit headers, none of them is repeated on
  /// the END line, which then fits every branch.
  void close(ProgramUnit& unit);
  /// Conditionals open, the untracked ones included.
  int depth() const { return static_cast<int>(branches_.size()) + untracked_; }

  /// Conditionals nested deeper than this are passed over: their branches
  /// go on from one another, as if the lines were not conditional.
  static constexpr int kTrackedDepth = 64;

 private:
  struct Branches {
    ProgramUnit atOpen;
    ProgramUnit firstBranchEnd;
    bool alternativeSeen = false;
    bool headersDiffer = false;
  };
  /// The branch ending now ended with `unit`.
  void branchEnded(Branches& branches, const ProgramUnit& unit);

  std::vector<Branches> branches_;
  int untracked_ = 0;
};

/// A directive or comment line that waits for the statement before it to be
/// complete: only then is it known whether the statement goes on after it.
struct WaitingLine {
  enum class Role { Comment, Directive, DirectiveContinuation };
  std::string text;
  Role role = Role::Comment;
  DirectiveKind kind = DirectiveKind::None;  // of the directive the line belongs to
};

/// The directive state of one file.
struct DirectiveLines {
  ConditionalNesting conditionals;
  // Read after a directive while a statement was pending, in order: written
  // after the statement once an initial line (or the end) completes it.
  std::vector<WaitingLine> deferred;
  // Lines that stand between the lines of the pending statement: a
  // directive came before one of its continuation lines.
  struct Break {
    int afterLine = 0;  // the statement line (1 = its initial line) they follow
    WaitingLine line;
  };
  std::vector<Break> breaks;
  // The kind of the directive whose last line ended with a backslash; None
  // when the next line is no continuation of a directive.
  DirectiveKind continuing = DirectiveKind::None;
};

}  // namespace quorin::detail
