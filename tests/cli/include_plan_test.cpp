// The include plan over files in memory: the search order, which include
// files are handed out for conversion, their output names, and what is left
// alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "include_plan.h"

namespace quorin::cli {
namespace {

/// Files in memory, by absolute paths.
class MemoryFiles : public IncludeFileSystem {
 public:
  // The set is moved in as it stands. Entries must already be in normal form, because lookups
  // normalize the question but not the stored paths.
  explicit MemoryFiles(std::set<std::string> files) : files_(std::move(files)) {}
  // The path is normalized before the lookup, so a name joined to a folder, such as
  // /src/inc/deep/../../x.com, still finds the entry /src/x.com.
  bool isFile(const std::string& path) const override { return files_.count(identity(path)) > 0; }
  // Works on the text of the path alone, which is enough where no links exist. generic_string
  // keeps forward slashes on Windows too, so results compare equal to the literals below.
  std::string identity(const std::string& path) const override {
    return std::filesystem::path(path).lexically_normal().generic_string();
  }

 private:
  std::set<std::string> files_;
};

// Keeps the order of the jobs, so comparisons with this list check the order of handing out as
// well.
std::vector<std::string> inputsOf(const IncludeFollowing& following) {
  std::vector<std::string> inputs;
  for (const IncludeJob& job : following.newJobs) inputs.push_back(job.inputPath);
  return inputs;
}

// x.com stands in three folders, so the path that comes back tells which folder won the search.
const MemoryFiles kFiles({"/src/a.f", "/src/b.f", "/src/x.com", "/src/sub/c.f", "/src/sub/x.com",
                          "/src/inc/geo.inc", "/src/inc/deep/units.inc", "/inc/x.com",
                          "/usr/include/mpif.h"});

TEST(IncludePlan, SearchesBesideTheIncluderFirstThenEachFolderInOrder) {
  IncludePlan plan({{"/src", "/out", true}}, {"/src/inc", "/inc"}, kFiles);
  // x.com is in /inc too, but the copy beside c.f wins. The other two are missing from /src/sub
  // and come from /src/inc, where deep/units.inc is joined with its folder part.
  EXPECT_EQ(inputsOf(plan.follow("/src/sub/c.f", {{"x.com"}, {"geo.inc"}, {"deep/units.inc"}})),
            (std::vector<std::string>{"/src/sub/x.com", "/src/inc/geo.inc", "/src/inc/deep/units.inc"}));
  // <name> leaves the includer's folder out.
  IncludePlan angled({{"/src", "/out", true}}, {"/inc"}, kFiles);
  // The search finds /inc/x.com, which is outside /src and so gives no job. Had the includer's
  // folder been searched, /src/x.com would be listed.
  EXPECT_EQ(inputsOf(angled.follow("/src/a.f", {{"x.com", true}})), (std::vector<std::string>{}));
  EXPECT_EQ(inputsOf(angled.follow("/src/a.f", {{"x.com"}})), (std::vector<std::string>{"/src/x.com"}));
}

TEST(IncludePlan, EachIncludeFileIsHandedOutOnceWithItsNameMirrored) {
  IncludePlan plan({{"/src", "/out", true}}, {"/src/inc"}, kFiles);
  const IncludeFollowing first = plan.follow("/src/a.f", {{"x.com"}, {"deep/units.inc"}});
  ASSERT_EQ(first.newJobs.size(), 2u);
  EXPECT_EQ(first.newJobs[0].outputPath, "/out/x.com");
  EXPECT_EQ(first.newJobs[0].folder, "/out");
  // The output follows the file's place below /src, not the name in the INCLUDE line, so
  // deep/units.inc gains the folder inc.
  EXPECT_EQ(first.newJobs[1].outputPath, "/out/inc/deep/units.inc");
  EXPECT_EQ(first.newJobs[1].folder, "/out/inc/deep");
  EXPECT_TRUE(first.logLines.empty());
  // The second includer, and the include file itself, find it known.
  EXPECT_TRUE(plan.follow("/src/b.f", {{"x.com"}}).newJobs.empty());
  // This spelling leads to /src/x.com by way of "..", so a known file must be recognised by its
  // identity, not by the name written.
  EXPECT_TRUE(plan.follow("/src/inc/deep/units.inc", {{"../../x.com"}}).newJobs.empty());
}

TEST(IncludePlan, OutsideTheTreesOrNotFoundIsLeftAloneAndNamed) {
  // Without -r only the files of the tree's own folder belong to it.
  IncludePlan plan({{"/src", "/out", false}}, {"/src/inc", "/usr/include"}, kFiles);
  // Covers four outcomes in one call: found in a sub-folder of the tree, found elsewhere, not
  // found, and found beside the includer.
  const IncludeFollowing following =
      plan.follow("/src/a.f", {{"geo.inc"}, {"mpif.h", true}, {"missing.h"}, {"x.com"}});
  EXPECT_EQ(inputsOf(following), (std::vector<std::string>{"/src/x.com"}));
  // The lines keep the order of the includes. A file that was found is named by its full path, a
  // missing one by the name as written.
  EXPECT_EQ(following.logLines,
            (std::vector<std::string>{
                "**** Include file /src/inc/geo.inc lies outside the folders converted; left alone. ****",
                "**** Include file /usr/include/mpif.h lies outside the folders converted; left alone. ****",
                "**** Include file missing.h is not found beside the file or in the -I folders; left "
                "alone. ****"}));
}

TEST(IncludePlan, ACycleIsReportedNotFollowed) {
  const MemoryFiles files({"/src/a.f", "/src/p.inc", "/src/q.inc", "/src/r.inc"});
  IncludePlan plan({{"/src", "/out", true}}, {}, files);
  // The file system here gives no contents, so the plan learns who includes whom from these calls.
  // p.inc must be followed before q.inc for the way back to be known.
  EXPECT_EQ(inputsOf(plan.follow("/src/a.f", {{"p.inc"}})), (std::vector<std::string>{"/src/p.inc"}));
  EXPECT_EQ(inputsOf(plan.follow("/src/p.inc", {{"q.inc"}})), (std::vector<std::string>{"/src/q.inc"}));
  // The include of p.inc closes the cycle and is dropped, while r.inc in the same call is still
  // handed out.
  const IncludeFollowing back = plan.follow("/src/q.inc", {{"p.inc"}, {"r.inc"}});
  EXPECT_EQ(inputsOf(back), (std::vector<std::string>{"/src/r.inc"}));
  EXPECT_EQ(back.cycles, (std::vector<std::string>{
                             "include file /src/q.inc includes itself through /src/p.inc; the cycle "
                             "is not followed"}));
  // A file that names itself gets its own wording, without "through".
  const IncludeFollowing self = plan.follow("/src/r.inc", {{"r.inc"}});
  EXPECT_EQ(self.cycles, (std::vector<std::string>{
                             "include file /src/r.inc includes itself; the cycle is not followed"}));
  EXPECT_TRUE(self.newJobs.empty());
}

TEST(IncludePlan, WithoutDestinationAnIncludeHasNoOutputAndFoldersMapIntoTheOutput) {
  IncludePlan beside({{"/src", "", true}}, {}, kFiles);
  // The job is still handed out, with empty output fields, so the include file can be reported
  // even though it has no place to be written.
  const IncludeFollowing following = beside.follow("/src/a.f", {{"x.com"}});
  ASSERT_EQ(following.newJobs.size(), 1u);
  EXPECT_EQ(following.newJobs[0].outputPath, "");
  EXPECT_EQ(following.newJobs[0].folder, "");

  IncludePlan mirrored({{"/src", "/out", true}}, {}, kFiles);
  EXPECT_EQ(mirrored.convertedFolder("/src/inc/deep"), "/out/inc/deep");
  EXPECT_EQ(mirrored.convertedFolder("/src"), "/out");
  // A folder outside the trees comes back unchanged.
  EXPECT_EQ(mirrored.convertedFolder("/inc"), "/inc");
}

}  // namespace
}  // namespace quorin::cli
