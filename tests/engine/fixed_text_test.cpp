#include "fixed_text.h"

#include <gtest/gtest.h>

namespace quorin::detail {

TEST(FixedText, PositionsCountFromOneAndBuffersStartBlank) {
  FixedText<5> text;
  EXPECT_EQ(text.view(1, 5), "     ");
  text.put(2, "AB");
  EXPECT_EQ(text[2], 'A');
  EXPECT_EQ(text.view(1, 5), " AB  ");
  EXPECT_EQ(text.trimmedLength(5), 3);
  EXPECT_TRUE(text.holds(2, "AB"));
  EXPECT_FALSE(text.holds(5, "AB"));
  text.blank(2, 2);
  EXPECT_EQ(text.view(1, 5), "  B  ");
}

}  // namespace quorin::detail
