#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "converter.h"
#include "test_sinks.h"

namespace quorin::detail {
namespace {

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
std::string chars(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }
std::string repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

/// How the statement reaches output formatting.
struct Setting {
  bool blanksNormalised = true;
  int ifDepth = 0;
  int doDepth = 0;
  int indentDepth = 3;
  int maxIndentLevel = 10;
  bool interfaceOnly = false;
  bool intersectionLayout = false;
  bool elseMark = false;
  bool formatMark = false;
  int label = 0;
  bool trimTrailingBlanks = false;
};

Setting atLevel(int doDepth, bool blanksNormalised = true) {
  Setting s;
  s.doDepth = doDepth;
  s.blanksNormalised = blanksNormalised;
  return s;
}

/// A converter holding `statement` as operator spacing leaves it.
void prepare(Converter& converter, CollectingSink& sink, const std::string& statement,
             const Setting& s) {
  converter.files.output = &sink;
  converter.heldComments.clear();
  converter.statement.text.fill();
  converter.statement.text.put(1, statement);
  converter.statement.length = static_cast<int>(statement.size());
  converter.statement.label = s.label;
  converter.statement.blanksNormalised = s.blanksNormalised;
  converter.unit.nesting.ifDepth = s.ifDepth;
  converter.unit.nesting.doDepth = s.doDepth;
  converter.options.indentDepth = s.indentDepth;
  converter.options.maxIndentLevel = s.maxIndentLevel;
  converter.options.interfaceOnly = s.interfaceOnly;
  converter.options.intersectionLayout = s.intersectionLayout;
  converter.values.elseMark = s.elseMark;
  converter.values.formatMark = s.formatMark;
  converter.options.trimTrailingBlanks = s.trimTrailingBlanks;
}

std::vector<std::string> written(const std::string& statement, const Setting& s) {
  Converter converter;
  CollectingSink sink;
  prepare(converter, sink, statement, s);
  converter.writeStatement();
  return sink.lines;
}

struct LayoutCase {
  std::string name;
  std::string statement;
  Setting setting;
  std::vector<std::string> expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.statement << '"'; }

std::vector<LayoutCase> layoutCases() {
  const std::string workedExample =
      "B (I)  = A (I)  * 2.5E+10 + SQRT (A (I) )  /  (1.0 + A (I) **2)  - ALPHA * BETA (I, J, "
      "K)  + GAMMA (I) //'X'  ";
  Setting worked;
  worked.ifDepth = 1;
  worked.doDepth = 1;
  Setting workedInterface = worked;
  workedInterface.interfaceOnly = true;
  Setting labelled;
  labelled.label = 10;
  Setting fiveDigitLabel;
  fiveDigitLabel.label = 99999;
  Setting capped = atLevel(5);
  capped.maxIndentLevel = 2;
  Setting elseInside;
  elseInside.ifDepth = 2;
  elseInside.elseMark = true;
  Setting elseUnindented;
  elseUnindented.ifDepth = 1;
  elseUnindented.maxIndentLevel = 0;
  elseUnindented.elseMark = true;
  Setting unindentedLevel = atLevel(1, false);
  unindentedLevel.indentDepth = 0;
  Setting workedIntersection = worked;
  workedIntersection.intersectionLayout = true;
  Setting plainIntersection = atLevel(1, false);
  plainIntersection.intersectionLayout = true;
  Setting trimmedInBlock = atLevel(1);
  trimmedInBlock.trimTrailingBlanks = true;
  Setting trimmedLabelled = labelled;
  trimmedLabelled.trimTrailingBlanks = true;
  Setting format = atLevel(2);
  format.label = 100;
  format.formatMark = true;

  return {
      // One-line statements end with one blank after their text.
      {"OneLineAtLevelZero", "X = 1  ", {}, {"      X = 1 "}},
      {"LabelRightAligned", "X = 1  ", labelled, {"   10 X = 1 "}},
      {"FiveDigitLabel", "X = 1  ", fiveDigitLabel, {"99999 X = 1 "}},
      {"LevelTimesIndentDepth", "X = 1  ", atLevel(2), {"            X = 1 "}},
      {"LevelCappedByMaxIndentLevel", "X = 1  ", capped, {"            X = 1 "}},
      {"ElseOneLevelUp", "ELSE  ", elseInside, {"         ELSE "}},
      {"ElseNeverBelowLevelZero", "ELSE  ", elseUnindented, {"      ELSE "}},
      // Without blank separation, level 0 keeps the source spacing; deeper
      // levels reduce blank runs to one blank.
      {"SourceSpacingAtLevelZero", "CALL  SUBR(A,   B)  ", atLevel(0, false),
       {"      CALL  SUBR(A,   B) "}},
      {"BlanksReducedAtLevelOne", "CALL  SUBR(A,   B)  ", atLevel(1, false),
       {"         CALL SUBR(A, B) "}},
      // Every run of blanks becomes one blank, leading blanks go, and a
      // statement ending in a single blank ends as one ending in a pair.
      {"RunsOfBlanksReducedOnOneLine", "   A  =  B   +  C (I, J)    ", atLevel(1),
       {"         A = B + C (I, J) "}},
      {"SingleClosingBlank", "X = 1 ", atLevel(1), {"         X = 1 "}},
      {"NoClosingBlank", "X = 1", atLevel(1), {"         X = 1 "}},
      {"RunsOfBlanksReducedTrimmed", "A  =  B  ", trimmedInBlock, {"         A = B"}},
      {"LabelledTrimmed", "X = 1  ", trimmedLabelled, {"   10 X = 1"}},
      // A run that ends in column 66 leaves the line full; blanks after it
      // start no second line.
      {"RunFillingTheLine", chars('A', 65) + "     ", {}, {"      " + chars('A', 65) + " "}},
      {"RunFillingTheIndentedLine", chars('A', 62) + "  ", atLevel(1),
       {"         " + chars('A', 62) + " "}},
      // Blanks inside a constant left open go to the unindented layout.
      {"ConstantLeftOpenBeforeClosingBlanks", "X = 'AB  C  ", atLevel(1), {"      X = 'AB  C "}},
      {"ConstantLeftOpenAtTheEnd", "X = 'AB  ", atLevel(1), {"      X = 'AB "}},
      // Comma tightening, only in statements without character constants.
      {"CommaTightened", "CALL F (A) , B  ", {}, {"      CALL F (A), B "}},
      {"CommaKeptWithApostrophe", "CALL F (A) , 'X'  ", {}, {"      CALL F (A) , 'X' "}},
      // The same where the comma begins the second eight characters, and
      // the blank before it ends the first eight.
      {"CommaTightenedAfterTheFirstEight", "ABCDEFG , B  ", {}, {"      ABCDEFG, B "}},
      // The 110-character statement at level 2.
      {"WorkedExample", workedExample, worked,
       {"            B (I) = A (I) * 2.5E+10 + SQRT (A (I) ) / (1.0 + A (I) **2) &",
        "            - ALPHA * BETA (I, J, K) + GAMMA (I) //'X'                  "}},
      {"InterfaceOnlyMarksContinuations", workedExample, workedInterface,
       {"            B (I) = A (I) * 2.5E+10 + SQRT (A (I) ) / (1.0 + A (I) **2) &",
        "     &      - ALPHA * BETA (I, J, K) + GAMMA (I) //'X'                  "}},
      // Lines that fixed and free form read alike: "&" in column 6 of every
      // continuation line; a name cut between lines is cut at column 72, as
      // the indentation would otherwise stand inside it.
      {"IntersectionLayoutMarksContinuations", workedExample, workedIntersection,
       {"            B (I) = A (I) * 2.5E+10 + SQRT (A (I) ) / (1.0 + A (I) **2) &",
        "     &      - ALPHA * BETA (I, J, K) + GAMMA (I) //'X'                  "}},
      {"IntersectionLayoutCutsANameUnindented", chars('A', 70) + "  ", plainIntersection,
       {"      " + chars('A', 66) + "&", "     &AAAA" + blanks(62)}},
      {"IntersectionLayoutIndentsWhenNoNameIsCut", chars('A', 63) + " B  ", plainIntersection,
       {"         " + chars('A', 63) + "&", "     &   B" + blanks(62)}},
      // A whole run fits when its closing blank lands in column 66.
      {"ClosingBlankInColumn66", "P+" + chars('Q', 63) + "  R  ", {},
       {"      P+" + chars('Q', 63) + " &", "      R" + blanks(65)}},
      {"OneColumnMoreBreaksAtLastBreakPoint", "P+" + chars('Q', 64) + "  R  ", {},
       {"      P+" + blanks(64) + "&", "      " + chars('Q', 64) + "  &",
        "      R" + blanks(65)}},
      // After a whole run the next one shares the line up to column 59.
      {"NextRunFromColumn59", chars('A', 57) + "  B  ", {}, {"      " + chars('A', 57) + " B "}},
      {"NewLineFromColumn60", chars('A', 58) + "  B  ", {},
       {"      " + chars('A', 58) + blanks(8) + "&", "      B" + blanks(65)}},
      // Break points.
      {"PowerNeverEndsALine", "A+" + chars('B', 10) + "+" + chars('B', 52) + "**2  ", {},
       {"      A+" + chars('B', 10) + "+" + blanks(53) + "&",
        "      " + chars('B', 52) + "**2" + blanks(11)}},
      {"StarAloneEndsALine", "A+" + chars('B', 10) + "+" + chars('B', 52) + "*C  ", {},
       {"      A+" + chars('B', 10) + "+" + chars('B', 52) + "*&", "      C" + blanks(65)}},
      {"ConcatenationNeverEndsALine", "A+" + chars('B', 10) + "+" + chars('B', 52) + "//C  ", {},
       {"      A+" + chars('B', 10) + "+" + blanks(53) + "&",
        "      " + chars('B', 52) + "//C" + blanks(11)}},
      {"ExponentSignNeverEndsALine", "A+" + chars('B', 10) + "+" + chars('B', 48) + "2.5E+10  ", {},
       {"      A+" + chars('B', 10) + "+" + blanks(53) + "&",
        "      " + chars('B', 48) + "2.5E+10" + blanks(11)}},
      {"PlusEndsALine", "A+" + chars('B', 63) + "+C  ", {},
       {"      A+" + chars('B', 63) + "+&", "      C" + blanks(65)}},
      {"LowerCaseLettersAreNoBreakPoints", "a+" + chars('b', 10) + "+" + chars('b', 52) + "c  ", {},
       {"      a+" + chars('b', 10) + "+" + blanks(53) + "&",
        "      " + chars('b', 52) + "c" + blanks(13)}},
      {"PeriodUnderscoreDollarAreNoBreakPoints",
       "A+" + chars('B', 10) + "+" + repeat("X._$", 13) + "Q  ", {},
       {"      A+" + chars('B', 10) + "+" + blanks(53) + "&",
        "      " + repeat("X._$", 13) + "Q" + blanks(13)}},
      {"AssignmentOfALongName", "Y=" + chars('L', 64) + "+B  ", {},
       {"      Y=" + blanks(64) + "&", "      " + chars('L', 64) + "+ &", "      B" + blanks(65)}},
      // A run with no break point at all.
      {"NoBreakPointWithBlankSeparationFallsBack", chars('A', 70) + "  ", {},
       {"      " + chars('A', 66) + "&", "     &AAAA" + blanks(62)}},
      // Without blank separation the name is cut and joined again by an
      // "&" right before its rest.
      {"CutNameContinuesAfterAnAmpersand", chars('A', 70) + "  ", atLevel(1, false),
       {"         " + chars('A', 63) + "&", "        &" + chars('A', 7) + blanks(56)}},
      {"CutNameWithoutIndentationContinuesInColumn7", chars('A', 70) + "  ", unindentedLevel,
       {"      " + chars('A', 66) + "&", "     &AAAA" + blanks(62)}},
      {"CutBeforeABlankNeedsNoAmpersand", chars('A', 63) + " B  ", atLevel(1, false),
       {"         " + chars('A', 63) + "&", "         B" + blanks(62)}},
      // Blanks inside character constants are never reduced.
      {"TwoBlanksInAConstantFallBack", "X = 'A  B'  ", {}, {"      X = 'A  B' "}},
      {"RunBrokenInsideAConstantFallsBack", "X = 'A" + repeat(" B", 40) + "'  ", {},
       {"      X = 'A" + repeat(" B", 30) + "&", "     &" + repeat(" B", 10) + "'" + blanks(45)}},
      // Double-quoted and Hollerith constants keep every blank: such a
      // statement is written unindented even inside a block.
      {"DoubleQuotedConstantIsWrittenUnindented", "X = \"A , B\"  ", atLevel(1),
       {"      X = \"A , B\" "}},
      {"HollerithConstantIsWrittenUnindented", "CALL F (3HA B)  ", atLevel(1),
       {"      CALL F (3HA B) "}},
      {"HollerithCountEndsTheFirstEight", "CALL F(3HA  B)  ", atLevel(1),
       {"      CALL F(3HA  B) "}},
      {"NameWithHIsIndented", "CALL HH(3, THEN)  ", atLevel(1), {"         CALL HH(3, THEN) "}},
      // Free form cannot continue a line inside an operator of two characters.
      {"RelationalOperatorStaysWhole", "A+" + chars('B', 62) + "+==C  ", {},
       {"      A+" + chars('B', 62) + "+ &", "      ==C" + blanks(63)}},
      // Labelled FORMAT statements are written unindented, as they stand.
      {"LabelledFormatUnindented", "FORMAT (I5 , 'A  B')  ", format,
       {"  100 FORMAT (I5 , 'A  B') "}},
  };
}

class WriteStatement : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WriteStatement, WritesTheExpectedLines) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(written(c.statement, c.setting), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteStatement, ::testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return info.param.name; });

