// The streamed conversion gives the bytes, report and status of the
// in-memory one, whatever the line ends and wherever the blocks it reads
// and writes begin, and tells a failed read or write.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quorin/quorin.h"
#include "system_features.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

// Text is put into one temporary stream, converted by convertStream into another, and the status,
// report and bytes are held against those of convertText. expectStreamMatchesText does this for
// the golden and corpus inputs, first one by one, then joined into a text of several blocks with
// different line ends. The remaining tests write to a stream in memory and force a failed write
// and a failed read to see which error is told. Streams held as File are closed at the end of
// their scope; unique_ptr does not call its deleter for a null pointer, so fclose never gets one.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Binary mode keeps the line ends as the file has them. A file that cannot be opened gives an
// empty string and no failure here.
std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// After a conversion the output stream stands at its end. rewind goes back to the start, and C
// also requires such a step between writing to a stream and reading from it.
std::string contentsOf(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  return text;
}

File temporaryFileWith(const std::string& text) {
  File file(test_support::temporaryStream());
  EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), file.get()), text.size());
  // convertStream is handed this stream as it stands, so it must be back at the first byte.
  std::rewind(file.get());
  return file;
}

// Every fixed-form input of the golden and corpus folders.
std::vector<fs::path> sourceFiles() {
  std::vector<fs::path> files;
  for (const fs::path& folder : {fs::path(QUORIN_GOLDEN_DIR), fs::path(QUORIN_GOLDEN_DIR) / ".." / "corpus"})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".f") files.push_back(entry.path());
  // A folder is listed in no fixed order; sorting keeps the joined text of the later test the same
  // from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// The first set takes the defaults. The others fill the members of ConversionOptions by position,
// so they depend on the order in which these are declared.
const ConversionOptions kOptionSets[] = {{}, {3, 10, false, false}, {3, 10, true, true}, {0, 20, true, false}};

// Streams `source` from one temporary file into another and checks the
// result against convertText.
void expectStreamMatchesText(const std::string& source, const ConversionOptions& options,
                             const std::string& what) {
  const TextConversion expected = convertText(source, options);
  const File input = temporaryFileWith(source);
  const File output(test_support::temporaryStream());
  const StreamConversion streamed = convertStream(input.get(), output.get(), options);
  EXPECT_EQ(streamed.status, expected.status) << what;
  EXPECT_EQ(streamed.report, expected.report) << what;
  EXPECT_EQ(streamed.readError, 0) << what;
  EXPECT_EQ(streamed.writeError, 0) << what;
  const std::string written = contentsOf(output.get());
  EXPECT_EQ(written.size(), expected.output.size()) << what;
  // EXPECT_TRUE on the comparison keeps two texts of several hundred kilobytes out of the failure
  // message; the size check before it already tells a missing or surplus part.
  EXPECT_TRUE(written == expected.output) << what << ": the streamed output differs";
}

// A \r already in the text is kept, so the input needs plain LF ends: with "\r\n" as the new end,
// an existing \r\n would become \r\r\n.
std::string withLineEnds(std::string_view text, std::string_view end) {
  std::string result;
  for (const char c : text) {
    if (c == '\n')
      result += end;
    else
      result += c;
  }
  return result;
}

TEST(StreamConversion, MatchesTextConversionForGoldenAndCorpusInputs) {
  const auto files = sourceFiles();
  // Without this check an empty or misplaced folder would let the loop run zero times and the test
  // pass.
  ASSERT_GT(files.size(), 50u);
  for (const fs::path& file : files)
    for (const ConversionOptions& options : kOptionSets)
      expectStreamMatchesText(contentsOf(file), options, file.filename().string());
}

