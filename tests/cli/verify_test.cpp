// --verify: each converted file is checked by gfortran, and a file that
// fails the check fails the run.
#include <gtest/gtest.h>

#include <filesystem>

#include "command_runner.h"
#include "verify_step.h"

namespace quorin::cli::testing {
namespace {

TEST_F(CommandTest, VerifyWithoutCompilerSaysSoAndConvertsNothing) {
  write("a.f", kSumUpSource);
  const CommandResult result = run({"--verify", "--gfortran", "no/such/gfortran", "a.f"});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.err.find("no/such/gfortran"), std::string::npos) << result.err;
  EXPECT_FALSE(exists("a.f90"));

  EXPECT_EQ(findCompiler("quorin-no-such-compiler"), "");
  EXPECT_NE(compilerMissingMessage("gfortran").find("--gfortran PATH"), std::string::npos);
}

TEST_F(CommandTest, VerifyFailsTheRunWhenTheCompilerRejectsTheOutput) {
  // A stand-in compiler that rejects every file it is given.
  write("bin/gfortran", "#!/bin/sh\necho 'u.f90:1:1: Error: rejected by test' >&2\nexit 1\n");
  std::filesystem::permissions(folder_ / "bin/gfortran", std::filesystem::perms::owner_all);
  write("a.f", kSumUpSource);
  write("b.f", kSumUpSource);
  const CommandResult result = run({"--verify", "--gfortran", "bin/gfortran", "-j", "2", "a.f", "b.f"});
  EXPECT_EQ(result.exitCode, 3);
  const auto lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 2u) << result.out;
  EXPECT_EQ(lines[0].rfind("a.f: ", 0), 0u);
  EXPECT_EQ(lines[1].rfind("b.f: ", 0), 0u);
  EXPECT_EQ(lines[0].find("verified"), std::string::npos) << lines[0];
  EXPECT_NE(result.err.find("0 verified, 2 not verified"), std::string::npos) << result.err;
}

TEST_F(CommandTest, VerifyPassesAFaithfulConversion) {
  if (findCompiler("gfortran").empty()) GTEST_SKIP() << "gfortran is not installed";
  write("sumup.f", kSumUpSource);
  const CommandResult result = run({"--verify", "sumup.f"});
  EXPECT_EQ(result.out, "sumup.f: verified\n") << result.err;
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
}  // namespace quorin::cli::testing
