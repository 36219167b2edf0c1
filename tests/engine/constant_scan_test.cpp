// The inline-comment scan starts late on lines that cannot open a constant;
// what it leaves for a continuation line must be what a scan of every column
// leaves, whatever the line and whatever was open before it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "character_constants.h"
#include "constant_free.h"
#include "converter.h"

namespace quorin::detail {
namespace {

std::string randomText(std::mt19937& random, std::string_view alphabet, int maxLength) {
  std::uniform_int_distribution<int> length(0, maxLength);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : text) c = alphabet[pick(random)];
  return text;
}

ConstantScanner scanned(ConstantScanner scanner, std::string_view text) {
  for (const char c : text) scanner.step(c);
  return scanner;
}

// Plain statement text, and text that opens constants of every kind.
constexpr std::string_view kPlain = "ABXYZHh12390 ,=(*)+-/.  ";
constexpr std::string_view kOpening = "AB12 4H,'\"=(*hH)0";
constexpr std::string_view kWithComments = "AB12 4H,'\"=(*hH)0!";

TEST(InlineCommentScan, LeavesTheSameOpenConstantAsAScanOfEveryColumn) {
  std::mt19937 random(20261220);
  for (int i = 0; i < 20000; ++i) {
    const bool continuation = i % 2 == 1;
    const ConstantScanner before =
        continuation ? scanned({}, randomText(random, kOpening, 12)) : ConstantScanner{};
    const std::string text = randomText(random, i % 5 == 0 ? kOpening : kPlain, 66);

    auto converter = std::make_unique<Converter>();
    converter->sourceLine.columns.fill();
    converter->sourceLine.columns[6] = continuation ? '$' : ' ';
    converter->sourceLine.columns.put(7, text);
    converter->sourceLine.openConstant = before;
    converter->splitInlineComment();

    ConstantScanner expected = scanned(before, converter->sourceLine.columns.view(7, kTextColumns));
    ConstantScanner left = converter->constantOpenAtLineEnd();
    // The next line tells the two apart if anything differs.
    const std::string next = randomText(random, kOpening, 20) + std::string(66, ' ');
    for (const char c : next) {
      ASSERT_EQ(left.step(c), expected.step(c)) << "line \"" << text << "\", next \"" << next << '"';
      ASSERT_EQ(left.insideConstant(), expected.insideConstant());
    }
  }
}

// The scans of a statement's lines wait until a line needs where the one
// before it ends: whatever the lines, and wherever a copied line asks for it
// between them, the state left is that of a scan of every line in turn.
TEST(InlineCommentScan, LinesWhoseScanWaitsLeaveWhatAScanOfEachLeaves) {
  std::mt19937 random(1220);
  std::uniform_int_distribution<int> lineCount(1, 6);
  for (int i = 0; i < 4000; ++i) {
    auto converter = std::make_unique<Converter>();
    ConstantScanner expected;
    std::string history;
    const int lines = lineCount(random);
    for (int line = 1; line <= lines; ++line) {
      // Now and then a "!": a comment the line loses, and with it all that
      // it would have left in the scanner.
      const std::string_view alphabet = line % 3 == 0 ? kPlain : i % 2 == 0 ? kOpening : kWithComments;
      const std::string text = randomText(random, alphabet, 66);
      history += "line " + std::to_string(line) + ": \"" + text + "\"\n";
      SCOPED_TRACE(history);
      converter->sourceLine.columns.fill();
      converter->sourceLine.columns[6] = line == 1 ? ' ' : '&';
      converter->sourceLine.columns.put(7, text);
      if (line == 1) expected = ConstantScanner{};
      converter->splitInlineComment();
      expected = scanned(expected, converter->sourceLine.columns.view(7, kTextColumns));
      // A line copied as it stands asks at once, now and then.
      if (random() % 4 != 0 && line < lines) continue;
      ConstantScanner left = converter->constantOpenAtLineEnd();
      ConstantScanner probe = expected;
      const std::string next = randomText(random, kOpening, 20) + std::string(66, ' ');
      for (const char c : next) {
        ASSERT_EQ(left.step(c), probe.step(c)) << "case " << i << ", line " << line << ", \"" << text << '"';
        ASSERT_EQ(left.insideConstant(), probe.insideConstant());
      }
    }
  }
}

struct ConstantCase {
  const char* text;
  bool mayHold;
};

TEST(ConstantPreCheck, RulesOutOnlyTextWithoutConstants) {
  const ConstantCase cases[] = {
      {"X = Y + 1", false},
      {"IF (X.GT.0) THEN", false},       // an H after a letter opens nothing
      {"HALF = 0.5", true},              // first: a count may end the text before
      {"CALL S ('A')", true},
      {"PRINT *, \"HI\"", true},
      {"FORMAT (4HABCD)", true},
      {"FORMAT (4 HABCD)", true},        // blanks between count and H not counted
      {"X1H = 2", true},                 // after a digit, whatever comes before it
      {"", false},
  };
  for (const ConstantCase& c : cases) EXPECT_EQ(mayHoldConstant(c.text), c.mayHold) << c.text;
  // Whatever it rules out, a full scan finds no constant in.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = randomText(random, kOpening, 30);
    if (mayHoldConstant(text)) continue;
    ConstantScanner scanner;
    for (const char c : text) ASSERT_FALSE(scanner.step(c)) << text;
  }
}

// The pre-checks read eight characters at a time: a sign of a constant must
// be seen wherever it falls in a word, at a word's edge and in the tail.
TEST(ConstantPreCheck, AgreesWithAReadingOfEveryCharacter) {
  const auto endsCount = [](std::string_view text, std::size_t at) {
    while (at > 0 && text[at - 1] == ' ') --at;
    return at == 0 || isDigit(text[at - 1]);
  };
  const auto reference = [&](std::string_view text, bool apostrophes) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      const char c = text[at];
      if (c == '"' || (apostrophes && c == '\'')) return true;
      if ((c == 'H' || c == 'h') && endsCount(text, at)) return true;
    }
    return false;
  };
  std::mt19937 random(1220);
  // Mostly blanks and letters, with now and then a digit, an H or a quote;
  // bytes that differ from H or a quote in one bit only, and their
  // neighbours, too.
  constexpr std::string_view kSparse = "XXXXXXXXAB    ,(1hH'\"`\x08\xc8\xa2#&Ii";
  for (int i = 0; i < 40000; ++i) {
    const std::string text = randomText(random, i % 3 == 0 ? kOpening : kSparse, 40);
    ASSERT_EQ(mayHoldConstant(text), reference(text, true)) << '"' << text << '"';
    ASSERT_EQ(mayHoldQuotedOrHollerith(text), reference(text, false)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace quorin::detail
