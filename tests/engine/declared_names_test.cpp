// The readers behind interface bodies: names declared and used by
// specification statements, dummy arguments of headers, IMPLICIT types and
// the executable part's uses of dummy procedures.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "declared_names.h"

namespace quorin::detail {
namespace {

using Names = std::vector<std::string>;

// Keeps the order of declaration and any repeats, so comparing the result with a list checks both.
Names declaredNames(const SpecificationNames& names) {
  Names result;
  for (const DeclaredEntity& entity : names.declared) result.push_back(entity.name);
  return result;
}

// Names of the entities flagged as arrays, whether the bounds stand behind the name or come from a
// DIMENSION attribute.
Names arrayNames(const SpecificationNames& names) {
  Names result;
  for (const DeclaredEntity& entity : names.declared)
    if (entity.array) result.push_back(entity.name);
  return result;
}

// One specification statement without its keyword, and the three name lists it should give. The
// lists are compared in order.
struct DeclarationCase {
  SpecificationForm form;
  // Starts right after the keyword, so a type's selector or star length is still in front of the
  // entities.
  const char* afterKeyword;
  Names declared;
  Names arrays;
  // Names that appear in bounds, lengths, kinds, interfaces or values. A name may be both declared
  // and used, as N is in "N = 5, M = N * 2".
  Names used;
};

// The reader must tell names from text that merely looks like them. The E of 1.5E-3, the EQ
// between dots and the NAME inside 4HNAME give nothing, but the WP of 1.0_WP is a used name. KIND
// before an equals sign in a selector is skipped, while KIND called as a function in a PARAMETER
// value is used.
TEST(SpecificationNames, DeclarationsNameTheirEntitiesAndWhatTheirBoundsLengthsKindsAndValuesUse) {
  using enum SpecificationForm;
  const DeclarationCase cases[] = {
      {TypeDeclaration, "(8)  X (N, 0:M), Y", {"X", "Y"}, {"X"}, {"N", "M"}},
      {TypeDeclaration, " * (LNAME) NAME", {"NAME"}, {}, {"LNAME"}},
      {TypeDeclaration, "  ( * ) S, T * 8, U * (L), V (K) * 4", {"S", "T", "U", "V"}, {"V"}, {"L", "K"}},
      // Keyword arguments of a selector are no names of the unit.
      {TypeDeclaration, " (KIND = DP) S (N)", {"S"}, {"S"}, {"DP", "N"}},
      {TypeDeclaration, " (LEN = 8) , SAVE::LAST = 'NONE'", {"LAST"}, {}, {}},
      {TypeDeclaration, ", PARAMETER::N = 5, M = N * 2", {"N", "M"}, {}, {"N"}},
      {TypeDeclaration, ", DIMENSION (NX) , INTENT (IN) ::A, B", {"A", "B"}, {"A", "B"}, {"NX"}},
      // Exponents, operators, kinds and constants of every kind.
      {TypeDeclaration, " X / 1.5E-3 /, L / .TRUE. /, K / 4HNAME /, Z / 1.0_WP /", {"X", "L", "K", "Z"}, {}, {"WP"}},
      {TypeDeclaration, " X / 1.EQ.2 /, Y / 'N(M)' /, W / \"P\" /", {"X", "Y", "W"}, {}, {}},
      {Dimension, " A (N), B (M, 0:K)", {"A", "B"}, {"A", "B"}, {"N", "M", "K"}},
      {Common, " / WORK / MW, SCALE, HIST (NH) / NAMES / L", {"MW", "SCALE", "HIST", "L"}, {"HIST"}, {"NH"}},
      {Parameter, " (NX = 10, NY = 2 * NX + 1, S = 'A=B', E = 1.0D-6)", {"NX", "NY", "S", "E"}, {}, {"NX"}},
      {Parameter, " (DP = KIND (1.0D0) )", {"DP"}, {}, {"KIND"}},
      {External, " F, G", {"F", "G"}, {}, {}},
      {ProcedureDeclaration, "(SELECT_PROC_TYPE) :: SELPRC", {"SELPRC"}, {}, {"SELECT_PROC_TYPE"}},
      {ProcedureDeclaration, "(IFACE), POINTER :: P => NULL(), Q", {"P", "Q"}, {}, {"IFACE"}},
  };
  for (const DeclarationCase& c : cases) {
    const SpecificationNames names = readSpecificationNames(c.form, c.afterKeyword);
    EXPECT_EQ(declaredNames(names), c.declared) << c.afterKeyword;
    EXPECT_EQ(arrayNames(names), c.arrays) << c.afterKeyword;
    EXPECT_EQ(names.used, c.used) << c.afterKeyword;
  }
}

// Blank common is recorded as an empty name, whether it is written as two slashes, as slashes with
// a blank between them, or by starting the list without slashes. " A / X / B" therefore gives the
// empty name and then X.
TEST(SpecificationNames, CommonStatementsNameTheirBlocksAndBlankCommon) {
  const struct {
    const char* afterKeyword;
    Names blocks;
  } cases[] = {
      {" / WORK / A, B / NAMES / L", {"WORK", "NAMES"}},
      {" A, B", {""}},
      {" // A / X / B", {"", "X"}},
      {" / / A", {""}},
      {" A / X / B", {"", "X"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(readSpecificationNames(SpecificationForm::Common, c.afterKeyword).commonBlocks, c.blocks)
        << c.afterKeyword;
}

// The flags say what sort of statement declared the names, which the name lists alone cannot show.
TEST(SpecificationNames, TypesAndProceduresAreTold) {
  using enum SpecificationForm;
  EXPECT_TRUE(readSpecificationNames(TypeDeclaration, " X").typed);
  EXPECT_FALSE(readSpecificationNames(TypeDeclaration, " X").external);
  // As an attribute after a comma EXTERNAL sets the flag; without the comma it is simply the name
  // of a variable, as checked below.
  EXPECT_TRUE(readSpecificationNames(TypeDeclaration, ", EXTERNAL :: F").external);
  // The third argument tells the reader that the type is CHARACTER; the text after the keyword
  // does not show it.
  EXPECT_TRUE(readSpecificationNames(TypeDeclaration, " S", true).character);
  EXPECT_FALSE(readSpecificationNames(TypeDeclaration, " EXTERNAL").external) << "a variable EXTERNAL";
  EXPECT_TRUE(readSpecificationNames(External, " F").external);
  EXPECT_TRUE(readSpecificationNames(ProcedureDeclaration, "(P) :: F").external);
  // The text need not suit each form: only the typed flag is looked at, and it belongs to type
  // declarations.
  for (const SpecificationForm form : {Dimension, Common, Parameter, External})
    EXPECT_FALSE(readSpecificationNames(form, " A (1)").typed);
}

// The list is looked for behind the unit's name, so the parentheses of a type selector or of
// RESULT are not taken for it. A star standing for an alternate return is left out, names keep
// their case, and a list without its closing parenthesis still gives the names read so far.
TEST(DummyArguments, AreReadAfterTheUnitNameWhateverComesBefore) {
  const struct {
    const char* header;
    Names dummies;
  } cases[] = {
      {"SUBROUTINE SOLVE (A, B, COUNT,  * , LONGNAME)  ", {"A", "B", "COUNT", "LONGNAME"}},
      {"REAL FUNCTION G (X, Y)", {"X", "Y"}},
      {"CHARACTER  ( * ) FUNCTION H (S)", {"S"}},
      {"(8) FUNCTION F (X)", {"X"}},
      {"FUNCTION F * 8 (X)", {"X"}},
      {"RECURSIVE SUBROUTINE QSORT (A, N)", {"A", "N"}},
      {"FUNCTION F (X) RESULT (R)", {"X"}},
      {"SUBROUTINESOLVE (A, B)", {"A", "B"}},
      {"SUBROUTINE fdjac (fcn, N)", {"fcn", "N"}},
      {"SUBROUTINE S", {}},
      {"SUBROUTINE S ()", {}},
      {"SUBROUTINE S (A, B", {"A", "B"}},
  };
  for (const auto& c : cases) EXPECT_EQ(readDummyArguments(c.header), c.dummies) << c.header;
}

TEST(ImplicitTyping, IsTheDefaultUntilImplicitStatementsSayOtherwise) {
  ImplicitTyping typing;
  EXPECT_EQ(typing.typeOf("IFLAG"), "INTEGER");
  EXPECT_EQ(typing.typeOf("nfev"), "INTEGER");
  EXPECT_EQ(typing.typeOf("FCN"), "REAL");
  typing.read(" DOUBLEPRECISION (A - H, O - Z) ");
  // Adds to the statement before and wins where they overlap: Q, C and D had just become
  // DOUBLEPRECISION. M is in none of the ranges and stays INTEGER. The blanks before a selector
  // are dropped in the answer, giving REAL(8).
  typing.read(" REAL  (8)(Q), LOGICAL (L) , CHARACTER  (8)(C - D)");
  const struct {
    const char* name;
    const char* type;
  } cases[] = {{"FCN", "DOUBLEPRECISION"}, {"ZETA", "DOUBLEPRECISION"}, {"IFLAG", "INTEGER"},
               {"QX", "REAL(8)"},          {"LTEST", "LOGICAL"},         {"CNAME", "CHARACTER(8)"},
               {"dname", "CHARACTER(8)"}, {"MFUN", "INTEGER"}};
  for (const auto& c : cases) EXPECT_EQ(typing.typeOf(c.name), c.type) << c.name;
  EXPECT_FALSE(typing.none());
}

// Both the letter table and the mark left by NONE have to be cleared.
TEST(ImplicitTyping, ResetGivesTheDefaultTypesBack) {
  // Each unit starts with the default types, whatever the one before read.
  for (const char* statement : {" none", " CHARACTER (A - Z)", " INTEGER (F)"}) {
    ImplicitTyping typing;
    typing.read(statement);
    typing.reset();
    EXPECT_FALSE(typing.none()) << statement;
    EXPECT_EQ(typing.typeOf("FCN"), "REAL") << statement;
    EXPECT_EQ(typing.typeOf("NFEV"), "INTEGER") << statement;
    // Reading again after the reset must change L alone; F would show if an older range had
    // survived.
    typing.read(" LOGICAL (L)");
    EXPECT_EQ(typing.typeOf("LTEST"), "LOGICAL") << statement;
    EXPECT_EQ(typing.typeOf("FCN"), "REAL") << statement;
  }
}

TEST(ImplicitTyping, NoneLeavesNamesWithoutType) {
  ImplicitTyping typing;
  typing.read(" none");
  EXPECT_TRUE(typing.none());
  EXPECT_EQ(typing.typeOf("F"), "");
  EXPECT_EQ(typing.typeOf("I"), "");
}

struct UseCase {
  const char* statement;
  // Settles readings that the text leaves open: "CALLG" after a condition calls G, but in "CALLG =
  // F (X)" it is a variable and just F is referenced.
  bool assignment;
  const char* called;      // the dummies marked, as letters of "FASG"
  const char* referenced;
};

// A name followed by a parenthesis is a reference unless it is an array or a substring. For the
// CHARACTER dummy S the colon decides: "S (1:2)" is a substring, "S (I)" a reference. In "S (A
// (1:2) )" the colon belongs to the inner parentheses, so S is still referenced. A dummy merely
// passed on, like F in "CALL SUB (F, G (1) )", is not marked.
TEST(ProcedureUses, CallsAndFunctionReferencesOfDummiesAreFound) {
  // F and G scalars, A an array, S a CHARACTER scalar.
  const UseCase cases[] = {
      {"CALL F (N, X)", false, "F", ""},
      {"CALL F", false, "F", ""},
      {"IF (N .GT. 0) CALL F (X)", false, "F", ""},
      {"IF (N .GT. 0) CALLF (X)", false, "F", ""},
      {"IF (N .GT. 0) CALLG", false, "G", ""},
      {"IF (N .GT. 0) CALLG = F (X)", true, "", "F"},
      {"IF (N .GT. 0) S (1:2)  = 'AB'", true, "", ""},
      {"IF (N .GT. 0) X = G (1)", true, "", "G"},
      {"Y = F (X) + 1.0", true, "", "F"},
      {"y = f (x) + g (1)", true, "", "FG"},
      {"IF (F (X) .EQ. 0.0) GOTO 10", false, "", "F"},
      {"DO 10 I = 1, G (N)", false, "", "G"},
      {"CALL SUB (F, G (1) )", false, "", "G"},
      // Past the first eight characters, in the last few, and in lower case.
      {"ABCDEFG=F(1)", true, "", "F"},
      {"TOTAL = TOTAL + G (1)", true, "", "G"},
      {"IF (ALPHA.GT.BETA) call f (x)", false, "F", ""},
      {"IF (ALPHA.GT.BETA) callg", false, "G", ""},
      // Elements, substrings and assignment targets are no references.
      {"Y = A (I) + A (J)", true, "", ""},
      {"Y = S (1:2) // S (I:)", true, "", ""},
      {"S (1:1) = 'X'", true, "", ""},
      {"X = S (I)", true, "", "S"},
      {"X = S (A (1:2) )", true, "", "S"},
      // Other names, constants and plain mentions.
      {"Y = FA (X) + AF (X)", true, "", ""},
      {"PRINT * , 'F(X) AND CALL G'", false, "", ""},
      {"Y = F + G", true, "", ""},
      {"CALL FG (X)", false, "", ""},
  };
  for (const UseCase& c : cases) {
    // Built anew for each statement because the marks are set in place and would otherwise add up.
    // The expected letters follow this order: F, A, S, G.
    std::vector<DummyUse> dummies{{.name = "F"},
                                  {.name = "A", .array = true},
                                  {.name = "S", .character = true},
                                  {.name = "G"}};
    findProcedureUses(c.statement, c.assignment, dummies);
    std::string called;
    std::string referenced;
    for (const DummyUse& dummy : dummies) {
      // The first letter is enough to name a dummy here, as all four names have one letter.
      if (dummy.called) called.push_back(dummy.name.front());
      if (dummy.referenced) referenced.push_back(dummy.name.front());
    }
    EXPECT_EQ(called, c.called) << c.statement;
    EXPECT_EQ(referenced, c.referenced) << c.statement;
  }
}

// The bits let a caller skip statements that cannot mark anything new. They are worked out from
// the dummies that could still be marked.
TEST(ProcedureUses, TheOpenBitsPassOnlyStatementsThatMayUseAnOpenDummy) {
  // F still open; G already called and A an array: neither can be marked again.
  const std::vector<DummyUse> start{{.name = "F"}, {.name = "G", .called = true}, {.name = "A", .array = true}};
  // Leaves F out; the called G and the array A add no bits, so zero means that no statement needs
  // reading.
  EXPECT_EQ(openDummyBits(std::span(start).subspan(1)), 0U);
  const std::uint64_t open = openDummyBits(start);
  EXPECT_NE(open, 0U);
  // The bits do not depend on the case of the name, which lets one set serve statements written
  // either way.
  EXPECT_EQ(open, openDummyBits(std::vector<DummyUse>{{.name = "f"}}));
  struct Case {
    const char* statement;
    // The value findProcedureUses returns. It is false for a bare F and for the longer name FX,
    // neither of which can be a reference to F.
    bool read;        // passed the filter and read
    bool referenced;  // F marked
  };
  const Case cases[] = {
      {"Y = f (X)", true, true},
      {"Y = G (X) + A (1)", false, false},
      {"Y = H (X) + FX (1)", false, false},
      {"Y = F + FX (1)", false, false},
  };
  for (const Case& c : cases) {
    // A fresh copy each time, so F is open again and the bits computed once from start stay right
    // for each case.
    std::vector<DummyUse> dummies = start;
    EXPECT_EQ(findProcedureUses(c.statement, true, dummies, open), c.read) << c.statement;
    EXPECT_EQ(dummies[0].referenced, c.referenced) << c.statement;
    // G is followed by a parenthesis in one of the statements, but a dummy already called is not
    // marked as referenced as well.
    EXPECT_FALSE(dummies[1].referenced) << c.statement;
  }
}

}  // namespace
}  // namespace quorin::detail
