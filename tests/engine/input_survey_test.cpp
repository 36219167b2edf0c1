// The input survey: the include files a source names and whether its first
// statement opens a program unit, by table, and as a conversion reports them.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "conversion_helpers.h"
#include "input_survey.h"

namespace quorin {
// Failures show the name, not the bytes of the struct.
void PrintTo(const IncludeName& include, std::ostream* out) {
  *out << (include.angleBrackets ? "<" : "\"") << include.name << (include.angleBrackets ? ">" : "\"");
}
}  // namespace quorin

namespace quorin::detail {
namespace {

using test_support::source;

// One row shared by the two include tables below; an empty optional means the text must not be
// taken as an include.
struct IncludeCase {
  const char* text;
  std::optional<IncludeName> include;
};

// Blanks and letter case don't matter in the keyword, but both are kept inside the quotes, so 'sub
// dir/a b.inc' keeps its blank. A doubled delimiter stands for one: 'it''s.inc' gives it's.inc. An
// empty name, a missing closing quote or anything but blanks after it yields nothing, which keeps
// assignments such as INCLUDEX = 1 out.
TEST(ReadIncludeStatement, AnyCaseAndSpacingEitherQuoteAndNothingElse) {
  const IncludeCase cases[] = {
      {"INCLUDE 'x.com'", IncludeName{"x.com"}},
      {"   include\"debug.h\"   ", IncludeName{"debug.h"}},
      {"In Clu De  'Mixed.Inc'", IncludeName{"Mixed.Inc"}},
      {"INCLUDE 'it''s.inc'", IncludeName{"it's.inc"}},
      {"INCLUDE \"say \"\"x\"\".h\"", IncludeName{"say \"x\".h"}},
      {"INCLUDE 'sub dir/a b.inc'", IncludeName{"sub dir/a b.inc"}},
      {"INCLUDE ''", std::nullopt},
      {"INCLUDE 'x.com", std::nullopt},
      {"INCLUDE 'x.com' // 'y'", std::nullopt},
      {"INCLUDEX = 1", std::nullopt},
      {"INCLUDE = 'x'", std::nullopt},
      {"INCLUDES 'x'", std::nullopt},
      {"CALL INCLUDE('x')", std::nullopt},
      {"", std::nullopt},
  };
  // The text is streamed so that a failure names its row; EXPECT lets the remaining rows run.
  for (const IncludeCase& c : cases) EXPECT_EQ(readIncludeStatement(c.text), c.include) << c.text;
}

// Stricter than the statement in some ways, looser in others: the # must stand first and the word
// be in lower case, yet a comment may follow the name. A macro in place of the name yields
// nothing, as it is not expanded here.
TEST(ReadIncludeDirective, QuotedOrAngledNameAfterHashInclude) {
  // The true in a row marks a name given in angle brackets.
  const IncludeCase cases[] = {
      {"#include \"settings.h\"", IncludeName{"settings.h"}},
      {"#  include   <mpif.h>", IncludeName{"mpif.h", true}},
      {"#include \"inc/geometry.inc\" /* shapes */", IncludeName{"inc/geometry.inc"}},
      {"#include\t\"tab.h\"", IncludeName{"tab.h"}},
      {"#include MACRO_NAME", std::nullopt},
      {"#include \"\"", std::nullopt},
      {"#include \"open", std::nullopt},
      {"#INCLUDE \"x.h\"", std::nullopt},
      {"#define INCLUDE \"x.h\"", std::nullopt},
      {"#ifdef include", std::nullopt},
      {" #include \"x.h\"", std::nullopt},
  };
  for (const IncludeCase& c : cases) EXPECT_EQ(readIncludeDirective(c.text), c.include) << c.text;
}

// Blanks inside keywords are ignored, yet a header must still be told from a variable whose name
// starts with the keyword: REAL FUNCTIONS(10) declares an array, and SUBROUTINES(1) = 0 assigns to
// one. PROGRAM alone is refused for want of a name, while BLOCK DATA may go without one.
TEST(IsUnitHeader, HeadersOfEveryKindButNotTheirLookAlikes) {
  struct Case { const char* text; bool header; };
  const Case cases[] = {
      {"PROGRAM MAIN", true},
      {"subroutine s(a, b)", true},
      {"SUBROUTINE S", true},
      {"FUNCTION F(X)", true},
      {"BLOCK DATA", true},
      {"BLOCKDATA INIT", true},
      {"DOUBLE PRECISION FUNCTION PLANCK(T, F)", true},
      {"REAL*8 FUNCTION F(X)", true},
      {"CHARACTER*(*) FUNCTION NAME(I)", true},
      {"INTEGER(KIND=4) FUNCTION K()", true},
      {"LOGICAL FUNCTION OK", true},
      {"RECURSIVE SUBROUTINE WALK(N)", true},
      {"PURE ELEMENTAL REAL FUNCTION SQ(X)", true},
      {"R E A L F U N C T I O N G(X)", true},
      {"REAL FUNCTIONS(10)", false},
      {"FUNCTIONF(X) = X*2", false},
      {"PROGRAMX = 1", false},
      {"SUBROUTINES(1) = 0", false},
      {"REAL X, Y", false},
      {"COMMON /B/ X", false},
      {"CALL SUBROUTINE(X)", false},
      {"PROGRAM", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isUnitHeader(c.text), c.header) << c.text;
}

TEST(InputSurvey, ConversionReportsEachIncludeOnceInOrderAlsoInErrorMode) {
  // The END IF closes no IF, which puts the conversion into error mode before late.inc is reached.
  const TextConversion result =
      convertText(source({"      SUBROUTINE S", "      INCLUDE 'b.inc'", "      include \"a.inc\"",
                          "      INCLUDE 'b.inc'", "      END IF", "      INCLUDE 'late.inc'",
                          "      END"}),
                  {});
  // The second b.inc adds nothing, and the first keeps its place ahead of a.inc: the order is that
  // of the source, not of the alphabet.
  EXPECT_EQ(result.includes,
            (std::vector<IncludeName>{{"b.inc"}, {"a.inc"}, {"late.inc"}}));
  // Without this check the test could pass with late.inc read in the ordinary way, leaving error
  // mode untried.
  EXPECT_NE(result.report.find(" Global syntax error flag           T"), std::string::npos)
      << "the INCLUDE after END IF is read in error mode";
  // A file that stops at a line still names what it included up to there.
  const TextConversion stopped =
      convertText(source({"      INCLUDE 'first.inc'", "      X = 1", "#include <mpif.h>", "      X = 2"}), {});
  // INCLUDE statements and #include directives share one list, in source order.
  EXPECT_EQ(stopped.includes, (std::vector<IncludeName>{{"first.inc"}, {"mpif.h", true}}));
}

// Blanks and letter case are insignificant in the keyword, after its I too;
// statements that begin with I and are not INCLUDE lines name nothing.
TEST(InputSurvey, IncludeLinesAreFoundInEveryFixedFormSpelling) {
  const TextConversion result = convertText(
      source({"      SUBROUTINE S", "      I NCLUDE 'a.inc'", "      InClUdE 'b.inc'",
              "         INCLUDE 'c.inc'", "      IN CLUDE 'd.inc'", "      IF (X) Y = 1",
              "      INTEGER INCL", "      INCLUDEX = 1", "      I", "      END"}),
      {});
  // Each spelling has a file name of its own, so a missing entry tells which one was overlooked.
  EXPECT_EQ(result.includes,
            (std::vector<IncludeName>{{"a.inc"}, {"b.inc"}, {"c.inc"}, {"d.inc"}}));
}

}  // namespace
}  // namespace quorin::detail
