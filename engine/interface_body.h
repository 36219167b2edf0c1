// The interface body of a subprogram while it is held back, in
// interface-only mode, from the unit's header to its END.
//
// An interface body must declare every dummy argument as the definition
// does. Whether a declaration is needed is not known when it is read: a
// named constant or COMMON variable is needed when a kept bound, length or
// kind names it, and a dummy argument is a procedure when the executable
// part calls it. So the converted lines of the kept declarations, and of
// every declaration that may be needed, are held; at the first executable
// statement the ones needed are chosen, and at the END the body is written
// with an EXTERNAL statement for each dummy used as a procedure. What is
// held is bounded by the unit's specification part.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter_state.h"
#include "directive_lines.h"
#include "declared_names.h"

namespace quorin::detail {

/// Why a statement is held.
enum class HeldRole {
  Kept,                  ///< names the function or a dummy argument: always in the body
  Candidate,             ///< a declaration that a kept one may need
  InterfaceBlock,        ///< an INTERFACE block of the unit, INTERFACE to END INTERFACE
  ProcedureDeclaration,  ///< PROCEDURE (interface) :: names
  Directive,             ///< a preprocessor directive line and the lines that continue it
  Include,               ///< an INCLUDE line
};

/// Report notes that converting a held statement gave, recorded only when
/// it is written.
struct HeldNotes {
  bool statementTooLong = false;
  bool nonStandardKeyword = false;
};

/// One held statement (or one whole INTERFACE block) and its output lines.
struct HeldStatement {
  HeldRole role = HeldRole::Kept;
  int firstLine = 0;  // its lines in the store: firstLine .. endLine - 1
  int endLine = 0;
  /// For an INTERFACE block: the procedures its bodies define (declared).
  SpecificationNames names;
  HeldNotes notes;
  DirectiveKind directive = DirectiveKind::None;  ///< for a Directive: its kind
  bool chosen = false;
  /// Already in the output: written by an END in an earlier branch of a
  /// conditional, whose later branch goes on from the body held at its #if.
  bool written = false;
};

/// The output lines of the held statements, as the output formatting wrote
/// them; numbered from 0.
class HeldLines : public LineSink {
 public:
  void writeLine(std::string_view line) override;
  int count() const { return static_cast<int>(ends_.size()); }
  std::string_view line(int number) const;
  /// Drops the lines from `count` on.
  void truncate(int count);
  /// Empties the store; the text keeps its capacity.
  void clear() {
    text_.clear();
    ends_.clear();
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

/// A dummy argument of the unit and what its kept declarations make of
/// it; what the executable part does with it is the DummyUse of the same
/// number.
struct DummyArgument {
  std::string written;  ///< as its header writes it
  bool typed = false;      ///< a kept type declaration gives its type
  bool procedure = false;  ///< a kept statement already declares it a procedure
};

/// The held interface body of the current subprogram.
struct InterfaceBody {
  bool holding = false;  // a subprogram's statements are being held
  int serial = 0;        // tells this body from the ones held before it in the file
  bool decided = false;  // its specification part is read and the statements chosen
  bool blockOpen = false;   // the last held statement is an INTERFACE block still open
  bool blockBroken = false; // ... one of whose statements could not be converted
  std::vector<DummyArgument> dummies;
  std::vector<DummyUse> uses;  // one for each dummy
  /// openDummyBits(uses) while no use has changed since it was taken.
  std::optional<std::uint64_t> openBits;
  std::vector<HeldStatement> statements;
  HeldLines lines;
  ImplicitTyping implicitTyping;
  /// The records before the statement being held was converted on trial:
  /// it takes its own back, and they are recorded when it is written.
  std::optional<Diagnostics::Records> trial;

  /// Holds nothing any more; the buffers keep their capacity.
  void clear();
};

/// Marks the held statements the body needs as chosen: the kept ones; the
/// PROCEDURE declarations and INTERFACE blocks that declare a dummy
/// argument, and the blocks that give the interfaces such a PROCEDURE
/// declaration names; then, until nothing changes, every candidate that
/// declares a name a chosen statement uses in a bound, length, kind or
/// value, and every COMMON statement of a block already chosen. The members
/// of a chosen COMMON block and the constants of a chosen PARAMETER
/// statement need their declarations too; under IMPLICIT NONE (`implicitNone`)
/// so does every name a chosen statement declares without a type.
void chooseHeldStatements(std::span<HeldStatement> statements, std::span<const DummyUse> dummies,
                          bool implicitNone);

/// Marks the held directive and INCLUDE lines the body needs as chosen,
/// once its statements are chosen: every #define and #undef (a kept
/// declaration may use the macro); an #include or INCLUDE when a chosen
/// statement's bound, length or kind names a name that no held statement
/// declares and that is no dummy argument (the included file may declare
/// it); and each conditional, every one of its #if, #elif, #else and #endif
/// lines, that holds anything chosen that is not yet written, or that is
/// still open at the END. Other directives are left out, and so are
/// conditionals that hold nothing the body keeps. Of a conditional begun
/// before lines were written and going on after them, the lines not yet
/// written are chosen; one written whole that holds a statement chosen
/// only now is marked unwritten, to be written again around it.
void chooseHeldDirectives(std::span<HeldStatement> statements, std::span<const DummyUse> dummies);

/// The held interface body at one #if, #ifdef or #ifndef. A conditional
/// whose earlier branch wrote the body at an END (`#ifdef A` / `END` /
/// `#else` / `RETURN` / `END` / `#endif`) starts each later branch from the
/// body as it stood at the #if, so that every branch's END closes a whole
/// body; the branches of one that did not write it each decide anew which
/// declarations the body needs.
struct HeldConditional {
  int bodySerial = 0;    ///< the body held at the #if; 0 when none was held
  bool tracked = false;  ///< nested shallowly enough for its branches to be followed
  bool decidedAtOpen = false;
  bool decidedInABranch = false;       ///< an earlier branch reached the executable part
  std::optional<InterfaceBody> atOpen;  ///< the held body just after the #if line
};

/// Interface-only mode: the conditionals open in the file, as the held
/// bodies see them.
struct HeldConditionals {
  std::vector<HeldConditional> open;
  int bodiesBegun = 0;
  /// The last directive line went into the held body: so do the lines that
  /// continue it.
  bool lastDirectiveHeld = false;
};

}  // namespace quorin::detail
