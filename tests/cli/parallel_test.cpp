// -j N: the same outputs and the same logs, byte for byte, as -j 1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "input_files.h"
#include "job_plan.h"
#include "command_runner.h"
#include "parallel_runner.h"

namespace quorin::cli::test_support {
namespace {

// A small deterministic generator, so that every run sees the same corpus.
class Generator {
 public:
  explicit Generator(unsigned seed) : state_(seed) {}
  unsigned next(unsigned bound) {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 16) % bound;
  }

 private:
  unsigned state_;
};

std::string label(int value) {
  std::string text = std::to_string(value);
  return std::string(5 - text.size(), ' ') + text;
}

// One unit with nested DO loops and block IFs, comments, a continued
// statement; now and then a syntax error or an illegal label field.
std::string generatedUnit(int number, Generator& random) {
  std::string text = "C     GENERATED UNIT " + std::to_string(number) + "\n";
  text += "      SUBROUTINE G" + std::to_string(number) + "(A,N,S)\n";
  text += "      REAL*8 A(N),S\n      S=0.\n";
  const int depth = 1 + static_cast<int>(random.next(4));
  for (int d = 0; d < depth; ++d)
    text += "      DO " + std::to_string(10 * (d + 1)) + " I" + std::to_string(d) + "=1,N\n";
  text += "      IF(A(I0).GT.S)THEN\n      S=S+A(I0)*\n     1  2.0D0\n      ELSE\n";
  if (random.next(10) == 0) text += "      S=S-(\n";  // unbalanced: a syntax error
  text += "      S=S-A(I0)\n      ENDIF\n";
  if (random.next(25) == 0) text += "   1X CONTINUE\n";  // an illegal label field
  for (int d = depth; d > 0; --d) text += label(10 * d) + " CONTINUE\n";
  return text + "      END\n";
}

class ParallelTest : public CommandTest {
 protected:
  // Some hundred files in nested folders, including pairs (x.f, x.for)
  // that share one output name.
  void writeCorpus() {
    Generator random(2026);
    int number = 0;
    for (const char* dir : {"corpus", "corpus/lin", "corpus/lin/blas", "corpus/quad", "corpus/io",
                            "corpus/io/fmt"}) {
      const int count = 40 + static_cast<int>(random.next(30));
      for (int i = 0; i < count; ++i) {
        const std::string name = std::string(dir) + "/u" + std::to_string(i % 37);
        write(name + (i < 37 ? ".f" : ".for"), generatedUnit(++number, random));
      }
    }
    ASSERT_GE(number, 250);
  }

  // Runs quorin into out/ and returns its exit status and messages. A fresh
  // run starts without out/; otherwise it writes over the run before.
  std::string runInto(std::vector<std::string> arguments, const std::string& jobs,
                      bool fresh = true) {
    if (fresh) std::filesystem::remove_all(folder_ / "out");
    arguments.insert(arguments.begin(), {"-j", jobs, "-d", "out"});
    const CommandResult result = run(arguments);
    return std::to_string(result.exitCode) + "\n" + result.err;
  }
};

TEST_F(ParallelTest, EightJobsMakeTheSameTreesAndLogsAsOne) {
  writeCorpus();
  const std::string sequential = runInto({"-r", "corpus"}, "1");
  EXPECT_EQ(sequential.rfind("1\n", 0), 0u) << "the corpus holds illegal lines:\n" << sequential;
  const auto expected = readTree(folder_ / "out");
  ASSERT_GE(expected.size(), 200u);

  for (int repeat = 0; repeat < 3; ++repeat) {
    EXPECT_EQ(runInto({"-r", "corpus"}, "8"), sequential) << "run " << repeat;
    EXPECT_EQ(readTree(folder_ / "out"), expected) << "run " << repeat;
  }
  // Writing over the outputs and logs of an earlier run: eight jobs do as
  // one does, and the outputs stay as they were (a file that stops at an
  // illegal line keeps its earlier output, which only its log entry tells).
  const std::string rerun = runInto({"-r", "corpus"}, "1", false);
  const auto rerunTree = readTree(folder_ / "out");
  EXPECT_EQ(runInto({"-r", "corpus"}, "8", false), rerun);
  EXPECT_EQ(readTree(folder_ / "out"), rerunTree);
  ASSERT_EQ(rerunTree.size(), expected.size());
  for (const auto& [name, text] : expected) {
    if (name.find("$_ERROR_$.log") == std::string::npos) {
      EXPECT_EQ(rerunTree.at(name), text) << name;
    }
  }
}

TEST_F(ParallelTest, RepeatedArgumentsIntoOneFolderMatchASequentialRun) {
  writeCorpus();
  const std::vector<std::string> arguments = {"corpus/lin", "corpus/quad", "corpus/lin",
                                              "corpus/io/u3.f", "corpus/io"};
  const std::string sequential = runInto(arguments, "1");
  const auto expected = readTree(folder_ / "out");
  EXPECT_EQ(runInto(arguments, "8"), sequential);
  EXPECT_EQ(readTree(folder_ / "out"), expected);
}

TEST_F(ParallelTest, ExamplesAndCorpusConvertTheSameOnEightJobs) {
  const std::vector<std::string> folders = {QUORIN_SOURCE_DIR "/examples",
                                            QUORIN_SOURCE_DIR "/tests/corpus"};
  const std::string sequential = runInto(folders, "1");
  const auto expected = readTree(folder_ / "out");
  ASSERT_GE(expected.size(), 40u);
  for (int repeat = 0; repeat < 2; ++repeat) {
    EXPECT_EQ(runInto(folders, "8"), sequential);
    EXPECT_EQ(readTree(folder_ / "out"), expected);
  }
}

TEST(OrderedRun, DeliversInOrderAndKeepsEachGroupSequential) {
  const std::size_t count = 200;
  WorkGroups groups(13);  // item i in group i % 13: each group ascending, first items 0..12
  for (std::size_t i = 0; i < count; ++i) groups[i % 13].push_back(i);
  std::vector<std::atomic<int>> running(groups.size());
  std::vector<std::size_t> groupOf(count);
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (std::size_t i : groups[g]) groupOf[i] = g;

  std::vector<std::size_t> delivered;
  std::atomic<bool> overlap{false};
  OrderedRun<std::size_t> run;
  run.work = [&](std::size_t i) {
    if (running[groupOf[i]].fetch_add(1) != 0) overlap = true;
    std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 500));
    running[groupOf[i]].fetch_sub(1);
    return i * i;
  };
  run.deliver = [&](std::size_t i, std::size_t& square) {
    EXPECT_EQ(square, i * i);
    delivered.push_back(i);
  };
  runInOrder(groups, count, 8, run);

  ASSERT_EQ(delivered.size(), count);
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(delivered[i], i);
  EXPECT_FALSE(overlap);
}

