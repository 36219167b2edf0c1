// Bad use: usage errors end with status 2 and a short usage; files that
// cannot be converted end with status 1 and a line naming each.
#include <gtest/gtest.h>

#include "command_runner.h"
#include "quorin/quorin.h"

namespace quorin::cli::test_support {
namespace {

// One bad command line. The name becomes part of the test's name, so it must be unique and hold
// only letters and digits.
struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* reason;  ///< part of the first line on standard error
};

// GoogleTest finds this by its name and signature; without it a failing case would be shown as the
// raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through WithParamInterface because CommandTest is already a test fixture;
// TestWithParam would bring in a second testing::Test base.
class UsageErrorTest : public CommandTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageErrorTest, ExitsWithTwoAndShortUsage) {
  const UsageCase& c = GetParam();
  // Both inputs exist, so a failure can come only from the command line and not from a missing
  // file, which would give status 1.
  write("a.f", kSumUpSource);
  write("b.f", kSumUpSource);
  const CommandResult result = run(c.arguments);
  EXPECT_EQ(result.exitCode, 2);
  const auto lines = linesOf(result.err);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("quorin: ", 0), 0u) << lines[0];
  // The reason must be on the first line, ahead of the usage text, where a bare option name could
  // be found by chance.
  EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
  EXPECT_NE(result.err.find("Try 'quorin --help'"), std::string::npos);
  EXPECT_LE(lines.size(), 4u) << "a short usage, not the whole help";
  EXPECT_TRUE(result.out.empty());
  EXPECT_FALSE(exists("a.f90")) << "nothing is converted after a usage error";
  EXPECT_FALSE(exists("$_ERROR_$.log"));
}

