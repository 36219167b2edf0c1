// Every file of the corpus, converted with each option set, must keep its
// meaning: gfortran's tree of the free-form output equals that of the
// fixed-form original (interface-only output must declare each procedure as
// its definition in the free-form conversion does, which gfortran checks when
// both stand in one file). Each file and option set is a case of its own;
// the modern style (--modern) is proven as the classic conversion is.
#include "oracle.h"
#include "quorin/quorin.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace quorin::cli {
namespace {

namespace fs = std::filesystem;

struct OptionSet {
  const char* name;
  ConversionOptions options;
};

ConversionOptions modern(ConversionOptions options) {
  options.setModernStyle();
  return options;
}

const std::vector<OptionSet>& optionSets() {
  static const std::vector<OptionSet> sets{
      {"Defaults", {}},
      {"NoBlankSeparation", {.blankSeparation = false}},
      {"IndentZero", {.indentDepth = 0}},
      {"IndentTenLevelTwenty", {.indentDepth = 10, .maxNestLevel = 20}},
      {"InterfaceOnly", {.interfaceOnly = true}},
      {"Modern", modern({})},
      {"InterfaceOnlyModern", modern({.interfaceOnly = true})},
  };
  return sets;
}

std::vector<std::string> corpusFiles() {
  std::vector<std::string> names;
  std::error_code failed;
  for (const fs::directory_entry& entry : fs::directory_iterator(QUORIN_CORPUS_DIR, failed)) {
    if (entry.path().extension() == ".f") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

/// Combinations that fail for a reason outside the converter's reach today,
/// each with that reason. Such a case is skipped while it fails and turns
/// into a failure once it passes, so the table cannot go stale.
struct KnownFailure {
  const char* file;
  const char* optionSet;  // a name from optionSets()
  const char* reason;
};

const std::vector<KnownFailure>& knownFailures() {
  static constexpr const char* kSourceSpacing =
      "without blank separation a statement keeps the source's spacing, which free form "
      "cannot read when blanks are missing between or stand inside keywords and names";
  static const std::vector<KnownFailure> failures{
      {"run_together_source.f", "NoBlankSeparation", kSourceSpacing},
      {"scattered_blanks.f", "NoBlankSeparation", kSourceSpacing},
  };
  return failures;
}

const KnownFailure* knownFailure(const std::string& file, const char* optionSet) {
  for (const KnownFailure& failure : knownFailures()) {
    if (file == failure.file && std::string(optionSet) == failure.optionSet) return &failure;
  }
  return nullptr;
}

/// The macros, besides none, under which a file is verified too: every
/// branch of its conditionals must keep its meaning.
std::vector<std::vector<std::string>> macroSets(const std::string& file) {
  if (file == "directive_branches_ext.f") return {{"BIG"}, {"FAST"}, {"BIG", "FAST"}};
  if (file == "directives_ext.f") return {{"NOT_DEFINED"}};
  return {};
}

using CorpusCase = std::tuple<std::string, std::size_t>;  // file name, option set

// Each case converts into the out/ of a scratch folder of its own.
class CorpusConversion : public quorin::test_support::ScratchFolder,
                         public ::testing::WithParamInterface<CorpusCase> {};

TEST_P(CorpusConversion, KeepsItsMeaning) {
  const auto& [file, setIndex] = GetParam();
  const OptionSet& set = optionSets()[setIndex];
  const std::string input = std::string(QUORIN_CORPUS_DIR) + "/" + file;
  ConversionOptions options = set.options;
  // Files written for 132 columns say so in their names.
  if (file.ends_with("_132col.f")) options.lineLength = 132;

  FileConversion conversion = convertFileToEntry(input, path("out"), options);
  ASSERT_EQ(conversion.status, kConverted) << conversion.problem << conversion.logEntry;

  // The corpus's include file is valid in both forms, so the conversion
  // includes it as it stands.
  Verification result = verifyConversion(
      {input, conversion.outputPath, "gfortran", options, {}, {}, {QUORIN_CORPUS_DIR}});
  if (result.verdict == Verdict::CompilerMissing) GTEST_SKIP() << result.detail;
  if (const KnownFailure* known = knownFailure(file, set.name)) {
    if (result.verdict != Verdict::Verified) {
      GTEST_SKIP() << "known failure: " << known->reason << " (" << verdictText(result.verdict)
                   << ": " << result.detail << ")";
    }
    ADD_FAILURE() << "listed as a known failure but verified now: drop it from knownFailures";
    return;
  }
  EXPECT_STREQ(verdictText(result.verdict), verdictText(Verdict::Verified)) << result.detail;
  for (const std::vector<std::string>& macros : macroSets(file)) {
    const Verification defined = verifyConversion(
        {input, conversion.outputPath, "gfortran", options, macros, {}, {QUORIN_CORPUS_DIR}});
    EXPECT_STREQ(verdictText(defined.verdict), verdictText(Verdict::Verified))
        << "with -D " << macros.front() << (macros.size() > 1 ? " ..." : "") << ": " << defined.detail;
  }
}

std::string caseName(const ::testing::TestParamInfo<CorpusCase>& info) {
  std::string name = fs::path(std::get<0>(info.param)).stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name + "_" + optionSets()[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusConversion,
                         ::testing::Combine(::testing::ValuesIn(corpusFiles()),
                                            ::testing::Range<std::size_t>(0, optionSets().size())),
                         caseName);

TEST(Corpus, HoldsEnoughFiles) { EXPECT_GE(corpusFiles().size(), 40u); }

}  // namespace
}  // namespace quorin::cli
