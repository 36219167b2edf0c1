// Interface bodies that declare each dummy argument as the definition does,
// seen through whole interface-only conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion_helpers.h"

namespace quorin::test_support {
namespace {

using Lines = std::vector<std::string>;

ConversionOptions interfaceOnly() {
  ConversionOptions options;
  options.interfaceOnly = true;
  return options;
}

TextConversion convertInterface(std::initializer_list<std::string_view> lines) {
  return convertText(source(lines), interfaceOnly());
}

TEST(InterfaceBody, DummiesUsedAsProceduresAreDeclaredExternalFunctionsWithTheirType) {
  const TextConversion result = convertInterface(
      {"      SUBROUTINE S(F,IG,H,N)", "      IMPLICIT DOUBLE PRECISION (A-H,O-Z)", "      INTEGER IG",
       "      EXTERNAL H", "      Y=F(1.0D0)+IG(N)", "      CALL H(Y)", "      END",
       // Declared types, arrays and substrings under IMPLICIT NONE.
       "      SUBROUTINE T(G,A,S,N,P)", "      IMPLICIT NONE", "      REAL G,A(N)", "      INTEGER N",
       "      CHARACTER*(*) S", "      A(1)=G(A(2))", "      S(1:1)=S(2:2)", "      IF (N.GT.0) CALL P",
       "      END"});
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (F, IG, H, N) ",
                   "      IMPLICIT DOUBLEPRECISION (A - H, O - Z) ", "      INTEGER IG ",
                   "      EXTERNAL H ", "      DOUBLEPRECISION F ", "      EXTERNAL F ",
                   "      EXTERNAL IG ", padded("      END SUBROUTINE S", 52),
                   "      SUBROUTINE T (G, A, S, N, P) ", "      IMPLICIT NONE ",
                   "      REAL G, A (N) ", "      INTEGER N ", "      CHARACTER ( * ) S ",
                   "      EXTERNAL G ", "      EXTERNAL P ", padded("      END SUBROUTINE T", 52),
                   "      END INTERFACE"}));
}

TEST(InterfaceBody, AddedDeclarationsFollowTheModernStyle) {
  ConversionOptions options = interfaceOnly();
  options.setModernStyle();
  const TextConversion result = convertText(
      source({"      SUBROUTINE S(F,H,Z,N)", "      DOUBLE COMPLEX Z(N)", "      Y=F(1.0)+ABS(Z(1))",
              "      CALL H(Y)", "      END"}),
      options);
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      interface", "      subroutine S (F, H, Z, N)", "      doublecomplex Z (N)",
                   "      real F", "      external F", "      external H", "      end subroutine S",
                   "      end interface"}));
}

TEST(InterfaceBody, DeclarationsABoundNeedsAreRewrittenInLowerCaseToo) {
  ConversionOptions options = interfaceOnly();
  options.keywordCase = KeywordCase::Lower;
  const std::string text =
      source({"      SUBROUTINE T(A)", "      INTEGER*2 N", "      PARAMETER (N=3)", "      REAL A(N)",
              "      A(1)=0", "      END"});
  const Lines lower = linesOf(convertText(text, options).output);
  ASSERT_GE(lower.size(), 3u);
  EXPECT_EQ(lower[2], "      integer(2) N ");
}

TEST(InterfaceBody, ABranchWithoutTheUnitsEndStillClosesItsConditional) {
  // Only the first branch ends the unit; the conditional must come out
  // whole all the same.
  EXPECT_EQ(linesOf(convertInterface({"      SUBROUTINE S(A)", "      REAL A", "#if X", "      END", "#else",
                                      "#endif"})
                        .output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (A) ", "      REAL A ", "#if X",
                   padded("      END SUBROUTINE S", 52), "#else", "#endif", "      END INTERFACE"}));
}

TEST(InterfaceBody, FunctionsOfImplicitTypeTakeTheDefaultTypeOfTheirLetter) {
  const TextConversion result = convertInterface({"      FUNCTION SUM2(FX,KFUN,X)", "      SUM2=FX(X)+KFUN(X)",
                                                  "      END"});
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      FUNCTION SUM2 (FX, KFUN, X) ", "      REAL FX ",
                   "      EXTERNAL FX ", "      INTEGER KFUN ", "      EXTERNAL KFUN ",
                   padded("      END FUNCTION SUM2", 52), "      END INTERFACE"}));
}

