// The intersection layout: include files converted with it are read alike
// by fixed and free form. gfortran compares a fixed-form unit that includes
// the originals with a free-form unit that includes the conversions, and a
// fixed-form unit that includes the conversions with the same free-form unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oracle.h"
#include "quorin/quorin.h"
#include "scratch_folder.h"

namespace quorin::cli {
namespace {

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::writeFile;

std::string lines(const std::vector<std::string>& all) {
  std::string text;
  for (const std::string& line : all) text += line + "\n";
  return text;
}

// Declarations with continued statements and a constant broken between
// lines; statements with a loop, a block IF, a labelled FORMAT, an inline
// comment, and a constant too long for any line, which must be cut.
const std::string kDeclarations = lines({
    "C     DECLARATIONS OF THE SOLVER, SHARED BY FIXED AND FREE FORM UNITS",
    "      INTEGER NMAX, NITER",
    "      PARAMETER (NMAX = 50, NITER = 12)",
    "      DOUBLE PRECISION WORK(NMAX), COEFF(NMAX, 3), TOLER, RELAX, OMEGA,",
    "     &  BETA, GAMMA",
    "      COMMON /SOLVER/ WORK, COEFF, TOLER, RELAX, OMEGA, BETA, GAMMA,",
    "     &                ISTEP, JSTEP, KSTEP, LSTEP, MSTEP",
    "      CHARACTER*60 TITLE",
    "      DATA TITLE /'A TITLE LONG ENOUGH TO BE BROKEN ACROSS TWO LINES OF ",
    "     &OUTPUT'/",
});
const std::string kStatements = lines({
    "      DO 20 I = 1, N",
    "         IF (A(I) .GT. TOLER) THEN",
    "C           A LONG ASSIGNMENT, BROKEN AT ITS OPERATORS",
    "            A(I) = A(I) * RELAX + OMEGA * WORK(I) - BETA * COEFF(I, 1) +",
    "     &             GAMMA * COEFF(I, 2) ! RELAXED",
    "         ELSE",
    "            WORK(I)=",
    "     &0.12345678901234567890123456789012345678901234567890123456789012D0",
    "            A(I) = 0.0",
    "         END IF",
    "   20 CONTINUE",
    "      WRITE (*, 100) TITLE, N",
    "  100 FORMAT (1X, A, ' WITH ', I5, ' POINTS')",
});
const std::string kFixedUnit = lines({"      SUBROUTINE RELAXS(A, N)", "      DOUBLE PRECISION A(N)",
                                      "      INCLUDE 'decls.inc'", "      INCLUDE 'body.inc'",
                                      "      END"});
const std::string kFreeUnit = lines({"SUBROUTINE RELAXS(A, N)", "  DOUBLE PRECISION A(N)",
                                     "  INCLUDE 'decls.inc'", "  INCLUDE 'body.inc'",
                                     "END SUBROUTINE RELAXS"});

struct LayoutOptions {
  const char* name;
  ConversionOptions options;
};

void PrintTo(const LayoutOptions& set, std::ostream* out) { *out << set.name; }

class IntersectionLayout : public test_support::ScratchFolder,
                           public ::testing::WithParamInterface<LayoutOptions> {};

TEST_P(IntersectionLayout, IncludeFilesReadAlikeFromFixedAndFreeForm) {
  ConversionOptions options = GetParam().options;
  options.intersectionLayout = true;
  for (const char* folder : {"src", "out", "lone"}) fs::create_directories(root_ / folder);
  writeFile(root_ / "src/decls.inc", kDeclarations);
  writeFile(root_ / "src/body.inc", kStatements);
  writeFile(root_ / "src/relax.f", kFixedUnit);
  writeFile(root_ / "lone/relax.f", kFixedUnit);
  writeFile(root_ / "out/relax.f90", kFreeUnit);
  bool continued = false;
  for (const char* name : {"decls.inc", "body.inc"}) {
    const TextConversion converted = convertText(readFile(root_ / "src" / name), options);
    ASSERT_EQ(converted.status, kConverted) << converted.report;
    writeFile(root_ / "out" / name, converted.output);
    for (std::size_t at = converted.output.find("&\n"); at != std::string::npos;
         at = converted.output.find("&\n", at + 1)) {
      // "&" in column 73, and in column 6 of the next line.
      EXPECT_EQ(converted.output.rfind('\n', at) + 73, at) << converted.output;
      EXPECT_EQ(converted.output.substr(at + 2, 6), "     &") << converted.output;
      continued = true;
    }
  }
  EXPECT_TRUE(continued) << "the include files must hold continued statements";

  // The originals included from fixed form against the conversions included
  // from free form; then the conversions included from both forms.
  const Verification originals = verifyConversion(
      {path("src/relax.f"), path("out/relax.f90"), "gfortran", options, {}, {}, {}});
  if (originals.verdict == Verdict::CompilerMissing) GTEST_SKIP() << originals.detail;
  EXPECT_STREQ(verdictText(originals.verdict), "verified") << originals.detail;
  const Verification conversions = verifyConversion(
      {path("lone/relax.f"), path("out/relax.f90"), "gfortran", options, {}, {path("out")}, {}});
  EXPECT_STREQ(verdictText(conversions.verdict), "verified") << conversions.detail;
}

INSTANTIATE_TEST_SUITE_P(Options, IntersectionLayout,
                         ::testing::Values(LayoutOptions{"Defaults", {}},
                                           LayoutOptions{"NoBlankSeparation", {.blankSeparation = false}},
                                           LayoutOptions{"IndentTenLevelTwenty",
                                                         {.indentDepth = 10, .maxNestLevel = 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorin::cli
