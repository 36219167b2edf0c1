// Paths as the user gives them: names in any script, and on Windows both
// separators and drive letters; every path the command prints uses '/' there.
#include <gtest/gtest.h>

#include <algorithm>

#include "command_runner.h"
#include "quorin/path_text.h"

namespace quorin::cli::test_support {
namespace {

const std::string kFrench = "donn\xc3\xa9""es";
const std::string kJapanese = "\xe8\xa1\x8c\xe5\x88\x97\xe6\x9b\xb4\xe6\x96\xb0";  // "matrix update"

TEST_F(CommandTest, NamesInAnyScriptConvertUnderTheirOwnNames) {
  write(kFrench + ".f", kSumUpSource);
  write("src/" + kJapanese + ".f", kSumUpSource);
  const CommandResult result = run({"-v", "-d", kJapanese, kFrench + ".f", "src/" + kJapanese + ".f"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(read(kJapanese + "/" + kFrench + ".f90"), convertText(kSumUpSource, {}).output);
  EXPECT_EQ(read(kJapanese + "/" + kJapanese + ".f90"), convertText(kSumUpSource, {}).output);
  EXPECT_EQ(result.out, kFrench + ".f -> " + kJapanese + "/" + kFrench + ".f90\n" + "src/" + kJapanese +
                            ".f -> " + kJapanese + "/" + kJapanese + ".f90\n");
  EXPECT_EQ(read(kJapanese + "/$_ERROR_$.log").rfind(logHeading(kFrench + ".f"), 0), 0u);
}

TEST_F(CommandTest, BackslashesAndDriveLettersNameTheSameFilesOnWindows) {
  if (!quorin::test_support::kWindows) GTEST_SKIP() << "a backslash separates paths on Windows only";
  write("src/a.f", kSumUpSource);
  write("src/sub/b.f", kSumUpSource);
  const CommandResult tree = run({"-v", "-r", "-d", "out\\tree", "src\\"});
  ASSERT_EQ(tree.exitCode, 0) << tree.err;
  EXPECT_EQ(tree.out, "src/a.f -> out/tree/a.f90\nsrc/sub/b.f -> out/tree/sub/b.f90\n");
  EXPECT_EQ(read("out/tree/sub/$_ERROR_$.log").rfind(logHeading("src/sub/b.f"), 0), 0u);

  // The same file by its whole path, with its drive and backslashes.
  std::string whole = textFromPath(folder_) + "/src/a.f";
  ASSERT_EQ(whole[1], ':') << whole;
  std::replace(whole.begin(), whole.end(), '/', '\\');
  const CommandResult absolute = run({"-v", "-d", "out\\whole", whole});
  ASSERT_EQ(absolute.exitCode, 0) << absolute.err;
  EXPECT_EQ(read("out/whole/a.f90"), convertText(kSumUpSource, {}).output);
  EXPECT_EQ(absolute.out, shownPath(whole) + " -> out/whole/a.f90\n");
  EXPECT_EQ(absolute.out.find('\\'), std::string::npos);
}

// An argument that starts with '/' is a path, never an option (CLI11 takes
// "/x" for an option on Windows unless told not to).
TEST_F(CommandTest, ASlashStartsAPathNotAnOption) {
  const CommandResult result = run({"/no/such/quorin-input.f"});
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(result.err.rfind("quorin: /no/such/quorin-input.f: ", 0), 0u) << result.err;
}

}  // namespace
}  // namespace quorin::cli::test_support
