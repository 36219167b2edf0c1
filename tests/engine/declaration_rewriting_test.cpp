/*
 * Feeds single statements to Converter::rewriteByKeyword and compares the text and the state it
 * leaves behind. The rewriting takes its input from the converter's own members and leaves its
 * results there: the statement, the keyword number, the error flags and the unit header. So the
 * rewrite helper first sets the statement, then the keyword and the cursor, and the tests read the
 * members back afterwards. Each case gets a new Converter, so that a flag set by one statement
 * cannot show up in the next. Blanks in the expected texts count, because many rewrites write over
 * the old characters and leave the rest of the statement where it stood.
 */
#include <gtest/gtest.h>

#include <string>

#include "converter.h"
#include "keyword_table.h"
#include "statement_fixture.h"

namespace quorin::detail {
namespace {

// One statement and the text it should become. The tests of malformed statements leave expected
// empty and do not read it; they check the error flag instead.
struct RewriteCase {
  // Must be the keyword that input opens with, since the cursor is worked out from this keyword's
  // length.
  int keyword;
  const char* input;     // as keyword recognition hands it over, without the closing blanks
  const char* expected;  // likewise
};

// Runs the rewriting as keyword recognition does: the keyword at position 1,
// the cursor right after it.
void rewrite(Converter& converter, int keyword, std::string_view statement) {
  setStatement(converter, statement);
  converter.values.keywordNumber = keyword;
  // Positions count from 1: a keyword of length 4 fills positions 1 to 4, so the cursor starts at
  // 5.
  converter.values.keywordEnd = keywordRow(keyword).length + 1;
  converter.rewriteByKeyword();
}

// For statements that must be rewritten without complaint: neither the syntax error flag nor the
// too-long flag may be set. The input is streamed into each message because the table rows have no
// names of their own.
void expectRewrites(const RewriteCase& c) {
  Converter converter;
  rewrite(converter, c.keyword, c.input);
  EXPECT_EQ(statementOf(converter), spaced(c.expected)) << c.input;
  EXPECT_FALSE(converter.unit.errorMode) << c.input;
  EXPECT_FALSE(converter.report.statementTooLong) << c.input;
}

// The blank before the condition moves in front of WHILE, so "DO 10WHILE (X)" becomes "DO 10
// WHILE(X)" at the same length. WHILE comes out in capitals however it was written. It is split
// off only where the condition's parenthesis follows it; a letter or digit there makes it part of
// a variable name.
TEST(RewriteByKeyword, SeparatesALabelRunIntoWhile) {
  const RewriteCase cases[] = {
      {kDo, "DO 10WHILE (X.LT.5)", "DO 10 WHILE(X.LT.5)"},
      {kDo, "DO 10while (x)", "DO 10 WHILE(x)"},
      {kDo, "DO 10While (x)", "DO 10 WHILE(x)"},
      {kDo, "DO WHILE (X.LT.5)", "DO WHILE (X.LT.5)"},
      {kDo, "DO 10, WHILE (X)", "DO 10, WHILE (X)"},
      // A loop variable whose name begins with WHILE.
      {kDo, "DO 10WHILEX = 1, 5", "DO 10WHILEX = 1, 5"},
      {kDo, "DO 10WHILE1 = 1, 5", "DO 10WHILE1 = 1, 5"},
      // Squeezed text has no blank before the condition to give up.
      {kDo, "DO 10WHILE(X)", "DO 10 WHILE(X)"},
  };
  for (const RewriteCase& c : cases) expectRewrites(c);
}

TEST(RewriteByKeyword, ImplicitLengthsBecomeSelectors) {
  // The selector is written over the star, the digits and the blanks around them, so the letter
  // list keeps its position: " * 8 " and "  (8)" are both five characters. A length that equals
  // the default kind, REAL * 4 or COMPLEX * 8, turns into blanks, while CHARACTER * 4 keeps its
  // (4). A COMPLEX length is halved, 16 giving (8). Where the length is already in parentheses,
  // just the star is blanked.
  const RewriteCase cases[] = {
      {kImplicit, "IMPLICIT REAL * 8 (A - H, O - Z)", "IMPLICIT REAL  (8)(A - H, O - Z)"},
      {kImplicit, "IMPLICIT REAL * 4 (A - H)", "IMPLICIT REAL     (A - H)"},
      {kImplicit, "IMPLICIT COMPLEX * 8 (C)", "IMPLICIT COMPLEX     (C)"},
      {kImplicit, "IMPLICIT COMPLEX * 16 (C)", "IMPLICIT COMPLEX  (8) (C)"},
      {kImplicit, "IMPLICIT COMPLEX * 32 (C)", "IMPLICIT COMPLEX  (16)(C)"},
      {kImplicit, "IMPLICIT CHARACTER * 4 (C)", "IMPLICIT CHARACTER  (4)(C)"},
      {kImplicit, "IMPLICIT CHARACTER *  (10)  (S)", "IMPLICIT CHARACTER    (10)  (S)"},
      {kImplicit, "IMPLICIT Character *  (10)  (S)", "IMPLICIT Character    (10)  (S)"},
      {kImplicit, "IMPLICIT Complex * 8 (C)", "IMPLICIT Complex     (C)"},
      {kImplicit, "IMPLICIT INTEGER * 2 (I - N) , LOGICAL * 1 (L)",
       "IMPLICIT INTEGER  (2)(I - N) , LOGICAL  (1)(L)"},
      {kImplicit, "IMPLICIT NONE", "IMPLICIT NONE"},
      {kImplicit, "IMPLICIT DOUBLEPRECISION (D)", "IMPLICIT DOUBLEPRECISION (D)"},
  };
  for (const RewriteCase& c : cases) expectRewrites(c);

  // A length with no letter list after it is a syntax error, so this case cannot go through
  // expectRewrites.
  Converter converter;
  rewrite(converter, kImplicit, "IMPLICIT REAL * 8");
  EXPECT_TRUE(converter.unit.errorMode);
}

TEST(RewriteByKeyword, TypeLengthsBecomeSelectorsOrAreDropped) {
  // Here the entity name follows the digits directly, so a blank has to be added and the text
  // grows by one: " * 8X" is five characters, "(8)  X" six. Halving applies to COMPLEX lengths 16
  // and 32; the odd length 7 stays (7). Lengths after an entity, as in "A * 8", are left alone.
  // Five digits are still accepted.
  const RewriteCase cases[] = {
      {kReal, "REAL * 8X", "REAL(8)  X"},
      {kReal, "REAL * 4X", "REAL     X"},
      {kReal, "REAL * 16Q", "REAL(16)  Q"},
      {kInteger, "INTEGER * 2I", "INTEGER(2)  I"},
      {kInteger, "INTEGER * 4I", "INTEGER     I"},
      {kLogical, "LOGICAL * 1L", "LOGICAL(1)  L"},
      {kComplex, "COMPLEX * 8C", "COMPLEX     C"},
      // A COMPLEX length counts both parts; the kind counts one.
      {kComplex, "COMPLEX * 16C", "COMPLEX(8)   C"},
      {kComplex, "COMPLEX * 32C", "COMPLEX(16)  C"},
      {kComplex, "COMPLEX * 7C", "COMPLEX(7)  C"},
      {kCharacter, "CHARACTER * 10A", "CHARACTER(10)  A"},
      {kCharacter, "CHARACTER * 4C", "CHARACTER(4)  C"},
      {kReal, "REAL * 12345X", "REAL(12345)  X"},
      {kReal, "REAL * 8A, B * 4", "REAL(8)  A, B * 4"},
      {kReal, "REAL A * 8, B", "REAL A * 8, B"},
      {kReal, "REAL X", "REAL X"},
      {kCharacter, "CHARACTER *  ( * ) S", "CHARACTER    ( * ) S"},
      {kCharacter, "CHARACTER *  (10) S", "CHARACTER *  (10) S"},
      {kAssign, "ASSIGN 10TOI", "ASSIGN 10 TO I"},
      {kAssign, "ASSIGN 10toi", "ASSIGN 10 TO i"},
      // Squeezed text: the selector takes the place of the `*` and digits.
      {kReal, "REAL *8X", "REAL(8) X"},
  };
  for (const RewriteCase& c : cases) expectRewrites(c);
}

// A star with nothing after it, a length of six digits and an ASSIGN without its TO each set error
// mode.
TEST(RewriteByKeyword, MalformedLengthsAreSyntaxErrors) {
  const RewriteCase cases[] = {
      {kReal, "REAL *      ", ""},
      {kReal, "REAL * 123456X", ""},
      {kAssign, "ASSIGN 10", ""},
  };
  for (const RewriteCase& c : cases) {
    Converter converter;
    rewrite(converter, c.keyword, c.input);
    EXPECT_TRUE(converter.unit.errorMode) << c.input;
    // The statement must come back untouched, so no part of the rewriting may be done before the
    // error is found.
    EXPECT_EQ(statementOf(converter), spaced(c.input)) << c.input;
  }
}

// Since "REAL * 8X" grows by one character, a statement that already fills the buffer cannot be
// rewritten. It is then reported as too long and left as it was.
TEST(RewriteByKeyword, TypeLengthNeedsRoomForItsBlank) {
  Converter converter;
  std::string statement = "REAL * 8X";
  // The filler X characters only extend the variable name, so the length at the front stays a
  // valid one and the missing room is the sole obstacle.
  statement.resize(kStatementCapacity - 3, 'X');  // 2639 with the closing blanks
  rewrite(converter, kReal, statement);
  EXPECT_TRUE(converter.report.statementTooLong);
  EXPECT_EQ(statementOf(converter), spaced(statement));
}

// The end of the condition has to be found before the statement behind it can be recognised.
// Parentheses inside quoted or Hollerith constants must not count: in "ICH (1H) )" the 1H takes
// the first closing parenthesis as its text. The inner keyword keeps its case, but the TO of
// ASSIGN is written in capitals.
TEST(RewriteByKeyword, StatementAfterALogicalIfGetsItsBlank) {
  struct Case {
    const char* input;
    const char* expected;
    // The number left behind is that of the statement after the condition, such as 23 for GOTO. It
    // is kNoKeyword where that statement needs no rewriting, and stays kIf where the condition
    // never closes.
    int keywordNumber;
  };
  const Case cases[] = {
      {"IF (X.GT.0) GOTO10", "IF (X.GT.0) GOTO 10", 23},
      {"IF (X.GT.0) CALLFOO (A)", "IF (X.GT.0) CALL FOO (A)", 4},
      {"IF (x) callfoo (a)", "IF (x) call foo (a)", 4},
      {"IF (x) Callfoo (a)", "IF (x) Call foo (a)", 4},
      {"IF (X) Assign10ToI", "IF (X) Assign 10 TO I", 1},
      {"IF (X) READ (5,  * ) A", "IF (X) READ  (5,  * ) A", 35},
      {"IF (X) ASSIGN10TOI", "IF (X) ASSIGN 10 TO I", 1},
      {"IF (ITOT.GT.0) ASSIGN10TOI", "IF (ITOT.GT.0) ASSIGN 10 TO I", 1},
      {"IF (C.EQ.')') STOP", "IF (C.EQ.')') STOP ", 40},
      {"IF (C.EQ.\")\") STOP", "IF (C.EQ.\")\") STOP ", 40},
      {"IF (ICH (1H) ) .EQ.1) GOTO10", "IF (ICH (1H) ) .EQ.1) GOTO 10", 23},
      {"IF (ICH (2H)() .EQ.1) CALLF", "IF (ICH (2H)() .EQ.1) CALL F", 4},
      // Long conditions, read eight characters at a time where they cannot close.
      {"IF ( (ALPHA.GT.BETA) .AND. (GAMMA.LT.DELTA) ) GOTO10",
       "IF ( (ALPHA.GT.BETA) .AND. (GAMMA.LT.DELTA) ) GOTO 10", 23},
      {"IF (ALPHABETA.EQ.GAMMADELTA.OR.C.EQ.')') STOP",
       "IF (ALPHABETA.EQ.GAMMADELTA.OR.C.EQ.')') STOP ", 40},
      {"IF (ALPHABETA.EQ.ICH (1H) ) ) GOTO10", "IF (ALPHABETA.EQ.ICH (1H) ) ) GOTO 10", 23},
      {"IF (ALPHABETAGAMMADELTA) STOP", "IF (ALPHABETAGAMMADELTA) STOP ", 40},
      // An H of a name begins no constant; one after a digit may (X2H is
      // a name, and its H no constant).
      {"IF (HALF.GT.H) GOTO10", "IF (HALF.GT.H) GOTO 10", 23},
      {"IF (SHIFTH.GT.ALPHABETAH) GOTO10", "IF (SHIFTH.GT.ALPHABETAH) GOTO 10", 23},
      {"IF (X2 H) .EQ.1) GOTO10", "IF (X2 H) .EQ.1) GOTO10", kNoKeyword},
      // Quoted constants are passed whole, doubled delimiters and all.
      {"IF (LSAME (UPLO, 'U)') ) GOTO10", "IF (LSAME (UPLO, 'U)') ) GOTO 10", 23},
      {"IF (C.EQ.'IT''S)'.AND.D.EQ.\"(\") GOTO10", "IF (C.EQ.'IT''S)'.AND.D.EQ.\"(\") GOTO 10", 23},
      {"IF (C.EQ.')'.OR.ICH (1H) ) .EQ.1) GOTO10", "IF (C.EQ.')'.OR.ICH (1H) ) .EQ.1) GOTO 10", 23},
      // An apostrophe that nothing closes takes the rest of the statement.
      {"IF (C.EQ.')) GOTO10", "IF (C.EQ.')) GOTO10", kIf},
      {"IF (X) WRITE (6,  * ) A", "IF (X) WRITE (6,  * ) A", kNoKeyword},
      {"IF (X) CONTINUE", "IF (X) CONTINUE", kNoKeyword},
      {"IF (x) close (8)", "IF (x) close (8)", kNoKeyword},
      {"IF (x) inquire (8, OPENED = L)", "IF (x) inquire (8, OPENED = L)", kNoKeyword},
      {"IF (X.GT.0) THEN", "IF (X.GT.0) THEN", kNoKeyword},
      {"IF (X) 10, 20, 30", "IF (X) 10, 20, 30", kNoKeyword},
  };
  for (const Case& c : cases) {
    Converter converter;
    rewrite(converter, kIf, c.input);
    EXPECT_EQ(statementOf(converter), spaced(c.expected)) << c.input;
    EXPECT_EQ(converter.values.keywordNumber, c.keywordNumber) << c.input;
    EXPECT_FALSE(converter.unit.errorMode) << c.input;
  }
  // An ASSIGN after the condition is held to the same rule as one standing alone: without TO and a
  // variable it is a syntax error.
  Converter converter;
  rewrite(converter, kIf, "IF (X) ASSIGN10");
  EXPECT_TRUE(converter.unit.errorMode);
}

// A type keyword followed by FUNCTION must end up as kFunction, with the name split off and the
// unit header filled in. A length behind the name moves in front of FUNCTION, so "REAL FUNCTIONF *
// 8 (X)" becomes "REAL (8) FUNCTION F (X)". Default lengths are dropped and COMPLEX ones halved,
// as in plain declarations.
TEST(RewriteByKeyword, TypedFunctionBecomesTheUnitHeader) {
  struct Case {
    int keyword;
    const char* input;
    const char* expected;
    const char* header;
  };
  const Case cases[] = {
      {kReal, "REAL FUNCTIONF (X)", "REAL FUNCTION F (X)", "FUNCTION F"},
      {kReal, "REAL * 8FUNCTIONF (X)", "REAL(8)  FUNCTION F (X)", "FUNCTION F"},
      {kDoublePrecision, "DOUBLEPRECISION FUNCTIONF (X)", "DOUBLEPRECISION FUNCTION F (X)",
       "FUNCTION F"},
      {kCharacter, "CHARACTER *  ( * ) FUNCTIONF (X)", "CHARACTER    ( * ) FUNCTION F (X)",
       "FUNCTION F"},
      {kCharacter, "CHARACTER FUNCTIONF * 8 (X)", "CHARACTER (8) FUNCTION F (X)", "FUNCTION F"},
      {kCharacter, "CHARACTER FUNCTIONF * 4 (X)", "CHARACTER (4) FUNCTION F (X)", "FUNCTION F"},
      {kReal, "REAL FUNCTIONF * 8 (X)", "REAL (8) FUNCTION F (X)", "FUNCTION F"},
      {kReal, "REAL FUNCTIONF * 4 (X)", "REAL     FUNCTION F (X)", "FUNCTION F"},
      {kComplex, "COMPLEX FUNCTIONF * 8 (X)", "COMPLEX     FUNCTION F (X)", "FUNCTION F"},
      {kComplex, "COMPLEX FUNCTIONF * 16 (X)", "COMPLEX (8)  FUNCTION F (X)", "FUNCTION F"},
      {kReal, "REAL functionf * 8 (x)", "REAL (8) FUNCTION f (x)", "FUNCTION f"},
      {kReal, "REAL functionf (x)", "REAL FUNCTION f (x)", "FUNCTION f"},
      {kReal, "REAL FunctionF (X)", "REAL FUNCTION F (X)", "FUNCTION F"},
      // A kind selector in parentheses before FUNCTION.
      {kReal, "REAL (KIND = 8) FUNCTIONH (X)", "REAL (KIND = 8) FUNCTION H (X)", "FUNCTION H"},
      {kCharacter, "CHARACTER (LEN = 4) FUNCTIONC (X)", "CHARACTER (LEN = 4) FUNCTION C (X)",
       "FUNCTION C"},
      {kInteger, "INTEGER FUNCTIONNEXT (I, J)", "INTEGER FUNCTION NEXT (I, J)", "FUNCTION NEXT"},
      // A parenthesised length moves whole in front of FUNCTION.
      {kCharacter, "CHARACTER FUNCTIONF *  ( * )  (X)", "CHARACTER ( * ) FUNCTION F     (X)",
       "FUNCTION F"},
      {kCharacter, "CHARACTER FUNCTIONNAME *  (N + 1)  (X)",
       "CHARACTER (N + 1) FUNCTION NAME     (X)", "FUNCTION NAME"},
  };
  for (const Case& c : cases) {
    Converter converter;
    rewrite(converter, c.keyword, c.input);
    EXPECT_EQ(statementOf(converter), spaced(c.expected)) << c.input;
    EXPECT_EQ(converter.values.keywordNumber, kFunction) << c.input;
    std::string header = c.header;
    // The header is a field of fixed width filled up with blanks, so the short expected text is
    // widened before the two are compared.
    header.resize(kUnitHeaderLength, ' ');
    EXPECT_EQ(converter.unit.header.view(1, kUnitHeaderLength), header) << c.input;
    EXPECT_FALSE(converter.unit.errorMode) << c.input;
  }
}

// A missing argument list is an error even when the length before or after the name is well
// formed, and so is a length of six digits when the list is present.
TEST(RewriteByKeyword, FunctionHeaderWithoutArgumentListIsASyntaxError) {
  const RewriteCase cases[] = {
      {kReal, "REAL FUNCTIONF", ""},
      {kReal, "REAL * 8FUNCTIONF", ""},
      {kCharacter, "CHARACTER FUNCTIONF *  ( * )", ""},
      {kReal, "REAL FUNCTIONF * 123456 (X)", ""},
  };
  for (const RewriteCase& c : cases) {
    Converter converter;
    rewrite(converter, c.keyword, c.input);
    EXPECT_TRUE(converter.unit.errorMode) << c.input;
    // The keyword number and the header are set in spite of the error, so the unit is still known
    // as a function by its name.
    EXPECT_EQ(converter.values.keywordNumber, kFunction) << c.input;
    // Ten characters cover the eight of FUNCTION, a blank and the one-letter name.
    EXPECT_EQ(converter.unit.header.view(1, 10), "FUNCTION F") << c.input;
  }
}

}  // namespace
}  // namespace quorin::detail