TEST(WriteStatement, StatementWithoutTextIsASyntaxError) {
  for (const int label : {0, 10}) {
    Converter converter;
    CollectingSink sink;
    Setting s = atLevel(1);
    s.label = label;
    prepare(converter, sink, "    ", s);
    converter.writeStatement();
    EXPECT_TRUE(converter.unit.errorMode);
    EXPECT_EQ(sink.lines, std::vector<std::string>{label == 0 ? blanks(7) : "   10  "});
  }
}

TEST(WriteStatement, HeldCommentsFollowTheStatement) {
  for (const bool formatMark : {false, true}) {
    Converter converter;
    CollectingSink sink;
    Setting s;
    s.label = 100;
    s.formatMark = formatMark;
    prepare(converter, sink, "FORMAT (I5)  ", s);
    converter.heldComments.hold({}, "!     FIRST");
    converter.heldComments.hold({}, "");
    converter.writeStatement();
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"  100 FORMAT (I5) ", "!     FIRST" + blanks(61),
                                                    blanks(72)}));
    EXPECT_EQ(converter.heldComments.count(), 0);
  }
}

/// Lines of 65 letters and a blank, then a last line of `lastLetters`.
std::string fullLines(int lines, int lastLetters) {
  return repeat(chars('A', 65) + "  ", lines) + chars('B', lastLetters) + "  ";
}

