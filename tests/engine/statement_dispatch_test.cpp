// END statements, program units, error mode, the end of the input and the
// run report, seen through whole conversions.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

#include "conversion_helpers.h"
#include "line_io.h"

namespace quorin::test_support {
namespace {

// Small fixed-form sources go through whole conversions, and the written lines and the run report
// are compared with exact text. Most tests build the input with source, pass it to convertText,
// split the output with linesOf and search the report for a line, blanks included. The
// ConverterReuse tests drive a detail::Converter themselves through text sources and sinks, with
// convertText as the reference. Many tests share these options: with them a statement keeps the
// spacing of the source and an END line stays without the unit's name, while the default options
// separate tokens by blanks and name the unit.
const ConversionOptions kPlain = withoutBlankSeparation();

// END IF must not count as the end of a unit: the report has to show 2, one for e N d and one for
// the labelled END.
TEST(EndStatement, EndInAnyCaseAndSpacingClosesTheUnitButEndIfDoesNot) {
  const TextConversion result = convertText(
      source({"      IF (X) THEN", "      END IF", "      e N d", "      X = 1", "   20 END"}), kPlain);
  // The labelled END keeps its 20 and is filled to 52 columns, while the ordinary statements end
  // in one blank.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      IF (X) THEN ", "      END IF ", plainEndLine(),
                                      "      X = 1 ", padded("   20 END", 52)}));
  // The blanks belong to the text searched for: the number is right-aligned in its field, so a
  // count of 12 would not match.
  EXPECT_NE(result.report.find(" No. of program units read          2"), std::string::npos);
}

// A statement that ends the unit makes the one after it open a second unit.
TEST(EndStatement, TellsEndFromOtherStatementsThatBeginWithE) {
  struct Case { const char* statement; bool ends; };
  // Blanks carry no meaning inside a statement, so ENDSUBROUTINES2 reads as END SUBROUTINE S2.
  // What follows the END decides the other cases: END PROGRAMX = 1 and END = 1 are assignments,
  // END FILE is an input/output statement, and ENDX matches no unit keyword.
  for (const Case& c : {Case{"      END", true}, Case{"            END", true}, Case{"      E N D", true},
                        Case{"      end subroutine s", true}, Case{"      ENDSUBROUTINES2", true},
                        Case{"      END FUNCTION", true}, Case{"      END BLOCK DATA B", true},
                        Case{"      END PROGRAMX = 1", false}, Case{"      END FILE 10", false},
                        Case{"      ENDX = 1", false}, Case{"      ENDX", false},
                        Case{"      END = 1", false},
                        Case{"      ENTRY E", false}, Case{"      EN", false}}) {
    // The header matters for the cases that end nothing: with neither a header nor an END the text
    // would be a fragment and count 0 units instead of 1.
    const TextConversion result =
        convertText(source({"      SUBROUTINE S", c.statement, "      X = 1"}), kPlain);
    const char* const units = c.ends ? " No. of program units read          2"
                                     : " No. of program units read          1";
    EXPECT_NE(result.report.find(units), std::string::npos) << c.statement;
  }
}

// An END IF with no open IF puts the unit into error mode, which lasts up to the END of that unit.
TEST(EndStatement, UnmatchedEndIfIsWrittenAndTheRestOfTheUnitIsCopied) {
  const TextConversion result = convertText(
      source({"      X = 1", "      END IF", "      Y  =  2", "      END", "      Z = 3", "      END"}),
      kPlain);
  // Y  =  2 keeps its double blanks and is padded, as a line copied the way it stands. Z = 3,
  // after the END, is again written as a converted statement with one blank at its end, so the
  // error mode did not outlive its unit.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      X = 1 ", "      END IF ", padded("      Y  =  2"),
                                      plainEndLine(), "      Z = 3 ", plainEndLine()}));
  // The flag covers the whole run: it stays T although the second unit has no error.
  EXPECT_NE(result.report.find(" Global syntax error flag           T"), std::string::npos);
}

