// Standard streams: the filter, --stdout, the progress line on a terminal,
// -q, -v and the summary.
#include <gtest/gtest.h>

#include "command_runner.h"
#include "quorin/quorin.h"

namespace quorin::cli::test_support {
namespace {

const char* const kIllegalSource = "      X=1\n   1X CONTINUE\n      END\n";

TEST_F(CommandTest, FilterConvertsStandardInputToStandardOutput) {
  const TextConversion expected = convertText(kSumUpSource, {});
  for (const auto& arguments : {std::vector<std::string>{"-"}, std::vector<std::string>{}}) {
    const CommandResult result = run(arguments, kSumUpSource);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, expected.output);
    EXPECT_EQ(result.err, expected.report);
  }
  EXPECT_FALSE(exists("$_ERROR_$.log")) << "the filter writes no log";
}

TEST_F(CommandTest, FilterTakesOptionsAndReportsAnIllegalLine) {
  const ConversionOptions options{0, 10, false, false};
  const CommandResult converted = run({"--indent", "0", "--no-blank-separation", "-"}, kSumUpSource);
  EXPECT_EQ(converted.out, convertText(kSumUpSource, options).output);

  const CommandResult illegal = run({"-"}, kIllegalSource);
  EXPECT_EQ(illegal.exitCode, 1);
  EXPECT_EQ(illegal.out, convertText(kIllegalSource, {}).output);
  EXPECT_NE(illegal.err.find("quorin: standard input: illegal"), std::string::npos) << illegal.err;

  const CommandResult quiet = run({"-q", "-"}, kSumUpSource);
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_TRUE(quiet.err.empty()) << quiet.err;
}

TEST_F(CommandTest, StdoutWritesOneFileAndNoOutputFile) {
  write("lib/sumup.f", kSumUpSource);
  const TextConversion expected = convertText(kSumUpSource, {3, 10, true, true});
  const CommandResult result = run({"--stdout", "--interface-only", "lib/sumup.f"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, expected.output);
  EXPECT_EQ(result.err, logHeading("lib/sumup.f") + expected.report);
  EXPECT_FALSE(exists("lib/sumup.fi"));
  EXPECT_FALSE(exists("$_ERROR_$.log"));

  const CommandResult missing = run({"--stdout", "lib/missing.f"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err.rfind("quorin: lib/missing.f: ", 0), 0u) << missing.err;
}

TEST_F(CommandTest, ProgressLineOnlyOnATerminal) {
  for (const char* name : {"a.f", "b.f", "c.f"}) write(name, kSumUpSource);
  const std::string progress = "[3/3] 0 failed";

  const CommandResult terminal = runOnTerminal({"a.f", "b.f", "c.f"});
  EXPECT_EQ(terminal.exitCode, 0);
  EXPECT_NE(terminal.out.find("\r\033[K[3/3] 0 failed, "), std::string::npos) << terminal.out;
  EXPECT_NE(terminal.out.find("3 Files Completed ! (Error on 0 files)"), std::string::npos);

  const CommandResult piped = run({"a.f", "b.f", "c.f"});
  EXPECT_EQ(piped.err.find(progress), std::string::npos) << piped.err;
  EXPECT_EQ(piped.err.find('\r'), std::string::npos);
  EXPECT_EQ(piped.err, "3 Files Completed ! (Error on 0 files). Log: $_ERROR_$.log\n");

  const CommandResult quiet = runOnTerminal({"-q", "a.f", "b.f", "c.f"});
  EXPECT_EQ(quiet.out.find(progress), std::string::npos) << quiet.out;
  EXPECT_EQ(quiet.out.find("Completed"), std::string::npos) << quiet.out;

  const CommandResult single = runOnTerminal({"a.f"});
  EXPECT_EQ(single.out.find("[1/1]"), std::string::npos) << "no progress for one file";
}

TEST_F(CommandTest, QuietKeepsOnlyFailureLines) {
  write("a.f", kSumUpSource);
  EXPECT_EQ(run({"-q", "a.f"}).err, "");
  const CommandResult failed = run({"--quiet", "a.f", "gone.f"});
  EXPECT_EQ(failed.exitCode, 1);
  ASSERT_EQ(linesOf(failed.err).size(), 1u) << failed.err;
  EXPECT_EQ(failed.err.rfind("quorin: gone.f: ", 0), 0u);
}

TEST_F(CommandTest, VerboseNamesEachFileWritten) {
  write("a.f", kSumUpSource);
  write("b.f", kSumUpSource);
  write("bad.f", kIllegalSource);
  const CommandResult result = run({"-v", "-d", "out", "a.f", "bad.f", "b.f"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "a.f -> out/a.f90\nb.f -> out/b.f90\n");
  EXPECT_EQ(linesOf(result.err).back(),
            "2 Files Completed ! (Error on 1 files). Log: out/$_ERROR_$.log");
  EXPECT_TRUE(run({"a.f"}).out.empty()) << "quiet on standard output without -v";
}

}  // namespace
}  // namespace quorin::cli::test_support