TEST(InterfaceBody, InterfaceBlocksAndProcedureDeclarationsOfDummiesAreKeptWhole) {
  const TextConversion result = convertInterface(
      {"      SUBROUTINE OUTER(SEL,RES,N)", "      INTEGER N", "      INTERFACE",
       "         LOGICAL FUNCTION PICK(E)", "         REAL E", "         END FUNCTION PICK",
       "      END INTERFACE", "      INTERFACE", "         SUBROUTINE RES(V)", "         REAL V",
       "         END SUBROUTINE", "      END INTERFACE", "      INTERFACE", "         SUBROUTINE LOG1(K)",
       "         END SUBROUTINE LOG1", "      END INTERFACE", "      PROCEDURE(PICK) :: SEL",
       "      IF (SEL(1.0)) CALL RES(2.0)", "      CALL LOG1(N)", "      END"});
  // PICK is the interface of the dummy SEL; LOG1 is no dummy. The bodies'
  // END statements do not close the unit, and neither block needs EXTERNAL.
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE OUTER (SEL, RES, N) ", "      INTEGER N ",
                   "      INTERFACE ", "      LOGICAL FUNCTION PICK (E) ", "      REAL E ",
                   "         END FUNCTION PICK ", "      END INTERFACE ", "      INTERFACE ",
                   "      SUBROUTINE RES (V) ", "      REAL V ", "         END SUBROUTINE ",
                   "      END INTERFACE ", "      PROCEDURE(PICK) :: SEL ",
                   padded("      END SUBROUTINE OUTER", 52), "      END INTERFACE"}));
  // Written as a whole conversion writes them, with its report note.
  EXPECT_NE(result.report.find("non-standard keyword"), std::string::npos);
}

TEST(InterfaceBody, KeptBoundsAndLengthsBringTheConstantsAndCommonBlocksTheyName) {
  const TextConversion result = convertInterface(
      {"      SUBROUTINE S(A,B)", "      INTEGER N1,N2,N3,M", "      PARAMETER (N1=4)",
       "      PARAMETER (N2=2*N1,N3=7)", "      REAL C,D(3)", "      INTEGER K", "      COMMON /BLK/ M,C",
       "      COMMON /BLK/ D", "      COMMON /OTHER/ K", "      REAL A(N2,M)", "      CHARACTER*(N1) B",
       "      A(1,1)=0", "      END"});
  // N2 names N1; M brings its whole block, written in two statements, and
  // the declarations of the block's other members; /OTHER/ stays out.
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (A, B) ", "      INTEGER N1, N2, N3, M ",
                   "      PARAMETER (N1 = 4) ", "      PARAMETER (N2 = 2 * N1, N3 = 7) ",
                   "      REAL C, D (3) ", "      COMMON / BLK / M, C ", "      COMMON / BLK / D ",
                   "      REAL A (N2, M) ", "      CHARACTER * (N1) B ",
                   padded("      END SUBROUTINE S", 52), "      END INTERFACE"}));
}

TEST(InterfaceBody, AUnitWithoutExecutableStatementsIsDecidedAtItsEnd) {
  const TextConversion result = convertInterface(
      {"      SUBROUTINE S(X)", "      INTEGER NMAX", "      PARAMETER (NMAX=9)", "      REAL X(NMAX)", "      END"});
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (X) ", "      INTEGER NMAX ",
                   "      PARAMETER (NMAX = 9) ", "      REAL X (NMAX) ",
                   padded("      END SUBROUTINE S", 52), "      END INTERFACE"}));
}

TEST(InterfaceBody, AHeaderWithoutTheEndBeforeItCompletesTheBodyBeforeIt) {
  const TextConversion result = convertInterface(
      {"      SUBROUTINE S(F)", "      CALL F", "      SUBROUTINE T(G)", "      CALL G", "      END"});
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (F) ", "      EXTERNAL F ", "      SUBROUTINE T (G) ",
                   "      EXTERNAL G ", padded("      END SUBROUTINE T", 52), "      END INTERFACE"}));
}

