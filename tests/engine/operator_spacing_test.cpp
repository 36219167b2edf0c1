#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "converter.h"
#include "operator_spacing.h"

namespace quorin::detail {
namespace {

std::string repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

/// Puts `text` in as an assembled statement: whole 66-column fields.
void assemble(Converter& converter, std::string_view text, int label = 0) {
  converter.statement.text.fill();
  converter.statement.text.put(1, text);
  const int fields = std::max(1, (static_cast<int>(text.size()) + 65) / 66);
  converter.statement.length = std::min(fields * 66, kStatementCapacity);
  converter.statement.label = label;
}

std::string statementOf(const Converter& converter) {
  return std::string(converter.statement.text.view(1, converter.statement.length));
}

struct SpacingCase {
  const char* name;
  const char* source;
  int label;
  bool blankSeparation;
  const char* expected;  // positions 1..statementLength afterwards
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << '"' << c.source << '"'; }

class SpaceOperators : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(SpaceOperators, RebuildsTheStatement) {
  const SpacingCase& c = GetParam();
  Converter converter;
  converter.options.blankSeparation = c.blankSeparation;
  assemble(converter, c.source, c.label);
  converter.spaceOperators();
  EXPECT_EQ(statementOf(converter), c.expected);
  EXPECT_EQ(converter.statement.blanksNormalised, c.blankSeparation);
  EXPECT_FALSE(converter.report.statementTooLong);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpaceOperators,
    ::testing::Values(
        // Without blank separation the statement is only trimmed.
        SpacingCase{"Trimmed", "X = 1", 0, false, "X = 1  "},
        SpacingCase{"Empty", "", 0, false, "  "},
        SpacingCase{"KeepsSourceSpacing", "CALL  SUBR(A,   B)", 0, false, "CALL  SUBR(A,   B)  "},
        SpacingCase{"NumberDigitGroupsJoined", "X = 3.1415926535 8979324 E0", 0, false,
                    "X = 3.14159265358979324E0  "},
        SpacingCase{"LabelledFormatKeepsItsBlanks", "FORMAT (1 X, F10 . 2)", 10, false,
                    "FORMAT (1 X, F10 . 2)  "},
        // Parentheses, commas, equals signs and operators.
        SpacingCase{"Assignment", "X=A(I)+B", 0, true, "X = A (I)  + B  "},
        SpacingCase{"CallArguments", "CALL SUB(A,B)", 0, true, "CALLSUB (A, B)   "},
        SpacingCase{"ArithmeticOperators", "X = A / B - C * D", 0, true, "X = A / B - C * D  "},
        // "**" and "//" stay whole.
        SpacingCase{"PowerAndConcatenation", "Y=A**2//B", 0, true, "Y = A**2//B  "},
        // Exponent signs stay with their constants; names ending in E or D
        // are only kept together before a digit.
        SpacingCase{"ExponentMinus", "X=1.0E-5+Y", 0, true, "X = 1.0E-5 + Y  "},
        SpacingCase{"ExponentDoubleMinus", "X=2.5D-3", 0, true, "X = 2.5D-3  "},
        SpacingCase{"ExponentLowerPlus", "X=3.0e+2", 0, true, "X = 3.0e+2  "},
        SpacingCase{"ExponentLowerDouble", "X=1.5d+2", 0, true, "X = 1.5d+2  "},
        SpacingCase{"NameEndingInEBeforeName", "X=TIME-Y", 0, true, "X = TIME - Y  "},
        SpacingCase{"NameEAndDBeforeNames", "D=E+F", 0, true, "D = E + F  "},
        SpacingCase{"NameEndingInEBeforeDigit", "X=TIME-1", 0, true, "X = TIME-1  "},
        SpacingCase{"LeadingSign", "+1", 0, true, " + 1  "},
        SpacingCase{"UnaryMinus", "X = -1", 0, true, "X =  - 1  "},
        // Blanks are insignificant outside character constants.
        SpacingCase{"BlanksInsideWords", "G O TO 10", 0, true, "GOTO10  "},
        SpacingCase{"CharacterConstantUntouched", "PRINT *,'A=B, C'", 0, true, "PRINT * , 'A=B, C'  "},
        SpacingCase{"DoubledApostrophe", "X='IT''S A+B'//'C'", 0, true, "X = 'IT''S A+B'//'C'  "},
        // Runs of blanks of any length, also between the characters of an
        // operator, and constants that begin after spaced text.
        SpacingCase{"LinedUpDeclaration", "         INTEGER            INCX,          N", 0, true,
                    "INTEGERINCX, N  "},
        SpacingCase{"OperatorsSplitByBlanks", "Y = A *         * 2 /  / B .EQ. C", 0, true,
                    "Y = A**2//B.EQ.C  "},
        SpacingCase{"HAfterALetterOpensNothing", "THETA = PHI*H", 0, true, "THETA = PHI * H  "},
        SpacingCase{"HollerithAfterSpacedText", "X = A + B + F(1HA, 2H+=)", 0, true,
                    "X = A + B + F (1HA, 2H+=)   "},
        SpacingCase{"QuoteAfterSpacedText", "X = A + B + C // ' =  '", 0, true,
                    "X = A + B + C//' =  '  "},
        // Labelled FORMAT statements keep their own spacing.
        SpacingCase{"LabelledFormatKept", "FORMAT (I5, 'A B')", 10, true, "FORMAT (I5, 'A B')  "},
        SpacingCase{"LowerCaseFormatKept", "format (i5)", 10, true, "format (i5)  "},
        SpacingCase{"MixedCaseFormatKept", "Format (I5)", 10, true, "Format (I5)  "},
        SpacingCase{"ShortFormatSpaced", "FORMAT()", 10, true, "FORMAT ()   "},
        SpacingCase{"ShortFormatWithBlanksSpaced", "F O R MAT ( )", 10, true, "FORMAT ()   "},
        SpacingCase{"FormatOfABlankKept", "FORMAT (' ')", 10, true, "FORMAT (' ')  "},
        SpacingCase{"FormatOfABlankHollerithKept", "FORMAT (1H )", 10, true, "FORMAT (1H )  "},
        SpacingCase{"FormatOfOneDescriptorKept", "FORMAT ( X )", 10, true, "FORMAT ( X )  "},
        SpacingCase{"UnlabelledFormatSpaced", "FORMAT (I5)", 0, true, "FORMAT (I5)   "},
        SpacingCase{"LabelledAssignmentSpaced", "FORM = A(I)", 10, true, "FORM = A (I)   "},
        SpacingCase{"LabelledFormatLikeAssignment", "FORMAT (I) = 5", 10, true, "FORMAT (I)  = 5  "},
        SpacingCase{"FormatNotEndingInParenthesis", "FORMAT (I5) X", 10, true, "FORMAT (I5) X  "},
        // Double-quoted and Hollerith constants keep their blanks and
        // operators, like apostrophe constants.
        SpacingCase{"DoubleQuotedConstant", "PRINT *,\"A = B,  C\"", 0, true, "PRINT * , \"A = B,  C\"  "},
        SpacingCase{"HollerithConstant", "CALL F(4HA+ B,2*2H C)", 0, true, "CALLF (4HA+ B, 2 * 2H C)   "},
        SpacingCase{"LengthAsteriskIsNoHollerithCount", "REAL*8 H, X", 0, true, "REAL * 8H, X  "},
        // Constants in quotes keep every character up to their closing
        // delimiter; the operators beside them are spaced by what stands
        // outside; one left open runs to the end of the statement.
        SpacingCase{"ConstantsBesideOperators", "Y = 'A '  //  \" B'\"  +  C", 0, true,
                    "Y = 'A '//\" B'\" + C  "},
        SpacingCase{"DoubledDelimiterAndQuoteAfterBracket", "Z = F('IT''S',\"Q\")*\"2\"", 0, true,
                    "Z = F ('IT''S', \"Q\")  * \"2\"  "},
        SpacingCase{"HAfterAConstantOpensNothing", "V = ' H'//'2'HX", 0, true, "V = ' H'//'2'HX  "},
        SpacingCase{"ConstantLeftOpen", "X = 'A + B", 0, true, "X = 'A + B  "},
        // Operators of two characters stay whole.
        SpacingCase{"RelationalOperators", "IF(A==B.OR.C/=D.OR.E<=F.OR.G>=H)X=1", 0, true,
                    "IF (A == B.OR.C /= D.OR.E <= F.OR.G >= H) X = 1  "},
        SpacingCase{"PointerAssignment", "P=>T", 0, true, "P => T  "},
        SpacingCase{"ArrayConstructor", "V=(/1,2/)", 0, true, "V =  (/1, 2/)   "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpaceOperators, BlanksTheOldTextAndTheRestOfTheLastPiece) {
  Converter converter;
  // Text of an earlier, longer statement still stands after this one.
  converter.statement.text.fill('Q');
  const std::string source = "X=A(I)+B(J)+C(K)+D(L)+E(M)+F(N)+G(O)+H(P)+I(Q)+J(R)+K(S)+LLLL";
  converter.statement.text.blank(1, 66);
  converter.statement.text.put(1, source);
  converter.statement.length = 66;
  converter.spaceOperators();
  const int length = converter.statement.length;
  ASSERT_GT(length, 66);
  ASSERT_LT(length, 132);
  EXPECT_EQ(converter.statement.text.view(length - 5, 6), "LLLL  ");
  EXPECT_EQ(converter.statement.text.view(length + 1, 132 - length),
            std::string(static_cast<std::size_t>(132 - length), ' '));
  EXPECT_EQ(converter.statement.text[133], 'Q');

  // A rebuilt text shorter than the old one: the old text is blanked out,
  // also where the reading stops at a Hollerith constant and the text is
  // spaced again from its squeezed form.
  for (const auto& [source, spaced] : {std::pair{"X     =     1     +     2", "X = 1 + 2  "},
                                       std::pair{"X     =     2HAB     +     Y", "X = 2HAB + Y  "}}) {
    converter.statement.text.fill('Q');
    converter.statement.text.blank(1, 66);
    converter.statement.text.put(1, source);
    converter.statement.length = 66;
    converter.spaceOperators();
    const std::string_view expected(spaced);
    EXPECT_EQ(statementOf(converter), expected) << source;
    const int after = static_cast<int>(expected.size()) + 1;
    EXPECT_EQ(converter.statement.text.view(after, 67 - after), std::string(static_cast<std::size_t>(67 - after), ' '))
        << source;
    EXPECT_EQ(converter.statement.text[67], 'Q') << source;
  }
}

TEST(SpaceOperators, ANulInTheTextIsAPlainCharacter) {
  Converter converter;
  const std::string source = std::string("X=A") + '\0' + "B+C";
  assemble(converter, source);
  converter.spaceOperators();
  EXPECT_EQ(statementOf(converter), std::string("X = A") + '\0' + "B + C  ");
}

TEST(SpaceOperators, AFullStatementGetsFewerTrailingBlanks) {
  Converter converter;
  converter.options.blankSeparation = false;
  assemble(converter, repeat("A", 2639));
  converter.spaceOperators();
  EXPECT_EQ(converter.statement.length, 2640);
  EXPECT_EQ(converter.statement.text[2640], ' ');
}

struct OverflowCase {
  const char* name;
  int commas;      // "A," repeated
  int letters;     // then this many B
  bool tooLong;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.commas << " commas, " << c.letters << " letters"; }

class SpaceOperatorsOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(SpaceOperatorsOverflow, LeavesTheStatementSqueezedWhenSpacingDoesNotFit) {
  const OverflowCase& c = GetParam();
  const std::string squeezed = repeat("A,", c.commas) + std::string(static_cast<std::size_t>(c.letters), 'B');
  Converter converter;
  assemble(converter, squeezed);
  converter.spaceOperators();
  EXPECT_EQ(converter.report.statementTooLong, c.tooLong);
  if (c.tooLong) {
    EXPECT_EQ(statementOf(converter), squeezed + "  ");
    // Nothing of the source stays after the squeezed text.
    const int after = kStatementCapacity - converter.statement.length;
    EXPECT_EQ(converter.statement.text.view(converter.statement.length + 1, after),
              std::string(static_cast<std::size_t>(after), ' '));
  } else {
    EXPECT_EQ(statementOf(converter),
              repeat("A, ", c.commas) + std::string(static_cast<std::size_t>(c.letters), 'B') + "  ");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpaceOperatorsOverflow,
    ::testing::Values(
        // 2000 significant characters with 700 commas: far too long.
        OverflowCase{"SevenHundredCommas", 700, 600, true},
        // The spaced text plus its two blanks reaches 2638: it fits.
        OverflowCase{"FitsExactly", 600, 836, false},
        // One character more and the last blank finds no room.
        OverflowCase{"OneTooMany", 600, 837, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqueezeStatement, KeepsOnlyTheBlanksOfCharacterConstants) {
  struct Case {
    const char* input;
    const char* squeezed;
    bool mayHoldConstant;
  };
  const Case cases[] = {
      {"DO 10 I = 1, 10", "DO10I=1,10", false},
      {"  GO TO 10  ", "GOTO10", false},
      {"X = 'A  B' // C", "X='A  B'//C", true},
      {"PRINT *, 'IT''S  OK'", "PRINT*,'IT''S  OK'", true},
      {"CALL F (5HA B C)", "CALLF(5HA B C)", true},
      {"X = \"A B\"", "X=\"A B\"", true},
      // A digit before an H of a name opens no constant, but may.
      {"X1 H = 2", "X1H=2", true},
      {"", "", false},
      {"   ", "", false},
      // Long runs of blanks and words that cross eight-column groups.
      {"         INTEGER            INCX, N        ,M", "INTEGERINCX,N,M", false},
      {"ABCDEFGHIJKLMNOPQRSTU VWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", false},
      {"         CALL F(A,        '  B  ',  C)    ", "CALLF(A,'  B  ',C)", true},
      {"DATA X /        3HA B /", "DATAX/3HA B/", true},
      // Blanks inside a count change nothing: 3 H takes the three
      // characters after the H, blanks among them.
      {"DATA X /        3 H A B /", "DATAX/3H A B/", true},
  };
  for (const Case& c : cases) {
    StatementText text;
    text.put(1, c.input);
    StatementText squeezed;
    squeezed.fill('#');
    const int length = static_cast<int>(std::string_view(c.input).size());
    const Squeeze squeeze = squeezeStatement(text, length, squeezed);
    const int significant = static_cast<int>(std::string_view(c.squeezed).size());
    EXPECT_EQ(squeeze.significant, significant) << c.input;
    EXPECT_EQ(squeeze.length, significant + 2) << c.input;
    EXPECT_EQ(squeezed.view(1, squeeze.length), std::string(c.squeezed) + "  ") << c.input;
    EXPECT_EQ(squeeze.mayHoldConstant, c.mayHoldConstant) << c.input;
  }
}

TEST(SqueezeStatement, TheClosingBlanksStopAtTheCapacity) {
  StatementText text;
  text.fill('A');
  StatementText squeezed;
  const Squeeze squeeze = squeezeStatement(text, kStatementCapacity, squeezed);
  EXPECT_EQ(squeeze.significant, kStatementCapacity);
  EXPECT_EQ(squeeze.length, kStatementCapacity);
}

TEST(CloseUpNumbersAndOperators, TakesOutOnlyTheBlanksInsideNumbersAndOperators) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      // Digit groups, blanks around the point and in the exponent.
      {"DATA ALN2 / 0.6931471805 5994530942E0 /", "DATA ALN2 / 0.69314718055994530942E0 /"},
      {"PI = 3.1415926535 8979324 E0", "PI = 3.14159265358979324E0"},
      {"C(1) = +.1087167490 8656185661 5730588125 D-1", "C(1) = +.108716749086561856615730588125D-1"},
      {"X = 1 . 5 E - 3", "X = 1.5E-3"},
      {"X = . 5 + 1 2", "X = .5 + 12"},
      {"X = 1.0 E+ 5", "X = 1.0E+5"},
      {"X = 1 2.5 D 0 + Y", "X = 12.5D0 + Y"},
      // Lower case, each with one run of blanks to take out.
      {"x = 1.0 e-5", "x = 1.0e-5"},
      {"x = 2 q1", "x = 2q1"},
      {"x = 1.0e -5", "x = 1.0e-5"},
      {"if (a .and . b) x = 1", "if (a .and. b) x = 1"},
      {"if (a . and. b) x = 1", "if (a .and. b) x = 1"},
      // Operators written with blanks.
      {"IF (A .AND . B) X = 1", "IF (A .AND. B) X = 1"},
      {"IF (I . EQ. 2 .OR. L .EQV . .TRUE .) X = 1", "IF (I .EQ. 2 .OR. L .EQV. .TRUE.) X = 1"},
      {"Y = A * * 2 / / B", "Y = A ** 2 // B"},
      {"X = 1 .EQ. 2", "X = 1 .EQ. 2"},
      {"L = 1 .GT.2.", "L = 1 .GT.2."},
      {"L = X.LT. .5", "L = X.LT. .5"},
      {"COMMON / / A", "COMMON // A"},
      {"V = (/ /)", "V = (/ /)"},
      // Every other blank stays.
      {"DO 10 I = 1, 2", "DO 10 I = 1, 2"},
      {"DO 10 E1 = 1, 2", "DO 10 E1 = 1, 2"},
      {"GO TO 10", "GO TO 10"},
      {"REAL*8 A", "REAL*8 A"},
      {"REAL*8 E1, D1MACH", "REAL*8 E1, D1MACH"},
      {"X = 1.E0", "X = 1.E0"},
      {"Y = A1 2", "Y = A1 2"},
      {"X = 2 D1MACH(1)", "X = 2 D1MACH(1)"},
      {"CALL  SUBR(A,   B)", "CALL  SUBR(A,   B)"},
      {"IF (X) 10, 20, 30", "IF (X) 10, 20, 30"},
      {"X = Y * 2", "X = Y * 2"},
      // Constants keep every blank.
      {"DATA H / 4H1 2 , 'A 1 . 5' /", "DATA H / 4H1 2 , 'A 1 . 5' /"},
      {"PRINT *, \"1 2\", 3 4", "PRINT *, \"1 2\", 34"},
      {"DATA P / 2H*/ /, Q / 1H* * 2 /", "DATA P / 2H*/ /, Q / 1H* * 2 /"},
  };
  for (const Case& c : cases) {
    StatementText text;
    text.put(1, c.source);
    text.put(100, "AFTER");  // beyond the statement: untouched
    const int length = closeUpNumbersAndOperators(text, static_cast<int>(std::string_view(c.source).size()));
    EXPECT_EQ(text.view(1, length), c.expected) << c.source;
    EXPECT_EQ(text.trimmedLength(99), length) << c.source;
    EXPECT_EQ(text.view(100, 5), "AFTER") << c.source;
  }
}

TEST(IsLabelledFormat, OnlyALabelledFormatWithItsClosingParenthesis) {
  struct Case {
    const char* significant;
    int label;
    bool format;
  };
  const Case cases[] = {
      {"FORMAT(I5)", 10, true},
      {"format(i5,2x)", 10, true},
      {"FORMAT(I5)", 0, false},
      {"FORMAT(I5", 10, false},
      {"Format(I5)", 10, true},
      {"fORMAT(i5)", 10, true},
      // Shorter than FORMAT and one descriptor.
      {"FORMAT()", 10, false},
      {"FORMAT(1)=2", 10, false},
      {"FORMATX(I5)", 10, false},
      {"", 10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isLabelledFormat(c.significant, c.label), c.format) << c.significant << " " << c.label;
}

}  // namespace
}  // namespace quorin::detail
