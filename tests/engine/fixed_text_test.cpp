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

TEST(FixedText, FirstNonBlankPassesRunsOfBlanksToTheLength) {
  const struct {
    const char* text;
    int length;
    int first;
  } cases[] = {
      {"X", 1, 1},
      {"          X", 11, 11},
      {"                 ", 17, 18},
      {"        X", 8, 9},  // the X lies past the length
      {"", 0, 1},
  };
  for (const auto& c : cases) {
    FixedText<24> text;
    text.put(1, c.text);
    EXPECT_EQ(text.firstNonBlank(c.length), c.first) << '"' << c.text << '"';
  }
}

TEST(FixedText, FirstNonBlankFindsACharacterAtEveryPlaceOfAWord) {
  // Each position of the first, second and third word, and lengths that end
  // before it, at it and after it.
  for (int position = 1; position <= 24; ++position) {
    FixedText<32> text;
    text.blank(1, 32);
    text[position] = 'X';
    text[32] = 'Y';
    for (int length = 0; length <= 31; ++length) {
      const int expected = position <= length ? position : length + 1;
      ASSERT_EQ(text.firstNonBlank(length), expected) << "X at " << position << " of " << length;
      // The form for indented text finds the same, within the first
      // sixteen positions and past them.
      ASSERT_EQ(text.firstNonBlankIndented(length), expected)
          << "X at " << position << " of " << length << ", indented";
    }
  }
}

TEST(FixedText, MoveKeepsTheTextOfOverlappingRanges) {
  const struct {
    int to;
    int from;
    int length;
    const char* expected;
  } cases[] = {
      {3, 1, 4, "ABABCDG"},  // right, overlapping
      {1, 3, 4, "CDEFEFG"},  // left, overlapping
      {5, 1, 2, "ABCDABG"},
      {2, 1, 0, "ABCDEFG"},
  };
  for (const auto& c : cases) {
    FixedText<7> text;
    text.put(1, "ABCDEFG");
    text.move(c.to, c.from, c.length);
    EXPECT_EQ(text.view(1, 7), c.expected) << c.to << ' ' << c.from << ' ' << c.length;
  }
}

TEST(FixedText, EightCharactersAreReadAndWrittenAsOneWord) {
  FixedText<10> text;
  text.put(1, "ABCDEFGHIJ");
  FixedText<10> copy;
  copy.putEight(2, text.eightAt(3));
  EXPECT_EQ(copy.view(1, 10), " CDEFGHIJ ");
}

}  // namespace quorin::detail
