// Keywords are read in any case: every NAME_title_twin.f and NAME_mixed_twin.f
// of the corpus (NAME.f with its words re-cased, Title Case or aLtErNaTiNg)
// must convert exactly like NAME.f but for the case of what the conversion
// keeps as the source wrote it (names, the words after a statement's first
// keyword), in each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conversion_helpers.h"
#include "keyword_table.h"
#include "quorin/quorin.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using test_support::linesOf;

std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Twin {
  fs::path twin;
  fs::path upperCase;  // the unit as first written, keywords in upper case
};

void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.twin.filename().string(); }

std::vector<Twin> twins() {
  std::vector<Twin> found;
  for (const auto& entry : fs::directory_iterator(QUORIN_CORPUS_DIR)) {
    const std::string name = entry.path().filename().string();
    for (const std::string suffix : {"_title_twin.f", "_mixed_twin.f"}) {
      if (name.size() > suffix.size() && name.ends_with(suffix))
        found.push_back({entry.path(), entry.path().parent_path() /
                                           (name.substr(0, name.size() - suffix.size()) + ".f")});
    }
  }
  std::sort(found.begin(), found.end(), [](const Twin& a, const Twin& b) { return a.twin < b.twin; });
  return found;
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

// The statement text of a fixed-form source without its blanks: a word of
// the output that the conversion kept as written stands in it as it is.
std::string squeezedStatements(std::string_view source) {
  std::string squeezed;
  for (const std::string& line : linesOf(source)) {
    if (line.empty() || line[0] == 'C' || line[0] == 'c' || line[0] == '*') continue;
    for (const char c : line.substr(std::min<std::size_t>(6, line.size()), 66))
      if (c != ' ') squeezed.push_back(c);
    squeezed.push_back('\n');
  }
  return squeezed;
}

// A word that begins a statement as its keyword: a row of the KeywordTable,
// or END.
bool isKeyword(std::string_view word) {
  if (word == "END") return true;
  return std::any_of(detail::keyword_table::kRows.begin(), detail::keyword_table::kRows.end(),
                     [&](const detail::KeywordRow& row) { return row.upper == word; });
}

// The first word of a free-form statement line, after label and indentation.
std::string_view firstWord(std::string_view line) {
  std::size_t from = std::min<std::size_t>(6, line.size());
  while (from < line.size() && line[from] == ' ') ++from;
  std::size_t to = from;
  while (to < line.size() && isWordCharacter(line[to])) ++to;
  return line.substr(from, to - from);
}

// Every difference between the outputs is one of letter case, inside a word
// that the twin's source writes so; with blank separation a statement that
// begins with a keyword begins with it letter for letter.
void expectConvertedAlike(std::string_view twinOutput, std::string_view upperOutput,
                          std::string_view twinSource, bool keywordsRewritten) {
  const std::vector<std::string> twin = linesOf(twinOutput);
  const std::vector<std::string> upper = linesOf(upperOutput);
  ASSERT_EQ(twin.size(), upper.size());
  const std::string written = squeezedStatements(twinSource);
  bool continues = false;  // the line before ended in "&": this one goes on with it
  for (std::size_t n = 0; n < twin.size(); ++n) {
    const std::string& t = twin[n];
    const std::string& u = upper[n];
    ASSERT_TRUE(sameIgnoringCase(t, u)) << "line " << n + 1 << ":\n" << t << "\n" << u;
    for (std::size_t at = 0; at < t.size();) {
      if (!isWordCharacter(t[at])) {
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < t.size() && isWordCharacter(t[end])) ++end;
      const std::string word = t.substr(at, end - at);
      if (word != u.substr(at, end - at)) {
        EXPECT_NE(written.find(word), std::string::npos)
            << "line " << n + 1 << ": " << word << " is not the source's spelling:\n" << t;
      }
      at = end;
    }
    const bool comment = t.find_first_not_of(' ') != std::string::npos &&
                         t[t.find_first_not_of(' ')] == '!';
    if (comment) continue;
    if (keywordsRewritten && !continues && isKeyword(firstWord(u))) {
      EXPECT_EQ(firstWord(t), firstWord(u)) << "line " << n + 1 << ":\n" << t << "\n" << u;
    }
    continues = t.size() >= 73 && t[72] == '&';
  }
}

class CaseTwin : public ::testing::TestWithParam<Twin> {};

TEST_P(CaseTwin, ConvertsLikeItsUpperCaseTwinInEveryMode) {
  const Twin& twin = GetParam();
  ASSERT_TRUE(fs::exists(twin.upperCase)) << twin.upperCase;
  const std::string twinSource = contentsOf(twin.twin);
  const std::string upperSource = contentsOf(twin.upperCase);
  struct Mode {
    const char* name;
    ConversionOptions options;
  };
  const Mode modes[] = {{"default", {}},
                        {"no blank separation", {.blankSeparation = false}},
                        {"interface only", {.interfaceOnly = true}}};
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    const TextConversion converted = convertText(twinSource, mode.options);
    const TextConversion expected = convertText(upperSource, mode.options);
    EXPECT_EQ(converted.status, expected.status);
    EXPECT_EQ(converted.report, expected.report);
    expectConvertedAlike(converted.output, expected.output, twinSource,
                         mode.options.blankSeparation);
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, CaseTwin, ::testing::ValuesIn(twins()), [](const auto& info) {
  std::string name = info.param.twin.stem().string();
  std::replace_if(name.begin(), name.end(), [](char c) { return !isWordCharacter(c); }, '_');
  return name;
});

TEST(CaseTwins, TheCorpusHoldsBothKindsOfTwin) {
  const std::vector<Twin> found = twins();
  const auto count = [&](std::string_view suffix) {
    return std::count_if(found.begin(), found.end(),
                         [&](const Twin& t) { return t.twin.string().ends_with(suffix); });
  };
  EXPECT_GE(count("_title_twin.f"), 2);
  EXPECT_GE(count("_mixed_twin.f"), 2);
}

}  // namespace
}  // namespace quorin