// The header has opened a unit, so the end of the input must close it. The END line is built from
// the header: the kind in capitals, then the name as it was written (name stays in lower case),
// and no name after an unnamed BLOCK DATA.
TEST(EndOfInput, AUnitWithoutEndKeepsItsLastStatementAndGetsAnEndLine) {
  struct Case { const char* header; std::string endLine; };
  for (const Case& c : {Case{"      SUBROUTINE S", padded("      END SUBROUTINE S", 52)},
                       Case{"      DOUBLE PRECISION FUNCTION F(X)", padded("      END FUNCTION F", 52)},
                       Case{"      character*(*) function name(x)", padded("      END FUNCTION name", 52)},
                       Case{"      PROGRAM P", padded("      END PROGRAM P", 52)},
                       Case{"      BLOCK DATA", padded("      END BLOCKDATA", 52)}}) {
    // The default options are needed here, since the plain ones leave the unit's name off the END
    // line.
    const TextConversion result = convertText(source({c.header, "      X = 1"}), {});
    const std::vector<std::string> lines = linesOf(result.output);
    // The three lines are the header, X = 1 and the added END. A wrong count stops the test at
    // this point, so back() is not called on an empty vector.
    ASSERT_EQ(lines.size(), 3u) << c.header;
    EXPECT_EQ(lines.back(), c.endLine) << c.header;
    EXPECT_NE(result.report.find(" No. of program units read          1"), std::string::npos) << c.header;
  }
}

// An include file holds declarations or statements of the unit that
// includes it: an END line would close that unit in its middle.
TEST(EndOfInput, FragmentsGetNoEndLineAndCountNoUnit) {
  // None of these inputs has an END or a real unit header, which is what keeps the count at 0 and
  // the output without an END line.
  struct Case { const char* name; std::string input; std::vector<std::string> output; };
  const std::vector<Case> cases{
      {"Empty", "", {}},
      {"CommentsOnly", source({"C only a comment"}), {padded("! only a comment")}},
      {"Statements", source({"      X = 1", "      Y = 2"}), {"      X = 1 ", "      Y = 2 "}},
      {"Declarations", source({"      INCLUDE 'other.inc'", "      COMMON /B/ X", "      PARAMETER (N=3)"}),
       {"      INCLUDE 'other.inc' ", "      COMMON /B/ X ", "      PARAMETER (N=3) "}},
      // Without a type the statement is an array declaration, no FUNCTION.
      {"ArrayNamedLikeAFunction", source({"      REAL FUNCTIONS(10)"}), {"      REAL FUNCTIONS(10) "}},
      {"AssignmentThatBeginsLikeAHeader", source({"      PROGRAMX = 1"}), {"      PROGRAMX = 1 "}},
  };
  for (const Case& c : cases) {
    const TextConversion result = convertText(c.input, kPlain);
    EXPECT_EQ(linesOf(result.output), c.output) << c.name;
    EXPECT_NE(result.report.find(" No. of program units read          0"), std::string::npos) << c.name;
  }
  // The same rule holds in interface-only output, which keeps its frame.
  const TextConversion interfaces = convertText(source({"      COMMON /B/ X"}), {.interfaceOnly = true});
  // The frame is written even when no interface body goes between its lines. The COMMON statement
  // drops out, and the frame lines have no blank at their end, unlike converted statements.
  EXPECT_EQ(linesOf(interfaces.output),
            (std::vector<std::string>{"      INTERFACE", "      END INTERFACE"}));
}

// Y = 2 alone would be a fragment, with no END line and a count of 0. After a closed unit it opens
// a second one, which the end of the input then has to close.
TEST(EndOfInput, AnInputThatClosedAUnitEndsItsLastOneToo) {
  const TextConversion result =
      convertText(source({"      X = 1", "      END", "      Y = 2"}), kPlain);
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      X = 1 ", plainEndLine(), "      Y = 2 ", plainEndLine()}));
  EXPECT_NE(result.report.find(" No. of program units read          2"), std::string::npos);
}

// Only the comment of such a line is left once it is cut: no statement.
TEST(Conversion, LinesThatHoldOnlyAnInlineCommentAddNoStatement) {
  const TextConversion result = convertText(
      source({"      X = 1", "      ! note", "    ! label field", "      Y = 2 !", "      END"}), kPlain);
  // The comment of "Y = 2 !" goes on a line of its own before its statement, with the ! still in
  // column 13. The lines that hold nothing else keep their text, even where the ! stands in column
  // 5 of the label field, and leave no empty statement behind.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      X = 1 ", padded("      ! note"), padded("    ! label field"),
                                      padded("            !"), "      Y = 2 ", plainEndLine()}));
}

