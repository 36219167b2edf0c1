// The file reader hands out comment lines whole, whatever their length, and
// of a longer line of any other kind only its first columns, so that a huge
// line costs no memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "file_lines.h"

namespace quorin::detail {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::vector<std::string> readAll(const std::string& text) {
  std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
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
  const std::string first = "C" + std::string(65530, 'x');
  const auto lines = readAll(first + "\n      X = 1 + 2\n\n      END");
  EXPECT_EQ(lines, (std::vector<std::string>{first, "      X = 1 + 2", "", "      END"}));
}

}  // namespace
}  // namespace quorin::detail
