// The oracle judged on hand-made conversions of one small subroutine: a
// faithful one whose I/O statement moved to another line, one that changes
// the meaning, one that does not compile, and their interface-only forms.
#include "oracle.h"

#include "child_process.h"
#include "compiler_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "system_features.h"

namespace quorin::cli {
namespace {

// The folder comes from a macro that must expand to a string literal. It needs no trailing slash,
// because fixture() puts one in.
const std::string kFixtures = QUORIN_ORACLE_FIXTURES;

std::string fixture(const char* name) { return kFixtures + "/" + name; }

// One row of the verdict table. The two file names are bare, and the test body joins them to the
// fixture folder, so the table itself does not depend on kFixtures being initialised first. Rows
// without macros can stop at detailPart, since defines has a default.
struct OracleCase {
  const char* name;
  const char* original;
  const char* converted;
  bool interfaceOnly;
  Verdict expected;
  const char* detailPart;  // a piece the detail must hold ("" for none)
  std::vector<std::string> defines = {};  // -D for both compiles
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OracleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OracleCase& c, std::ostream* out) { *out << c.name; }

class OracleVerdict : public ::testing::TestWithParam<OracleCase> {};

TEST_P(OracleVerdict, JudgesHandMadeConversion) {
  const OracleCase& c = GetParam();
  // The braces fill the request by position, so a change in the order of its fields must be
  // followed here.
  VerificationRequest request{fixture(c.original), fixture(c.converted), "gfortran", {}, c.defines, {}, {}};
  request.options.interfaceOnly = c.interfaceOnly;
  Verification result = verifyConversion(request);
  // The skip stands before the checks, so a machine without gfortran reports skipped cases rather
  // than wrong verdicts.
  if (result.verdict == Verdict::CompilerMissing) GTEST_SKIP() << result.detail;
  // Comparing the texts instead of the enum values makes a failure show both verdicts in words.
  EXPECT_STREQ(verdictText(result.verdict), verdictText(c.expected)) << result.detail;
  // An empty detailPart is found at position 0, so such a row passes here whatever the detail
  // says.
  EXPECT_NE(result.detail.find(c.detailPart), std::string::npos) << result.detail;
  // This closes the gap that an empty detailPart leaves: a Verified result must carry no detail at
  // all.
  if (c.expected == Verdict::Verified) {
    EXPECT_EQ(result.detail, "");
  }
  // The search is for a bare substring, so u.f90 is caught as well. A fixture whose name ends in
  // u, such as menu.f, would trip it too once the detail named that file.
  EXPECT_EQ(result.detail.find("u.f"), std::string::npos) << "names a temporary copy";
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OracleVerdict,
    ::testing::Values(
        OracleCase{"FaithfulWithMovedWrite", "series_sum.f", "series_sum_right.f90", false,
                   Verdict::Verified, ""},
        OracleCase{"ChangedOperator", "series_sum.f", "series_sum_wrong.f90", false,
                   Verdict::Differs, "got \"*s = *s - "},
        OracleCase{"NameSplitAcrossLines", "series_sum.f", "series_sum_broken.f90", false,
                   Verdict::DoesNotCompile, "series_sum_broken.f90:7:"},
        OracleCase{"OriginalInError", "not_fortran.f", "series_sum_right.f90", false,
                   Verdict::OriginalDoesNotCompile, "not_fortran.f:2:"},
        OracleCase{"InterfaceBlock", "series_sum.f", "series_sum_right.fi", true,
                   Verdict::Verified, ""},
        OracleCase{"InterfaceWithExecutableStatement", "series_sum.f", "series_sum_broken.fi",
                   true, Verdict::DoesNotCompile, "series_sum_broken.fi:5:"},
        // An interface body that compiles but is not that of the definition.
        OracleCase{"InterfaceWithOtherKind", "series_sum.f", "series_sum_kind.fi", true,
                   Verdict::Differs, "series_sum_kind.fi:2: Warning: Type mismatch in argument 'a'"},
        OracleCase{"InterfaceWithOtherRank", "series_sum.f", "series_sum_rank.fi", true,
                   Verdict::Differs, "Rank mismatch in argument 'a'"},
        // BLOCK DATA gives no tree dump: the object files are compared.
        OracleCase{"BlockDataKept", "block_data.f", "block_data_right.f90", false,
                   Verdict::Verified, ""},
        OracleCase{"BlockDataChanged", "block_data.f", "block_data_wrong.f90", false,
                   Verdict::Differs, "object files differ"},
        // An error inside an include file names that file and its line.
        OracleCase{"ErrorInIncludeFile", "uses_broken_include.f", "series_sum_right.f90", false,
                   Verdict::OriginalDoesNotCompile, "fixtures/broken_include.inc:2:"},
        // Directives are preprocessed, by the suffix or because they are
        // there; -D reaches both sides, so only then the changed branch shows.
        OracleCase{"PreprocessedSuffix", "macro_sum.F", "macro_sum_right.F90", false,
                   Verdict::Verified, ""},
        OracleCase{"PreprocessedSuffixWithMacro", "macro_sum.F", "macro_sum_right.F90", false,
                   Verdict::Verified, "", {"WANT_DOUBLE"}},
        OracleCase{"DirectivesInPlainSuffix", "macro_sum_directives.f", "macro_sum_right.F90",
                   false, Verdict::Verified, "", {"WANT_DOUBLE=1"}},
        OracleCase{"BranchChangedOutsideMacro", "macro_sum.F", "macro_sum_wrong_double.F90",
                   false, Verdict::Verified, ""},
        OracleCase{"BranchChangedUnderMacro", "macro_sum.F", "macro_sum_wrong_double.F90", false,
                   Verdict::Differs, "real(kind=8)", {"WANT_DOUBLE"}}),
    [](const ::testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

// gfortran's three ways of wording a message, read back with their places.
TEST(Oracle, ReadsTheCompilersMessages) {
  // Two messages follow a quoted source excerpt, one shares a line with its place, and one comes
  // from the gfortran driver without any place.
  const std::string messages =
      "u.f:2:0:\n\n    2 |       INCLUDE 'gone.inc'\n      | \n"
      "Fatal Error: Cannot open included file 'gone.inc'\n"
      "sub/x.inc:12:7:\n\n   12 |       X = = 1\n      |       1\n......\n   40 |  Y\n"
      "Warning: Rank mismatch in argument 'a' (0/1) between (1) and (2)\n"
      "u.f:3:10: fatal error: mpif.h: No such file or directory\n"
      "gfortran: error: unrecognized command-line option '-bogus'\n"
      "compilation terminated.\n";
  const auto diagnostics = detail::readDiagnostics(messages);
  // This must be an ASSERT, since the lines below index up to 3. The closing "compilation
  // terminated." line adds no entry of its own.
  ASSERT_EQ(diagnostics.size(), 4u);
  EXPECT_EQ(diagnostics[0].file, "u.f");
  EXPECT_EQ(diagnostics[0].line, 2);
  EXPECT_TRUE(diagnostics[0].isError);
  EXPECT_EQ(diagnostics[0].text, "Fatal Error: Cannot open included file 'gone.inc'");
  EXPECT_EQ(diagnostics[1].file, "sub/x.inc");
  EXPECT_EQ(diagnostics[1].column, 7);
  EXPECT_FALSE(diagnostics[1].isError);
  // Both excerpt rows with a number before the bar count: 12, and 40 after the row of dots.
  EXPECT_EQ(diagnostics[1].quotedLines, (std::vector<int>{12, 40}));
  EXPECT_EQ(diagnostics[2].line, 3);
  // The place is cut off and the first letter raised: "fatal error:" in the input is read back as
  // "Fatal error:".
  EXPECT_EQ(diagnostics[2].text, "Fatal error: mpif.h: No such file or directory");
  // A driver message has no place, so its file is empty, yet it still counts as an error.
  EXPECT_EQ(diagnostics[3].file, "");
  EXPECT_TRUE(diagnostics[3].isError);

  EXPECT_EQ(detail::placeOf(diagnostics[2], "u.f", "src/prog.f", "src"), "src/prog.f:3:10");
}

// No skip is needed here: the compiler path is meant not to exist, whether or not gfortran is
// installed.
TEST(Oracle, MissingCompilerIsNamed) {
  Verification result = verifyConversion(fixture("series_sum.f"), fixture("series_sum_right.f90"),
                                         "/nonexistent/gfortran", false);
  EXPECT_EQ(result.verdict, Verdict::CompilerMissing);
  EXPECT_NE(result.detail.find("/nonexistent/gfortran"), std::string::npos) << result.detail;
}

// A converted file that is not there gets the same verdict as one that fails to compile, and the
// detail has to name it.
TEST(Oracle, UnreadableConversionDoesNotCompile) {
  Verification result =
      verifyConversion(fixture("series_sum.f"), fixture("no_such_file.f90"), "gfortran", false);
  if (result.verdict == Verdict::CompilerMissing) GTEST_SKIP() << result.detail;
  EXPECT_EQ(result.verdict, Verdict::DoesNotCompile);
  EXPECT_NE(result.detail.find("no_such_file.f90"), std::string::npos) << result.detail;
}

TEST(Oracle, LeavesNoTemporaryFolderBehind) {
  namespace fs = std::filesystem;
  // A folder of this run's own: runs of the suite from several builds at
  // once must not see each other's temporary files.
  const fs::path scratch = makeTemporaryFolder("quorin-oracle-test-");
  // Stop here if no folder was made, before the environment is pointed at an empty path.
  ASSERT_FALSE(scratch.empty());
  using quorin::test_support::kTemporaryFolderVariable;
  const char* previous = std::getenv(kTemporaryFolderVariable);
  // Copied now because changing the variable may invalidate the pointer from getenv. Afterwards
  // previous is only compared with null, never read through.
  const std::string saved = previous != nullptr ? previous : "";
  quorin::test_support::setEnvironment(kTemporaryFolderVariable, scratch.string().c_str());
  Verification result = verifyConversion(fixture("series_sum.f"),
                                         fixture("series_sum_right.f90"), "gfortran", false);
  // Restored before any check or skip can leave the test, so later tests see the old setting.
  // Passing nullptr keeps a variable that was unset apart from one set to an empty string.
  quorin::test_support::setEnvironment(kTemporaryFolderVariable, previous != nullptr ? saved.c_str() : nullptr);
  // Read before remove_all deletes the folder, and kept in a flag for the check at the end.
  const bool empty = fs::is_empty(scratch);
  fs::remove_all(scratch);
  // GTEST_SKIP returns from the test, so the restoring and the removal have to come first.
  if (result.verdict == Verdict::CompilerMissing) GTEST_SKIP() << result.detail;
  // A Verified result shows that the comparison really ran, so the empty folder is not merely the
  // result of an early exit.
  EXPECT_EQ(result.verdict, Verdict::Verified) << result.detail;
  EXPECT_TRUE(empty);
}

}  // namespace
}  // namespace quorin::cli
