#include "word_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "characters.h"
#include "fixed_text.h"

namespace quorin::detail {
namespace {

// Eight characters as one word, the first in the lowest byte.
word_bytes::Word wordOf(std::string_view eight) {
  FixedText<8> text;
  text.put(1, eight);
  return text.eightAt(1);
}

// The high bit of byte `index` of a test result.
bool marked(word_bytes::Word marks, int index) { return ((marks >> (8 * index + 7)) & 1) != 0; }

TEST(CharacterWords, EachByteTestAgreesWithTheCharacterClassAtEveryPlace) {
  if constexpr (!word_bytes::kLowByteFirst) GTEST_SKIP() << "the words are read low byte first";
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
      const word_bytes::Word word = wordOf(eight);
      for (int k = 0; k < 8; ++k) {
        const char at = eight[static_cast<std::size_t>(k)];
        EXPECT_EQ(marked(word_bytes::bytesEqual(word, ' '), k), at == ' ') << code << " at " << k;
        EXPECT_EQ(marked(word_bytes::bytesEqual(word, '('), k), at == '(') << code << " at " << k;
        EXPECT_EQ(marked(word_bytes::zeroBytes(word), k), at == '\0') << code << " at " << k;
        EXPECT_EQ(marked(word_bytes::highBytes(word), k), static_cast<unsigned char>(at) >= 0x80);
        EXPECT_EQ(marked(word_bytes::constantMarks(word), k),
                  at == '\'' || at == '"' || at == 'H' || at == 'h')
            << code << " at " << k;
      }
      if (word_bytes::highBytes(word) != 0) continue;
      const word_bytes::Word lower = word_bytes::bytesBetween(word, 'a', 'z');
      FixedText<8> upper;
      upper.putEight(1, word_bytes::inUpperCase(word));
      for (int k = 0; k < 8; ++k) {
        const char at = eight[static_cast<std::size_t>(k)];
        EXPECT_EQ(marked(lower, k), isLowerCaseLetter(at)) << code << " at " << k;
        EXPECT_EQ(upper[k + 1], toUpperCase(at)) << code << " at " << k;
      }
    }
  }
}

TEST(CharacterWords, CountsAndBitsFollowTheMarkedBytes) {
  if constexpr (!word_bytes::kLowByteFirst) GTEST_SKIP() << "the words are read low byte first";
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
    const word_bytes::Word word = wordOf(c.eight);
    EXPECT_EQ(word_bytes::byteCount(word_bytes::bytesEqual(word, '(')), c.opening) << c.eight;
    EXPECT_EQ(word_bytes::byteBits(word_bytes::bytesEqual(word, ' ')), c.blankBits) << c.eight;
  }
  // With no byte marked, the first marked one lies past the word.
  EXPECT_EQ(word_bytes::firstMarkedByte(0), 8);
}

TEST(CharacterWords, ConstantMarksAreFoundUpToTheLastPositionOnly) {
  using Text = FixedText<61>;  // no whole number of words
  Text text;
  text.put(1, "IF (X.GT.Y) GOTO 10");
  EXPECT_FALSE(word_bytes::holdsConstantMark(text, 1, 19));
  // The words read past the last position see the mark; it must not count.
  for (int at = 1; at <= 19; ++at) {
    Text withMark = text;
    withMark[at] = at % 2 == 0 ? 'h' : '\'';
    EXPECT_TRUE(word_bytes::holdsConstantMark(withMark, 1, 19)) << at;
    EXPECT_FALSE(word_bytes::holdsConstantMark(withMark, 1, at - 1)) << at;
    EXPECT_TRUE(word_bytes::holdsConstantMark(withMark, at, at)) << at;
  }
  // Up to the end of the capacity, where no whole word can be read.
  Text end;
  end[Text::capacity] = '"';
  EXPECT_TRUE(word_bytes::holdsConstantMark(end, 1, Text::capacity));
  EXPECT_FALSE(word_bytes::holdsConstantMark(end, 1, Text::capacity - 1));
  EXPECT_TRUE(word_bytes::holdsConstantMark(end, Text::capacity - 3, Text::capacity));
}

