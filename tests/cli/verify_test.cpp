// --verify: each converted file is checked by gfortran, and a file that
// fails the check fails the run.
#include <gtest/gtest.h>

#include <filesystem>

#include "command_runner.h"
#include "verify_step.h"

namespace quorin::cli::test_support {
namespace {

TEST_F(CommandTest, VerifyWithoutCompilerSaysSoAndConvertsNothing) {
  write("a.f", kSumUpSource);
  const CommandResult result = run({"--verify", "--gfortran", "no/such/gfortran", "a.f"});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.err.find("no/such/gfortran"), std::string::npos) << result.err;
  EXPECT_FALSE(exists("a.f90"));

  // An empty string is the answer for a compiler that cannot be found; tests below rely on it to
  // skip themselves where gfortran is absent.
  EXPECT_EQ(findCompiler("quorin-no-such-compiler"), "");
  EXPECT_NE(compilerMissingMessage("gfortran").find("--gfortran PATH"), std::string::npos);
}

// A folder is not a compiler, though it carries the execute bit.
TEST_F(CommandTest, VerifyRefusesAFolderAsCompiler) {
  write("a.f", kSumUpSource);
  // Writing a file beneath bin/gfortran turns that path itself into a folder.
  write("bin/gfortran/placeholder", "");
  const CommandResult result = run({"--verify", "--gfortran", "bin/gfortran", "a.f"});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.err.find("bin/gfortran is not an executable compiler"), std::string::npos)
      << result.err;
  EXPECT_FALSE(exists("a.f90"));
}

// Stand-in compilers that break the check in one way each; all but the first
// hand the original's fixed-form compile on to the real gfortran.
struct BrokenCompilerCase {
  const char* name;
  const char* script;    ///< body of bin/gfortran
  const char* verdict;   ///< what follows "a.f: " on the file's line
  const char* detail;    ///< found later on that line
};

// Gives GoogleTest the case's name to print in place of the bytes of its pointers.
void PrintTo(const BrokenCompilerCase& c, std::ostream* os) { *os << c.name; }

class BrokenCompilerTest : public CommandTest,
                           public ::testing::WithParamInterface<BrokenCompilerCase> {};

