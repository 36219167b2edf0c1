// The reading cycle: comment lines, inline comments, labels, continuation
// lines and the illegal label field, seen through whole conversions without
// blank separation (statements then keep their own text).
#include <gtest/gtest.h>

#include "conversion_helpers.h"

namespace quorin::test_support {
namespace {

// One conversion seen from outside: the bytes of a source go in, and the exact lines of the output
// must come out. The reading cycle's inner state, such as held comments or a pending statement,
// shows only through the order and padding of those lines.
struct ReadingCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores only.
  const char* name;
  // Raw bytes, not a list of lines, so that a case can choose its line ends, leave out the last
  // one or place a CR or 0x1A where it wants.
  std::string input;
  std::vector<std::string> expected;
};

// Ends every copy with a line feed, the last one too, so the result can stand between other pieces
// of source without a separator. A count of 0 gives an empty string.
std::string repeated(std::string_view line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.append(line).push_back('\n');
  return text;
}

// A statement that fits on one line ends one blank after its text, while comment lines and the
// lines of a continued statement are padded to column 72. An expected line therefore also tells
// which way its statement was written.
const std::string kX = "      X = 1 ";
const std::string kY = "      Y = 2 ";

// The cases run as "Lines/ReadingCycle", whereas the plain tests below are named "ReadingCycle": a
// filter of "ReadingCycle.*" selects only the plain ones.
class ReadingCycle : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingCycle, WritesExactLines) {
  const ReadingCase& c = GetParam();
  const TextConversion result = convertText(c.input, withoutBlankSeparation());
  EXPECT_EQ(result.status, kConverted);
  // Compares the whole list, so a missing, additional or misplaced line fails as surely as a wrong
  // character.
  EXPECT_EQ(linesOf(result.output), c.expected);
}

