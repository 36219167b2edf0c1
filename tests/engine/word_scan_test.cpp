#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "fixed_text.h"
#include "word_scan.h"

namespace quorin::detail {
namespace {

std::uint64_t wordOf(std::string_view eight) {
  std::uint64_t word = 0;
  std::memcpy(&word, eight.data(), sizeof word);
  return word;
}

TEST(WordScan, FindsTheFirstCharacterWithinTheRangeOnly) {
  if constexpr (!kWordScans) GTEST_SKIP() << "word scans are made on little-endian machines only";
  // 21 positions: the last word of a scan near the end reaches past the
  // capacity, and is read shifted.
  FixedText<21> text;
  text.put(1, "ABCDEFG,IJKLMNOP,RS,,");
  struct Case {
    int from;
    int last;
    int expected;
  };
  for (const Case& c : {Case{1, 21, 8},     // in the first whole word
                        Case{9, 21, 17},    // in the second
                        Case{1, 7, 8},      // past the last position: not found
                        Case{9, 16, 17},    // likewise, at a word's end
                        Case{18, 21, 20},   // in a word that ends at the capacity
                        Case{21, 21, 21},   // the capacity's own position
                        Case{18, 19, 20},   // a short last word
                        Case{5, 4, 5}}) {   // an empty range
    EXPECT_EQ(findCharacter(text, c.from, c.last, ','), c.expected)
        << "from " << c.from << " to " << c.last;
  }
}

TEST(WordScan, MarksAgreeOnWhetherACharacterIsThere) {
  // In "'&" the "&" differs from the apostrophe in the lowest bit only: the
  // cheap marks may take it for one too, but never mark a word without one.
  const std::string_view words[] = {"ABCDEFGH", "A'CDEFGH", "'&'&''''", "      ''", "&&&&&&&&"};
  for (const std::string_view eight : words) {
    const std::uint64_t word = wordOf(eight);
    const std::uint64_t exact = bytesEqualTo(word, '\'');
    const std::uint64_t maybe = bytesMaybeEqualTo(word, '\'');
    for (std::size_t i = 0; i < 8; ++i) {
      const bool marked = (exact >> (8 * i + 7) & 1) != 0;
      EXPECT_EQ(marked, eight[i] == '\'') << eight << " byte " << i;
      if (marked) {
        EXPECT_NE(maybe >> (8 * i + 7) & 1, 0u) << eight << " byte " << i;
      }
    }
    EXPECT_EQ(exact == 0, maybe == 0) << eight;
    if (exact != 0) {
      EXPECT_EQ(firstMarkedByte(exact), firstMarkedByte(maybe)) << eight;
    }
  }
}

TEST(WordScan, PassesRunsOfBlanks) {
  FixedText<21> text;  // blanks, but for the letters put
  text.put(12, "X");
  text.put(21, "Y");
  struct Case {
    int from;
    int last;
    int expected;
  };
  for (const Case& c : {Case{1, 21, 12},    // past a whole word of blanks
                        Case{1, 11, 12},    // all blanks up to the end
                        Case{12, 21, 12},   // no blank at all
                        Case{13, 21, 21},   // in a word that ends at the capacity
                        Case{13, 20, 21}}) {
    EXPECT_EQ(findNonBlank(text, c.from, c.last), c.expected) << "from " << c.from << " to " << c.last;
  }
}

TEST(WordScan, FirstBytesKeepTheMarksBeforeTheEnd) {
  EXPECT_EQ(firstBytes(0), 0u);
  EXPECT_EQ(firstBytes(1), 0x80u);
  EXPECT_EQ(firstBytes(3), 0x808080u);
  EXPECT_EQ(firstBytes(8), kHighBits);
  EXPECT_EQ(firstBytes(12), kHighBits);
}

}  // namespace
}  // namespace quorin::detail