TEST(WriteStatement, ContinuationMarkFollowsTheLengthOfTheLaidOutText) {
  for (const int lastLetters : {30, 31}) {
    // 36 full lines and the last one: 2406 or 2407 characters.
    const std::vector<std::string> lines = written(fullLines(36, lastLetters), {});
    const char mark = lastLetters == 30 ? ' ' : '&';
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0], blanks(6) + chars('A', 65) + " &");
    for (std::size_t n = 1; n < 36; ++n)
      EXPECT_EQ(lines[n], blanks(5) + mark + chars('A', 65) + " &") << "line " << n + 1;
    EXPECT_EQ(lines[36], blanks(5) + mark + chars('B', lastLetters) + blanks(66 - lastLetters));
  }
}

TEST(WriteStatement, AFortyFirstLineFallsBackToTheUnindentedLayout) {
  Setting deep = atLevel(12);
  deep.maxIndentLevel = 12;  // 36 columns of indentation, 30 of text
  const std::string run = chars('C', 29) + "  ";

  // 39 lines: indented, every line filled to column 72 by its run's blank;
  // that many characters also mark the continuation lines.
  const std::vector<std::string> indented = written(repeat(run, 39), deep);
  ASSERT_EQ(indented.size(), 39u);
  EXPECT_EQ(indented[0], blanks(42) + chars('C', 29) + " &");
  EXPECT_EQ(indented[1], blanks(5) + "&" + blanks(36) + chars('C', 29) + " &");
  EXPECT_EQ(indented[38], blanks(5) + "&" + blanks(36) + chars('C', 29) + " ");

  // 40 lines would need a 41st for the trailing blanks only.
  const std::string statement = repeat(run, 40);
  const std::vector<std::string> unindented = written(statement, deep);
  const int length = static_cast<int>(statement.size()) - 2;
  ASSERT_EQ(unindented.size(), static_cast<std::size_t>((length + 65) / 66));
  EXPECT_EQ(unindented[0], blanks(6) + statement.substr(0, 66) + "&");
  EXPECT_EQ(unindented[1], "     &" + statement.substr(66, 66) + "&");
  const std::string tail = statement.substr(66 * 18, static_cast<std::size_t>(length - 66 * 18));
  EXPECT_EQ(unindented.back(), "     &" + tail + blanks(66 - static_cast<int>(tail.size())));
}