TEST(StreamConversion, MatchesTextConversionWhateverTheLineEnds) {
  // All inputs in one text of several blocks (read and written in 64 KiB),
  // so that lines and statements run across block edges.
  std::string every;
  for (const fs::path& file : sourceFiles()) every += contentsOf(file);
  std::string all;
  while (all.size() < 4 * 65536) all += every;
  const std::string sumUp = contentsOf(fs::path(QUORIN_GOLDEN_DIR) / "sumup.f");
  // The illegal line has an X in column 5, inside the label field. Placed last, it comes after at
  // least 256 KiB of input, when earlier blocks have already been dealt with; placed first, it
  // comes before everything else.
  const struct {
    std::string what;
    std::string source;
  } cases[] = {
      {"LF", all},
      {"CRLF", withLineEnds(all, "\r\n")},
      {"CR only", withLineEnds(all, "\r")},
      {"no LF after the last line", sumUp.substr(0, sumUp.size() - 1)},
      {"CRLF, no line end after the last line", withLineEnds(sumUp.substr(0, sumUp.size() - 1), "\r\n")},
      {"empty", ""},
      {"an illegal line after many blocks", all + "      X = 1\n   1X CONTINUE\n      Y = 2\n      END\n"},
      {"an illegal line first", "   1X CONTINUE\n" + all},
  };
  for (const auto& c : cases)
    for (const ConversionOptions& options : kOptionSets) expectStreamMatchesText(c.source, options, c.what);
}

TEST(StreamConversion, WritesToAStreamInMemory) {
  // Such a stream has no descriptor to write to past its buffer.
  QUORIN_SKIP_ON_WINDOWS("open_memstream");
#ifndef _WIN32
  std::string source;
  while (source.size() < 3 * 65536) source += contentsOf(fs::path(QUORIN_GOLDEN_DIR) / "sumup.f");
  const File input = temporaryFileWith(source);
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* memory = ::open_memstream(&text, &size);
  ASSERT_NE(memory, nullptr);
  const StreamConversion streamed = convertStream(input.get(), memory, {});
  // text and size are brought up to date when the stream is flushed or closed, so it is closed
  // before they are read. The buffer then belongs to the caller, who releases it with free.
  std::fclose(memory);
  const std::string written(text, size);
  std::free(text);
  EXPECT_EQ(streamed.writeError, 0);
  EXPECT_TRUE(written == convertText(source, {}).output);
#endif
}

TEST(StreamConversion, TellsAFailedWriteAndStopsReading) {
  std::string source;
  while (source.size() < 4 * 65536) source += contentsOf(fs::path(QUORIN_GOLDEN_DIR) / "declarations.f");
  const File input = temporaryFileWith(source);
  QUORIN_SKIP_ON_WINDOWS("a full device (/dev/full)");
  const File full(std::fopen("/dev/full", "w"));
  ASSERT_TRUE(full) << "no /dev/full";
  const StreamConversion streamed = convertStream(input.get(), full.get(), {});
  // /dev/full can be opened, but writing to it fails with ENOSPC. The source holds at least four
  // blocks of 64 KiB, so the failure comes while input is still left, and the read position must
  // stay short of the end.
  EXPECT_EQ(streamed.writeError, ENOSPC);
  EXPECT_EQ(streamed.readError, 0);
  EXPECT_LT(std::ftell(input.get()), static_cast<long>(source.size())) << "read on after the write failed";
}

TEST(StreamConversion, TellsAFailedRead) {
  // A folder opens as a stream, but reading it fails.
  QUORIN_SKIP_ON_WINDOWS("a folder that opens as a stream");
  const File folder(std::fopen(QUORIN_GOLDEN_DIR, "r"));
  ASSERT_TRUE(folder);
  const File output(test_support::temporaryStream());
  const StreamConversion streamed = convertStream(folder.get(), output.get(), {});
  // The reason must arrive as the read error alone: fopen accepts the folder, the first read fails
  // with EISDIR, and the output stream has done nothing wrong.
  EXPECT_EQ(streamed.readError, EISDIR);
  EXPECT_EQ(streamed.writeError, 0);
}

}  // namespace
}  // namespace quorin
