// Inputs that legacy source trees hold and a converter must survive: empty
// and binary files, foreign bytes, other line ends, huge lines and files,
// deep nesting and a statement at its full capacity. Each is converted as a
// file and has a defined status, log entry and output; its bytes stay as
// they were.
#include <functional>

#include "robustness_files.h"

namespace quorin::test_support {
namespace {

struct BadInput {
  const char* name;
  std::function<std::string()> input;
  ConversionOptions options;
  ConversionStatus status;
  std::function<std::string()> report;  // the log entry after its heading
  std::function<std::string()> output;
};

std::string lines(const std::vector<std::string>& all) {
  std::string text;
  for (const auto& line : all) text += line + "\n";
  return text;
}

std::string repeated(std::string_view line, int count) {
  std::string text;
  text.reserve((line.size() + 1) * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    text.append(line);
    text.push_back('\n');
  }
  return text;
}

std::string labelField(int label) {
  const std::string digits = std::to_string(label);
  return std::string(5 - digits.size(), ' ') + digits;
}

const std::string kEnd = plainEndLine();

/// A string literal with its NUL bytes.
template <std::size_t N>
std::string bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

// The first line of a binary file with a ".f" name: the ELF header.
const std::string kElfStart = bytes("\x7f" "ELF\x02\x01\x01") + std::string(9, '\0') +
                              bytes("\x02\0>\0\x01\0\0\0\x40\x10\x40\0\0\0\0\0");

// A statement of 40 full lines, 2640 characters without a blank.
std::string fullStatement() {
  std::string text = "X=1";
  while (text.size() < 2639) text += "+A";
  text.resize(2639);
  return text + "B";
}

std::string fullStatementSource() {
  const std::string text = fullStatement();
  std::string source = "      " + text.substr(0, 66) + "\n";
  for (int line = 1; line < 40; ++line) source += "     &" + text.substr(66 * line, 66) + "\n";
  return source + "      END\n";
}

// The 40 output lines of that statement; `firstLead` stands before the text
// of the first line.
std::string fullStatementLines(const std::string& firstLead) {
  const std::string text = fullStatement();
  std::string output = firstLead + text.substr(0, 66) + "&\n";
  for (int line = 1; line < 40; ++line)
    output += "     &" + text.substr(66 * line, 66) + (line < 39 ? "&\n" : "\n");
  return output;
}

std::string doNestSource() {
  std::string source;
  for (int k = 1; k <= 100; ++k) source += "      DO " + std::to_string(k) + " I" + std::to_string(k) + " = 1, N\n";
  source += "      X = 1\n";
  for (int k = 100; k >= 1; --k) source += labelField(k) + " CONTINUE\n";
  return source + "      END\n";
}

// Only 32 labelled loops are tracked: the DO statements beyond them are
// indented like the 32nd, and their CONTINUE lines stay CONTINUE. The
// indentation stops at the maximum nest level of 10.
std::string doNestOutput() {
  const auto indent = [](int level) { return std::string(3 * static_cast<std::size_t>(std::min(level, 10)), ' '); };
  std::string output;
  for (int k = 1; k <= 100; ++k)
    output += "      " + indent(std::min(k - 1, 32)) + "DO " + std::to_string(k) + " I" + std::to_string(k) + " = 1, N \n";
  output += "      " + indent(32) + "X = 1 \n";
  for (int k = 100; k > 32; --k) output += labelField(k) + " " + indent(32) + "CONTINUE \n";
  for (int k = 32; k >= 1; --k) output += labelField(k) + " " + indent(k - 1) + "END DO \n";
  return output + kEnd + "\n";
}

std::string heldCommentsSource() {
  std::string source = "      X = 1 +\n";
  for (int n = 1; n <= 10000; ++n) source += "C " + std::to_string(n) + "\n";
  return source + "     &  2\n      END\n";
}

// 200 comment lines are held; the 201st sends them and itself out ahead of
// the statement, 49 times over; the last 151 follow the statement.
std::string heldCommentsOutput() {
  std::string output;
  for (int n = 1; n <= 9849; ++n) output += padded("! " + std::to_string(n)) + "\n";
  output += "      X = 1 + 2 \n";
  for (int n = 9850; n <= 10000; ++n) output += padded("! " + std::to_string(n)) + "\n";
  return output + kEnd + "\n";
}

std::string ifNestSource() {
  return repeated("      IF (X) THEN", 10000) + "      X = 1\n" + repeated("      END IF", 10000) + "      END\n";
}

std::string ifNestOutput() {
  std::string output;
  for (int depth = 0; depth < 10000; ++depth)
    output += std::string(6 + 3 * static_cast<std::size_t>(std::min(depth, 10)), ' ') + "IF (X) THEN \n";
  output += std::string(36, ' ') + "X = 1 \n";
  for (int depth = 9999; depth >= 0; --depth)
    output += std::string(6 + 3 * static_cast<std::size_t>(std::min(depth, 10)), ' ') + "ENDIF \n";
  return output + kEnd + "\n";
}

const ConversionOptions kPlain = withoutBlankSeparation();

const BadInput kCases[] = {
    // Inputs that open no program unit are fragments: no END line is added.
    {"EmptyFile", [] { return std::string(); }, {}, kConverted, [] { return runReport(0, 0, 0, 0, false); },
     [] { return std::string(); }},
    {"OnlyComments", [] { return source({"C one", "* two", "", "! four"}); }, {}, kConverted,
     [] { return runReport(0, 0, 4, 0, false); },
     [] { return lines({padded("! one"), padded("! two"), padded(""), padded("! four")}); }},
    // NUL and control bytes in a character constant are copied through.
    {"NulAndControlBytesInAConstant",
     [] { return bytes("      C = 'A\0B\x01\x7f'\n      END\n"); }, {}, kConverted,
     [] { return runReport(0, 0, 2, 1, false); },
     [] { return bytes("      C = 'A\0B\x01\x7f' \n") + kEnd + "\n"; }},
    // A binary file: its first line has no number in the label field.
    {"BinaryFile", [] { return kElfStart + "\n" + std::string(300, '\0') + "\n\x01\x02\x03"; }, {}, kIllegalLine,
     [] { return illegalLineEntry(padded(kElfStart)); }, [] { return std::string(); }},
    // Latin-1 and Shift-JIS bytes in comments, constants and inline comments.
    {"BytesAbove127InCommentsAndConstants",
     [] { return source({"C caf\xe9 \x93\xfa\x96\x7b\x8c\xea", "      C = '\xe9t\xe9 \x82\xa0'",
                         "      X = 1 ! \xfc\xe4\xf6", "      END"}); },
     {}, kConverted, [] { return runReport(0, 0, 4, 1, false); },
     [] { return lines({padded("! caf\xe9 \x93\xfa\x96\x7b\x8c\xea"), "      C = '\xe9t\xe9 \x82\xa0' ",
                        padded("            ! \xfc\xe4\xf6"), "      X = 1 ", kEnd}); }},
    {"CrlfLineEnds", [] { return std::string("C note\r\n      X = 1\r\n   10 Y = 2\r\n      END\r\n"); }, {},
     kConverted, [] { return runReport(0, 0, 4, 1, false); },
     [] { return lines({padded("! note"), "      X = 1 ", "   10 Y = 2 ", kEnd}); }},
    {"MixedLineEnds", [] { return std::string("C note\n      X = 1\r\n   10 Y = 2\n      END\r\n"); }, {},
     kConverted, [] { return runReport(0, 0, 4, 1, false); },
     [] { return lines({padded("! note"), "      X = 1 ", "   10 Y = 2 ", kEnd}); }},
    {"CrOnlyLineEnds", [] { return "C note\r" + padded("      X = 1") + std::string(70000, '9') + "\r   10 Y = 2\r      END\r"; },
     {}, kConverted, [] { return runReport(0, 0, 4, 1, false); },
     [] { return lines({padded("! note"), "      X = 1 ", "   10 Y = 2 ", kEnd}); }},
    {"NoFinalLineEnd", [] { return std::string("      X = 1\n      END"); }, {}, kConverted,
     [] { return runReport(0, 0, 2, 1, false); }, [] { return lines({"      X = 1 ", kEnd}); }},
    {"NoFinalLineEndAfterCr", [] { return std::string("      X = 1\r\n      END\r"); }, {}, kConverted,
     [] { return runReport(0, 0, 2, 1, false); }, [] { return lines({"      X = 1 ", kEnd}); }},
    // Columns past 72 are dropped from a statement line, however many.
    {"StatementLineOfOneMegabyte", [] { return padded("      X = 1") + std::string(1000000 - 72, '9') + "\n      END\n"; },
     kPlain, kConverted, [] { return runReport(0, 0, 2, 1, false); },
     [] { return lines({"      X = 1 ", kEnd}); }},
    // A comment line keeps all of its text.
    {"CommentLineOfOneMegabyte", [] { return "C" + std::string(999999, 'x') + "\n      END\n"; }, {}, kConverted,
     [] { return runReport(0, 0, 2, 1, false); }, [] { return lines({"!" + std::string(999999, 'x'), kEnd}); }},
    // The file is read in blocks of 64 KiB: lines that run across a block's
    // edge, a statement line among them, arrive whole.
    {"LinesAcrossBlockEdges",
     [] {
       return "C" + std::string(65530, 'x') + "\n      X = 1 + 2\nC" + std::string(70000, 'y') +
              "\n      END\n";
     },
     {}, kConverted, [] { return runReport(0, 0, 4, 1, false); },
     [] { return lines({"!" + std::string(65530, 'x'), "      X = 1 + 2 ", "!" + std::string(70000, 'y'), kEnd}); }},
    // A debug line is a comment line too, kept whole across the edge.
    {"DebugLineAcrossABlockEdge",
     [] { return "C" + std::string(65530, 'x') + "\nD" + std::string(300, 'y') + "\n      END\n"; }, {},
     kConverted, [] { return runReport(0, 0, 3, 1, false); },
     [] { return lines({"!" + std::string(65530, 'x'), "!D" + std::string(300, 'y'), kEnd}); }},
    // Each continuation line without a statement before it is a continuation
    // error; the unit is copied unconverted to its end.
    {"HundredThousandContinuationErrors", [] { return repeated("     &X = 1", 100000); }, {}, kConverted,
     [] { return runReport(0, 0, 100000, 0, true); },
     [] { return repeated(padded("     &X = 1"), 100000); }},
    {"TenThousandCommentLinesHeldBehindOneStatement", heldCommentsSource, {}, kConverted,
     [] { return runReport(0, 0, 10003, 1, false); }, heldCommentsOutput},
    {"DoNestingOfHundredLoops", doNestSource, {}, kConverted, [] { return runReport(32, 0, 202, 1, false); },
     doNestOutput},
    // The depth no longer fits the report's field of three.
    {"IfNestingOfTenThousand", ifNestSource, {}, kConverted, [] { return runReport(0, 10000, 20002, 1, false); },
     ifNestOutput},
    // With blank separation no blank fits into the full statement; it is
    // written as it stands.
    {"StatementOfExactly2640Characters", fullStatementSource, {}, kConverted,
     [] {
       return runReport(0, 0, 41, 1, false,
                        {"**** At least one statement was too long to have a necessary blank added. ****"});
     },
     [] { return fullStatementLines("      ") + kEnd + "\n"; }},
    // Without it the statement starts in column 1 so that it takes 40 lines.
    {"StatementOfExactly2640CharactersUnseparated", fullStatementSource, kPlain, kConverted,
     [] { return runReport(0, 0, 41, 1, false); }, [] { return fullStatementLines("") + kEnd + "\n"; }},
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadInputs : public ScratchFolder, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, HaveTheirStatusLogEntryAndOutputAndLeaveTheInputAlone) {
  const BadInput& c = GetParam();
  const std::string input = c.input();
  const std::string inputPath = path("src/bad.f");
  writeFile(inputPath, input);

  FileConverter converter;
  std::string problem;
  EXPECT_EQ(converter.convert(inputPath, path("out"), c.options, &problem), c.status) << problem;
  // The message for the user: none for a converted file.
  if (c.status == kConverted)
    EXPECT_EQ(problem, "");
  else
    EXPECT_NE(problem.find("illegal FORTRAN 77 line"), std::string::npos) << problem;
  // The log is read while it is still open: each entry is flushed.
  EXPECT_EQ(readFile(path("out/$_ERROR_$.log")), logHeading(inputPath) + c.report());
  const std::string output = readFile(path("out/bad.f90"));
  const std::string expected = c.output();
  EXPECT_EQ(output.size(), expected.size());
  EXPECT_TRUE(output == expected) << "first difference at byte "
                                  << std::distance(output.begin(),
                                                   std::mismatch(output.begin(), output.end(), expected.begin(),
                                                                 expected.end())
                                                       .first);
  EXPECT_TRUE(readFile(inputPath) == input) << "the input was changed";
  EXPECT_EQ(namesIn(path("out")), (std::vector<std::string>{"$_ERROR_$.log", "bad.f90"}));
}

INSTANTIATE_TEST_SUITE_P(Robustness, BadInputs, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorin::test_support
