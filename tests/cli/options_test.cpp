// Each option reaches the engine: the file quorin writes is exactly what the
// engine makes of the source with those options, under the expected name.
#include <gtest/gtest.h>

#include "command_runner.h"
#include "quorin/quorin.h"

namespace quorin::cli::test_support {
namespace {

// Deep enough nesting that indent depth and maximum level both show.
const char* const kNestedSource =
    "      SUBROUTINE NEST(A,N)\n"
    "      REAL A(N,N,N)\n"
    "      DO 30 I=1,N\n"
    "      DO 20 J=1,N\n"
    "      DO 10 K=1,N\n"
    "      IF(A(I,J,K).LT.0.)THEN\n"
    "      A(I,J,K)=0.\n"
    "      ENDIF\n"
    "   10 CONTINUE\n"
    "   20 CONTINUE\n"
    "   30 CONTINUE\n"
    "      END\n";

// One command line and what it must lead to. The arguments leave out the input file, which the
// test adds. The output name is kept apart from the options because the suffix is a matter for the
// command, not for the engine's layout. The name becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores.
struct OptionCase {
  const char* name;
  std::vector<std::string> arguments;
  ConversionOptions options;
  const char* outputName;
};

// Fills ConversionOptions by position, so the order must match the order of its fields; swapping
// the two numbers or the two flags would still compile. Fields after these four keep their
// defaults.
ConversionOptions with(int indent, int maxLevel, bool blankSeparation, bool interfaceOnly) {
  return {indent, maxLevel, blankSeparation, interfaceOnly};
}

// GoogleTest finds this by argument type and prints the case's name in messages. Without it the
// case would be shown as raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class OptionTest : public CommandTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionTest, WritesTheEngineOutputUnderItsName) {
  const OptionCase& c = GetParam();
  write("nest.f", kNestedSource);
  std::vector<std::string> arguments = c.arguments;
  // The input goes last, so an option that wrongly took one value too many would swallow nest.f
  // and the run would fail.
  arguments.push_back("nest.f");
  const CommandResult result = run(arguments);
  ASSERT_EQ(result.exitCode, 0) << result.err;

