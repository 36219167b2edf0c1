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

// The trimming reads eight columns at a time from the end: the last text
// may stand anywhere in a word, in the columns short of a whole word at the
// start, or nowhere; and a blank-like byte is still text.
TEST(FixedText, TrimmedLengthFindsTheLastNonBlankWhereverItStands) {
  for (const char last : {'X', '\0', '\xa0'}) {
    for (int position = 0; position <= 40; ++position) {
      FixedText<48> text;
      text.fill('#');
      text.blank(position + 1, 48);
      if (position > 0) text[position] = last;
      for (int length = position; length <= 48; ++length)
        ASSERT_EQ(text.trimmedLength(length), position) << "text to " << position << " of " << length;
    }
  }
  FixedText<48> text;
  text.fill('#');
  EXPECT_EQ(text.trimmedLength(17), 17);  // no blank to trim
  EXPECT_EQ(text.trimmedLength(0), 0);
}

}  // namespace quorin::detail