// A statement is written only once the next one begins, and comments read meanwhile follow it: "C
// note" between two lines of X comes out below both. The inline comment of the line that begins
// the next statement joins them, which puts "! two" after X = 1 and so above its own Y = 2. The
// first statement has none before it, so "! set X" comes out below X = 1. Within a continued
// statement, every line but the last carries "&" in column 73, after the padding.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadingCycle,
    ::testing::Values(
        ReadingCase{"CommentMarksBecomeExclamationMarks",
                    source({"C one", "c two", "* three", "! four", "+ five", "", "      X = 1",
                            "      END"}),
                    {padded("! one"), padded("! two"), padded("! three"), padded("! four"),
                     padded("! five"), padded(""), kX, plainEndLine()}},
        ReadingCase{"CommentBetweenContinuationLinesFollowsTheStatement",
                    source({"      X = 1 +", "C note", "     &  2", "      END"}),
                    {padded("      X = 1 +", 72) + "&", padded("     &  2"), padded("! note"),
                     plainEndLine()}},
        ReadingCase{"SequenceNumbersInColumns73To80AreIgnored",
                    source({padded("      X = 1") + "00000010", padded("      END") + "00000020"}),
                    {kX, plainEndLine()}},
        ReadingCase{"InlineCommentKeepsItsColumnAndStandsAboveItsStatement",
                    source({"      X = 1 ! set X", "      Y = 2 ! two", "      END"}),
                    {kX, padded("            ! set X"), padded("            ! two"), kY,
                     plainEndLine()}},
        ReadingCase{"ExclamationInsideApostrophesStartsNoComment",
                    source({"      PRINT *, 'Hi!'", "      END"}),
                    {"      PRINT *, 'Hi!' ", plainEndLine()}},
        ReadingCase{"ExclamationInsideHollerithOrDoubleQuotesStartsNoComment",
                    source({"  100 FORMAT(5H HI!!)", "      PRINT *, \"Hi!\", 2*4HA!B!", "      END"}),
                    {"  100 FORMAT(5H HI!!) ", "      PRINT *, \"Hi!\", 2*4HA!B! ", plainEndLine()}},
        // The runs of letters, blanks and commas between the counts are
        // passed over at once: what they leave decides where a count may
        // stand and whether a "!" starts a comment.
        ReadingCase{"HollerithCountsAfterRunsOfOtherCharacters",
                    source({"      DATA C /4", "     &HAB!C/", "      CALL S(A, B, X Y, 4HA!B!) ! c",
                            "      PRINT *, NAME H, 2 HAB ! c", "      END"}),
                    {padded("      DATA C /4") + "&", padded("     &HAB!C/"),
                     padded(std::string(32, ' ') + "! c"), "      CALL S(A, B, X Y, 4HA!B!) ",
                     padded(std::string(29, ' ') + "! c"), "      PRINT *, NAME H, 2 HAB ", plainEndLine()}},
        // % and # share all but two bits with ' and !.
        ReadingCase{"ContinuationMarksCloseToAnApostropheOrAnExclamationMark",
                    source({"      X = 1 +", "     %2 ! two", "      Y = 'A' +", "     #'B' ! b", "      END"}),
                    {padded("      X = 1 +") + "&", padded("     &2"), padded("        ! two"),
                     padded("      Y = 'A' +") + "&", padded("     &'B'"), padded("          ! b"),
                     plainEndLine()}},
        // The comment is no part of the statement: the count after the
        // comma still begins a Hollerith constant, whose "!" starts none.
        ReadingCase{"InlineCommentBeforeAContinuedHollerithConstant",
                    source({"      CALL S(A, ! note", "     &4HA!BC)", "      END"}),
                    {padded("      CALL S(A,") + "&", padded("     &4HA!BC)"),
                     padded("                ! note"), plainEndLine()}},
        ReadingCase{"ConstantOpenAtTheEndOfALineGoesOnInItsContinuation",
                    source({"      PRINT *, 'A", "     &!B'", "      END"}),
                    {padded("      PRINT *, 'A") + "&", padded("     &!B'"), plainEndLine()}},
        ReadingCase{"ConstantReopenedByADoubledDelimiterGoesOnInItsContinuation",
                    source({"      PRINT *, 'IT''S', 'A''", "     &!B'", "      END"}),
                    {padded("      PRINT *, 'IT''S', 'A''") + "&", padded("     &!B'"), plainEndLine()}},
        ReadingCase{"LengthAsteriskStartsNoHollerith",
                    source({"      REAL*8 H ! c", "      END"}),
                    {"      REAL*8 H ", padded("               ! c"), plainEndLine()}},
        ReadingCase{"ExclamationInColumnSixMarksAContinuation",
                    source({"      X = 1 +", "     !2", "      END"}),
                    {padded("      X = 1 +") + "&", padded("     &2"), plainEndLine()}},
        ReadingCase{"LabelWithOnlyAnInlineCommentKeepsTheLabel",
                    source({"   10 ! here", "      END"}),
                    {"   10  ", padded("      ! here"), plainEndLine()}},
        ReadingCase{"ZeroInColumnSixIsAnInitialLine", source({"      X = 1", "     0Y = 2", "      END"}),
                    {kX, kY, plainEndLine()}},
        ReadingCase{"CrLfLineEndsAndAMissingLastLineEnd", "      X = 1\r\n      Y = 2\r\n      END",
                    {kX, kY, plainEndLine()}},
        ReadingCase{"CrAloneEndsALineToo", "      X = 1\r\r      Y = 2\r      END",
                    {kX, padded(""), kY, plainEndLine()}},
        ReadingCase{"TabEndsTheLabelFieldAndADigitAfterItContinues",
                    source({"10\tX = 1 +", "\t12", "      END"}),
                    {padded("   10 X = 1 +") + "&", padded("     &2"), plainEndLine()}},
        ReadingCase{"CommentLongerThan72ColumnsKeepsAllItsText",
                    source({"C " + std::string(90, 'x'), "      END"}),
                    {"! " + std::string(90, 'x'), plainEndLine()}},
        ReadingCase{"The201stHeldCommentGoesOutWithTheHeldOnesAheadOfTheStatement",
                    "      X = 1\n" + repeated("C n", 201) + "      END\n",
                    [] {
                      // All 201 comments come first although X = 1 was read before them: the usual
                      // order turns round because the last comment exceeds what can be held while
                      // the statement is still pending.
                      std::vector<std::string> lines(201, padded("! n"));
                      lines.push_back(kX);
                      lines.push_back(plainEndLine());
                      return lines;
                    }()},
        ReadingCase{"CommentsAfterTheLastEndFollowTheEndLine",
                    source({"      X = 1", "      END", "C after"}),
                    {kX, plainEndLine(), padded("! after")}},
        ReadingCase{"DebugLinesAreCommentsThatKeepTheirMark",
                    source({"D     PRINT *, X", "      X = 1", "d     Y = 2 ! two", "      END"}),
                    {padded("!D     PRINT *, X"), kX, padded("!d     Y = 2 ! two"), plainEndLine()}},
        ReadingCase{"FullWidthDebugLineGrowsByItsMark",
                    source({"D" + std::string(71, 'x'), "      END"}),
                    {"!D" + std::string(71, 'x'), plainEndLine()}},
        ReadingCase{"DosEndMarkAloneOnTheLastLineEndsTheInput",
                    "      X = 1\r\n      END\r\n\x1A", {kX, plainEndLine()}},
        ReadingCase{"DosEndMarkAloneOnTheLastLineBeforeItsLineEnd",
                    "      X = 1\n      END\n\x1A\r\n", {kX, plainEndLine()}},
        ReadingCase{"DosEndMarkAsTheLastByteOfAStatementLine",
                    "      X = 1\n      END\x1A", {kX, plainEndLine()}},
        ReadingCase{"DosEndMarkAsTheLastByteOfACommentLine",
                    "      X = 1\n      END\nC done\x1A", {kX, plainEndLine(), padded("! done")}},
        // Comment lines that follow one another are held in one step, which
        // must leave the lines with a CR or the end mark, and the rest after
        // a CR, in their places.
        ReadingCase{"CrsAndTheDosEndMarkAmongHeldCommentLines",
                    "      X = 1\nC one\nC two\r\nC three\rC four\n* five\n      END\nC six\nC seven\x1A",
                    {kX, padded("! one"), padded("! two"), padded("! three"), padded("! four"),
                     padded("! five"), plainEndLine(), padded("! six"), padded("! seven")}},
        ReadingCase{"DosEndMarkEndingACommentLineThatIsNotTheLast",
                    "      X = 1\nC one\x1A\nC two\nC three\n      END\n",
                    {kX, padded("! one\x1A"), padded("! two"), padded("! three"), plainEndLine()}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is tested from both sides: 1 initial line and 39 continuation lines make a statement
// of 40 lines, and one more line puts the unit into error mode.
TEST(ReadingCycle, ThirtyNineContinuationLinesAreJoinedAndTheFortiethStartsErrorMode) {
  const std::string joined = "      X = 1\n" + repeated("     &+1", 39) + "      END\n";
  const std::vector<std::string> lines = linesOf(convertText(joined, withoutBlankSeparation()).output);
  ASSERT_EQ(lines.size(), 41u);  // 40 statement lines and the END line
  EXPECT_EQ(lines[0], padded("      X = 1") + "&");
  // The last line of the joined statement has no "&" in column 73, as nothing continues it.
  EXPECT_EQ(lines[39], padded("     &+1"));

  const std::string tooMany = "      X = 1\n" + repeated("     &+1", 40) + "      END\n";
  const TextConversion result = convertText(tooMany, withoutBlankSeparation());
  // Error mode is not a failed conversion: the status stays the same, and only the report tells
  // the two apart.
  EXPECT_EQ(result.status, kConverted);
  const std::vector<std::string> copied = linesOf(result.output);
  ASSERT_EQ(copied.size(), 42u);  // 40 in intersection layout, the 40th line, END
  EXPECT_EQ(copied[0], padded("      X = 1") + "&");
  // No "&" here either: the statement closes with its 40th line, and the line that was too many
  // follows as a copy. The two look alike, so index 39 would show a difference only if the
  // statement had gone on.
  EXPECT_EQ(copied[39], padded("     &+1"));
  EXPECT_EQ(copied[40], padded("     &+1"));
  EXPECT_EQ(copied[41], plainEndLine());
  EXPECT_NE(result.report.find(" Global syntax error flag           T"), std::string::npos);
}

TEST(ReadingCycle, StatementLinesOfEveryLengthKeepTheirColumnsUpToColumn72) {
  // Every length from a bare label field to past the sequence field, with
  // no two columns alike, so that a character copied to the wrong column,
  // or one left out, shows.
  const std::string columns = "X=ABCDEFGHIJKLMNOPQRSTUVWXYZ+0123456789+abcdefghijklmnopqrstuvwxyz+zyxwvu";
  // Starts at 7 because a length of 6 leaves no statement text, and a blank line is read as a
  // comment. The text has 73 characters, so the last length is 79.
  for (std::size_t length = 7; length <= 6 + columns.size(); ++length) {
    const std::string line = "      " + columns.substr(0, length - 6);
    // Columns 7 to 72 hold 66 characters, which here end with the "z" of the lower-case alphabet.
    // For lengths 73 to 79 the characters from "+zyxwvu" fall into the sequence field and must be
    // missing from the output. For shorter lines substr stops at the end of the line.
    const std::string text = line.substr(6, 72 - 6);
    const std::vector<std::string> lines =
        linesOf(convertText(source({line, "      END"}), withoutBlankSeparation()).output);
    // Stops the test before lines[0] is read from an empty list; the streamed length tells which
    // round failed.
    ASSERT_FALSE(lines.empty()) << length;
    EXPECT_EQ(lines[0], "      " + text + " ") << length;
  }
}

// Each of the two units has its own error, so each must be copied. The padding proves it: a
// converted "Y  =  2" would end one blank after its text, and a converted "X = 1 +" would carry
// "&" in column 73.
TEST(ReadingCycle, ContinuationErrorsCopyTheUnitUnconverted) {
  // A continuation line with nothing pending, then a labelled continuation.
  const TextConversion result = convertText(
      source({"     &Z = 3", "      Y  =  2", "      END", "      X = 1 +", "   10&  2", "      END"}),
      withoutBlankSeparation());
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{padded("     &Z = 3"), padded("      Y  =  2"), plainEndLine(),
                                      padded("      X = 1 +"), padded("   10&  2"),
                                      plainEndLine()}));
  // The END line still closes a unit in error mode; otherwise both would count as one.
  EXPECT_NE(result.report.find(" No. of program units read          2"), std::string::npos);
}

