/*
 * Checks which statements a converter keeps when only the interface of a program unit is wanted. A
 * unit header fills a list with the function name, the result variable and the arguments, and
 * later statements are kept or dropped against that list. One Converter lives through a whole
 * test, so the order of statements matters: a declaration is judged by the header fed before it,
 * and endUnit() empties the list between units. The cases also cover case folding, rewriting of
 * kept text, and lists that are empty, full or overflowing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter.h"
#include "keyword_table.h"
#include "statement_fixture.h"

namespace quorin::detail {
namespace {

// A converter in interface-only mode, fed one spaced statement at a time as
// the dispatcher does.
class InterfaceUnit : public ::testing::Test {
 protected:
  InterfaceUnit() { converter.options.interfaceOnly = true; }

  /// True when the statement stays in the interface body.
  bool kept(std::string_view statement) {
    setStatement(converter, statement);
    converter.recogniseKeyword();
    return !converter.values.dropStatement;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> result;
    // Entries are numbered from 1 and each has its own length, so the loop runs up to and
    // including count.
    for (int m = 1; m <= converter.unit.interfaceNames.count; ++m)
      result.emplace_back(converter.unit.interfaceNames.names[m].view(1, converter.unit.interfaceNames.lengths[m]));
    return result;
  }

  /// What the END of a unit does to the list.
  void endUnit() {
    converter.unit.interfaceNames.count = 0;
    converter.unit.header.fill();
  }

  Converter converter;
};

using Names = std::vector<std::string>;

TEST_F(InterfaceUnit, SubroutineKeepsTheDeclarationsOfItsArguments) {
  // The * adds no name, and LONGNAME is stored as its first six characters, which is why the
  // CHARACTER declaration of LONGNA below is kept.
  EXPECT_TRUE(kept("SUBROUTINESOLVE (A, B, COUNT,  * , LONGNAME) "));
  EXPECT_EQ(names(), (Names{"A", "B", "COUNT", "LONGNA"}));
  // ALPHA is not in the list, yet its declaration stays: a kept declaration need not name an
  // argument exactly.
  for (const char* declaration : {"REALA (10) ", "INTEGERCOUNT", "DIMENSIONB (5) ",
                                  "DOUBLEPRECISIONB", "CHARACTER * 8LONGNA", "IMPLICITNONE",
                                  "REALALPHA", "IMPLICITREAL * 8 (A - H, O - Z) ", "DOUBLECOMPLEXA"})
    EXPECT_TRUE(kept(declaration)) << declaration;
  // Holding an argument's name is not enough: COMMON / B / A and IF (A) RETURN both contain A and
  // are still dropped for their kind of statement.
  for (const char* other : {"REALX", "LOGICALQ", "EXTERNALF", "COMPLEXZ", "COMMON / B / A",
                            "DATAX / 1 / ", "PARAMETER (N = 1) ", "CALLS", "X = 1", "GOTO10",
                            "DOUBLECOMPLEXZ", "IF (A) RETURN"})
    EXPECT_FALSE(kept(other)) << other;
}

TEST_F(InterfaceUnit, NamedConstantsStayLikeDeclarations) {
  EXPECT_TRUE(kept("SUBROUTINERK4 (Y, N) "));
  EXPECT_TRUE(kept("INTEGERN, NMAX"));
  // NMAX is no argument, but the bound of K1 on the next line uses it, so an interface without
  // this PARAMETER would leave that bound undefined.
  EXPECT_TRUE(kept("PARAMETER (NMAX = 50) "));
  EXPECT_TRUE(kept("DOUBLEPRECISIONK1 (NMAX) "));
  EXPECT_FALSE(kept("PARAMETER (PI = 3.14) "));
  // The value of a character constant names nothing.
  EXPECT_FALSE(kept("CHARACTER * 36ALL"));
  EXPECT_FALSE(kept("PARAMETER (ALL = 'JANFEBMARAPR') "));
  EXPECT_TRUE(kept("PARAMETER (ALL = 'A', NY = 2) "));
  EXPECT_FALSE(kept("PARAMETER (ALL = \"NYNMAX\") "));
  // 6H covers all of NYNMAX, so no name is left to match. In the next case 2H covers only the
  // first NY, and the second one, outside the constant, keeps the statement.
  EXPECT_FALSE(kept("PARAMETER (ALL = 6HNYNMAX) "));
  EXPECT_TRUE(kept("PARAMETER (ALL = 2HNY, NY = 2) "));
}

TEST_F(InterfaceUnit, HeadersAndNamesInAnyCase) {
  EXPECT_TRUE(kept("SubroutineJacobi (A, b, Tol) "));
  EXPECT_EQ(converter.unit.header.view(1, 17), "SUBROUTINE Jacobi");
  EXPECT_EQ(names(), (Names{"A", "b", "Tol"}));
  // A name is the same name in any case.
  for (const char* declaration : {"DoublePrecisiona (10) ", "RealB", "IntegerTOL"})
    EXPECT_TRUE(kept(declaration)) << declaration;
  EXPECT_FALSE(kept("RealX"));
  EXPECT_FALSE(kept("CharacterS * ('tol') "));
  endUnit();
  EXPECT_TRUE(kept("realfunctiong (x) "));
  EXPECT_EQ(names(), (Names{"g", "x"}));
}

TEST_F(InterfaceUnit, PrefixedHeadersAndTheirResultVariable) {
  EXPECT_TRUE(kept("RECURSIVESUBROUTINEHANOI (N, A) "));
  EXPECT_EQ(statementOf(converter), spaced("RECURSIVE SUBROUTINE HANOI (N, A) "));
  EXPECT_EQ(names(), (Names{"N", "A"}));
  endUnit();
  EXPECT_TRUE(kept("RECURSIVEFUNCTIONISUM (N) RESULT (R) "));
  // The result variable is stored between the function name and the arguments, so a declaration of
  // R survives like one of N.
  EXPECT_EQ(names(), (Names{"ISUM", "R", "N"}));
  EXPECT_TRUE(kept("INTEGERR"));
  EXPECT_TRUE(kept("INTEGERN"));
  EXPECT_FALSE(kept("INTEGERK"));
  endUnit();
  EXPECT_TRUE(kept("PURECHARACTER (LEN = 4) FUNCTIONC (X) "));
  EXPECT_EQ(names(), (Names{"C", "X"}));
}

TEST_F(InterfaceUnit, KeptDeclarationsAreRewritten) {
  kept("SUBROUTINES (X) ");
  EXPECT_TRUE(kept("REAL * 8X"));
  // REAL * 8X has nine characters and the rewritten text ten; the extra one is the blank that
  // separates the name.
  EXPECT_EQ(statementOf(converter), spaced("REAL(8)  X"));
}

TEST_F(InterfaceUnit, FunctionNameComesFirst) {
  EXPECT_TRUE(kept("FUNCTIONF (X, Y) "));
  EXPECT_EQ(names(), (Names{"F", "X", "Y"}));
  EXPECT_TRUE(kept("REALF"));
  EXPECT_TRUE(kept("REALX"));
  EXPECT_FALSE(kept("REALZ"));
}

TEST_F(InterfaceUnit, TypedFunctionIsKeptAsTheHeader) {
  EXPECT_TRUE(kept("REALFUNCTIONG (X, Y) "));
  EXPECT_EQ(converter.values.keywordNumber, kFunction);
  // Compared without spaced(), so the three blanks at the end are the statement's own one and the
  // two closing ones.
  EXPECT_EQ(statementOf(converter), "REAL FUNCTION G (X, Y)   ");
  EXPECT_EQ(names(), (Names{"G", "X", "Y"}));
  endUnit();
  EXPECT_TRUE(kept("CHARACTER *  ( * ) FUNCTIONH (S) "));
  EXPECT_EQ(names(), (Names{"H", "S"}));
  endUnit();
  EXPECT_TRUE(kept("CHARACTERFUNCTIONLONGNAME *  ( * )  (S) "));
  EXPECT_EQ(names(), (Names{"LONGNA", "S"}));
}

TEST_F(InterfaceUnit, UnitsWithoutArgumentsKeepOnlyTypedFunctions) {
  for (const char* header : {"SUBROUTINES () ", "SUBROUTINES", "PROGRAMP", "BLOCKDATA"}) {
    // Needed in each round, because the REAL FUNCTION that ends the previous round leaves G and X
    // in the list.
    endUnit();
    EXPECT_TRUE(kept(header)) << header;
    EXPECT_TRUE(names().empty()) << header;
    EXPECT_FALSE(kept("REALA")) << header;
    EXPECT_TRUE(kept("REALFUNCTIONG (X) ")) << header;
  }
}

TEST_F(InterfaceUnit, ArgumentListWithoutClosingParenthesisEndsWithTheStatement) {
  EXPECT_TRUE(kept("SUBROUTINES (A, BETA"));
  EXPECT_EQ(names(), (Names{"A", "BETA"}));
  EXPECT_FALSE(converter.unit.errorMode);
}

TEST_F(InterfaceUnit, CollectionReadsNothingBeyondTheStatement) {
  setStatement(converter, "SUBROUTINES (A");
  // Placed after the length is set and before recognition, which is why kept() cannot be used
  // here. A scan that ignored the length would add ZZ to the list.
  converter.statement.text.put(converter.statement.length + 1, ", ZZ) ");
  converter.recogniseKeyword();
  EXPECT_EQ(names(), (Names{"A"}));
}

std::string subroutineWith(int arguments) {
  std::string statement = "SUBROUTINES (";
  // For 3 arguments this builds SUBROUTINES (N1, N2, N3) with a closing blank, so the last name
  // tells how many were stored.
  for (int i = 1; i <= arguments; ++i) statement += (i > 1 ? ", N" : "N") + std::to_string(i);
  return statement + ") ";
}

TEST_F(InterfaceUnit, FullListStillDecides) {
  EXPECT_TRUE(kept(subroutineWith(kInterfaceNameCapacity)));
  EXPECT_EQ(converter.unit.interfaceNames.count, kInterfaceNameCapacity);
  // The names are numbered from 1, so this also fixes the capacity at 445.
  EXPECT_EQ(names().back(), "N445");
  EXPECT_FALSE(kept("REALZZ"));
  EXPECT_TRUE(kept("REALN445"));
}

TEST_F(InterfaceUnit, OverflowingListKeepsEveryDeclarationOfTheUnit) {
  EXPECT_TRUE(kept(subroutineWith(kInterfaceNameCapacity + 2)));
  EXPECT_EQ(converter.unit.interfaceNames.count, kInterfaceNameCapacity);
  EXPECT_EQ(names().back(), "N445");
  // N446 and N447 found no place in the list. Dropping by a list known to be incomplete could lose
  // an argument's declaration, so even ZZ is kept, while CALL is still dropped.
  EXPECT_TRUE(kept("REALN447"));
  EXPECT_TRUE(kept("REALZZ"));
  EXPECT_FALSE(kept("CALLZZ"));
  // The next unit starts with an empty list and decides again.
  endUnit();
  EXPECT_TRUE(kept("SUBROUTINET (A) "));
  EXPECT_FALSE(kept("REALZZ"));
  endUnit();
  EXPECT_TRUE(kept("PROGRAMP"));
  EXPECT_FALSE(kept("REALZZ"));
}

TEST_F(InterfaceUnit, StatementsWithoutKeywordAreDropped) {
  // No header came first, so the list is empty; after a header with argument A, DOUBLECOMPLEXA is
  // kept although it has no keyword number either.
  EXPECT_FALSE(kept("DOUBLECOMPLEXZ"));
  EXPECT_TRUE(converter.report.nonStandardKeyword);
  EXPECT_FALSE(kept("Z = 1"));
}

}  // namespace
}  // namespace quorin::detail
