// What an interface body needs to know of its unit, read from statement
// text: the names a specification statement declares and the names its
// bounds, lengths, kinds and values depend on; the dummy arguments of a
// SUBROUTINE or FUNCTION statement; the types IMPLICIT statements give; and
// where the executable part uses a dummy argument as a procedure. Pure
// functions of the text, which may be spaced or as written, in any case.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::detail {

/// The kinds of specification statement whose names an interface body may
/// need.
enum class SpecificationForm {
  TypeDeclaration,       ///< INTEGER, REAL, CHARACTER, ... (also with "::")
  Dimension,             ///< DIMENSION
  Common,                ///< COMMON
  Parameter,             ///< PARAMETER
  External,              ///< EXTERNAL
  ProcedureDeclaration,  ///< PROCEDURE (interface) :: names
};

/// An entity a specification statement declares.
struct DeclaredEntity {
  std::string name;    ///< in upper case
  bool array = false;  ///< declared with bounds
};

/// What a specification statement declares and what its declarations need.
struct SpecificationNames {
  std::vector<DeclaredEntity> declared;
  /// Names in its bounds, lengths, kinds and values, in upper case: the
  /// named constants, COMMON variables and dummy arguments it depends on.
  /// For a PROCEDURE declaration, the interface it names.
  std::vector<std::string> used;
  /// The COMMON blocks a COMMON statement names, "" for blank common.
  std::vector<std::string> commonBlocks;
  bool typed = false;      ///< gives its entities a type
  bool character = false;  ///< ... and that type is CHARACTER
  bool external = false;   ///< declares its entities to be procedures
};

/// Reads a specification statement; `afterKeyword` is its text after the
/// keyword (after PROCEDURE for a PROCEDURE declaration). `character` says
/// that a type declaration declares CHARACTER entities.
SpecificationNames readSpecificationNames(SpecificationForm form, std::string_view afterKeyword,
                                          bool character = false);

/// The dummy arguments of a SUBROUTINE or FUNCTION statement, as written
/// and in order; alternate returns (`*`) are left out.
std::vector<std::string> readDummyArguments(std::string_view header);

/// The types that a unit's IMPLICIT statements give by first letter.
class ImplicitTyping {
 public:
  /// Takes one IMPLICIT statement: its text after the keyword.
  void read(std::string_view afterKeyword);
  /// The type a name gets without a declaration, as a type statement
  /// writes it (REAL, INTEGER, DOUBLEPRECISION, REAL(8), ...); empty under
  /// IMPLICIT NONE when no IMPLICIT statement covers its first letter.
  std::string typeOf(std::string_view name) const;
  /// IMPLICIT NONE was read.
  bool none() const { return none_; }
  /// Back to the default types, as if nothing was read; most units have
  /// no IMPLICIT statement, and then the letters are left as they are.
  void reset() {
    if (read_) *this = ImplicitTyping{};
  }

 private:
  bool read_ = false;  // an IMPLICIT statement was taken
  bool none_ = false;
  std::array<std::string, 26> types_;  // by letter; empty: the default type
};

/// A dummy argument as the executable part uses it.
struct DummyUse {
  std::string name;         ///< in upper case
  bool array = false;       ///< declared with bounds: `name (...)` is an element
  bool character = false;   ///< of type CHARACTER: `name (i:j)` is a substring
  bool called = false;      ///< CALL name
  bool referenced = false;  ///< name (...) in an expression: a function
};

/// Marks the dummies that the statement calls or references as functions.
/// `assignment` says that the statement, or the statement after its logical
/// IF condition, assigns to its first name, whose parentheses then hold a
/// subscript or a substring, never arguments.
void findProcedureUses(std::string_view statement, bool assignment, std::span<DummyUse> dummies);

/// A filter on the names of the dummies that are neither arrays nor known
/// procedures yet, a bit for each: 0 when there are none.
std::uint64_t openDummyBits(std::span<const DummyUse> dummies);

/// As above, with `openBits` from openDummyBits(dummies), which a caller
/// keeps while the dummies stay as they are. False when the statement was
/// passed without reading it: then no dummy was marked.
bool findProcedureUses(std::string_view statement, bool assignment, std::span<DummyUse> dummies,
                       std::uint64_t openBits);

/// `name` in upper case.
std::string upperCased(std::string_view name);

}  // namespace quorin::detail