TEST(ReadingCycle, CopiedLinesKeepTheBlanksOfAConstantThatGoesOn) {
  // In error mode, with trailing blanks trimmed: the blanks that end a line
  // inside a constant belong to it; after a closed one they go.
  ConversionOptions options = withoutBlankSeparation();
  // Without this option copied lines keep their padding, as the test above shows, and lines with
  // open and closed constants could not be told apart.
  options.trimTrailingBlanks = true;
  const std::vector<std::string> lines = linesOf(
      convertText(source({"     &Z = 3", padded("      CALL S('A"), "     &B')", padded("      CALL T('A')"),
                          padded("      DATA H/60HAB"), "     &CD /", "      END"}),
                  options)
          .output);
  // Guards the indexes up to 4 used below. Index 0 is the stray continuation line that starts
  // error mode, so each index matches the position of its line in the source.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[1], padded("      CALL S('A"));
  EXPECT_EQ(lines[2], "     &B')");
  EXPECT_EQ(lines[3], "      CALL T('A')");
  // The constant counts 60 characters from column 17. Columns 17 to 72 supply 56 of them, so it is
  // still open at the end of the line and the blanks after "AB" belong to it.
  EXPECT_EQ(lines[4], padded("      DATA H/60HAB"));
}

// Comment lines that follow one another are taken in one step, held or, in
// an interface block, passed over: each of them is still a line read, and a
// line with a CR or the end mark among them is read as every line is.
TEST(ReadingCycle, RunsOfCommentLinesAreCountedAndChangeNoInterface) {
  // The "%s" marks are replaced by the loop below, not by a formatting function. They stand at the
  // start of a line, so the inserted text must be empty or end its own last line.
  const std::string body = "      SUBROUTINE S(A)\n%s      REAL A\n%s      END\n";
  // Six lines with mixed ends: CR LF ends one line, a CR alone ends one too, and the 0x1A here is
  // part of its comment because more lines follow.
  const std::string comments = "C one\nC two\r\nC three\rC four\n* five\nC six\x1A\n";
  const auto withComments = [&](const std::string& text) {
    std::string source = body;
    // Each search starts again from the beginning, so the inserted text must not contain "%s", or
    // the loop would not end.
    for (std::size_t at = source.find("%s"); at != std::string::npos; at = source.find("%s"))
      source.replace(at, 2, text);
    return source;
  };
  for (const bool interfaceOnly : {false, true}) {
    ConversionOptions options;
    options.interfaceOnly = interfaceOnly;
    const TextConversion with = convertText(withComments(comments), options);
    const TextConversion without = convertText(withComments(""), options);
    // The body has 3 lines and the 6 comment lines are inserted twice: 3 + 2 * 6 = 15. The count
    // is the same in both modes, as lines passed over are still lines read.
    EXPECT_NE(with.report.find("No. of lines read" + std::string(17, ' ') + "15\n"), std::string::npos)
        << with.report;
    // With interfaces only, the comments may leave no trace, so the outputs must match byte for
    // byte. Otherwise each of the 12 comment lines becomes one line of output.
    if (interfaceOnly) EXPECT_EQ(with.output, without.output);
    else EXPECT_EQ(linesOf(with.output).size(), linesOf(without.output).size() + 12);
  }
}

