// Folder arguments: which files they stand for, in which order, and where
// outputs and logs land with and without -d and -r.
#include <gtest/gtest.h>

#include <set>

#include "command_runner.h"
#include "input_files.h"
#include "quorin/quorin.h"

namespace quorin::cli::test_support {
namespace {

// Gives each test the same tree: five sources directly in src, two files there that a folder
// argument must pass over (notes.txt and e.f90), three sources in nested folders, and one empty
// folder. All files hold the same text, so the tests tell them apart by name alone.
class FolderTest : public CommandTest {
 protected:
  void SetUp() override {
    // The base class must go first: it makes the folder that write() and the path below build on.
    CommandTest::SetUp();
    for (const char* name : {"src/b.f", "src/A.FOR", "src/c.ftn", "src/d.F77", "src/p.fpp", "src/notes.txt",
                             "src/e.f90", "src/sub/x.f", "src/sub/deeper/y.f", "src/other/z.for"})
      write(name, kSumUpSource);
    std::filesystem::create_directories(folder_ / "src/empty");
  }

  // The input paths of a log's headings, in order.
  std::vector<std::string> headings(const std::string& log) {
    std::vector<std::string> paths;
    // A heading carries 14 characters on either side of the path, hence the 28 taken off: a line
    // of 35 characters leaves the 7 of "src/b.f".
    for (const auto& line : linesOf(read(log)))
      if (line.rfind("------------- ", 0) == 0) paths.push_back(line.substr(14, line.size() - 28));
    return paths;
  }

  // Paths are relative to the folder asked for. Comparing the whole set also catches files that
  // should not have been written.
  std::set<std::string> filesBelow(const std::string& relative) {
    std::set<std::string> names;
    for (const auto& [name, text] : readTree(folder_ / relative)) names.insert(name);
    return names;
  }
};

TEST(FortranSourceName, ByExtensionIgnoringCase) {
  struct Case { const char* name; bool source; };
  // The last extension decides, and something must stand before its dot: a.b.f counts, .f does
  // not. Refusing .f90 and .fi keeps outputs written beside their inputs from being taken as
  // sources on a later run.
  for (const Case c : {Case{"a.f", true}, Case{"A.F", true}, Case{"lib.for", true},
                       Case{"LIB.FOR", true}, Case{"x.ftn", true}, Case{"x.F77", true},
                       Case{"a.b.f", true}, Case{"a.fpp", true}, Case{"A.FPP", true}, Case{"a.f90", false}, Case{"a.fi", false},
                       Case{"a.c", false}, Case{"f", false}, Case{".f", false},
                       Case{"af", false}, Case{"a.fort", false}})
    EXPECT_EQ(isFortranSourceName(c.name), c.source) << c.name;
}

TEST_F(FolderTest, FolderIntoDestinationTakesItsSourcesInSortedOrder) {
  const CommandResult result = run({"-d", "out", "src"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Without -r nothing from src/sub or src/other appears. The output's extension is F90 for .FOR
  // and .fpp but f90 for .F77.
  EXPECT_EQ(filesBelow("out"),
            (std::set<std::string>{"A.F90", "b.f90", "c.f90", "d.f90", "p.F90", "$_ERROR_$.log"}));
  // Capitals sort before small letters, so A.FOR comes ahead of b.f.
  EXPECT_EQ(headings("out/$_ERROR_$.log"),
            (std::vector<std::string>{"src/A.FOR", "src/b.f", "src/c.ftn", "src/d.F77", "src/p.fpp"}));
  EXPECT_EQ(read("out/b.f90"), convertText(kSumUpSource, {}).output);
}

TEST_F(FolderTest, RecursiveMirrorsTheTreeWithOneLogPerFolder) {
  // The slash after src must not show in the headings, which read src/sub/x.f as they would
  // without it.
  const CommandResult result = run({"-r", "-d", "out/tree", "src/"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(filesBelow("out/tree"),
            (std::set<std::string>{"A.F90", "b.f90", "c.f90", "d.f90", "p.F90", "$_ERROR_$.log",
                                   "other/z.f90", "other/$_ERROR_$.log", "sub/x.f90",
                                   "sub/$_ERROR_$.log", "sub/deeper/y.f90",
                                   "sub/deeper/$_ERROR_$.log"}));
  EXPECT_FALSE(exists("out/tree/empty")) << "folders without sources are not made";
  EXPECT_EQ(headings("out/tree/$_ERROR_$.log").size(), 5u);
  EXPECT_EQ(headings("out/tree/sub/$_ERROR_$.log"), (std::vector<std::string>{"src/sub/x.f"}));
  EXPECT_EQ(headings("out/tree/sub/deeper/$_ERROR_$.log"),
            (std::vector<std::string>{"src/sub/deeper/y.f"}));
}

TEST_F(FolderTest, RecursiveWithoutDestinationWritesBesideInputsAndOneLog) {
  const CommandResult result = run({"--recursive", "src"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  for (const char* output : {"src/A.F90", "src/b.f90", "src/p.F90", "src/sub/x.f90", "src/sub/deeper/y.f90",
                             "src/other/z.f90"})
    EXPECT_TRUE(exists(output)) << output;
  // With no destination the single log lands in the folder the command runs in. A folder's own
  // files come before those of its subfolders, so src/p.fpp precedes src/other/z.for although
  // "other" sorts before "p".
  EXPECT_EQ(headings("$_ERROR_$.log"),
            (std::vector<std::string>{"src/A.FOR", "src/b.f", "src/c.ftn", "src/d.F77",
                                      "src/p.fpp", "src/other/z.for", "src/sub/x.f", "src/sub/deeper/y.f"}));
}

TEST_F(FolderTest, FilesAndFoldersKeepTheOrderGiven) {
  // A file named outright is converted whatever its extension, so notes.txt, which the folder scan
  // skips, yields notes.f90. Since src is not searched recursively, src/sub/x.f is named just
  // once.
  const CommandResult result = run({"-d", "out", "src/sub/x.f", "src", "src/notes.txt"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(headings("out/$_ERROR_$.log"),
            (std::vector<std::string>{"src/sub/x.f", "src/A.FOR", "src/b.f", "src/c.ftn",
                                      "src/d.F77", "src/p.fpp", "src/notes.txt"}));
  EXPECT_TRUE(exists("out/notes.f90"));
}

TEST_F(FolderTest, FolderWithoutSourcesIsNotedButNoFailure) {
  const CommandResult result = run({"src/empty"});
  EXPECT_EQ(result.exitCode, 0);
  // Searching backwards from position 0 can match only at the start, so the rest of the message is
  // left open.
  EXPECT_EQ(result.err.rfind("quorin: src/empty: holds no *.f", 0), 0u) << result.err;
  EXPECT_FALSE(exists("$_ERROR_$.log"));
}

}  // namespace
}  // namespace quorin::cli::test_support