TEST_P(BrokenCompilerTest, FailsTheRunAndNamesEachFile) {
  QUORIN_SKIP_ON_WINDOWS("stand-in compilers that are shell scripts");
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  write("bin/gfortran", std::string("#!/bin/sh\n") + GetParam().script);
  // A written file has no execute bit by default, and the command would then refuse it as no
  // executable compiler before checking anything.
  std::filesystem::permissions(folder_ / "bin/gfortran", std::filesystem::perms::owner_all);
  write("a.f", kSumUpSource);
  write("b.f", kSumUpSource);
  // A relative compiler path must still work: the check runs elsewhere.
  const CommandResult result =
      run({"--verify", "--gfortran", "bin/gfortran", "-j", "2", "-d", "out", "a.f", "b.f"});
  // Code 3 although both conversions succeeded: a failed check alone fails the run.
  EXPECT_EQ(result.exitCode, 3);
  const auto lines = linesOf(result.out);
  // One verdict for each file, in the order of the arguments even though two jobs run at once.
  ASSERT_EQ(lines.size(), 2u) << result.out << result.err;
  // The verdict is matched right after the file name, which keeps "does not compile" apart from
  // "original does not compile".
  EXPECT_EQ(lines[0].rfind(std::string("a.f: ") + GetParam().verdict, 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind(std::string("b.f: ") + GetParam().verdict, 0), 0u) << lines[1];
  EXPECT_NE(lines[0].find(GetParam().detail), std::string::npos) << lines[0];
  EXPECT_NE(result.err.find("0 verified, 2 not verified"), std::string::npos) << result.err;
  EXPECT_TRUE(exists("out/a.f90")) << "the conversion itself stands";
}

// Blanks are put around the argument list so that -ffree-form matches as a whole word even at
// either end. In the second case the fixed-form source compiles and the free-form one is rejected,
// so the fault lies with the conversion. In the third both compile, but default integers become 8
// bytes wide on the free-form side, and the comparison reports integer(kind=8).
INSTANTIATE_TEST_SUITE_P(
    StandInCompilers, BrokenCompilerTest,
    ::testing::Values(
        BrokenCompilerCase{"RejectsEverything",
                           "echo 'u.f:1:1: Error: rejected' >&2\nexit 1\n",
                           "original does not compile", "rejected"},
        BrokenCompilerCase{"RejectsFreeForm",
                           "case \" $* \" in *\" -ffree-form \"*)\n"
                           "  echo 'u.f:3:1: Error: broken by the test' >&2; exit 1;;\nesac\n"
                           "exec gfortran \"$@\"\n",
                           "does not compile: ", ":3:1: Error: broken by the test"},
        BrokenCompilerCase{"ChangesFreeFormMeaning",
                           "case \" $* \" in *\" -ffree-form \"*)\n"
                           "  exec gfortran -fdefault-integer-8 \"$@\";;\nesac\n"
                           "exec gfortran \"$@\"\n",
                           "differs: ", "integer(kind=8)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stand-in compiler that writes down its arguments and hands on to gfortran.
TEST_F(CommandTest, VerifyPreprocessesWhereCompilersWouldAndPassesMacrosToBothSides) {
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  // The script finds its log by its own path, because the check runs in another folder and a plain
  // file name would land there.
  write("bin/gfortran", "#!/bin/sh\necho \"$*\" >>\"$(dirname \"$0\")/calls\"\nexec gfortran \"$@\"\n");
  std::filesystem::permissions(folder_ / "bin/gfortran", std::filesystem::perms::owner_all);
  write("a.F", kSumUpSource);
  write("b.f", kSumUpSource);
  // One job keeps the calls in order: both for a.F, then both for b.f. The macros come once as a
  // separate argument and once attached, and both forms must reach the compiler alike.
  const CommandResult result = run({"--verify", "--gfortran", "bin/gfortran", "-D", "WANT_X",
                                    "-DLEVEL=2", "-j", "1", "a.F", "b.f"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_EQ(result.out, "a.F: verified\nb.f: verified\n");
  // The upper-case extension carries over, a.F giving a.F90, so the output too is one that
  // compilers preprocess.
  EXPECT_EQ(read("a.F90"), convertText(kSumUpSource, {}).output) << "-D leaves the conversion alone";
  const auto calls = linesOf(read("bin/calls"));
  // Two files with two sides each, the original and its conversion, make 4 calls.
  ASSERT_EQ(calls.size(), 4u) << read("bin/calls");
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_NE(calls[i].find("-DWANT_X -DLEVEL=2"), std::string::npos) << calls[i];
    // Calls 0 and 1 belong to a.F and must have -cpp; calls 2 and 3 belong to b.f and must not.
    // The macros are passed in all four.
    EXPECT_EQ(calls[i].find("-cpp") != std::string::npos, i < 2) << calls[i];
  }
}

TEST_F(CommandTest, VerifyJudgesBlockDataByItsObjectFile) {
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  // A block data unit is no procedure and has no interface to compare. What it does is set the
  // start values in /C/: by implicit typing A is a real, 1.5, and N an integer, 3.
  write("init.f", "      BLOCK DATA INIT\n      COMMON /C/ A, N\n      DATA A, N /1.5, 3/\n      END\n");
  const CommandResult result = run({"--verify", "init.f"});
  EXPECT_EQ(result.out, "init.f: verified\n") << result.err;
  EXPECT_EQ(result.exitCode, 0);
}

// An interface body leaves out the Fortran 90 attribute statements such as
// INTENT (IN) N, so the interface is not the one of its definition, and the
// one-file check sees it. A dummy procedure called without EXTERNAL gets its
// EXTERNAL statement and passes.
TEST_F(CommandTest, VerifyInterfaceOnlyComparesEachBodyWithItsDefinition) {
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  write("good.f", kSumUpSource);
  write("fcn.f", "      SUBROUTINE FDJAC(FCN,N,X)\n      INTEGER N\n      REAL X(N)\n"
                 "      CALL FCN(N,X)\n      END\n");
  write("scale.f", "      SUBROUTINE SCALE(N,X)\n      INTEGER N\n      INTENT(IN) N\n      REAL X(N)\n"
                   "      X(1)=0\n      END\n");
  const CommandResult result =
      run({"--verify", "--interface-only", "-q", "good.f", "fcn.f", "scale.f"});
  // One mismatch among three files is enough for code 3, while the other two still get their own
  // verdicts.
  EXPECT_EQ(result.exitCode, 3);
  const auto lines = linesOf(result.out);
  // The verdicts are still printed under -q, which silences only the other messages.
  ASSERT_EQ(lines.size(), 3u) << result.out;
  EXPECT_EQ(lines[0], "good.f: verified");
  EXPECT_EQ(lines[1], "fcn.f: verified");
  // The place named is in the generated scale.fi, not in the source. Only the start is compared,
  // leaving the rest of the compiler's message open.
  EXPECT_EQ(lines[2].rfind("scale.f: differs: scale.fi:2: Warning: INTENT mismatch in argument 'n'", 0), 0u)
      << lines[2];
}

TEST_F(CommandTest, VerifyPassesAFaithfulConversion) {
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  write("sumup.f", kSumUpSource);
  const CommandResult result = run({"--verify", "sumup.f"});
  EXPECT_EQ(result.out, "sumup.f: verified\n") << result.err;
  EXPECT_EQ(result.exitCode, 0);
}

TEST_F(CommandTest, VerifyProvesTheModernStyle) {
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  write("sumup.f", kSumUpSource);
  // The dots are packed together on purpose: in "2..OR." the first ends the number and the second
  // starts the operator, and in ".LT..5" the last one belongs to .5. The .EQ. inside quotes is
  // text and must stay.
  write("rel.f", "      LOGICAL FUNCTION REL(X)\n      REAL X\n"
                 "      REL=1.GT.2..OR.X.LT..5.AND.'A.EQ.B'.NE.'C'\n      END\n");
  const CommandResult result = run({"--verify", "--modern", "-q", "sumup.f", "rel.f"});
  EXPECT_EQ(result.out, "sumup.f: verified\nrel.f: verified\n") << result.err;
  EXPECT_EQ(result.exitCode, 0);
  // The relational operators become >, < and /= with blanks around them, while .or. and .and. turn
  // lower case and stay tight. The number 2. keeps its own dot.
  EXPECT_NE(read("rel.f90").find("REL = 1 > 2..or.X < .5.and.'A.EQ.B' /= 'C'"), std::string::npos)
      << read("rel.f90");
  // The same source again for its interface alone, which must pass the check in the modern style
  // too.
  const CommandResult interfaces = run({"--verify", "--modern", "--interface-only", "-q", "rel.f"});
  EXPECT_EQ(interfaces.out, "rel.f: verified\n") << interfaces.err;
}

}  // namespace
}  // namespace quorin::cli::test_support
