// Include files across a run: each one found inside the trees is converted
// once, keeps its name in the mirror below -d, and gets its own log entry;
// what is found outside them, or not at all, is named in the includer's log
// entry and left alone; a cycle is reported; without -d nothing is replaced.
#include <gtest/gtest.h>

#include "command_runner.h"
#include "quorin/quorin.h"
#include "verify_step.h"

namespace quorin::cli::test_support {
namespace {

// Five lines, a number the checks on the converted file rely on: the COMMON statement is the
// fourth and its continuation the fifth. X and Y need NMAX from the nested include.
const char* const kCommon =
    "C     SHARED BY TWO FILES; IT INCLUDES THE SIZES IN TURN\n"
    "      INCLUDE 'params.inc'\n"
    "      DOUBLE PRECISION X(NMAX), Y(NMAX), WEIGHT, OFFSET, SCALE, LIMIT\n"
    "      COMMON /STATE/ X, Y, WEIGHT, OFFSET, SCALE, LIMIT, FIRST, LAST,\n"
    "     &               COUNT, TOTAL\n";
const char* const kParams = "      INTEGER NMAX\n      PARAMETER (NMAX=100)\n";
const char* const kGrid = "      INTEGER GRIDSZ\n      PARAMETER (GRIDSZ=8)\n";

// mpif.h is not written by the fixture, so it stands for an include that cannot be found. X and
// WEIGHT are declared in common.inc, so this unit depends on that include when it is compiled.
const char* const kFirst =
    "      SUBROUTINE FIRSTS(N)\n"
    "      INCLUDE 'common.inc'\n"
    "      INCLUDE 'mpif.h'\n"
    "      DO 10 I=1,N\n"
    "   10 X(I)=WEIGHT*I\n"
    "      END\n";
// The lower-case keyword and the double quotes make sure that this form of INCLUDE is followed
// too.
const char* const kSecond =
    "      SUBROUTINE SECOND(N)\n"
    "      include \"common.inc\"\n"
    "      INCLUDE 'grid.inc'\n"
    "      Y(1)=GRIDSZ*N\n"
    "      END\n";

class IncludeTest : public CommandTest {
 protected:
  // This override replaces the base SetUp, so the base version is called by hand before the first
  // write.
  void SetUp() override {
    CommandTest::SetUp();
    write("src/first.f", kFirst);
    write("src/sub/second.f", kSecond);
    write("src/common.inc", kCommon);
    write("src/params.inc", kParams);
    write("src/inc/grid.inc", kGrid);
  }