TEST(WriteUnindentedLayout, LongUnlabelledStatementStartsInColumnOne) {
  struct Case {
    int length;
    int label;
    std::string firstLine;
  };
  const std::string text = repeat("ABCDEFGHIJK", 240);  // 2640 characters
  for (const Case& c : {Case{2633, 0, blanks(6)}, Case{2634, 0, ""}, Case{2634, 5, "    5 "}}) {
    Converter converter;
    CollectingSink sink;
    Setting s = atLevel(0, false);
    s.label = c.label;
    prepare(converter, sink, text.substr(0, static_cast<std::size_t>(c.length)) + "  ", s);
    converter.writeStatement();
    EXPECT_EQ(converter.statement.length, c.length);
    ASSERT_EQ(sink.lines.size(), 40u);
    EXPECT_EQ(sink.lines[0], c.firstLine + text.substr(0, 66) + "&");
    EXPECT_EQ(sink.lines[1], "     &" + text.substr(66, 66) + "&");
    const int lastUsed = c.length - 66 * 39;
    EXPECT_EQ(sink.lines[39], "     &" + text.substr(66 * 39, static_cast<std::size_t>(lastUsed)) +
                                  blanks(66 - lastUsed));
  }
}

TEST(WriteUnindentedLayout, IntersectionLayoutNeverStartsInColumnOne) {
  const std::string text = repeat("ABCDEFGHIJK", 240).substr(0, 2634);
  Converter converter;
  CollectingSink sink;
  Setting s = atLevel(0, false);
  s.intersectionLayout = true;
  prepare(converter, sink, text + "  ", s);
  converter.writeStatement();
  ASSERT_EQ(sink.lines.size(), 40u);
  EXPECT_EQ(sink.lines[0], blanks(6) + text.substr(0, 66) + "&");
  for (const std::string& line : sink.lines) EXPECT_LE(line.size(), 73u);
}

}  // namespace
}  // namespace quorin::detail
