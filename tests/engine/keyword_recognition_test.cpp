/*
 * Checks how a spaced Fortran statement is classified and rewritten, first through
 * Converter::recogniseKeyword() and then through the functions that answer parts of the question.
 * testAssignment() tells assignments from loops and logical IFs, and the loop comma it reports is
 * an input of lookUpKeyword(), which finds the keyword within the statement's length.
 * findHeaderPrefixes() and extractUnitName() deal with unit headers. The tests are tables of
 * cases, and recogniseKeyword() gets a fresh Converter for each case, because its results stay
 * behind in the converter's values, report and unit. Positions in a statement count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter.h"
#include "keyword_recognition.h"
#include "keyword_table.h"
#include "statement_fixture.h"

namespace quorin::detail {
namespace {

// What recognition leaves behind, copied out of the converter. keywordEnd is the position just
// after the keyword, such as 5 for CALL, and 0 when there is none.
struct Recognised {
  std::string text;
  int keywordNumber;
  int keywordEnd;
};

// The caller owns the converter so that it can look at the flags afterwards; some tests ignore the
// returned copy and read only those.
Recognised recognise(std::string_view statement, Converter& converter) {
  setStatement(converter, statement);
  converter.recogniseKeyword();
  return {statementOf(converter), converter.values.keywordNumber, converter.values.keywordEnd};
}

struct KeywordCase {
  const char* input;     // as spaced, without the two closing blanks
  const char* expected;  // after recognition, likewise
  int keywordNumber;
  int keywordEnd;
};

TEST(RecogniseKeyword, SeparatesTheKeywordAndPutsItInUpperCase) {
  // Blanks before or inside a keyword move behind it: "Go  To10" becomes "GOTO  10" with its eight
  // characters and no added blank. One is inserted only where the keyword would touch what
  // follows, so CALLFOO grows by one character while READ(5) and CHARACTER*8C stay as they are.
  // The case of everything after the keyword is left alone.
  const KeywordCase cases[] = {
      {"CALLFOO (A, B)", "CALL FOO (A, B)", 4, 5},
      {"callfoo (a, b)", "CALL foo (a, b)", 4, 5},
      // Keywords in any mixture of cases, as compilers read them.
      {"Callfoo (a)", "CALL foo (a)", 4, 5},
      {"SubroutineJacobi (A, b)", "SUBROUTINE Jacobi (A, b)", kSubroutine, 11},
      {"Go  To10", "GOTO  10", 23, 5},
      {"cONTINUE", "CONTINUE", 9, 9},
      {"Double Precisionx", "DOUBLEPRECISION x", kDoublePrecision, 16},
      {"ElseIf (X) Then", "ELSEIF (X) Then", 14, 7},
      {"End If", "ENDIF ", 17, 6},
      {"GOTO10", "GOTO 10", 23, 5},
      {"GOTO (10, 20) , I", "GOTO (10, 20) , I", 23, 5},
      {"go  to10", "GOTO  10", 23, 5},
      {"ELSEIF (X) THEN", "ELSEIF (X) THEN", 14, 7},
      {"ELSE", "ELSE", 15, 5},
      {"DOUBLEPRECISIOND", "DOUBLEPRECISION D", 12, 16},
      {"BLOCKDATA", "BLOCKDATA", 3, 10},
      {"format (i5)", "FORMAT (i5)", 21, 7},
      {"  FORMAT (I5, 2X)", "FORMAT   (I5, 2X)", 21, 7},
      {"PRINT * , 'A=B'", "PRINT * , 'A=B'", 33, 6},
      {"OPEN (UNIT = 1)", "OPEN (UNIT = 1)", 30, 5},
      {"PARAMETER (N = 10)", "PARAMETER (N = 10)", 31, 10},
      {"RETURN", "RETURN", 37, 7},
      // Squeezed text of a statement too long to be spaced.
      {"COMMON/B/X", "COMMON/B/X", 7, 7},
      {"SAVE/B/", "SAVE/B/", 39, 5},
      {"READ(5)", "READ(5)", 35, 5},
      {"REWIND(5)", "REWIND(5)", 38, 7},
      {"CHARACTER*8C", "CHARACTER*8C", 5, 10},
      {"DIMENSIONA(1)", "DIMENSION A(1)", 11, 10},
      {"PRINT*,X", "PRINT *,X", 33, 6},
  };
  for (const KeywordCase& c : cases) {
    // A converter carried over from the last case could hide a flag that this case should have
    // left unset.
    Converter converter;
    const Recognised result = recognise(c.input, converter);
    EXPECT_EQ(result.text, spaced(c.expected)) << c.input;
    EXPECT_EQ(result.keywordNumber, c.keywordNumber) << c.input;
    EXPECT_EQ(result.keywordEnd, c.keywordEnd) << c.input;
    EXPECT_FALSE(converter.values.isAssignment) << c.input;
    EXPECT_FALSE(converter.report.nonStandardKeyword) << c.input;
  }
}

TEST(RecogniseKeyword, TellsDoLoopsFromAssignmentsAndOtherWords) {
  // DO10I = 1, 10 is a loop with label 10 and variable I, while DO10I = 1.5 assigns to a variable
  // named DO10I. Blanks mean nothing in this source form, so only the comma tells them apart. DO
  // WHILE is recognised by the parenthesis after WHILE, and a bare DO counts as well.
  const KeywordCase cases[] = {
      {"DO10I = 1, 10", "DO 10I = 1, 10", kDo, 3},
      {"do10i = 1, 10", "DO 10i = 1, 10", kDo, 3},
      {"Do30Iters = 1, MaxIt", "DO 30Iters = 1, MaxIt", kDo, 3},
      {"DoIters = 1, MaxIt", "DO Iters = 1, MaxIt", kDo, 3},
      {"DoWhile (X.LT.5)", "DO While (X.LT.5)", kDo, 3},
      {"DOI = 1, 10", "DO I = 1, 10", kDo, 3},
      {"DO", "DO", kDo, 3},
      {"DOWHILE (X.LT.5)", "DO WHILE (X.LT.5)", kDo, 3},
      {"DO10WHILEX = 1, 5", "DO 10WHILEX = 1, 5", kDo, 3},
      // The loop comma counts only outside parentheses and constants.
      {"DO10I = A (1, 2)", "DO10I = A (1, 2)", kNoKeyword, 0},
      {"DO10I = 1.5", "DO10I = 1.5", kNoKeyword, 0},
  };
  for (const KeywordCase& c : cases) {
    Converter converter;
    const Recognised result = recognise(c.input, converter);
    EXPECT_EQ(result.text, spaced(c.expected)) << c.input;
    EXPECT_EQ(result.keywordNumber, c.keywordNumber) << c.input;
    EXPECT_EQ(result.keywordEnd, c.keywordEnd) << c.input;
    // In this table a case without a keyword is an assignment, so the flag has to be the exact
    // opposite of finding DO.
    EXPECT_EQ(converter.values.isAssignment, c.keywordNumber == kNoKeyword) << c.input;
  }
}

TEST(RecogniseKeyword, AssignmentsKeepTheirSpacedText) {
  // These look like keywords but are names: IF is an array here and CALLX a variable. In A (INDEX
  // ('(', X) ) the quoted parenthesis must not be counted, or the = would seem to lie inside the
  // parentheses.
  for (const char* input : {"X = 'A=B'", "DO10I = 1.5", "IF (I)  = 3", "IF (A (I) )  = 3",
                            "A (INDEX ('(', X) )  = 1", "CALLX = 1", "if (i)  = 3"}) {
    Converter converter;
    const Recognised result = recognise(input, converter);
    EXPECT_TRUE(converter.values.isAssignment) << input;
    // Not even a blank may be added, since splitting CALLX into CALL X would turn the assignment
    // into a call.
    EXPECT_EQ(result.text, spaced(input)) << input;
    EXPECT_EQ(result.keywordNumber, kNoKeyword) << input;
    EXPECT_FALSE(converter.unit.errorMode) << input;
    EXPECT_FALSE(converter.values.dropStatement) << input;
  }
}

TEST(RecogniseKeyword, StatementBeginningWithEqualsIsAFaultyAssignment) {
  Converter converter;
  // With no target before the =, the statement is still classed as an assignment, and the error is
  // recorded on the unit.
  recognise(" = 1", converter);
  EXPECT_TRUE(converter.values.isAssignment);
  EXPECT_TRUE(converter.unit.errorMode);
}

TEST(RecogniseKeyword, AssignmentAfterALogicalIfMarksTheIf) {
  struct Case {
    const char* input;
    bool mark;
  };
  // The mark depends on what follows the closing parenthesis of the condition. A (I) brings a
  // second pair of parentheses that must not be taken for the condition, and GOTO10 assigns
  // nothing.
  const Case cases[] = {
      {"IF (X.GT.0) A (I)  = 1", true},
      {"IF (X.GT.0) A = 1", true},
      {"IF (X.GT.0) GOTO10", false},
  };
  for (const Case& c : cases) {
    Converter converter;
    recognise(c.input, converter);
    // The statement as a whole is an IF, so only the mark may record the assignment inside it.
    EXPECT_FALSE(converter.values.isAssignment) << c.input;
    EXPECT_EQ(converter.values.ifAssignmentMark, c.mark) << c.input;
  }
  // With the mark set the statement after the condition is not rewritten.
  Converter converter;
  EXPECT_EQ(recognise("IF (X.GT.0) A = 1", converter).text, spaced("IF (X.GT.0) A = 1"));
  EXPECT_EQ(converter.values.keywordNumber, kIf);
}

TEST(RecogniseKeyword, StatementWithoutKeywordGoesOnAsWritten) {
  struct Case {
    const char* spacedText;
    const char* source;
  };
  // The source column differs from the spaced text in blanks or case, so the test can see that the
  // text is taken back from the source and not merely left as it was: INCLUDE gets its lower-case
  // file name back.
  const Case cases[] = {
      {"BYTEB", "BYTE B"},
      {"ENDDO", "END DO"},
      {"INCLUDE'A.INC'", "INCLUDE 'a.inc'"},
      {"Byteb", "Byte b"},
  };
  for (const Case& c : cases) {
    Converter converter;
    converter.statement.text.put(200, "STALE");  // text of an earlier, longer statement
    setStatement(converter, c.spacedText, c.source);
    // Put again so that the old text is there when recognition starts, whatever setStatement()
    // does to the buffer. Writing the source back must also blank the positions behind it.
    converter.statement.text.put(200, "STALE");
    converter.recogniseKeyword();
    EXPECT_EQ(statementOf(converter), spaced(c.source)) << c.source;
    EXPECT_EQ(converter.statement.text.view(1, 264).find("STALE"), std::string_view::npos);
    EXPECT_EQ(converter.values.keywordNumber, kNoKeyword) << c.source;
    EXPECT_TRUE(converter.report.nonStandardKeyword) << c.source;
    // The text is the source again, so later steps must not take its blanks for normalised ones.
    EXPECT_FALSE(converter.statement.blanksNormalised) << c.source;
    EXPECT_FALSE(converter.values.isAssignment) << c.source;
    // None of these statements opens a unit, so the header stays blank over its full length.
    EXPECT_EQ(converter.unit.header.view(1, kUnitHeaderLength), std::string(kUnitHeaderLength, ' '));
  }
}

TEST(RecogniseKeyword, DoubleComplexIsWrittenAsOneWordAndTypesFunctions) {
  struct Case {
    const char* spacedText;
    const char* expected;
    const char* header;
  };
  // DOUBLECOMPLEX is reported as non-standard but, unlike BYTE, is still separated from what
  // follows and keeps the normalised text. Before FUNCTION it acts as a type, and the header
  // records FUNCTION and the name without it.
  const Case cases[] = {
      {"DOUBLECOMPLEXZ, W (N) ", "DOUBLECOMPLEX Z, W (N) ", ""},
      {"doublecomplexz", "DOUBLECOMPLEX z", ""},
      {"DOUBLECOMPLEXFUNCTIONZDOTC (N, ZX) ", "DOUBLECOMPLEX FUNCTION ZDOTC (N, ZX) ", "FUNCTION ZDOTC"},
  };
  for (const Case& c : cases) {
    Converter converter;
    EXPECT_EQ(recognise(c.spacedText, converter).text, spaced(c.expected)) << c.spacedText;
    EXPECT_TRUE(converter.report.nonStandardKeyword);
    EXPECT_TRUE(converter.statement.blanksNormalised);
    // The header has a fixed width, so the expected text is filled with blanks and cut to that
    // width before comparing.
    EXPECT_EQ(converter.unit.header.view(1, kUnitHeaderLength),
              (std::string(c.header) + std::string(kUnitHeaderLength, ' ')).substr(0, kUnitHeaderLength));
  }
}

TEST(RecogniseKeyword, RecordsTheUnitHeader) {
  // 31 is the longest name a header can hold. With an argument list, the blank before the
  // parenthesis brings the text to 32 characters, and the header shows SUBROUTINE alone. Without a
  // list, the 34 characters of the last case are cut to the first 31.
  const std::string longName(31, 'N');
  struct Case {
    std::string input;
    std::string header;
  };
  const Case cases[] = {
      {"SUBROUTINESOLVE (A, B, C)", "SUBROUTINE SOLVE"},
      {"PROGRAMMAIN", "PROGRAM MAIN"},
      {"programmain", "PROGRAM main"},
      {"BLOCKDATA", "BLOCKDATA"},
      {"FUNCTIONF (X, Y)", "FUNCTION F"},
      {"SUBROUTINE" + longName + " (A)", "SUBROUTINE"},
      {"SUBROUTINE" + longName + "XYZ", "SUBROUTINE " + longName},
  };
  for (const Case& c : cases) {
    Converter converter;
    recognise(c.input, converter);
    std::string header = c.header;
    // Padding makes the comparison cover the whole field, so leftovers behind the name would show.
    header.resize(kUnitHeaderLength, ' ');
    EXPECT_EQ(converter.unit.header.view(1, kUnitHeaderLength), header) << c.input;
  }
}

TEST(RecogniseKeyword, PrefixedHeadersKeepTheirPrefixesInFront) {
  struct Case {
    const char* input;  // as spaced
    const char* expected;
    int keywordNumber;
    const char* header;
  };
  // A prefix written after the type moves in front of it: INTEGERRECURSIVEFUNCTION and
  // RECURSIVEINTEGERFUNCTION both come out as RECURSIVE INTEGER FUNCTION. Several prefixes keep
  // their order, a length such as * 8 is rewritten along the way, and the recorded header leaves
  // out prefixes and type. The DOUBLECOMPLEX function gets its header although its keyword number
  // is kNoKeyword.
  const Case cases[] = {
      {"RECURSIVESUBROUTINEHANOI (N, A) ", "RECURSIVE SUBROUTINE HANOI (N, A) ", kSubroutine,
       "SUBROUTINE HANOI"},
      {"RECURSIVEFUNCTIONISUM (N) RESULT (R) ", "RECURSIVE FUNCTION ISUM (N) RESULT (R) ", kFunction,
       "FUNCTION ISUM"},
      {"RECURSIVEINTEGERFUNCTIONIFACT (N) ", "RECURSIVE INTEGER FUNCTION IFACT (N) ", kFunction,
       "FUNCTION IFACT"},
      {"INTEGERRECURSIVEFUNCTIONIFIB (N) ", "RECURSIVE INTEGER FUNCTION IFIB (N) ", kFunction,
       "FUNCTION IFIB"},
      {"PUREREAL * 8FUNCTIONSQ (X) ", "PURE REAL(8)  FUNCTION SQ (X) ", kFunction, "FUNCTION SQ"},
      {"REAL * 8PUREFUNCTIONCUBE (X) ", "PURE REAL(8)  FUNCTION CUBE (X) ", kFunction, "FUNCTION CUBE"},
      {"ELEMENTALREAL (KIND = 8) FUNCTIONH (X) ", "ELEMENTAL REAL (KIND = 8) FUNCTION H (X) ", kFunction,
       "FUNCTION H"},
      {"CHARACTER *  ( * ) PUREFUNCTIONE (S) ", "PURE CHARACTER    ( * ) FUNCTION E (S) ", kFunction,
       "FUNCTION E"},
      {"pureRecursiveSubroutineCount (n, k) ", "PURE RECURSIVE SUBROUTINE Count (n, k) ", kSubroutine,
       "SUBROUTINE Count"},
      {"RecursiveDoublePrecisionFunctionDpow (X, N) ",
       "RECURSIVE DOUBLEPRECISION FUNCTION Dpow (X, N) ", kFunction, "FUNCTION Dpow"},
      {"RECURSIVEDOUBLECOMPLEXFUNCTIONZ (X) ", "RECURSIVE DOUBLECOMPLEX FUNCTION Z (X) ", kNoKeyword,
       "FUNCTION Z"},
  };
  for (const Case& c : cases) {
    Converter converter;
    const Recognised result = recognise(c.input, converter);
    EXPECT_EQ(result.text, spaced(c.expected)) << c.input;
    EXPECT_EQ(result.keywordNumber, c.keywordNumber) << c.input;
    std::string header = c.header;
    header.resize(kUnitHeaderLength, ' ');
    EXPECT_EQ(converter.unit.header.view(1, kUnitHeaderLength), header) << c.input;
    EXPECT_FALSE(converter.unit.errorMode) << c.input;
  }
}

TEST(RecogniseKeyword, FullStatementHasNoRoomForTheBlank) {
  Converter converter;
  std::string statement = "CALLX";
  // Together with the two closing blanks this fills the buffer exactly, so the blank wanted after
  // CALL has nowhere to go.
  statement.resize(kStatementCapacity - 2, 'A');
  const Recognised result = recognise(statement, converter);
  // The text must come back whole: losing its last character to make room would change the name.
  // The keyword is still recognised and the lack of room is reported.
  EXPECT_EQ(result.text, spaced(statement));
  EXPECT_EQ(result.keywordNumber, 4);
  EXPECT_TRUE(converter.report.statementTooLong);
}

// The text of a spaced statement and its length, two closing blanks included.
struct SpacedText {
  // The length counts two positions that this constructor does not write, so the buffer has to be
  // blank there from the start.
  explicit SpacedText(std::string_view statement) : length(static_cast<int>(statement.size()) + 2) {
    text.put(1, statement);
  }
  StatementText text;
  int length;
};

TEST(TestAssignment, TellsAssignmentsFromLoopsAndLogicalIfs) {
  struct Case {
    const char* input;  // as spaced, without the two closing blanks
    // The flags are not exclusive. IF (I)  = 3 sets both isAssignment and ifWithAssignment, and
    // recogniseKeyword() treats it as an assignment, so isAssignment has to be looked at first.
    // loopComma appears only without isAssignment, and beginsWithEquals only with it.
    bool isAssignment, loopComma, ifWithAssignment, beginsWithEquals;
  };
  // A Hollerith constant hides as many characters as its count says. In 3HA,B the comma is the
  // second of three hidden characters, so the statement is an assignment; in 1H,, 1 only the first
  // comma is hidden and the second makes a loop. The digits in DO10H follow letters, so the H
  // there is a name and begins no constant. In HX (1, 2 = 3 the parenthesis never closes, so the =
  // still counts as inside it.
  const Case cases[] = {
      {"X = 1", true, false, false, false},
      {"DO10I = 1.5", true, false, false, false},
      {"DO10I = 1, 10", false, true, false, false},
      {"do10i = 1, 10", false, true, false, false},
      {"Do 30 Iters = 1, MaxIt", false, true, false, false},
      {"If (X.GT.0) A = 1", false, false, true, false},
      {"iF (I)  = 3", true, false, true, false},
      // The loop comma counts only outside parentheses and constants.
      {"DO10I = A (1, 2)", true, false, false, false},
      {"DO10I = ',', 1", false, true, false, false},
      {"DO10I = 'A,B'", true, false, false, false},
      // An element of an array named IF, or an assignment after a condition.
      {"IF (I)  = 3", true, false, true, false},
      {"IF (A (I) )  = 3", true, false, true, false},
      {"if (i)  = 3", true, false, true, false},
      {"IF (X.GT.0) A (I)  = 1", false, false, true, false},
      {"IF (X.GT.0) A = 1", false, false, true, false},
      // An = inside parentheses or a constant assigns nothing.
      {"OPEN (UNIT = 1)", false, false, false, false},
      {"PRINT * , 'A=B'", false, false, false, false},
      {"A (INDEX ('(', X) )  = 1", true, false, false, false},
      {"X = 'A=B'", true, false, false, false},
      // Hollerith and double-quoted constants hide what they hold as well.
      {"DATAEQ / 4H=   , 4HAB   / ", false, false, false, false},
      {"DATANAMES / \"A=B\" / ", false, false, false, false},
      {"PRINT * , \"X=1\"", false, false, false, false},
      {"CALLF (4H(A,B, X) ", false, false, false, false},
      {"X (2H)(, 1)  = 1", true, false, false, false},
      {"A (INDEX (\"(\", X) )  = 1", true, false, false, false},
      {"A (INDEX (1H(, X) )  = 1", true, false, false, false},
      {"X = \"A=B\"", true, false, false, false},
      {"DO10I = \",\", 1", false, true, false, false},
      {"DO10I = \"A,B\"", true, false, false, false},
      {"DO10I = 3HA,B", true, false, false, false},
      {"DO10I = 1H,, 1", false, true, false, false},
      {"DO10I = 1, 2H,,", false, true, false, false},
      {"DO10H = 1, 2", false, true, false, false},
      {"DO 10 I = 1  , N", false, true, false, false},
      {"D O10I = 1, 10", false, true, false, false},
      {" IF (X) A = 1", false, false, true, false},
      // An H of a name hides nothing; # and & are no constants.
      {"ALPHA (I)  = HALF", true, false, false, false},
      {"HX (1, 2)  = 3", true, false, false, false},
      {"HX (1, 2 = 3", false, false, false, false},
      {"A&B# (1)  = 2", true, false, false, false},
      {"GOTO10", false, false, false, false},
      {"", false, false, false, false},
      // Nothing before the =.
      {" = 1", true, false, false, true},
      {"= 1", true, false, false, true},
  };
  for (const Case& c : cases) {
    const SpacedText statement(c.input);
    const AssignmentTest test = testAssignment(statement.text, statement.length);
    EXPECT_EQ(test.isAssignment, c.isAssignment) << c.input;
    EXPECT_EQ(test.loopComma, c.loopComma) << c.input;
    EXPECT_EQ(test.ifWithAssignment, c.ifWithAssignment) << c.input;
    EXPECT_EQ(test.beginsWithEquals, c.beginsWithEquals) << c.input;
  }
}

TEST(LookUpKeyword, FindsTheKeywordWhateverTheBlanks) {
  struct Case {
    const char* input;
    bool loopComma;
    int number;
    bool upperCase;
  };
  // loopComma is given by hand here and decides DOI = 1 against DOI = 1, 10. The upperCase column
  // speaks of the keyword alone: GOTOa is true because the small a comes after it, Goto10 is
  // false.
  const Case cases[] = {
      {"CALLFOO (A)", false, 4, true},
      {"callfoo (a)", false, 4, false},
      {"GO TO 10", false, 23, true},
      {"go  to10", false, 23, false},
      // Letters in any mixture of cases; only the keyword's own letters count.
      {"Goto10", false, 23, false},
      {"GOTOa", false, 23, true},
      {"gO tO10", false, 23, false},
      {"Subroutine", false, kSubroutine, false},
      {"DoWhile (X.LT.5)", false, kDo, false},
      {"DowhileX = 1", false, kNoKeyword, false},
      {"DOUBLEPRECISIOND", false, kDoublePrecision, true},
      // DO only when a label, a loop, WHILE and its condition or nothing follows.
      {"DO10I = 1, 10", true, kDo, true},
      {"DOI = 1, 10", true, kDo, true},
      {"DOI = 1", false, kNoKeyword, true},
      {"DOWHILE (X.LT.5)", false, kDo, true},
      {"DOWHILEX = 1", false, kNoKeyword, true},
      {"DO", false, kDo, true},
      {"DOUBLECOMPLEXZ", false, kNoKeyword, true},
      {"BYTEB", false, kNoKeyword, true},
      {"  FORMAT (I5)", false, 21, true},
      {"", false, kNoKeyword, false},
      {"1X", false, kNoKeyword, false},
  };
  for (const Case& c : cases) {
    const SpacedText statement(c.input);
    const KeywordMatch match = lookUpKeyword(statement.text, statement.length, c.loopComma);
    EXPECT_EQ(match.number, c.number) << c.input;
    // Without a keyword there are no letters for upperCase to describe, so that column is not
    // compared.
    if (c.number != kNoKeyword) {
      EXPECT_EQ(match.upperCase, c.upperCase) << c.input;
    }
  }
}

TEST(LookUpKeyword, ReadsTheKeywordWithinTheStatementOnly) {
  // The buffer holds more than the statement: what an earlier, longer
  // statement left past its length must not count, nor can a longer
  // keyword be found from a run of letters that ends at a blank.
  struct Case {
    const char* buffer;
    int length;
    int number;
    bool upperCase;
  };
  // Here the length is given exactly, without closing blanks. ELSEIF read to length 4 is ELSE and
  // to length 6 ELSEIF; DOUBLEPRECISIONX read to length 2 is a bare DO, but to length 14 it is
  // nothing, as the last letter of PRECISION is cut off. SUBROUTINe has its one small letter at
  // the very end, so the case check must reach the tenth letter.
  const Case cases[] = {
      {"ELSEIF (X) THEN", 4, 15, true},
      {"ELSEIF (X) THEN", 6, 14, true},
      {"ELSE IF (X) THEN", 16, 14, true},
      {"GOTO 10", 2, kNoKeyword, true},
      {"GO TO 10", 7, 23, true},
      {"DOUBLEPRECISIONX", 2, kDo, true},
      {"DOUBLEPRECISIONX", 14, kNoKeyword, true},
      {"DOUBLE PRECISION X", 18, kDoublePrecision, true},
      {"ENDIF", 3, kNoKeyword, true},
      {"END IF", 6, 17, true},
      {"END FILE 3", 10, 16, true},
      {"RETURN", 6, 37, true},
      {"RE TURN", 7, 37, true},
      // Runs of eight and more letters, read a word at a time.
      {"PARAMETER (N = 1)", 17, 31, true},
      {"SUBROUTINEX (A)", 15, kSubroutine, true},
      {"SUBROUTINEX (A)", 9, kNoKeyword, true},
      {"SUBROUTINEx (a)", 15, kSubroutine, true},
      {"SUBROUTINe", 10, kSubroutine, false},
      {"INTEGERX", 8, kInteger, true},
      {"INTRINSICSIN", 12, 28, true},
      {"EQUIVALENCE (A, B)", 18, 20, true},
      {"EQUIVALENC E (A, B)", 19, 20, true},
      {"implicitnone", 12, kImplicit, false},
      {"IMPLICITNONE", 7, kNoKeyword, true},
  };
  for (const Case& c : cases) {
    StatementText text;
    // The whole text goes into the buffer while the lookup gets the shorter length, so reading too
    // far would find a different keyword.
    text.put(1, c.buffer);
    const KeywordMatch match = lookUpKeyword(text, c.length, false);
    EXPECT_EQ(match.number, c.number) << c.buffer << " / " << c.length;
    if (c.number != kNoKeyword) {
      EXPECT_EQ(match.upperCase, c.upperCase) << c.buffer << " / " << c.length;
    }
  }
}

TEST(FindHeaderPrefixes, OnlyBeforeASubroutineOrFunctionHeader) {
  struct Case {
    const char* input;  // as spaced
    std::vector<int> positions;
  };
  // Positions are those of each prefix's first letter. In PUREINTEGER * 8ELEMENTALFUNCTIONF, PURE
  // takes 1 to 4 and INTEGER * 8 takes 5 to 15, so ELEMENTAL begins at 16. Nothing is reported
  // unless a complete header follows: INTEGERPUREFUNCTION has no name after FUNCTION, a type
  // cannot stand before SUBROUTINE, and REAL * lacks its length. In SUBROUTINEPURE the word is the
  // unit's name.
  const Case cases[] = {
      {"RECURSIVESUBROUTINES (N) ", {1}},
      {"PURERECURSIVESUBROUTINES", {1, 5}},
      {"ELEMENTALREALFUNCTIONF (X) ", {1}},
      {"INTEGERPUREFUNCTIONF (N) ", {8}},
      {"PUREINTEGER * 8ELEMENTALFUNCTIONF (N) ", {1, 16}},
      {"recursive subroutine s", {1}},
      // Leading characters read one by one, past blanks before or inside them.
      {"  RECURSIVESUBROUTINES (N) ", {3}},
      {" INTEGERPUREFUNCTIONF (N) ", {9}},
      // No header after them, or no prefix at all.
      {"INTEGERPUREFUNCTION", {}},
      {"REALRECURSIVESUBROUTINES", {}},
      {"PURESUBROUTINE", {}},
      {"PUREX (1) ", {}},
      {"RECURSIVEX", {}},
      {"SUBROUTINEPURE (A) ", {}},
      {"REALFUNCTIONPUREF (X) ", {}},
      {"REAL * PUREFUNCTIONF (X) ", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const SpacedText statement(c.input);
    const HeaderPrefixes prefixes = findHeaderPrefixes(statement.text, statement.length);
    std::vector<int> positions;
    // Only the first count entries of words are meaningful. The index starts at 0 although the
    // positions it yields start at 1.
    for (int k = 0; k < prefixes.count; ++k) positions.push_back(prefixes.words[static_cast<std::size_t>(k)].position);
    EXPECT_EQ(positions, c.positions) << c.input;
  }
}

TEST(ExtractUnitName, NameEndsBeforeItsArgumentsOrLength) {
  struct Case {
    const char* text;
    const char* name;
  };
  // The result begins with a blank, ready to follow the keyword in a header. The * 8 is cut off
  // only when an argument list comes after it; without a parenthesis the text is taken as it
  // stands. Empty text gives a blank field.
  const Case cases[] = {
      {"SOLVE (A, B)", " SOLVE "},
      {"MAIN  ", " MAIN  "},
      {"F * 8 (X)", " F "},
      {"F * 8", " F * 8"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string expected = c.name;
    // One leading blank and up to 31 characters of name make the 32 positions compared.
    expected.resize(32, ' ');
    EXPECT_EQ(Converter::extractUnitName(c.text).view(1, 32), expected) << c.text;
  }
  const std::string tooLong = std::string(32, 'N') + " (X)";
  // Before an argument list a name that does not fit gives a blank field instead of a shortened
  // name.
  EXPECT_EQ(Converter::extractUnitName(tooLong).view(1, 32), std::string(32, ' '));
  // Without an argument list the same excess is cut: of 40 letters the first 31 remain behind the
  // blank.
  EXPECT_EQ(Converter::extractUnitName(std::string(40, 'N')).view(1, 32),
            " " + std::string(31, 'N'));
}

}  // namespace
}  // namespace quorin::detail
