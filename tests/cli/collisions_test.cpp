// No output is written twice in one run: of the inputs that share an output
// name the first is converted and the others are refused; an input named
// twice is converted once.
#include <gtest/gtest.h>

#include <filesystem>

#include "command_runner.h"
#include "job_plan.h"
#include "quorin/quorin.h"

namespace quorin::cli::test_support {
namespace {

TEST(PlanJobs, MarksEachJobWhoseOutputAnEarlierJobWrites) {
  CommandOptions options;
  const std::vector<ConversionJob> jobs = {
      {"src/x.f", "out"},   {"src/x.for", "out"},  // out/x.f90 twice
      {"src/y.f", "out"},   {"other/y.f", "out"},  // two folders, one destination
      {"src/x.f", "out"},                          // x.f again: dropped
      {"src/x.f", "elsewhere"},                    // into another folder: a job of its own
      {"src/z.F", ""},      {"src/z.f", ""},       // z.F90 and z.f90 differ
  };
  const JobPlan plan = planJobs(jobs, options);
  ASSERT_EQ(plan.jobs.size(), 7u);
  EXPECT_EQ(plan.jobs[4].folder, "elsewhere");
  EXPECT_EQ(plan.overwrites, (std::vector<std::optional<std::size_t>>{
                                 std::nullopt, 0, std::nullopt, 2, std::nullopt, std::nullopt,
                                 std::nullopt}));
  EXPECT_EQ(plan.repeatedInputs, std::vector<std::string>{"src/x.f"});

  // With --interface-only both would write x.fi; with a suffix both x.inc.
  options.conversion.interfaceOnly = true;
  EXPECT_EQ(planJobs({{"a/x.f", ""}, {"a/x.F", ""}}, options).overwrites[1], 0u);
  options.conversion.interfaceOnly = false;
  options.suffix = ".inc";
  EXPECT_EQ(planJobs({{"a/x.f", ""}, {"a/x.F", ""}}, options).overwrites[1], 0u);
}

class PlanJobsOnDisk : public CommandTest {};

// The plan keeps each output's path and identity, which the run goes on
// from without looking again.
TEST_F(PlanJobsOnDisk, RecordsEachOutputAndTheFileItNames) {
  QUORIN_SKIP_ON_WINDOWS("symbolic links");
  write("src/a.f", kSumUpSource);
  write("src/b.f", kSumUpSource);
  write("out/a.f90", "earlier output\n");
  std::filesystem::create_symlink("a.f90", folder_ / "out/b.f90");
  const std::string src = (folder_ / "src").string(), out = (folder_ / "out").string();
  const JobPlan plan =
      planJobs({{src + "/a.f", out}, {src + "/b.f", out}, {src + "/c.f", out}}, CommandOptions{});
  EXPECT_EQ(plan.outputPaths,
            (std::vector<std::string>{out + "/a.f90", out + "/b.f90", out + "/c.f90"}));
  // The identities are of the folder as resolved, and the link's of its target.
  const std::string resolvedOut = std::filesystem::canonical(folder_ / "out").string();
  EXPECT_EQ(plan.outputIdentities,
            (std::vector<std::string>{resolvedOut + "/a.f90", resolvedOut + "/a.f90", resolvedOut + "/c.f90"}));
  EXPECT_EQ(plan.inputIdentities[2], std::filesystem::canonical(folder_ / "src").string() + "/c.f");
  // Through the link, b.f would write the output of a.f.
  EXPECT_EQ(plan.overwrites,
            (std::vector<std::optional<std::size_t>>{std::nullopt, 0, std::nullopt}));
}

const char* const kOtherSource = "      SUBROUTINE OTHER\n      X=1\n      END\n";

TEST_F(CommandTest, InputsSharingAnOutputNameConvertOnlyTheFirst) {
  write("src/x.f", kSumUpSource);
  write("src/x.for", kOtherSource);
  const CommandResult result = run({"-v", "src"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(read("src/x.f90"), convertText(kSumUpSource, {}).output);
  EXPECT_EQ(result.out, "src/x.f -> src/x.f90\n");
  const auto lines = linesOf(result.err);
  ASSERT_EQ(lines.size(), 2u) << result.err;
  EXPECT_EQ(lines[0],
            "quorin: src/x.for: not converted; it would overwrite the output of src/x.f (src/x.f90)");
  EXPECT_EQ(lines[1], "1 Files Completed ! (Error on 1 files). Log: $_ERROR_$.log");
  EXPECT_EQ(read("$_ERROR_$.log").find("src/x.for"), std::string::npos) << "not converted, no entry";
}

TEST_F(CommandTest, TwoFoldersIntoOneDestinationConvertTheFirstFoldersFile) {
  write("a/x.f", kSumUpSource);
  write("b/x.f", kOtherSource);
  write("b/y.f", kOtherSource);
  for (const char* jobs : {"1", "4"}) {
    const CommandResult result = run({"-q", "-j", jobs, "-d", "out", "a", "b"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "quorin: b/x.f: not converted; it would overwrite the output of a/x.f (out/x.f90)\n");
    EXPECT_EQ(read("out/x.f90"), convertText(kSumUpSource, {}).output) << "-j " << jobs;
    EXPECT_EQ(read("out/y.f90"), convertText(kOtherSource, {}).output);
  }
}

TEST_F(CommandTest, AnInputNamedTwiceIsConvertedOnce) {
  write("src/a.f", kSumUpSource);
  const CommandResult result = run({"src/a.f", "src", "./src/a.f"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(linesOf(result.err),
            (std::vector<std::string>{"quorin: src/a.f: named more than once; converted once",
                                      "quorin: ./src/a.f: named more than once; converted once",
                                      "1 Files Completed ! (Error on 0 files). Log: $_ERROR_$.log"}));
  EXPECT_EQ(read("$_ERROR_$.log"), logHeading("src/a.f") + convertText(kSumUpSource, {}).report);
  EXPECT_EQ(run({"-q", "src/a.f", "src/a.f"}).err, "");
}

}  // namespace
}  // namespace quorin::cli::test_support