// What the body does not need is converted only on trial: it leaves the
// report and the unit as they were.
TEST(InterfaceBody, DeclarationsLeftOutRecordNothing) {
  const TextConversion result = convertInterface(
      {"      SUBROUTINE S(A)", "      INTERFACE", "         SUBROUTINE LOG1(K)", "         END SUBROUTINE LOG1",
       "      END INTERFACE", "      REAL*123456 W", "      REAL A", "      CALL LOG1(1)", "      END"});
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (A) ", "      REAL A ",
                   padded("      END SUBROUTINE S", 52), "      END INTERFACE"}));
  EXPECT_NE(result.report.find(" Global syntax error flag           F"), std::string::npos) << result.report;
  EXPECT_EQ(result.report.find("non-standard keyword"), std::string::npos) << result.report;
}

// Error mode copies the rest of the unit: the body keeps what it kept from
// the start, and nothing is added to it.
TEST(InterfaceBody, ErrorModeKeepsTheBodyAsItWas) {
  // The END line of a unit left in error mode names no unit, yet closes the
  // body, which would not compile without it.
  const std::string kEndLine = "      END" + std::string(43, ' ');
  const TextConversion result =
      convertInterface({"      SUBROUTINE S(A,F)", "      INTEGER N", "      PARAMETER (N=3)", "      REAL A(N)",
                        "      X = 1 +", "   10&  2", "      CALL F(A)", "      END"});
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (A, F) ", "      REAL A (N) ", padded("      X = 1 +"),
                   padded("   10&  2"), padded("      CALL F(A)"), kEndLine, "      END INTERFACE"}));
  EXPECT_NE(result.report.find(" Global syntax error flag           T"), std::string::npos);
  // Begun by a statement that is left out of the body.
  EXPECT_EQ(linesOf(convertInterface({"      SUBROUTINE S(A,F)", "      REAL A", "      = 1", "      CALL F(A)",
                                      "      END"})
                        .output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (A, F) ", "      REAL A ", padded("      CALL F(A)"),
                   kEndLine, "      END INTERFACE"}));
}

TEST(InterfaceBody, LongNamesAreContinuedAsUnbrokenStatementsAre) {
  const std::string name(70, 'F');
  const std::string text = source({"      SUBROUTINE S(" + name.substr(0, 53), "     &" + name.substr(53) + ")",
                                   "      CALL " + name.substr(0, 61), "     &" + name.substr(61), "      END"});
  const Lines lines = linesOf(convertText(text, interfaceOnly()).output);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "      EXTERNAL " + name.substr(0, 57) + "&");
  EXPECT_EQ(lines[lines.size() - 3], padded("     &" + name.substr(57)));
}

TEST(InterfaceBodyDirectives, ConditionalsStayAroundKeptDeclarationsAndGoWithWhatTheyHold) {
  const TextConversion result = convertInterface(
      {"#define TWICE(x) ((x) + (x))", "      SUBROUTINE X(F,G,H,N)", "      INTEGER N",
       "#ifdef BIG", "#  ifdef FAST", "      INTEGER IK", "#  endif", "#undef TWICE", "#endif",
       "#if defined(BIG)", "      EXTERNAL G", "#error never", "#elif FAST", "#pragma inline",
       "#else", "      INTERFACE", "         SUBROUTINE G(E)", "#ifdef WIDE",
       "         DOUBLE PRECISION E", "#else", "         REAL E", "#endif", "         END SUBROUTINE",
       "      END INTERFACE", "#endif", "#include \"unused.h\"", "      REAL H(N)", "#ifdef BIG",
       "      CALL F(1)", "#endif", "      CALL G(1.0)", "      END"});
  // Inner conditionals holding nothing kept go as a whole, #undef stays and
  // so keeps its conditional; #error and #pragma go, the branches stay; the
  // INTERFACE block keeps its own conditional; no bound needs the include.
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "#define TWICE(x) ((x) + (x))", "      SUBROUTINE X (F, G, H, N) ",
                   "      INTEGER N ", "#ifdef BIG", "#undef TWICE", "#endif", "#if defined(BIG)",
                   "      EXTERNAL G ", "#elif FAST", "#else", "      INTERFACE ", "      SUBROUTINE G (E) ",
                   "#ifdef WIDE", "      DOUBLEPRECISION E ", "#else", "      REAL E ", "#endif",
                   "         END SUBROUTINE ", "      END INTERFACE ", "#endif", "      REAL H (N) ",
                   "      EXTERNAL F ", padded("      END SUBROUTINE X", 52), "      END INTERFACE"}));
}

