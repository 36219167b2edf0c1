// The replacing output: the target gets its whole text or stays as it was,
// and no temporary is left in its folder either way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "file_lines.h"
#include "line_io.h"

namespace quorin::detail {
namespace {

namespace fs = std::filesystem;

class ReplacingOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("quorin-sink-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    target_ = (folder_ / "unit.f90").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string contents() const {
    std::ifstream in(target_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  void writeTarget(const std::string& text) const { std::ofstream(target_, std::ios::binary) << text; }

  fs::path folder_;
  std::string target_;
};

TEST_F(ReplacingOutput, NewTargetAppearsOnlyOnCommit) {
  ReplacingFileSink sink;
  ASSERT_TRUE(sink.open(target_, nullptr));
  sink.writeLine("      X = 1 ");
  sink.writeLine("      END");
  EXPECT_FALSE(fs::exists(target_));
  EXPECT_TRUE(sink.commit(nullptr));
  EXPECT_EQ(contents(), "      X = 1 \n      END\n");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacingOutput, ExistingTargetIsReplacedWhole) {
  writeTarget("old text, longer than the new one\n");
  ReplacingFileSink sink;
  ASSERT_TRUE(sink.open(target_, nullptr));
  sink.writeLine("new");
  EXPECT_EQ(contents(), "old text, longer than the new one\n");
  EXPECT_TRUE(sink.commit(nullptr));
  EXPECT_EQ(contents(), "new\n");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacingOutput, AbandonedOutputLeavesTheTargetAsItWas) {
  writeTarget("kept\n");
  {
    ReplacingFileSink sink;
    ASSERT_TRUE(sink.open(target_, nullptr));
    sink.writeLine("never seen");
  }  // destroyed without commit
  EXPECT_EQ(contents(), "kept\n");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacingOutput, LargeOutputArrivesWhole) {
  // Several buffers' worth, so that parts are written before the commit.
  const std::string line(71, 'X');
  ReplacingFileSink sink;
  ASSERT_TRUE(sink.open(target_, nullptr));
  for (int i = 0; i < 5000; ++i) sink.writeLine(line);
  EXPECT_TRUE(sink.commit(nullptr));
  EXPECT_EQ(contents().size(), 5000u * 72u);
  EXPECT_EQ(entries(), 1u);
}

// Single lines and groups of lines, small ones and ones larger than a block
// of output, mixed so that groups fall across block boundaries.
template <typename Sink>
std::string writeMixedLines(Sink& sink) {
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    const std::string line(static_cast<std::size_t>(60 + i), static_cast<char>('A' + i % 26));
    sink.writeLine(line);
    expected += line + '\n';
    std::string group;
    const int lines = i % 7 == 3 ? 1200 : 1 + i % 4;
    for (int n = 0; n < lines; ++n) group += std::string(static_cast<std::size_t>(70 + n % 5), 'a' + n % 26) + '\n';
    sink.writeLines(group);
    expected += group;
  }
  return expected;
}

TEST_F(ReplacingOutput, GroupsOfLinesArriveInOrder) {
  ReplacingFileSink sink;
  ASSERT_TRUE(sink.open(target_, nullptr));
  const std::string expected = writeMixedLines(sink);
  EXPECT_TRUE(sink.commit(nullptr));
  EXPECT_EQ(contents(), expected);
}

TEST(StreamOutput, GroupsOfLinesArriveInOrder) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  BlockStreamSink sink(file);
  const std::string expected = writeMixedLines(sink);
  EXPECT_TRUE(sink.finish());
  std::rewind(file);
  std::string written(expected.size() + 1, '\0');
  written.resize(std::fread(written.data(), 1, written.size(), file));
  std::fclose(file);
  EXPECT_EQ(written, expected);
}

// Lines of every length up to past a read block, with CRs alone, as CRLF
// ends, and none.
std::string linesWithCrs() {
  std::mt19937 random(1206);
  std::string text;
  for (int i = 0; i < 4000; ++i) {
    const std::size_t length = i % 500 == 7 ? 70000 : random() % 90;
    for (std::size_t n = 0; n < length; ++n) text += random() % 40 == 0 ? '\r' : 'A' + static_cast<char>(n % 26);
    if (i % 3 == 0) text += '\r';
    text += '\n';
  }
  return text + "LAST\rLINE";
}

// What a source says of a line's CRs: none before crFreeLength(), and the
// whole line or its first CR in a line that lies in one piece.
template <typename Source>
void expectCrFreeLengths(Source& source, bool everyLineExact) {
  std::string_view line;
  int lines = 0;
  int exact = 0;
  while (source.readLine(line)) {
    ++lines;
    const std::size_t known = source.crFreeLength();
    ASSERT_LE(known, line.size());
    ASSERT_EQ(line.substr(0, known).find('\r'), std::string_view::npos) << "line " << lines;
    if (known == std::min(line.find('\r'), line.size())) ++exact;
  }
  EXPECT_EQ(lines, 4001);
  if (everyLineExact) {
    EXPECT_EQ(exact, lines);
  }
  // Only lines that run across blocks are left to the reader to search.
  EXPECT_GT(exact, lines - 100);
}

TEST(LineSources, TellHowFarALineHoldsNoCr) {
  const std::string text = linesWithCrs();
  TextLineSource inMemory(text);
  expectCrFreeLengths(inMemory, true);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  FileLineSource fromFile(file);
  expectCrFreeLengths(fromFile, false);
  std::fclose(file);
}

// Lines of 64 columns up to `size` bytes, the last one cut short.
std::string linesOfSize(std::size_t size) {
  std::string text;
  for (std::size_t n = 0; text.size() < size; ++n) text += n % 65 == 64 ? '\n' : static_cast<char>('A' + n % 26);
  return text;
}

std::string readThrough(FileLineSource& source) {
  std::string text;
  std::string_view line;
  while (source.readLine(line)) {
    text += line;
    text += '\n';
  }
  EXPECT_FALSE(source.failed());
  return text;
}

// A source read by its descriptor ends where the file ends: after the last
// block whether that is short, whole or empty, whether the file was seen
// first or not, and also when the file has grown or shrunk since it was
// looked at.
using DescriptorSource = ReplacingOutput;  // for its scratch folder

TEST_F(DescriptorSource, ReadsTheFileWhole) {
  struct Case {
    std::size_t size;        // when the file is opened
    std::size_t laterSize;   // after: grown to, or cut to
  };
  const Case cases[] = {{0, 0},          {1, 1},          {100, 100},      {65535, 65535}, {65536, 65536},
                        {65537, 65537},  {131072, 131072}, {200001, 200001}, {100, 70000},  {65536, 65600},
                        {70000, 100},    {200001, 65536}};
  for (const SourceSeen seen : {SourceSeen{}, SourceSeen{true}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.size) + " then " + std::to_string(c.laterSize) +
                   (seen.regularFile ? ", seen" : ""));
      writeTarget(linesOfSize(c.size));
      InputFile input;
      std::string problem;
      ASSERT_TRUE(input.open(target_, seen, &problem)) << problem;
      EXPECT_EQ(input.sizeSeen(), c.size);
      if (c.laterSize != c.size) writeTarget(linesOfSize(c.laterSize));  // the same file, rewritten
      FileLineSource source(input);
      std::string expected = linesOfSize(c.laterSize);
      if (!expected.empty() && expected.back() != '\n') expected += '\n';
      EXPECT_EQ(readThrough(source), expected);
    }
  }
}

TEST_F(ReplacingOutput, MissingFolderIsReported) {
  ReplacingFileSink sink;
  std::string problem;
  EXPECT_FALSE(sink.open((folder_ / "no such folder" / "unit.f90").string(), &problem));
  EXPECT_NE(problem.find("cannot create"), std::string::npos);
}

}  // namespace
}  // namespace quorin::detail