  // The input paths of a log's headings, in order.
  std::vector<std::string> headings(const std::string& log) {
    // A heading has 14 characters before the path and 14 after it, hence the 28 taken off. In the
    // heading of src/first.f, 39 characters long, that leaves the 11 of the path.
    std::vector<std::string> paths;
    for (const auto& line : linesOf(read(log)))
      if (line.rfind("------------- ", 0) == 0) paths.push_back(line.substr(14, line.size() - 28));
    return paths;
  }
};

// sub/second.f finds common.inc only through -I src, and grid.inc through
// -I src/inc; common.inc finds params.inc beside itself.
const std::vector<std::string> kTreeRun{"-r", "-d", "out", "-I", "src", "-I", "src/inc", "src"};

TEST_F(IncludeTest, EachIncludeFileIsConvertedOnceUnderItsOwnName) {
  const CommandResult result = run(kTreeRun);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The expected texts come from the engine with this one option changed, so the test fails if the
  // run converts include files with the layout used for ordinary sources.
  ConversionOptions forIncludes;
  forIncludes.intersectionLayout = true;
  EXPECT_EQ(read("out/common.inc"), convertText(kCommon, forIncludes).output);
  EXPECT_EQ(read("out/params.inc"), convertText(kParams, forIncludes).output);
  EXPECT_EQ(read("out/inc/grid.inc"), convertText(kGrid, forIncludes).output);
  EXPECT_EQ(read("src/common.inc"), kCommon) << "sources are untouched";
  // Fragments: no END line, and the continued COMMON marks both its lines.
  EXPECT_EQ(read("out/common.inc").find("END"), std::string::npos);
  const std::vector<std::string> lines = linesOf(read("out/common.inc"));
  ASSERT_EQ(lines.size(), 5u);
  // Column 73 lies beyond what fixed form reads, while free form takes an & there as a
  // continuation. With the & in column 6 of the next line, which free form skips and fixed form
  // needs, the fragment can be included from either form.
  EXPECT_EQ(lines[3].substr(72), "&");
  EXPECT_EQ(lines[4].substr(0, 6), "     &");

  // The FILEs' entries first, then the include files' in the order met.
  EXPECT_EQ(headings("out/$_ERROR_$.log"),
            (std::vector<std::string>{"src/first.f", "src/common.inc", "src/params.inc"}));
  // Logs go by output folder: grid.inc is converted into out/inc, so its entry is there and not in
  // the log of out.
  EXPECT_EQ(headings("out/inc/$_ERROR_$.log"), (std::vector<std::string>{"src/inc/grid.inc"}));
  const std::string log = read("out/$_ERROR_$.log");
  // The heading and the note are searched as one text, so the note must be the first line of this
  // file's own entry.
  EXPECT_NE(log.find("------------- src/common.inc -------------\n**** Include file: converted without an "
                     "END line"),
            std::string::npos)
      << log;
  // A fragment without a program unit counts as zero units, and that is no error: the exit status
  // above is still 0.
  EXPECT_NE(log.find(" No. of program units read          0"), std::string::npos) << log;
  EXPECT_NE(log.find("**** Include file mpif.h is not found beside the file or in the -I folders; "
                     "left alone. ****"),
            std::string::npos)
      << log;
}

TEST_F(IncludeTest, ParallelRunsGiveTheSameTreeAndLogs) {
  ASSERT_EQ(run(kTreeRun).exitCode, 0);
  const auto sequential = readTree(folder_ / "out");
  // Files left from the first run could hide one that the parallel run failed to write, so the
  // second run starts without out.
  std::filesystem::remove_all(folder_ / "out");
  std::vector<std::string> parallel = kTreeRun;
  parallel.insert(parallel.begin(), {"-j", "4"});
  ASSERT_EQ(run(parallel).exitCode, 0);
  EXPECT_EQ(readTree(folder_ / "out"), sequential);
}

TEST_F(IncludeTest, IncludeFilesOutsideTheTreesAreLeftAlone) {
  // Without -r the sub-folders are no part of the tree.
  const CommandResult result = run({"-d", "out", "-I", "src/inc", "src", "src/sub/second.f"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_FALSE(exists("out/inc/grid.inc"));
  EXPECT_TRUE(exists("out/common.inc"));
  // second.f is a FILE argument, so its output and its log entry go straight into out, not into
  // out/sub.
  EXPECT_NE(read("out/$_ERROR_$.log")
                .find("**** Include file src/inc/grid.inc lies outside the folders converted; left "
                      "alone. ****"),
            std::string::npos);
}

TEST_F(IncludeTest, WithoutDestinationAnIncludeFileIsRefusedAndNamed) {
  const CommandResult result = run({"-r", "-I", "src", "src"});
  // The refused include file alone sets the status to 1. The includes that are not found are
  // merely logged, and first.f is still converted, as the check for src/first.f90 shows.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("quorin: src/common.inc: include file not converted: its output would "
                            "replace it (convert with -d DIR)"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(read("src/common.inc"), kCommon);
  EXPECT_TRUE(exists("src/first.f90"));
  // The log is at the top of the test's folder, although first.f90 was written into src.
  const std::string log = read("$_ERROR_$.log");
  EXPECT_NE(log.find("------------- src/common.inc -------------\n**** Include file: not converted"),
            std::string::npos)
      << log;
}

TEST_F(IncludeTest, ACycleIsReportedAndEachFileStillConvertedOnce) {
  // main.f leads into p.inc, and p.inc and q.inc include each other, so the cycle shows up when
  // q.inc is followed.
  write("loop/main.f", "      SUBROUTINE M\n      INCLUDE 'p.inc'\n      END\n");
  write("loop/p.inc", "      INCLUDE 'q.inc'\n      INTEGER P\n");
  write("loop/q.inc", "      INCLUDE 'p.inc'\n      INTEGER Q\n");
  const CommandResult result = run({"-d", "out", "loop"});
  // A cycle is a message on the error output, not a failure of the run.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("quorin: include file loop/q.inc includes itself through loop/p.inc; the "
                            "cycle is not followed"),
            std::string::npos)
      << result.err;
  EXPECT_TRUE(exists("out/p.inc"));
  EXPECT_TRUE(exists("out/q.inc"));
  // p.inc is named by both main.f and q.inc, yet has one heading.
  EXPECT_EQ(headings("out/$_ERROR_$.log"),
            (std::vector<std::string>{"loop/main.f", "loop/p.inc", "loop/q.inc"}));
}

TEST_F(IncludeTest, VerifySearchesTheInputTreeAndTheOutputTree) {
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  // The compiler could not find mpif.h, so its line is cut out of the source. The 23 characters
  // are the whole line with its newline, and must change if that line does.
  write("src/first.f", std::string(kFirst).replace(std::string(kFirst).find("      INCLUDE 'mpif.h'\n"),
                                                   23, ""));
  std::vector<std::string> arguments = kTreeRun;
  arguments.insert(arguments.begin(), "--verify");
  const CommandResult result = run(arguments);
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  // Verification reports the FILEs; the include files get no line of their own.
  EXPECT_EQ(linesOf(result.out), (std::vector<std::string>{"src/first.f: verified",
                                                           "src/sub/second.f: verified"}));
}

}  // namespace
}  // namespace quorin::cli::test_support