// "C first" is already written when the illegal line turns up because no statement was pending to
// hold it back. X = 1 is still waiting for a possible continuation line and is lost.
TEST(ReadingCycle, LetterInTheLabelFieldStopsTheFileAsIllegal) {
  const TextConversion result =
      convertText(source({"C first", "      X = 1", "  1A  Y = 2 ! two", "      END"}), {});
  EXPECT_EQ(result.status, kIllegalLine);
  // What was written stays; the pending statement and held comments do not.
  EXPECT_EQ(linesOf(result.output), std::vector<std::string>{padded("! first")});
  // The log shows the line without its inline comment. Comparing the whole report also proves that
  // no statistics follow the message.
  EXPECT_EQ(result.report, "*** The Input Line:\n" + padded("  1A  Y = 2") +
                               "\n\nincludes illegal FORTRAN77 character or statement. ****\n");
  EXPECT_EQ(describeIllegalLine(result.notes.illegalLine),
            "line 3: illegal FORTRAN 77 line (character \"A\" in column 4)");
}

// A line that must stop the file, with the position and character to be blamed for it.
struct IllegalCase {
  const char* name;
  std::string line;  // the second line of the source
  // Counted from 1, as on a card: the sign in "  +   Y = 2" is in column 3.
  int column;
  // Unsigned, so that the byte compares by its value from 0 to 255 on platforms where char is
  // signed too.
  unsigned char character;
  // The complete message: a printable character appears in quotes, the control character 0x1A as
  // its hexadecimal value.
  const char* description;
};

