// The oracle judged on hand-made conversions of one small subroutine: a
// faithful one whose I/O statement moved to another line, one that changes
// the meaning, one that does not compile, and their interface-only forms.
#include "oracle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "system_features.h"

namespace quorin::cli {
namespace {

const std::string kFixtures = QUORIN_ORACLE_FIXTURES;

std::string fixture(const char* name) { return kFixtures + "/" + name; }

struct OracleCase {
  const char* name;
  const char* original;
  const char* converted;
  bool interfaceOnly;
  Verdict expected;
  const char* detailPart;  // a piece the detail must hold ("" for none)
};

void PrintTo(const OracleCase& c, std::ostream* out) { *out << c.name; }

class OracleVerdict : public ::testing::TestWithParam<OracleCase> {};

TEST_P(OracleVerdict, JudgesHandMadeConversion) {
  const OracleCase& c = GetParam();
  Verification result =
      verifyConversion(fixture(c.original), fixture(c.converted), "gfortran", c.interfaceOnly);
  if (result.verdict == Verdict::CompilerMissing) GTEST_SKIP() << result.detail;
  EXPECT_STREQ(verdictText(result.verdict), verdictText(c.expected)) << result.detail;
  EXPECT_NE(result.detail.find(c.detailPart), std::string::npos) << result.detail;
  if (c.expected == Verdict::Verified) {
    EXPECT_EQ(result.detail, "");
  }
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
                   true, Verdict::DoesNotCompile, "series_sum_broken.fi:5:"}),
    [](const ::testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

TEST(Oracle, MissingCompilerIsNamed) {
  Verification result = verifyConversion(fixture("series_sum.f"), fixture("series_sum_right.f90"),
                                         "/nonexistent/gfortran", false);
  EXPECT_EQ(result.verdict, Verdict::CompilerMissing);
  EXPECT_NE(result.detail.find("/nonexistent/gfortran"), std::string::npos) << result.detail;
}

TEST(Oracle, UnreadableConversionDoesNotCompile) {
  Verification result =
      verifyConversion(fixture("series_sum.f"), fixture("no_such_file.f90"), "gfortran", false);
  if (result.verdict == Verdict::CompilerMissing) GTEST_SKIP() << result.detail;
  EXPECT_EQ(result.verdict, Verdict::DoesNotCompile);
  EXPECT_NE(result.detail.find("no_such_file.f90"), std::string::npos) << result.detail;
}

TEST(Oracle, LeavesNoTemporaryFolderBehind) {
  namespace fs = std::filesystem;
  const fs::path scratch = fs::temp_directory_path() / "quorin-oracle-test-tmp";
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  using quorin::test_support::kTemporaryFolderVariable;
  const char* previous = std::getenv(kTemporaryFolderVariable);
  const std::string saved = previous != nullptr ? previous : "";
  quorin::test_support::setEnvironment(kTemporaryFolderVariable, scratch.string().c_str());
  Verification result = verifyConversion(fixture("series_sum.f"),
                                         fixture("series_sum_right.f90"), "gfortran", false);
  quorin::test_support::setEnvironment(kTemporaryFolderVariable, previous != nullptr ? saved.c_str() : nullptr);
  const bool empty = fs::is_empty(scratch);
  fs::remove_all(scratch);
  if (result.verdict == Verdict::CompilerMissing) GTEST_SKIP() << result.detail;
  EXPECT_EQ(result.verdict, Verdict::Verified) << result.detail;
  EXPECT_TRUE(empty);
}

}  // namespace
}  // namespace quorin::cli
