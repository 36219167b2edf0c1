// Paths taken apart and joined on the text: the same folder, name and joined
// path as std::filesystem gives, for the shapes a command line may hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "path_parts.h"
#include "quorin/path_text.h"
#include "scratch_folder.h"
#include "system_io.h"

namespace quorin::cli {
namespace {

namespace fs = std::filesystem;

TEST(PathParts, SplitsAndJoinsAsTheFilesystemLibraryDoes) {
  for (const std::string path :
       {"a.f", "src/a.f", "/a.f", "//a.f", "src//a.f", "/tmp/x/y/a.f", "./a.f", "../a.f", "src/.",
        "src/..", "src/", "/", "", ".", "a b/c d.f", "src///sub//a.f"}) {
    const PathParts parts = pathParts(path);
    const fs::path file = pathFromText(path);
    EXPECT_EQ(parts.folder, textFromPath(file.parent_path())) << path;
    EXPECT_EQ(parts.name, textFromPath(file.filename())) << path;
    if (namesNoFile(parts.name)) continue;
    for (const std::string folder : {"", "/", "/tmp", "/tmp/", "rel/dir"})
      EXPECT_EQ(joinedPath(folder, parts.name),
                textFromPath(pathFromText(folder) / pathFromText(parts.name)))
          << folder << " + " << parts.name;
  }
}

TEST(PathParts, NamesOfFoldersAndOfNothingNameNoFile) {
  EXPECT_TRUE(namesNoFile(""));
  EXPECT_TRUE(namesNoFile("."));
  EXPECT_TRUE(namesNoFile(".."));
  EXPECT_FALSE(namesNoFile("..."));
  EXPECT_FALSE(namesNoFile(".f"));
}

// A folder of this test's own, so that runs side by side do not meet.
class LinkCheckOnDisk : public test_support::ScratchFolder {};

TEST_F(LinkCheckOnDisk, TellsLinksFromOtherEntriesAndFromNothing) {
  const fs::path folder = root_;
  test_support::writeFile(folder / "a.f", "");
  std::error_code linkError;
  fs::create_symlink("a.f", folder / "link.f", linkError);
  const std::string base = textFromPath(folder);
  EXPECT_EQ(linkCheckOf(base + "/a.f"), LinkCheck::NotALink);
  EXPECT_EQ(linkCheckOf(base), LinkCheck::NotALink);
  EXPECT_EQ(linkCheckOf(base + "/missing.f"), LinkCheck::NotALink);
  EXPECT_EQ(linkCheckOf(base + "/a.f/below.f"), LinkCheck::NotALink);  // a file is no folder
  if (!linkError) {
    EXPECT_EQ(linkCheckOf(base + "/link.f"), LinkCheck::Link);
  }
}

}  // namespace
}  // namespace quorin::cli