TEST(GroupJobsSharingFiles, JobsWritingOrReadingOneFileShareAGroup) {
  CommandOptions options;
  const std::vector<ConversionJob> jobs = {
      {"src/a.f", "out"}, {"src/b.f", "out"}, {"src/a.for", "out"},  // a.f and a.for: out/a.f90
      {"src/b.f", "other"},                                          // reads what job 1 reads
      {"src/c.f", "out"}, {"out/a.f90", ""},                         // reads what job 0 writes
  };
  EXPECT_EQ(groupJobsSharingFiles(planJobs(jobs, options)), (WorkGroups{{0, 2, 5}, {1, 3}, {4}}));
}

class GroupJobsOnDisk : public CommandTest {};

TEST_F(GroupJobsOnDisk, PathsThroughLinksAndDotsNameOneFile) {
  QUORIN_SKIP_ON_WINDOWS("symbolic links");
  write("src/a.f", kSumUpSource);
  write("src/b.f", kSumUpSource);
  std::filesystem::create_directory_symlink("src", folder_ / "link");
  std::filesystem::create_symlink("a.f", folder_ / "src/alias.f");
  const auto at = [&](const std::string& relative) { return (folder_ / relative).string(); };
  // Each job converts into a folder of its own, so the plan keeps them all.
  const std::vector<ConversionJob> jobs = {
      {at("src/a.f"), at("one")},     {at("./src/a.f"), at("two")},   {at("link/a.f"), at("three")},
      {at("src/alias.f"), at("four")},  // a link to a.f
      {at("src/b.f"), ""},            {at("gone/../src/b.f90"), at("one")},  // reads what job 4 writes
  };
  EXPECT_EQ(groupJobsSharingFiles(planJobs(jobs, CommandOptions{})), (WorkGroups{{0, 1, 2, 3}, {4, 5}}));
}

// The walk of a folder and the plan tell each conversion whether a regular
// file stood at its input, so that it need not look again; a link is looked
// at and resolved as before, and a folder the run just made changes no
// identity.
TEST_F(GroupJobsOnDisk, TheWalkAndThePlanTellWhichInputsAreRegularFiles) {
  QUORIN_SKIP_ON_WINDOWS("symbolic links");
  write("src/a.f", kSumUpSource);
  write("src/b.f", kSumUpSource);
  std::filesystem::create_symlink("a.f", folder_ / "src/alias.f");
  const auto at = [&](const std::string& relative) { return (folder_ / relative).string(); };
  std::vector<ConversionJob> jobs = collectInputs({at("src")}, at("out"), false).jobs;
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(jobs[0].inputPath, at("src/a.f"));
  EXPECT_TRUE(jobs[0].plainFile);
  EXPECT_FALSE(jobs[1].plainFile);  // alias.f, a link
  EXPECT_TRUE(jobs[2].plainFile);
  jobs.push_back({at("src/b.f"), at("other")});   // named, so looked at by the plan
  jobs.push_back({at("src/gone.f"), at("out")});  // nothing there
  std::filesystem::create_directories(folder_ / "out");
  const JobPlan looked = planJobs(jobs, CommandOptions{});
  const JobPlan plan = planJobs(jobs, CommandOptions{}, {at("out") + "/"});
  // alias.f names a.f, which goes into the same folder: converted once.
  EXPECT_EQ(plan.repeatedInputs, std::vector<std::string>{at("src/alias.f")});
  std::vector<bool> regular;
  for (const SourceSeen& seen : plan.inputsSeen) regular.push_back(seen.regularFile);
  EXPECT_EQ(regular, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(plan.inputIdentities, looked.inputIdentities);
  EXPECT_EQ(plan.outputIdentities, looked.outputIdentities);
  EXPECT_EQ(groupJobsSharingFiles(plan), (WorkGroups{{0}, {1, 2}, {3}}));
}

}  // namespace
}  // namespace quorin::cli::test_support
