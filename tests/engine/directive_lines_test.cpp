// Preprocessor directives: the line classifier, the choice of "&" at the
// end of a statement's lines between directives, and whole conversions in
// which directives stand between and inside statements.
#include <gtest/gtest.h>

#include "conversion_helpers.h"
#include "directive_lines.h"

namespace quorin::detail {
namespace {

using test_support::linesOf;
using test_support::padded;
using test_support::plainEndLine;
using test_support::source;
using test_support::withoutBlankSeparation;

// One source line and what the classifier should make of it.
struct ClassifierCase {
  const char* line;
  DirectiveKind kind;
  // Empty when the directive is no #include, and also when an #include gives no name between
  // quotes or angle brackets that are properly closed.
  const char* includeName;
  // True when the line ends in a backslash, even with blanks after it; the next line then belongs
  // to the directive.
  bool continues;
};

// These cases carry no name, so GoogleTest numbers them and the messages have to show the line
// itself.
class Classifier : public ::testing::TestWithParam<ClassifierCase> {};

// The # must stand in the first column, though blanks or a tab may separate it from the word. The
// word must be lower case and complete: "#endifx" and "#defined" are Other, while "#if(A)" counts
// because the parenthesis ends the word.
TEST_P(Classifier, TellsTheKindTheIncludeNameAndATrailingBackslash) {
  const ClassifierCase& c = GetParam();
  const Directive directive = classifyDirective(c.line);
  EXPECT_EQ(directive.kind, c.kind) << c.line;
  EXPECT_EQ(directive.includeName, c.includeName) << c.line;
  EXPECT_EQ(directive.continues, c.continues) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Classifier,
    ::testing::Values(
        ClassifierCase{"#if defined(A)", DirectiveKind::ConditionalOpen, "", false},
        ClassifierCase{"#if(A)", DirectiveKind::ConditionalOpen, "", false},
        ClassifierCase{"#ifdef A", DirectiveKind::ConditionalOpen, "", false},
        ClassifierCase{"#  ifndef A", DirectiveKind::ConditionalOpen, "", false},
        ClassifierCase{"#\tifdef A", DirectiveKind::ConditionalOpen, "", false},
        ClassifierCase{"#elif B", DirectiveKind::ElseIf, "", false},
        ClassifierCase{"#else", DirectiveKind::Else, "", false},
        ClassifierCase{"#endif /* A */", DirectiveKind::EndIf, "", false},
        ClassifierCase{"#include \"params.inc\"", DirectiveKind::Include, "params.inc", false},
        ClassifierCase{"# include <sys/types.h>", DirectiveKind::Include, "sys/types.h", false},
        ClassifierCase{"#include PARAMS", DirectiveKind::Include, "", false},
        ClassifierCase{"#include \"open", DirectiveKind::Include, "", false},
        ClassifierCase{"#define F(x) \\", DirectiveKind::Definition, "", true},
        ClassifierCase{"#define F(x) \\  ", DirectiveKind::Definition, "", true},
        ClassifierCase{"#  undef F", DirectiveKind::Definition, "", false},
        ClassifierCase{"#defined", DirectiveKind::Other, "", false},
        ClassifierCase{"#if A && \\", DirectiveKind::ConditionalOpen, "", true},
        ClassifierCase{"#endifx", DirectiveKind::Other, "", false},
        ClassifierCase{"#IFDEF A", DirectiveKind::Other, "", false},
        ClassifierCase{"# 12 \"file.F\"", DirectiveKind::Other, "", false},
        ClassifierCase{"#", DirectiveKind::Other, "", false},
        ClassifierCase{" #ifdef A", DirectiveKind::None, "", false},
        ClassifierCase{"      X = 1", DirectiveKind::None, "", false},
        ClassifierCase{"", DirectiveKind::None, "", false}));

// Short names that let a sequence below be read like the source it stands for. None marks a line
// of the statement itself.
constexpr DirectiveKind kLine = DirectiveKind::None;
constexpr DirectiveKind kIf = DirectiveKind::ConditionalOpen;
constexpr DirectiveKind kElif = DirectiveKind::ElseIf;
constexpr DirectiveKind kElse = DirectiveKind::Else;
constexpr DirectiveKind kEndif = DirectiveKind::EndIf;
// Other rather than Definition, the kind the classifier gives a #define; in the sequences it
// stands for a directive that opens or closes no branch.
constexpr DirectiveKind kDefine = DirectiveKind::Other;

// The lines and directives of one statement, in order, and which of its lines must end in "&".
struct ContinuedCase {
  // Becomes part of the test's name, so it must be unique within the table and hold no blanks or
  // punctuation.
  const char* name;
  std::vector<DirectiveKind> sequence;
  // Has one entry for each kLine of the sequence; directives get none. A sequence of three lines
  // and three directives gives three values.
  std::vector<bool> continued;
};

class ContinuedLines : public ::testing::TestWithParam<ContinuedCase> {};

// A line goes on if, under some choice of branches, another line of the statement comes after it.
// In AlternativeLastLines the line before #else is followed by one in the text, but no choice
// takes both, so neither ends in "&".
TEST_P(ContinuedLines, EndInAmpersandWhereSomeBranchesGoOnToALine) {
  const ContinuedCase& c = GetParam();
  EXPECT_EQ(continuedLines(c.sequence), c.continued);
}

// Sequences need not be balanced: a statement may begin inside a branch or end before the #endif.
// In BranchOpenedBeforeTheStatement the first line skips the #else branch and goes on to the line
// after #endif, so it is continued.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ContinuedLines,
    ::testing::Values(
        ContinuedCase{"PlainLines", {kLine, kLine, kLine}, {true, true, false}},
        // CALL F(A, / #ifdef / & B) / #else / & C) / #endif
        ContinuedCase{"AlternativeLastLines",
                      {kLine, kIf, kLine, kElse, kLine, kEndif},
                      {true, false, false}},
        // CALL F(A / #ifdef / & , B / #else / & , C / #endif / & )
        ContinuedCase{"AlternativeMiddleLines",
                      {kLine, kIf, kLine, kElse, kLine, kEndif, kLine},
                      {true, true, true, false}},
        ContinuedCase{"OptionalMiddleLine", {kLine, kIf, kLine, kEndif, kLine}, {true, true, false}},
        // A line that ends the statement in one choice and goes on in the
        // other ends in "&": without its continuation it is incomplete.
        ContinuedCase{"OptionalLastLine", {kLine, kIf, kLine, kEndif}, {true, false}},
        ContinuedCase{"ElifChain",
                      {kLine, kIf, kLine, kElif, kLine, kElif, kLine, kEndif, kLine},
                      {true, true, true, true, false}},
        ContinuedCase{"ElifChainEndingTheStatement",
                      {kLine, kIf, kLine, kElif, kLine, kElse, kLine, kEndif},
                      {true, false, false, false}},
        ContinuedCase{"NestedConditionals",
                      {kLine, kIf, kIf, kLine, kElse, kLine, kEndif, kElse, kLine, kEndif, kLine},
                      {true, true, true, true, false}},
        // A branch that an #if before the statement opened ends inside it.
        ContinuedCase{"BranchOpenedBeforeTheStatement",
                      {kLine, kElse, kLine, kEndif, kLine},
                      {true, true, false}},
        ContinuedCase{"ConditionalOpenPastTheStatement", {kLine, kIf, kLine}, {true, false}},
        ContinuedCase{"OtherDirectivesChangeNothing",
                      {kLine, kDefine, kLine, DirectiveKind::Include, kLine},
                      {true, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole source text and the complete list of lines the conversion should write for it.
struct ConversionCase {
  // Used as the test's name, so it takes letters and digits only and must not repeat.
  const char* name;
  std::string input;
  std::vector<std::string> expected;
};

// Runs complete conversions, so these cases cover the classifier, the choice of "&" and the state
// kept for each branch working together.
class DirectiveConversion : public ::testing::TestWithParam<ConversionCase> {};

// Directives must come out unchanged and in their place among the converted lines. Comparing the
// full list also catches lines that were lost, doubled or moved.
TEST_P(DirectiveConversion, WritesTheDirectivesAsTheyStandInTheirPlace) {
  const ConversionCase& c = GetParam();
  // Runs without blank separation, which keeps the expected texts close to the input.
  const TextConversion result = convertText(c.input, withoutBlankSeparation());
  // The report is shown on failure because it tells more than the status alone.
  EXPECT_EQ(result.status, kConverted) << result.report;
  EXPECT_EQ(linesOf(result.output), c.expected);
}

// The forms in which the plain statements of the sources come out at the outer level: a converted
// statement ends in one blank.
const std::string kX = "      X = 1 ";
const std::string kY = "      Y = 2 ";

// At an #else the converter goes back to the state it had at the #if. Both DO 10 headers therefore
// open the same loop: the body is indented once, by three, and a single END DO closes it. A
// statement with a directive inside keeps its own line breaks, since joining its lines would mix
// the branches. Where a statement is in error its lines are written as they were read, and the
// directives between them must still keep their order.
INSTANTIATE_TEST_SUITE_P(
    Sources, DirectiveConversion,
    ::testing::Values(
        ConversionCase{"BeforeTheFirstStatementAndAfterTheLast",
                       source({"#define A 1", "      X = 1", "      END", "#undef A"}),
                       {"#define A 1", kX, plainEndLine(), "#undef A"}},
        ConversionCase{"HeldCommentsComeOutFirst",
                       source({"      X = 1", "C one", "#ifdef A", "C two", "      Y = 2",
                               "#endif", "      END"}),
                       {kX, padded("! one"), "#ifdef A", padded("! two"), kY, "#endif",
                        plainEndLine()}},
        ConversionCase{"ContinuedDirectiveTakesItsLinesWhateverTheyHold",
                       source({"#define F(x) \\", "C     x + \\", "#endif  \\", "      x",
                               "      X = 1", "      END"}),
                       {"#define F(x) \\", "C     x + \\", "#endif  \\", "      x", kX,
                        plainEndLine()}},
        ConversionCase{"TabsAndTrailingBlanksOfADirectiveStay",
                       source({"#ifdef\tA   ", "      X = 1", "#endif", "      END"}),
                       {"#ifdef\tA   ", kX, "#endif", plainEndLine()}},
        ConversionCase{"BranchesOfALoopHeaderOpenOneLoop",
                       source({"#ifdef A", "      DO 10 I = 1, N", "#else", "      DO 10 I = 1, M",
                               "#endif", "      X = 1", "   10 CONTINUE", "      END"}),
                       {"#ifdef A", "      DO 10 I = 1, N ", "#else", "      DO 10 I = 1, M ",
                        "#endif", "         X = 1 ", "   10 END DO ", plainEndLine()}},
        ConversionCase{"NestedConditionalsNest",
                       source({"#ifdef A", "#ifdef B", "      DO 10 I = 1, N", "#else",
                               "      DO 10 I = 1, M", "#endif", "#else", "      DO 10 I = 1, K",
                               "#endif", "      X = 1", "   10 CONTINUE", "      END"}),
                       {"#ifdef A", "#ifdef B", "      DO 10 I = 1, N ", "#else",
                        "      DO 10 I = 1, M ", "#endif", "#else", "      DO 10 I = 1, K ",
                        "#endif", "         X = 1 ", "   10 END DO ", plainEndLine()}},
        ConversionCase{"BlockIfHeadersInBothBranchesOpenOneBlock",
                       source({"#if A", "      IF (X) THEN", "#elif B", "      IF (Y) THEN",
                               "#else", "      IF (Z) THEN", "#endif", "      X = 1", "      END IF",
                               "      Y = 2", "      END"}),
                       {"#if A", "      IF (X) THEN ", "#elif B", "      IF (Y) THEN ", "#else",
                        "      IF (Z) THEN ", "#endif", "         X = 1 ", "      END IF ", kY,
                        plainEndLine()}},
        ConversionCase{"WithoutAnElseTheBranchGoesOn",
                       source({"#ifdef A", "      DO 10 I = 1, N", "#endif", "      X = 1",
                               "   10 CONTINUE", "      END"}),
                       {"#ifdef A", "      DO 10 I = 1, N ", "#endif", "         X = 1 ",
                        "   10 END DO ", plainEndLine()}},
        ConversionCase{"DirectiveInsideAStatementKeepsItsLineBreaks",
                       source({"   20 CALL F(A,", "#ifdef A", "     &  B)", "#else", "C note",
                               "     &  C)", "#endif", "      END"}),
                       {padded("   20 CALL F(A,") + "&", "#ifdef A", padded("     &  B)"), "#else",
                        padded("! note"), padded("     &  C)"), "#endif", plainEndLine()}},
        ConversionCase{"DoHeaderContinuedAcrossBranchesOpensOneLoop",
                       source({"      DO 10 I = 1,", "#ifdef A", "     &  N", "#else", "     &  M",
                               "#endif", "      X = 1", "   10 CONTINUE", "      END"}),
                       {padded("      DO 10 I = 1,") + "&", "#ifdef A", padded("     &  N"), "#else",
                        padded("     &  M"), "#endif", "         X = 1 ", "   10 END DO ",
                        plainEndLine()}},
        ConversionCase{"ContinuationErrorAfterADirectiveKeepsTheLinesInOrder",
                       source({"      X = 1 +", "#ifdef A", "   10&  2", "#endif", "      END"}),
                       {padded("      X = 1 +"), "#ifdef A", padded("   10&  2"), "#endif",
                        plainEndLine()}},
        ConversionCase{"UnitEndInEachBranch",
                       source({"      X = 1", "#ifdef A", "      END", "#else", "      Y = 2",
                               "      END", "#endif"}),
                       {kX, "#ifdef A", plainEndLine(), "#else", kY, plainEndLine(), "#endif"}},
        ConversionCase{"ErrorModeOfOneBranchDoesNotReachTheOther",
                       source({"      X = 1", "#ifdef A", "      Y = 1 +", "   10&  2", "#else",
                               "      Y = 2", "#endif", "      END"}),
                       {kX, "#ifdef A", padded("      Y = 1 +"), padded("   10&  2"), "#else", kY,
                        "#endif", plainEndLine()}}),
    [](const auto& info) { return std::string(info.param.name); });

// After the #endif the state of the first branch goes on, error mode included. The label 10 on a
// continuation line is the error that sets it. Y = 2 in the other branch is still converted, but Z
// = 3 after the #endif comes out as it was read.
TEST(DirectiveConversion, ErrorModeOfTheFirstBranchGoesOnAfterTheEndifAndIsReported) {
  const TextConversion result =
      convertText(source({"      SUBROUTINE S", "#ifdef A", "      Y = 1 +", "   10&  2", "#else",
                          "      Y = 2", "#endif", "      Z = 3", "      END"}),
                  {});
  // The blank at the end against the padding shows which way a line went: converted statements end
  // in one blank, copied lines are filled up.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      SUBROUTINE S ", "#ifdef A", padded("      Y = 1 +"),
                                      padded("   10&  2"), "#else", "      Y = 2 ", "#endif",
                                      padded("      Z = 3"), plainEndLine()}));
  EXPECT_NE(result.report.find(" Global syntax error flag           T"), std::string::npos);
  // All nine source lines count, the three directives among them.
  EXPECT_NE(result.report.find(" No. of lines read                  9"), std::string::npos);
}

// The state that goes on after the #endif comes from the first branch, which has no error here.
// The flag in the report must therefore be gathered apart from that state, or this error would go
// unseen.
TEST(DirectiveConversion, ErrorOnlyInTheSecondBranchIsReportedToo) {
  const TextConversion result =
      convertText(source({"      X = 1", "#ifdef A", "      Y = 2", "#else", "      Y = 1 +",
                          "   10&  2", "#endif", "      END"}),
                  {});
  EXPECT_NE(result.report.find(" Global syntax error flag           T"), std::string::npos);
}

// At the END the unit may have been opened by either branch. A name can be written there only if
// it is right for both.
TEST(DirectiveConversion, EndLineNamesTheUnitOnlyWhenEveryBranchHasTheSameHeader) {
  // The argument lists differ but the unit is S in both branches, so the END line may name it.
  const std::string same = source({"#ifdef A", "      SUBROUTINE S(X)", "#else",
                                   "      SUBROUTINE S(X, Y)", "#endif", "      END"});
  EXPECT_EQ(linesOf(convertText(same, {}).output).back(), padded("      END SUBROUTINE S", 52));
  // S in one branch and T in the other: naming either would be wrong when the other is compiled,
  // so a plain END is expected.
  const std::string different = source({"#ifdef A", "      SUBROUTINE S(X)", "#else",
                                        "      SUBROUTINE T(X)", "#endif", "      END"});
  EXPECT_EQ(linesOf(convertText(different, {}).output).back(), padded("      END", 52));
}

// Interface output must keep the #ifdef, #else and #endif lines, so that declarations stay under
// their conditions, while the #include line is not carried over.
TEST(DirectiveConversion, InterfaceBlocksKeepConditionalsButTakeNoIncludedText) {
  ConversionOptions options;
  options.interfaceOnly = true;
  const TextConversion result = convertText(
      source({"#include \"settings.h\"", "      SUBROUTINE S(A,", "#ifdef A", "     &  B)", "#else",
              "     &  C)", "#endif", "#ifdef A", "      REAL A", "#endif", "      X = 1",
              "      END"}),
      options);
  // The five conditional lines stand in source order between INTERFACE and END INTERFACE, even
  // though the first three come from inside the SUBROUTINE statement.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      INTERFACE", "#ifdef A", "#else", "#endif", "#ifdef A",
                                      "#endif", "      END INTERFACE"}));
}

// The nesting remembers a limited number of levels. Conditionals beyond them cannot set the state
// back at their #else, but the conversion must still finish and find the end of the loop.
TEST(DirectiveConversion, ConditionalsDeeperThanTrackedAreFollowedAsPlainLines) {
  std::string text;
  // Six levels past the limit, so that several conditionals in a row are opened and closed
  // untracked, not just one.
  constexpr int kDepth = ConditionalNesting::kTrackedDepth + 6;
  // Each further #ifdef stands in the #else branch of the one before, and each level opens the
  // same loop again in its first branch.
  for (int i = 0; i < kDepth; ++i) text += "#ifdef A\n      DO 10 I = 1, N\n#else\n";
  text += "      X = 1\n";
  // As many #endif lines as #ifdef lines, so the text is balanced and depth alone is being tested.
  for (int i = 0; i < kDepth; ++i) text += "#endif\n";
  text += "   10 CONTINUE\n      END\n";
  const TextConversion result = convertText(text, withoutBlankSeparation());
  EXPECT_EQ(result.status, kConverted);
  // Looks for the loop's end alone; the indentation at such depth is left open.
  EXPECT_NE(result.output.find("   10 END DO "), std::string::npos);
}

}  // namespace
}  // namespace quorin::detail