class IllegalLabelField : public ::testing::TestWithParam<IllegalCase> {};

TEST_P(IllegalLabelField, NamesTheLineAndTheCharacterToBlame) {
  const IllegalCase& c = GetParam();
  const TextConversion result = convertText(source({"      X = 1", c.line, "      END"}), {});
  // The fields checked below describe an illegal line, so the test stops here if none was
  // reported.
  ASSERT_EQ(result.status, kIllegalLine);
  EXPECT_EQ(result.notes.illegalLine.lineNumber, 2);
  EXPECT_EQ(result.notes.illegalLine.column, c.column);
  EXPECT_EQ(result.notes.illegalLine.character, c.character);
  EXPECT_EQ(describeIllegalLine(result.notes.illegalLine), c.description);
  // The log keeps the line as the card shows it.
  EXPECT_EQ(result.report, "*** The Input Line:\n" + padded(c.line) +
                               "\n\nincludes illegal FORTRAN77 character or statement. ****\n");
}

// The blame falls on the first character that cannot belong to a label, not on the start of the
// field: in "1 -2" the digit and the blank pass and the sign in column 3 is named. When adding a
// case, do not put a hexadecimal digit right after "\x1A" in the literal, since C++ would read it
// as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, IllegalLabelField,
    ::testing::Values(
        IllegalCase{"DosEndMarkNotOnTheLastLine", "\x1A", 1, 0x1A,
                    "line 2: illegal FORTRAN 77 line (character 0x1A in column 1)"},
        IllegalCase{"DosEndMarkInsideTheLabelField", "  1\x1A  Y = 2", 4, 0x1A,
                    "line 2: illegal FORTRAN 77 line (character 0x1A in column 4)"},
        IllegalCase{"SignAlone", "  +   Y = 2", 3, '+',
                    "line 2: illegal FORTRAN 77 line (character \"+\" in column 3)"},
        IllegalCase{"SignAfterDigits", "1 -2  Y = 2", 3, '-',
                    "line 2: illegal FORTRAN 77 line (character \"-\" in column 3)"},
        IllegalCase{"PeriodInTheLabel", "   1. Y = 2", 5, '.',
                    "line 2: illegal FORTRAN 77 line (character \".\" in column 5)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines are "C one" ended by a CR, X = 1, an empty line and the illegal one, hence number 4.
// Counting line feeds alone would give 3. No END line is needed, as reading stops before one could
// matter.
TEST(ReadingCycle, LinesCountedForTheIllegalLineIncludeCommentsAndCrEndedLines) {
  const TextConversion result = convertText("C one\r      X = 1\n\n  1A  Y\n", {});
  ASSERT_EQ(result.status, kIllegalLine);
  EXPECT_EQ(result.notes.illegalLine.lineNumber, 4);
}

}  // namespace
}  // namespace quorin::test_support
