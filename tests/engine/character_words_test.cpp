#include "character_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "characters.h"
#include "fixed_text.h"

namespace quorin::detail {
namespace {

// Eight characters as one word, the first in the lowest byte.
words::Word wordOf(std::string_view eight) {
  FixedText<8> text;
  text.put(1, eight);
  return text.eightAt(1);
}

// The high bit of byte `index` of a test result.
bool marked(words::Word marks, int index) { return ((marks >> (8 * index + 7)) & 1) != 0; }

TEST(CharacterWords, EachByteTestAgreesWithTheCharacterClassAtEveryPlace) {
  if constexpr (!words::kLowByteFirst) GTEST_SKIP() << "the words are read low byte first";
  // Every character at every place of a word, among neighbours that differ
  // from it by one bit or one code, which a borrow or carry would disturb.
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    for (int place = 0; place < 8; ++place) {
      std::string eight = "@[`{(0)'";
      if (code < 0x80) {
        for (std::size_t k = 0; k < 8; ++k)
          eight[k] = static_cast<char>((code + static_cast<int>(k) + 1) % 0x80);
      }
      eight[static_cast<std::size_t>(place)] = c;
      const words::Word word = wordOf(eight);
      for (int k = 0; k < 8; ++k) {
        const char at = eight[static_cast<std::size_t>(k)];
        EXPECT_EQ(marked(words::bytesEqual(word, ' '), k), at == ' ') << code << " at " << k;
        EXPECT_EQ(marked(words::bytesEqual(word, '('), k), at == '(') << code << " at " << k;
        EXPECT_EQ(marked(words::zeroBytes(word), k), at == '\0') << code << " at " << k;
        EXPECT_EQ(marked(words::highBytes(word), k), static_cast<unsigned char>(at) >= 0x80);
        EXPECT_EQ(marked(words::constantMarks(word), k),
                  at == '\'' || at == '"' || at == 'H' || at == 'h')
            << code << " at " << k;
      }
      if (words::highBytes(word) != 0) continue;
      const words::Word lower = words::bytesBetween(word, 'a', 'z');
      FixedText<8> upper;
      upper.putEight(1, words::inUpperCase(word));
      for (int k = 0; k < 8; ++k) {
        const char at = eight[static_cast<std::size_t>(k)];
        EXPECT_EQ(marked(lower, k), isLowerCaseLetter(at)) << code << " at " << k;
        EXPECT_EQ(upper[k + 1], toUpperCase(at)) << code << " at " << k;
      }
    }
  }
}

TEST(CharacterWords, CountsAndBitsFollowTheMarkedBytes) {
  if constexpr (!words::kLowByteFirst) GTEST_SKIP() << "the words are read low byte first";
  const struct {
    const char* eight;
    int opening;
    unsigned blankBits;
  } cases[] = {
      {"ABCDEFGH", 0, 0x00},
      {"(((((((( ", 8, 0x00},
      {" A(B (C ", 2, 0x91},
      {"        ", 0, 0xFF},
      {"X(Y)Z  (", 2, 0x60},
  };
  for (const auto& c : cases) {
    const words::Word word = wordOf(c.eight);
    EXPECT_EQ(words::byteCount(words::bytesEqual(word, '(')), c.opening) << c.eight;
    EXPECT_EQ(words::byteBits(words::bytesEqual(word, ' ')), c.blankBits) << c.eight;
  }
}

TEST(CharacterWords, ConstantMarksAreFoundUpToTheLastPositionOnly) {
  using Text = FixedText<61>;  // no whole number of words
  Text text;
  text.put(1, "IF (X.GT.Y) GOTO 10");
  EXPECT_FALSE(words::holdsConstantMark(text, 1, 19));
  // The words read past the last position see the mark; it must not count.
  for (int at = 1; at <= 19; ++at) {
    Text withMark = text;
    withMark[at] = at % 2 == 0 ? 'h' : '\'';
    EXPECT_TRUE(words::holdsConstantMark(withMark, 1, 19)) << at;
    EXPECT_FALSE(words::holdsConstantMark(withMark, 1, at - 1)) << at;
    EXPECT_TRUE(words::holdsConstantMark(withMark, at, at)) << at;
  }
  // Up to the end of the capacity, where no whole word can be read.
  Text end;
  end[Text::capacity] = '"';
  EXPECT_TRUE(words::holdsConstantMark(end, 1, Text::capacity));
  EXPECT_FALSE(words::holdsConstantMark(end, 1, Text::capacity - 1));
  EXPECT_TRUE(words::holdsConstantMark(end, Text::capacity - 3, Text::capacity));
}

TEST(CharacterWords, EightOfATextIsZeroPastItsEnd) {
  if constexpr (!words::kLowByteFirst) GTEST_SKIP() << "the words are read low byte first";
  const std::string_view text = "CALLFOO(A)";
  EXPECT_EQ(words::eightOf(text, 0), wordOf("CALLFOO("));
  const words::Word tail = words::eightOf(text, 8);
  EXPECT_EQ(tail & 0xFFFF, wordOf("A)      ") & 0xFFFF);
  EXPECT_EQ(tail >> 16, words::Word{0});
  EXPECT_EQ(words::firstMarked(words::bytesEqual(words::eightOf(text, 3), '(')), 4);
}

}  // namespace
}  // namespace quorin::detail
