// Golden files: every NAME.VARIANT.f90 under the golden folder is the exact
// output expected from converting NAME.f with the options VARIANT names:
// "separated" (the default options), "plain" (no blank separation),
// "interface" (interface blocks only), "wide" (the default options with
// lines of 132 columns) or "modern" (the modern style, --modern).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "quorin/quorin.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  std::string name;     // NAME
  std::string variant;  // VARIANT
  fs::path expected;    // NAME.VARIANT.f90
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.expected.filename().string(); }

std::vector<GoldenCase> goldenCases() {
  std::vector<GoldenCase> cases;
  for (const auto& entry : fs::directory_iterator(QUORIN_GOLDEN_DIR)) {
    const fs::path path = entry.path();
    if (path.extension() != ".f90") continue;
    const fs::path stem = path.stem();  // NAME.VARIANT
    cases.push_back({stem.stem().string(), stem.extension().string().substr(1), path});
  }
  std::sort(cases.begin(), cases.end(),
            [](const GoldenCase& a, const GoldenCase& b) { return a.expected < b.expected; });
  return cases;
}

std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ConvertsToTheExpectedBytes) {
  const GoldenCase& c = GetParam();
  ConversionOptions options;
  if (c.variant == "plain") {
    options.blankSeparation = false;
  } else if (c.variant == "interface") {
    options.interfaceOnly = true;
  } else if (c.variant == "wide") {
    options.lineLength = 132;
  } else if (c.variant == "modern") {
    options.setModernStyle();
  } else {
    ASSERT_EQ(c.variant, "separated") << "unknown variant";
  }
  const fs::path input = c.expected.parent_path() / (c.name + ".f");
  ASSERT_TRUE(fs::exists(input)) << input;
  const TextConversion result = convertText(contentsOf(input), options);
  EXPECT_EQ(result.status, kConverted);
  EXPECT_EQ(result.output, contentsOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Files, Golden, ::testing::ValuesIn(goldenCases()),
                         [](const auto& info) { return info.param.name + "_" + info.param.variant; });

}  // namespace
}  // namespace quorin