// The reasons name the long option even where the short one was given: "-j 0" is expected to
// complain of --jobs. For ranges, 11 and 37 lie one above the limits of 10 and 36, while
// 99999999999 does not fit in 32 bits and gets a message of its own. Negative numbers come both
// attached with "=" and as a separate argument.
INSTANTIATE_TEST_SUITE_P(
    BadCommandLines, UsageErrorTest,
    ::testing::Values(
        UsageCase{"UnknownOption", {"--bogus", "a.f"}, "--bogus"},
        UsageCase{"UnknownShortOption", {"-x", "a.f"}, "-x"},
        UsageCase{"ZeroJobs", {"-j", "0", "a.f"}, "--jobs"},
        UsageCase{"NegativeJobs", {"--jobs=-2", "a.f"}, "--jobs"},
        UsageCase{"NonNumericJobs", {"-j", "many", "a.f"}, "--jobs"},
        UsageCase{"NonNumericIndent", {"--indent", "three", "a.f"}, "--indent"},
        UsageCase{"HexadecimalIndent", {"--indent", "0x10", "a.f"}, "--indent"},
        UsageCase{"IndentBeyond32Bits", {"--indent", "99999999999", "a.f"}, "out of range"},
        UsageCase{"FractionalMaxLevel", {"--max-level", "2.5", "a.f"}, "--max-level"},
        UsageCase{"IndentAboveTen", {"--indent", "11", "a.f"}, "--indent: N must be 0 to 10"},
        UsageCase{"NegativeIndent", {"--indent=-3", "a.f"}, "--indent: N must be 0 to 10"},
        UsageCase{"MaxLevelAbove36", {"--max-level", "37", "a.f"}, "--max-level: N must be 0 to 36"},
        UsageCase{"NegativeMaxLevel", {"--max-level", "-4", "a.f"}, "--max-level: N must be 0 to 36"},
        UsageCase{"MissingIndentValue", {"a.f", "--indent"}, "--indent"},
        UsageCase{"MissingDestination", {"a.f", "-d"}, "--destination"},
        UsageCase{"EmptySuffix", {"--suffix", "", "a.f"}, "--suffix"},
        UsageCase{"SuffixWithFolder", {"--suffix", "x/.f90", "a.f"}, "--suffix"},
        UsageCase{"MacroNameStartingWithADigit", {"-D", "1X", "a.f"}, "-D: \"1X\""},
        UsageCase{"MacroWithoutName", {"-D=3", "a.f"}, "-D"},
        UsageCase{"StandardInputAmongFiles", {"a.f", "-"}, "standard input"},
        UsageCase{"StdoutWithTwoFiles", {"--stdout", "a.f", "b.f"}, "--stdout"},
        UsageCase{"VerifyOfStandardInput", {"--verify", "-"}, "--verify"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same empty command line is a filter when input is piped. On a terminal it would wait for
// typing, so it is refused; both streams arrive in out.
TEST_F(CommandTest, NoFileOnATerminalIsAUsageError) {
  QUORIN_SKIP_ON_WINDOWS("a pseudo-terminal (script(1))");
  const CommandResult result = runOnTerminal({});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.out.find("quorin: no FILE given"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Usage: quorin"), std::string::npos);
}

TEST_F(CommandTest, MissingFileFailsWithALineNamingIt) {
  write("a.f", kSumUpSource);
  // The missing file comes first, so the run must go on past a failure to convert a.f.
  const CommandResult result = run({"missing.f", "a.f"});
  EXPECT_EQ(result.exitCode, 1);
  const auto lines = linesOf(result.err);
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("quorin: missing.f: ", 0), 0u) << lines[0];
  EXPECT_GT(lines[0].size(), std::string("quorin: missing.f: ").size()) << "with a reason";
  EXPECT_EQ(read("a.f90"), convertText(kSumUpSource, {}).output) << "the other file is converted";
  const std::string log = read("$_ERROR_$.log");
  // Found at position 0, so the log begins with the missing file: its entry keeps its place in the
  // order of the arguments.
  EXPECT_EQ(log.find(logHeading("missing.f") + "\n**** missing.f is not found. ****\n"), 0u) << log;
  EXPECT_NE(log.find(logHeading("a.f")), std::string::npos);
}

TEST_F(CommandTest, IllegalLineFailsTheFileAndNamesIt) {
  const std::string source = "      X=1\n   1X CONTINUE\n      END\n";
  // Makes sure the text still is an illegal line to the converter; otherwise the checks below
  // would test something else.
  ASSERT_EQ(convertText(source, {}).status, kIllegalLine);
  write("bad.f", source);
  write("good.f", kSumUpSource);
  const CommandResult result = run({"bad.f", "good.f"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err.rfind("quorin: bad.f: ", 0), 0u) << result.err;
  // The good file leaves no trace on standard error by name; it shows only in the completed count
  // of the summary.
  EXPECT_EQ(result.err.find("good.f"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("1 Files Completed ! (Error on 1 files)"), std::string::npos);
}

// The outcome depends on whether bad.f90 exists beforehand. The first run finds none and leaves
// its partial output there; the test then puts other text in its place, and the second run must
// leave that text alone. With -q each run's standard error holds just the failure line.
TEST_F(CommandTest, IllegalLineNeverReplacesAnEarlierOutput) {
  const std::string source = "      X=1\n   1X CONTINUE\n      END\n";
  write("bad.f", source);
  const CommandResult first = run({"-q", "bad.f"});
  EXPECT_EQ(first.exitCode, 1);
  EXPECT_EQ(read("bad.f90"), convertText(source, {}).output) << "no earlier output: partial one";
  EXPECT_NE(first.err.find("the partial output is in bad.f90"), std::string::npos) << first.err;

  // Differs from anything the converter would write, so the comparison below can tell a kept file
  // from a rewritten one.
  write("bad.f90", "a good earlier output\n");
  const CommandResult second = run({"-q", "bad.f"});
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(read("bad.f90"), "a good earlier output\n");
  ASSERT_EQ(linesOf(second.err).size(), 1u) << second.err;
  EXPECT_NE(second.err.find("the earlier bad.f90 is kept, the partial output discarded"),
            std::string::npos)
      << second.err;
  EXPECT_NE(read("$_ERROR_$.log").find("**** The earlier bad.f90 is kept; the partial output was discarded. ****\n"),
            std::string::npos);
}

TEST_F(CommandTest, UnwritableDestinationFailsEveryFile) {
  write("a.f", kSumUpSource);
  // A regular file in the place of a parent folder stops the creation of blocker/out for every
  // user, which missing write permission would not do for root.
  write("blocker", "a file where the destination folder should be\n");
  const CommandResult result = run({"-d", "blocker/out", "a.f"});
  EXPECT_EQ(result.exitCode, 1);
  // The line names the input a.f, not the folder that could not be made.
  EXPECT_EQ(result.err.rfind("quorin: a.f: ", 0), 0u) << result.err;
}

}  // namespace
}  // namespace quorin::cli::test_support