// The closing CONTINUE turns into END DO but keeps its label 10, because the DO statement still
// names that label.
TEST(Indentation, LoopsAndBlocksIndentTheirBodiesAndEndDoReplacesTheContinue) {
  const TextConversion result =
      convertText(source({"      DO 10 I = 1, N", "      IF (A(I) .GT. 0.) THEN", "      A(I) = 0.",
                          "      ELSE", "      A(I) = 1.", "      END IF", "   10 CONTINUE", "      END"}),
                  kPlain);
  // A level adds three columns: the body of the DO starts in column 10, the body of the IF inside
  // it in column 13. ELSE and END IF go back to the column of their IF, and END DO to that of the
  // DO.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      DO 10 I = 1, N ", "         IF (A(I) .GT. 0.) THEN ",
                                      "            A(I) = 0. ", "         ELSE ",
                                      "            A(I) = 1. ", "         END IF ", "   10 END DO ",
                                      plainEndLine()}));
}

TEST(RunReport, OverviewExampleWithoutBlankSeparation) {
  // These are twelve lines with the comment among them, which is the number the report must give
  // as lines read.
  const std::string input =
      source({"C     COMPUTE THE SUM", "      SUBROUTINE SUMUP(A,N,S)", "      REAL*8 A(N),S",
              "      S=0.", "      DO 10 I=1,N", "      IF(A(I).GT.0.)THEN", "      S=S+A(I)",
              "      ELSE", "      S=S-A(I)", "      ENDIF", "   10 CONTINUE", "      END"});
  const TextConversion result = convertText(input, kPlain);
  EXPECT_EQ(result.status, kConverted);
  // With the plain options S=S+A(I) and ENDIF stay as typed. What changes is the C that marks the
  // comment, the indentation, the CONTINUE and the blanks at the line ends.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{padded("!     COMPUTE THE SUM"), "      SUBROUTINE SUMUP(A,N,S) ",
                                      "      REAL*8 A(N),S ", "      S=0. ", "      DO 10 I=1,N ",
                                      "         IF(A(I).GT.0.)THEN ", "            S=S+A(I) ",
                                      "         ELSE ", "            S=S-A(I) ", "         ENDIF ",
                                      "   10 END DO ", plainEndLine()}));
  const std::vector<std::string> report = linesOf(result.report);
  // The IF block stands inside the DO loop, yet both depths are 1: loops and blocks are counted
  // apart.
  EXPECT_EQ(report, (std::vector<std::string>{" Maximum depth of DO-loop nesting   1",
                                              " Maximum depth of IF-block nesting  1",
                                              " No. of lines read                 12",
                                              " No. of program units read          1",
                                              " Global syntax error flag           F"}));
  for (const std::string& line : report) EXPECT_EQ(line.size(), 37u);
}

// The depth has a field of three columns: 999 would still fit, but 1000 needs a fourth. Three
// asterisks then stand in for the digits, directly after the text, and the line keeps its width.
TEST(RunReport, NumbersTooWideForTheirFieldShowAsAsterisks) {
  std::string input;
  // No block is closed, so the nesting grows by one with each line up to 1000.
  for (int depth = 1; depth <= 1000; ++depth) input += "      IF (X) THEN\n";
  const TextConversion result = convertText(input, kPlain);
  EXPECT_NE(result.report.find(" Maximum depth of IF-block nesting***"), std::string::npos);
}

TEST(Conversion, SameTextTwiceGivesTheSameResultAndStateDoesNotCarryOver) {
  // A DO and an IF stay open, the third line has both a label and a continuation mark in column 6,
  // and the comment at the end has no statement after it.
  const std::string faulty = source({"      DO 10 I = 1, N", "      IF (X) THEN", "   10&Y = 1", "C held"});
  // This text would betray what the other one left behind: label 10 is the one the open DO waits
  // for, an open loop or block would indent X = 1, and the held comment would show up in the
  // output.
  const std::string next = source({"   10 X = 1", "      END"});
  const TextConversion first = convertText(faulty, {});
  EXPECT_EQ(convertText(faulty, {}).output, first.output);
  const TextConversion second = convertText(next, kPlain);
  EXPECT_EQ(linesOf(second.output), (std::vector<std::string>{"   10 X = 1 ", plainEndLine()}));
  // The flag has to start at F for a new text, whatever the earlier one set.
  EXPECT_NE(second.report.find(" Global syntax error flag           F"), std::string::npos);
}

}  // namespace
}  // namespace quorin::test_support