TEST(CharacterWords, EightOfATextIsZeroPastItsEnd) {
  if constexpr (!word_bytes::kLowByteFirst) GTEST_SKIP() << "the words are read low byte first";
  const std::string_view text = "CALLFOO(A)";
  EXPECT_EQ(word_bytes::eightOf(text, 0), wordOf("CALLFOO("));
  const word_bytes::Word tail = word_bytes::eightOf(text, 8);
  EXPECT_EQ(tail & 0xFFFF, wordOf("A)      ") & 0xFFFF);
  EXPECT_EQ(tail >> 16, word_bytes::Word{0});
  EXPECT_EQ(word_bytes::firstMarkedByte(word_bytes::bytesEqual(word_bytes::eightOf(text, 3), '(')), 4);
}

TEST(CharacterWords, PackedTextReadsAsTheBufferHoldingIt) {
  // A word built at compile time compares with eight characters read from
  // a buffer; a shorter text leaves zero bytes after it, longer ones are cut.
  static_assert(word_bytes::packed("") == 0);
  struct Case {
    std::string_view text;
    std::size_t kept;  // characters that stand in the word
  };
  for (const Case& c : {Case{"CALL", 4}, Case{"DOUBLEPR", 8}, Case{"DOUBLEPRECISION", 8}, Case{"(", 1}}) {
    FixedText<8> buffer;
    buffer.fill('\0');
    buffer.put(1, c.text.substr(0, c.kept));
    EXPECT_EQ(word_bytes::packed(c.text), buffer.eightAt(1)) << c.text;
  }
}

TEST(WordScan, FindsTheFirstCharacterWithinTheRangeOnly) {
  if constexpr (!word_bytes::kLowByteFirst) GTEST_SKIP() << "word scans are made on little-endian machines only";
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
    EXPECT_EQ(word_bytes::findCharacter(text, c.from, c.last, ','), c.expected)
        << "from " << c.from << " to " << c.last;
  }
}

TEST(WordScan, MarksAgreeOnWhetherACharacterIsThere) {
  // In "'&" the "&" differs from the apostrophe in the lowest bit only: the
  // cheap marks may take it for one too, but never mark a word without one.
  const std::string_view words[] = {"ABCDEFGH", "A'CDEFGH", "'&'&''''", "      ''", "&&&&&&&&"};
  for (const std::string_view eight : words) {
    const std::uint64_t word = wordOf(eight);
    const std::uint64_t exact = word_bytes::bytesEqual(word, '\'');
    const std::uint64_t maybe = word_bytes::bytesRoughlyEqual(word, '\'');
    for (std::size_t i = 0; i < 8; ++i) {
      const bool marked = (exact >> (8 * i + 7) & 1) != 0;
      EXPECT_EQ(marked, eight[i] == '\'') << eight << " byte " << i;
      if (marked) {
        EXPECT_NE(maybe >> (8 * i + 7) & 1, 0u) << eight << " byte " << i;
      }
    }
    EXPECT_EQ(exact == 0, maybe == 0) << eight;
    if (exact != 0) {
      EXPECT_EQ(word_bytes::firstMarkedByte(exact), word_bytes::firstMarkedByte(maybe)) << eight;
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
    EXPECT_EQ(word_bytes::findNonBlank(text, c.from, c.last), c.expected) << "from " << c.from << " to " << c.last;
  }
}

TEST(WordScan, FirstBytesKeepTheMarksBeforeTheEnd) {
  EXPECT_EQ(word_bytes::firstBytes(0), 0u);
  EXPECT_EQ(word_bytes::firstBytes(1), 0xFFu);
  EXPECT_EQ(word_bytes::firstBytes(3), 0xFFFFFFu);
  EXPECT_EQ(word_bytes::firstBytes(8), ~word_bytes::Word{0});
  EXPECT_EQ(word_bytes::firstBytes(12), ~word_bytes::Word{0});
  EXPECT_EQ(word_bytes::kHighBits & word_bytes::firstBytes(3), 0x808080u);
}

TEST(WordCopy, CopiesEveryLengthExactlyAndNothingPastIt) {
  // Each length from one word to a card's width, from a text that goes on
  // after the part copied, into a buffer that shows any byte written past it.
  std::string source;
  for (int i = 0; i < 80; ++i) source.push_back(static_cast<char>('!' + i));
  for (std::size_t length = 8; length <= 72; ++length) {
    std::string copied(80, '#');
    word_bytes::copyInWords<72>(copied.data(), std::string_view(source).substr(0, length));
    EXPECT_EQ(copied.substr(0, length), source.substr(0, length)) << length;
    EXPECT_EQ(copied.substr(length), std::string(80 - length, '#')) << length;
  }
}


}  // namespace
}  // namespace quorin::detail
