// The file reader hands out comment lines whole, whatever their length, and
// of a longer line of any other kind only its first columns, so that a huge
// line costs no memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion_helpers.h"
#include "file_lines.h"
#include "system_features.h"

namespace quorin::detail {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::vector<std::string> readAll(const std::string& text) {
  std::unique_ptr<std::FILE, FileCloser> file(test_support::temporaryStream());
  EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), file.get()), text.size());
  std::rewind(file.get());
  FileLineSource source(file.get());
  std::vector<std::string> lines;
  std::string_view line;
  while (source.readLine(line)) lines.emplace_back(line);
  EXPECT_FALSE(source.failed());
  return lines;
}

TEST(FileLineSource, KeepsCommentLinesWholeAndCutsOtherLongLines) {
  const std::string statement = "      X = 1" + std::string(1000000, '9');
  const std::string tabbed = "10\tX = 1" + std::string(200000, ' ') + "!";
  for (const char mark : {'C', 'c', '*', '!', '+'}) {
    const std::string comment = mark + std::string(999999, 'x');
    const auto lines = readAll(comment + "\n" + statement + "\r\n" + tabbed + "\n" + comment);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], comment);
    EXPECT_EQ(lines[1], statement.substr(0, 256));
    EXPECT_EQ(lines[2], tabbed.substr(0, 256));
    EXPECT_EQ(lines[3], comment);
  }
}

TEST(FileLineSource, HandsOutLinesAcrossBlockEdgesWhole) {
  // Blocks are 64 KiB: the second line starts 4 bytes before an edge.
  std::string first(65531, 'x');
  first.front() = 'C';
  const auto lines = readAll(first + "\n      X = 1 + 2\n\n      END");
  EXPECT_EQ(lines, (std::vector<std::string>{first, "      X = 1 + 2", "", "      END"}));
}

// What the converter takes from lines: a CR that ends a line is dropped, a
// CR inside one ends a line of its own (lines ended by a CR alone), and of
// each line the first 72 columns count.
std::vector<std::string> countedColumns(const std::vector<std::string>& lines) {
  std::vector<std::string> counted;
  for (std::string_view line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (;;) {
      const std::size_t cr = line.find('\r');
      counted.emplace_back(line.substr(0, std::min<std::size_t>(cr, 72)));
      if (cr == std::string_view::npos) break;
      line.remove_prefix(cr + 1);
    }
  }
  return counted;
}

TEST(FileLineSource, CrAtABlockEdgeAfterALongStatementLineStillEndsIt) {
  // Blocks are 64 KiB. A statement line runs up to the last byte of the first
  // block and ends there with a CR; the line after it starts the next block.
  struct Case {
    std::size_t statementLength;  // longer than the columns kept, or not
    std::string following;
  };
  const Case cases[] = {
      {300, "      Y = 2\n      END\n"},
      {250, "      Y = 2\n      END\n"},
      {300, "      Y = 2\r      Z = 3\n"},
      {300, "\n      Y = 2\n"},  // CRLF split across the edge
      {250, "\n      Y = 2\n"},
  };
  for (const Case& c : cases) {
    const std::size_t statementStart = 65535 - c.statementLength;
    std::string text(statementStart - 1, 'x');  // a comment line before it
    text.front() = 'C';
    text += '\n';
    text += "      X = 1";
    text.append(c.statementLength - 11, '9');
    text += '\r';
    text += c.following;
    ASSERT_EQ(text[65535], '\r');
    EXPECT_EQ(countedColumns(readAll(text)), countedColumns(test_support::linesOf(text)))
        << "statement of " << c.statementLength << " columns, then " << c.following;
  }
}

}  // namespace
}  // namespace quorin::detail