namespace quorin::test_support {
namespace {

TEST(EndStatement, Fortran90EndStatementsCloseTheirUnit) {
  const TextConversion result =
      convertText(source({"      SUBROUTINE S(A)", "      A = 1", "      end subroutine s", "      FUNCTION F(X)",
                          "      F = X", "      END FUNCTION", "      BLOCK DATA B", "      END BLOCK DATA B"}),
                  {});
  // The name in an END line comes from the header, not from the source line: "end subroutine s"
  // comes out with the capital S of its header, and END FUNCTION, which gives no name, gets F.
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      SUBROUTINE S (A) ", "      A = 1 ",
                                      padded("      END SUBROUTINE S", 52), "      FUNCTION F (X) ",
                                      "      F = X ", padded("      END FUNCTION F", 52), "      BLOCKDATA B ",
                                      padded("      END BLOCKDATA B", 52)}));
}

// G has a header and an END FUNCTION of its own inside the block. If it were taken for a unit, it
// would close OUTER too early or leave its name to the final END.
TEST(InterfaceBlock, BodiesAreConvertedWithoutClosingOrRenamingTheUnit) {
  const std::string input = source({"      SUBROUTINE OUTER(G)", "      INTERFACE", "      REAL FUNCTION G(X)",
                                    "      REAL X", "      END FUNCTION G", "      END INTERFACE", "      Y = G(1.0)",
                                    "      END"});
  // END FUNCTION G ends in one blank like an ordinary statement and is not filled to 52 columns as
  // a unit's END line is. The plain END at the bottom gets the name OUTER, not G.
  EXPECT_EQ(linesOf(convertText(input, {}).output),
            (std::vector<std::string>{"      SUBROUTINE OUTER (G) ", "      INTERFACE ",
                                      "      REAL FUNCTION G (X) ", "      REAL X ", "      END FUNCTION G ",
                                      "      END INTERFACE ", "      Y = G (1.0) ",
                                      padded("      END SUBROUTINE OUTER", 52)}));
  // In interface-only output Y = G(1.0) drops out as an executable statement. The outer INTERFACE
  // pair is the frame, with no blank at its end; the inner pair is the block that OUTER itself
  // contains, with one.
  ConversionOptions interfaceOnly;
  interfaceOnly.interfaceOnly = true;
  // The block declares the dummy procedure G: the body keeps it whole.
  EXPECT_EQ(linesOf(convertText(input, interfaceOnly).output),
            (std::vector<std::string>{"      INTERFACE", "      SUBROUTINE OUTER (G) ", "      INTERFACE ",
                                      "      REAL FUNCTION G (X) ", "      REAL X ", "      END FUNCTION G ",
                                      "      END INTERFACE ", padded("      END SUBROUTINE OUTER", 52),
                                      "      END INTERFACE"}));
}

TEST(InterfaceOnly, MainProgramsAndBlockDataHaveNoInterfaceBody) {
  ConversionOptions interfaceOnly;
  interfaceOnly.interfaceOnly = true;
  // The third unit has no header: IMPLICIT REAL*8 opens it, which makes it a main program, so it
  // must leave no trace in the output, just like PROGRAM P.
  const TextConversion result = convertText(
      source({"      PROGRAM P", "      IMPLICIT NONE", "      END", "      BLOCK DATA", "      END",
              "      IMPLICIT REAL*8 (A-H)", "      X = 1", "      END", "      SUBROUTINE S", "      END"}),
      interfaceOnly);
  EXPECT_EQ(linesOf(result.output),
            (std::vector<std::string>{"      INTERFACE", "      SUBROUTINE S ", padded("      END SUBROUTINE S", 52),
                                      "      END INTERFACE"}));
  // Units are counted as they are read, not as they are written: 4 here, although one of them gets
  // a body.
  EXPECT_NE(result.report.find(" No. of program units read          4"), std::string::npos);
}

