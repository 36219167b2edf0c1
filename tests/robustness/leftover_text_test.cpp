// Text left in the statement buffer by an earlier statement must never reach
// the output of a later one.
#include <gtest/gtest.h>

#include "conversion_helpers.h"

namespace quorin::test_support {
namespace {

// A statement that keyword rewriting lengthens past its one 66-column field
// and that then puts the unit into error mode (its function name is too
// long) comes out in the intersection layout: its second field holds the one
// character past the first field and blanks, not the tail of the two-line
// statement before it.
TEST(LeftoverText, StaysOutOfTheIntersectionLayoutOfALengthenedStatement) {
  const std::string function = "      DOUBLE PRECISION FUNCTION" + std::string(41, 'Q');
  const TextConversion result = convertText(
      source({"      X = 1 +", "     &  2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14 + 15 + 16",
              "     & + LEFT + OVER", "      END", function, "      END"}),
      {});
  const std::vector<std::string> lines = linesOf(result.output);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "      DOUBLEPRECISION FUNCTION" + std::string(41, 'Q') + " &");
  EXPECT_EQ(lines[4], padded("     &"));
  EXPECT_EQ(result.output.find("LEFT", result.output.find("DOUBLEPRECISION")), std::string::npos);
}

}  // namespace
}  // namespace quorin::test_support
