// Whole conversions compared byte for byte with expected output files:
// tests/golden/NAME.f converted with the options of VARIANT must give
// tests/golden/NAME.VARIANT.f90.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "quorin/quorin.h"

namespace quorin {
namespace {

std::string readGolden(const std::string& name) {
  std::ifstream file(std::string(QUORIN_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << "missing golden file " << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

ConversionOptions optionsFor(const std::string& variant) {
  ConversionOptions options;
  options.blankSeparation = variant != "plain";
  options.interfaceOnly = variant == "interface";
  return options;
}

struct GoldenCase {
  const char* name;
  const char* variant;  // separated, plain (no blank separation) or interface
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name << '.' << c.variant; }

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ConversionGivesTheExpectedBytes) {
  const GoldenCase& c = GetParam();
  const TextConversion result =
      convertText(readGolden(std::string(c.name) + ".f"), optionsFor(c.variant));
  EXPECT_EQ(result.status, kConverted);
  EXPECT_EQ(result.output, readGolden(std::string(c.name) + "." + c.variant + ".f90"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, Golden,
    ::testing::Values(GoldenCase{"sumup", "separated"}, GoldenCase{"sumup", "plain"},
                      GoldenCase{"sumup", "interface"}, GoldenCase{"error_mode", "separated"},
                      GoldenCase{"declarations", "separated"}, GoldenCase{"declarations", "plain"},
                      GoldenCase{"declarations", "interface"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      return std::string(info.param.name) + "_" + info.param.variant;
    });

}  // namespace
}  // namespace quorin