TEST(InterfaceBodyDirectives, EachBranchThatEndsTheUnitWritesTheBodyItsPathHolds) {
  const TextConversion result = convertInterface(
      {"      SUBROUTINE S(A,N,F)", "      INTEGER N", "      PARAMETER (M=4)", "#ifdef BIG",
       "      REAL A(N*N)", "      A(1)=0.", "      CALL F(A)", "      END", "#else", "      REAL A(N,M)",
       "      A(1,1)=1.", "      CALL F(A)", "      END", "#endif",
       // Each branch reads a specification part of its own.
       "      SUBROUTINE T(B,K)", "      INTEGER K", "#ifdef BIG", "      REAL B(K*K)", "      B(1)=0.",
       "#else", "      PARAMETER (L=2)", "      REAL B(K,L)", "      B(1,1)=1.", "#endif", "      END"});
  // The second branch's bound needs M, which the first did not write.
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S (A, N, F) ", "      INTEGER N ", "#ifdef BIG",
                   "      REAL A (N * N) ", "      EXTERNAL F ", padded("      END SUBROUTINE S", 52),
                   "#else", "      PARAMETER (M = 4) ", "      REAL A (N, M) ", "      EXTERNAL F ",
                   padded("      END SUBROUTINE S", 52), "#endif", "      SUBROUTINE T (B, K) ",
                   "      INTEGER K ", "#ifdef BIG", "      REAL B (K * K) ", "#else",
                   "      PARAMETER (L = 2) ", "      REAL B (K, L) ", "#endif",
                   padded("      END SUBROUTINE T", 52), "      END INTERFACE"}));
}

TEST(InterfaceBodyDirectives, HeadersInBranchesAndIncludesThatBoundsNeed) {
  const TextConversion result = convertInterface(
      {"#ifdef BIG", "      SUBROUTINE U(C,L)", "      REAL C(L,2)", "#else", "      SUBROUTINE U(C,L,Q)",
       "      REAL C(L),Q", "#endif", "      INTEGER L", "      L=0", "      END",
       "      SUBROUTINE V(D,NN)", "#ifndef BIG", "      INCLUDE 'sizes.inc'", "#else",
       "#include \"sizes.inc\"", "#endif", "      REAL D(NN,MAXD)", "      D(1,1)=0.", "      END"});
  // A body begun inside a branch ends with it; MAXD is declared nowhere in
  // V, so the includes stay.
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "#ifdef BIG", "      SUBROUTINE U (C, L) ", "      REAL C (L, 2) ",
                   "#else", "      SUBROUTINE U (C, L, Q) ", "      REAL C (L), Q ", "#endif",
                   "      INTEGER L ", padded("      END SUBROUTINE U", 52), "      SUBROUTINE V (D, NN) ",
                   "#ifndef BIG", "      INCLUDE 'sizes.inc' ", "#else", "#include \"sizes.inc\"",
                   "#endif", "      REAL D (NN, MAXD) ", padded("      END SUBROUTINE V", 52),
                   "      END INTERFACE"}));
}

TEST(InterfaceBodyDirectives, ABranchInErrorModeLeavesTheLaterBranchesNothingToWriteTwice) {
  // The first branch copies the unit from its syntax error on; the #else
  // takes the body up again from the #if, and the #endif goes back to
  // error mode: the lines already copied are not written again, and the
  // conditional is closed once.
  const TextConversion result = convertInterface(
      {"      SUBROUTINE S", "#if A", "      X=1", "  10 I", "#else", "      Y=2", "#endif", "      END"});
  EXPECT_EQ(linesOf(result.output),
            (Lines{"      INTERFACE", "      SUBROUTINE S ", "#if A", padded("      X=1", 72),
                   padded("   10&", 72), "#else", "#endif", padded("      END", 52), "      END INTERFACE"}));
}

}  // namespace
}  // namespace quorin::test_support