// One converter converts file after file: nothing that a file leaves open
// (a unit in error mode, loops, held comments and directives, an interface
// body, a long statement) may reach the next.
TEST(ConverterReuse, EachSourceConvertsAsOnAFreshConverter) {
  // The character constant runs on over a continuation line, "END IF (" is malformed, and the text
  // stops with two directives open and a comment still held.
  const std::string leavesStateOpen = source(
      {"      SUBROUTINE S(A)", "#ifdef X", "      DO 10 I = 1, N", "      IF (A) THEN",
       "      X = 'AN OPEN CONSTANT THAT RUNS ON", "     &  AND ON INTO A SECOND LINE OF TEXT'",
       "      END IF (", "C held", "#if Y"});
  // With no header of its own and a loop that ends on an ordinary labelled statement, this text
  // would come out changed if a unit name, a loop or an indentation were left over.
  const std::string next = source({"      DO 20 J = 1, 2", "   20 Y = J", "C after", "      END"});
  ConversionOptions interfaceOnly;
  interfaceOnly.interfaceOnly = true;
  for (const ConversionOptions& options : {ConversionOptions{}, withoutBlankSeparation(), interfaceOnly}) {
    // The converter is built once for an option set, not for each text. The order of the texts
    // matters: next follows the one that leaves state open, and that one then follows a text that
    // ended with its END.
    detail::Converter converter;
    for (const std::string* text : {&leavesStateOpen, &next, &leavesStateOpen}) {
      const TextConversion fresh = convertText(*text, options);
      detail::TextLineSource input(*text);
      // The strings are new in each round, so they hold the text of this run alone. They are
      // compared while the sinks still exist, so convert must have handed over its text by the
      // time it returns.
      std::string output, report;
      detail::TextLineSink outputLines(output), log(report);
      EXPECT_EQ(converter.convert(options, input, outputLines, log), fresh.status);
      EXPECT_EQ(output, fresh.output);
      EXPECT_EQ(report, fresh.report);
    }
  }
}

// Converters are built without a zero fill first: every member must have
// its initialiser, or what the memory held before would show in the output.
TEST(ConverterReuse, ABuiltConverterOwesNothingToTheMemoryItTakes) {
  const std::string text = source({"      SUBROUTINE S(A)", "C note", "      DO 10 I = 1, N",
                                   "   10 A(I) = 'X'", "#if Y", "      CALL T", "#endif", "      END"});
  ConversionOptions interfaceOnly;
  interfaceOnly.interfaceOnly = true;
  // Zeros alone would hide a member that lacks its initialiser but happens to need 0, so the bytes
  // take other patterns too, up to 0xFF with all bits set.
  for (const unsigned char fill : {0x00, 0x20, 0x5A, 0xFF}) {
    for (const ConversionOptions& options : {ConversionOptions{}, withoutBlankSeparation(), interfaceOnly}) {
      // The array owns bytes, not a Converter. Memory that new gives for an array of unsigned char
      // is aligned for ordinary types, which the object built in it relies on.
      const auto storage = std::make_unique<unsigned char[]>(sizeof(detail::Converter));
      std::memset(storage.get(), fill, sizeof(detail::Converter));
      // The missing parentheses matter: with () a class that has no constructor written for it
      // would first be filled with zeros, which would wipe out the pattern and leave the test with
      // nothing to show.
      auto* converter = new (storage.get()) detail::Converter;
      const TextConversion fresh = convertText(text, options);
      detail::TextLineSource input(text);
      std::string output, report;
      detail::TextLineSink outputLines(output), log(report);
      // int{fill} prints the pattern as a number, where an unsigned char would come out as a
      // character.
      EXPECT_EQ(converter->convert(options, input, outputLines, log), fresh.status) << int{fill};
      EXPECT_EQ(output, fresh.output) << int{fill};
      EXPECT_EQ(report, fresh.report) << int{fill};
      // An object made by placement new must be destroyed by hand, as the unique_ptr just frees
      // the bytes. The checks above are EXPECTs, which go on after a failure, so this line is
      // still reached.
      converter->~Converter();
    }
  }
}

}  // namespace
}  // namespace quorin::test_support