  // The engine is called directly with the same source, so this checks that options are passed on,
  // not that the layout is right. A literal text is compared in the SUMUP test below.
  const TextConversion expected = convertText(kNestedSource, c.options);
  ASSERT_EQ(expected.status, kConverted);
  ASSERT_TRUE(exists(c.outputName)) << c.outputName;
  EXPECT_EQ(read(c.outputName), expected.output);
  // The whole log is compared, so a stray line, or a second entry for the file, fails the test.
  EXPECT_EQ(read("$_ERROR_$.log"), logHeading("nest.f") + expected.report);
}

INSTANTIATE_TEST_SUITE_P(
    EachOption, OptionTest,
    ::testing::Values(
        OptionCase{"Defaults", {}, with(3, 10, true, false), "nest.f90"},
        OptionCase{"Indent", {"--indent", "5"}, with(5, 10, true, false), "nest.f90"},
        OptionCase{"IndentJoined", {"--indent=0"}, with(0, 10, true, false), "nest.f90"},
        OptionCase{"IndentWithLeadingZeroIsDecimal", {"--indent", "010"}, with(10, 10, true, false),
                   "nest.f90"},
        OptionCase{"MaxLevel", {"--max-level", "1"}, with(3, 1, true, false), "nest.f90"},
        OptionCase{"MaxLevelZero", {"--max-level=0"}, with(3, 0, true, false), "nest.f90"},
        OptionCase{"MaxLevelAtItsLargest", {"--indent", "1", "--max-level", "36"},
                   with(1, 36, true, false), "nest.f90"},
        OptionCase{"NoBlankSeparation", {"--no-blank-separation"}, with(3, 10, false, false), "nest.f90"},
        OptionCase{"InterfaceOnly", {"--interface-only"}, with(3, 10, true, true), "nest.fi"},
        OptionCase{"Suffix", {"--suffix", ".f95"}, with(3, 10, true, false), "nest.f95"},
        OptionCase{"SuffixWithoutPeriod", {"--suffix", "F90"}, with(3, 10, true, false), "nest.F90"},
        OptionCase{"SuffixInInterfaceOnly", {"--interface-only", "--suffix", ".inc"},
                   with(3, 10, true, true), "nest.inc"},
        OptionCase{"LastValueWins", {"--indent", "2", "--indent", "4"}, with(4, 10, true, false),
                   "nest.f90"},
        OptionCase{"AllTogether",
                   {"--indent", "2", "--max-level", "2", "--no-blank-separation", "-j", "1", "-q"},
                   with(2, 2, false, false), "nest.f90"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandTest, SumUpExampleComesOutAsDocumented) {
  write("sumup.f", kSumUpSource);
  const CommandResult result = run({"sumup.f"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string blanks(72, ' ');
  // The comment line and the END line are padded with blanks, the others end in one blank. The
  // comment has 21 characters and gets 51 more, up to 72; the END line has 26 and gets 26 more, up
  // to 52.
  const std::string expected =
      "!     COMPUTE THE SUM" + blanks.substr(21) + "\n"
      "      SUBROUTINE SUMUP (A, N, S) \n"
      "      REAL(8) A (N), S \n"
      "      S = 0. \n"
      "      DO 10 I = 1, N \n"
      "         IF (A (I) .GT.0.) THEN \n"
      "            S = S + A (I) \n"
      "         ELSE \n"
      "            S = S - A (I) \n"
      "         ENDIF \n"
      "   10 END DO \n"
      "      END SUBROUTINE SUMUP" + blanks.substr(0, 52 - 26) + "\n";
  EXPECT_EQ(read("sumup.f90"), expected);
  // An entry begins with an empty line before its heading. The count is of source lines read, not
  // of lines written.
  EXPECT_EQ(read("$_ERROR_$.log"),
            "\n------------- sumup.f -------------\n"
            " Maximum depth of DO-loop nesting   1\n"
            " Maximum depth of IF-block nesting  1\n"
            " No. of lines read                 12\n"
            " No. of program units read          1\n"
            " Global syntax error flag           F\n");
}

TEST_F(CommandTest, ExistingOutputIsReplaced) {
  write("sumup.f", kSumUpSource);
  write("sumup.f90", "old text that is longer than the new output will be, by far........\n");
  ASSERT_EQ(run({"sumup.f"}).exitCode, 0);
  // The comparison takes in the whole file, so old text left before or after the new output would
  // show.
  EXPECT_EQ(read("sumup.f90"), convertText(kSumUpSource, {}).output);
}

// Compilers preprocess .F and its kin, and .F90 but not .f90.
TEST_F(CommandTest, PreprocessedSuffixGivesUpperCaseF90UnlessSuffixGiven) {
  for (const char* name : {"a.F", "b.FOR", "c.fpp", "d.f"}) write(name, kSumUpSource);
  // All four go through one run, so the suffix has to be chosen file by file: d.f gets .f90 while
  // the others get .F90. The contents are the same in all four, since the input's suffix affects
  // the name alone.
  ASSERT_EQ(run({"a.F", "b.FOR", "c.fpp", "d.f"}).exitCode, 0);
  for (const char* output : {"a.F90", "b.F90", "c.F90", "d.f90"})
    EXPECT_EQ(read(output), convertText(kSumUpSource, {}).output) << output;
  // By the folder's listing, which keeps the letter case also where names
  // are looked up without it (Windows).
  const auto files = readTree(folder_);
  // The keys are compared letter by letter. Asking exists for a.f90 would also succeed on Windows
  // when the file is a.F90.
  EXPECT_EQ(files.count("a.F90"), 1u);
  EXPECT_EQ(files.count("a.f90"), 0u);

  // A suffix given by hand wins over the rule for preprocessed sources, and so does the .fi of
  // interface-only output, which stays in lower case for a.F.
  ASSERT_EQ(run({"--suffix", ".f95", "a.F"}).exitCode, 0);
  EXPECT_TRUE(exists("a.f95"));
  ASSERT_EQ(run({"--interface-only", "a.F"}).exitCode, 0);
  EXPECT_TRUE(exists("a.fi"));
}

// Naming a file is enough to have it converted, whatever its suffix. That suffix is replaced, and
// one not known as preprocessed gives the lower-case .f90.
TEST_F(CommandTest, FileThatIsNoFortranSourceIsConvertedWhenNamed) {
  write("notes.txt", kSumUpSource);
  const CommandResult result = run({"notes.txt"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(read("notes.f90"), convertText(kSumUpSource, {}).output);
}

// -D and -I take one value each time, so FILEs may follow them.
TEST_F(CommandTest, RepeatableOptionsTakeOneValueEach) {
  write("a.f", kSumUpSource);
  // Mixes the separate and the joined form of both options. If -I went on taking values, a.f would
  // be lost to it; the last -I shows that options may also come after a FILE. The test creates
  // none of the folders named here, and the run still succeeds.
  const CommandResult result = run({"-D", "X", "-DY=2", "-I", "inc", "-Iinc2", "a.f", "-I", "more"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The result equals a conversion with default options, so the definitions and include folders
  // leave the text of this source as it is.
  EXPECT_EQ(read("a.f90"), convertText(kSumUpSource, {}).output);
}

TEST_F(CommandTest, VersionAndHelp) {
  const CommandResult version = run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Compared exactly, newline included, so this line has to change together with the program's
  // version.
  EXPECT_EQ(version.out, "quorin 1.10\n");

  const CommandResult help = run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // Looks for pieces of the help, so that its wording and line breaks can change freely. The
  // digits have blanks around them so that they match the rows of the exit status table and not
  // any number in the text.
  for (const char* text :
       {"--indent N", "--max-level N", "--no-blank-separation", "--interface-only",
        "-d,--destination DIR", "-r,--recursive", "-j,--jobs N", "-q,--quiet", "-v,--verbose",
        "--suffix EXT", "--stdout", "--verify", "--gfortran PATH", "-D,--define NAME[=VALUE]",
        "-I,--include-folder DIR",
        "--version", "-h,--help", ".F90", "*.fpp",
        "0 to 10 (default 3)", "0 to 36", "(default 10)", "Exit status:", "  0  ", "  1  ", "  2  ", "  3  ",
        "is replaced", "$_ERROR_$.log"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace quorin::cli::test_support
