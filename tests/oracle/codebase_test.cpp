// The code base of tests/corpus/codebase, converted as one tree with -r -d:
// each include file is converted once and keeps its name, every file then
// compiles from the output with the converted include files and means what
// its original means, and the fixed-form originals still compile with the
// converted include files. system/ holds a header that only the compiler
// finds, as it finds the headers of a library installed with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "compiler_run.h"
#include "oracle.h"
#include "quorin/quorin.h"
#include "scratch_folder.h"

namespace quorin::cli {
namespace {

namespace fs = std::filesystem;
using test_support::readFile;

const fs::path kCodebase = fs::path(QUORIN_CORPUS_DIR) / "codebase";
const fs::path kSource = kCodebase / "src";
const fs::path kSystem = kCodebase / "system";

bool isSourceFile(const fs::path& path) {
  const std::string suffix = path.extension().generic_string();
  return suffix == ".f" || suffix == ".F";
}

/// Every file below `root` by its path relative to it, with its bytes.
std::map<std::string, std::string> filesBelow(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = readFile(entry.path());
  return files;
}

std::size_t occurrences(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

class Codebase : public test_support::ScratchFolder {
 protected:
  /// Runs quorin with `arguments`; its output, and its status in `status`.
  std::string quorin(const std::vector<std::string>& arguments, int& status) {
    const detail::CompilerRun run = detail::runCompiler(QUORIN_EXE, arguments, root_);
    status = run.started ? run.exitCode : -1;
    return run.messages + run.problem;
  }
};

TEST_F(Codebase, ConvertsAsOneTreeAndEveryFileKeepsItsMeaning) {
  const auto sources = filesBelow(kSource);
  int status = 0;
  const std::string messages = quorin({"-q", "-r", "-d", path("out"), kSource.generic_string()}, status);
  ASSERT_EQ(status, 0) << messages;
  EXPECT_EQ(filesBelow(kSource), sources) << "the sources are untouched";

  // Include files: converted once each, under their own names, with a log
  // entry that says so; the header that only the compiler finds is named.
  std::map<std::string, std::string> logs;
  for (const auto& [name, text] : filesBelow(root_ / "out"))
    if (fs::path(name).filename() == "$_ERROR_$.log") logs[fs::path(name).parent_path().generic_string()] = text;
  std::size_t includeFiles = 0;
  for (const auto& [name, text] : sources) {
    const fs::path file(name);
    if (isSourceFile(file)) continue;
    ++includeFiles;
    EXPECT_TRUE(fs::exists(root_ / "out" / file)) << name;
    const std::string& log = logs[file.parent_path().generic_string()];
    EXPECT_EQ(occurrences(log, "------------- " + (kSource / file).generic_string() + " -------------\n**** Include file"),
              1u)
        << name << "\n" << log;
  }
  EXPECT_GE(includeFiles, 2u);
  EXPECT_NE(logs["structural"].find("**** Include file mpif.h is not found"), std::string::npos);

  for (const auto& [name, text] : sources) {
    const fs::path file(name);
    if (!isSourceFile(file)) continue;
    const std::string original = (kSource / file).generic_string();
    const std::string converted = outputPathFor(original, path("out/" + file.parent_path().generic_string()), false);
    const std::string convertedFolder = path("out/" + file.parent_path().generic_string());
    // The original with its own include files against the conversion with
    // the converted ones.
    const Verification meaning = verifyConversion(
        {original, converted, "gfortran", {}, {}, {kSystem.generic_string()}, {kSystem.generic_string()}});
    if (meaning.verdict == Verdict::CompilerMissing) GTEST_SKIP() << meaning.detail;
    EXPECT_STREQ(verdictText(meaning.verdict), "verified") << name << ": " << meaning.detail;

    // The original, alone in a folder, with the converted include files.
    const fs::path lone = root_ / "lone" / file;
    fs::create_directories(lone.parent_path());
    fs::copy_file(original, lone);
    const Verification mixed = verifyConversion(
        {lone.generic_string(), converted, "gfortran", {}, {}, {convertedFolder, kSystem.generic_string()}, {kSystem.generic_string()}});
    EXPECT_STREQ(verdictText(mixed.verdict), "verified") << name << ": " << mixed.detail;
  }
}

// The user's way: --verify with -I says "verified" for every file.
TEST_F(Codebase, VerifyWithIncludeFoldersVerifiesEveryFile) {
  int status = 0;
  const std::string messages =
      quorin({"-q", "--verify", "-r", "-d", path("out"), "-I", kSystem.generic_string(), kSource.generic_string()}, status);
  std::size_t sourceFiles = 0;
  for (const auto& [name, text] : filesBelow(kSource)) sourceFiles += isSourceFile(name) ? 1 : 0;
  if (status == 3 && messages.find("gfortran") != std::string::npos &&
      messages.find("verified") == std::string::npos)
    GTEST_SKIP() << messages;
  EXPECT_EQ(status, 0) << messages;
  EXPECT_EQ(occurrences(messages, ": verified\n"), sourceFiles) << messages;
}

}  // namespace
}  // namespace quorin::cli
