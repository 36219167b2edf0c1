// Standard streams: the filter, --stdout, the progress line on a terminal,
// -q, -v and the summary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "command_runner.h"
#include "quorin/quorin.h"

namespace quorin::cli::test_support {
namespace {

// The second line has a letter in the label field: columns 4 and 5 hold "1X", where fixed form
// takes digits and blanks alone. The conversion stops short of success on it, so tests use this
// text to get exit code 1 together with some output.
const char* const kIllegalSource = "      X=1\n   1X CONTINUE\n      END\n";

// With no arguments the command acts as a filter just as with "-", because the input here is not a
// terminal. The converted text and the report must stay on separate streams, or a pipeline would
// receive the report as Fortran.
TEST_F(CommandTest, FilterConvertsStandardInputToStandardOutput) {
  const TextConversion expected = convertText(kSumUpSource, {});
  for (const auto& arguments : {std::vector<std::string>{"-"}, std::vector<std::string>{}}) {
    const CommandResult result = run(arguments, kSumUpSource);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, expected.output);
    EXPECT_EQ(result.err, expected.report);
  }
  EXPECT_FALSE(exists("$_ERROR_$.log")) << "the filter writes no log";
}

TEST_F(CommandTest, FilterTakesOptionsAndReportsAnIllegalLine) {
  // The first member is the indentation and the third the blank separation, matching the two
  // options given below. The other two must equal the command's defaults, since the outputs are
  // compared whole.
  const ConversionOptions options{0, 10, false, false};
  const CommandResult converted = run({"--indent", "0", "--no-blank-separation", "-"}, kSumUpSource);
  EXPECT_EQ(converted.out, convertText(kSumUpSource, options).output);

  // An illegal line does not hold back the output: what convertText gives is still written, and
  // the failure shows in the exit code and in a line that says "standard input" where a file's
  // name would stand.
  const CommandResult illegal = run({"-"}, kIllegalSource);
  EXPECT_EQ(illegal.exitCode, 1);
  EXPECT_EQ(illegal.out, convertText(kIllegalSource, {}).output);
  EXPECT_NE(illegal.err.find("quorin: standard input: illegal"), std::string::npos) << illegal.err;

  const CommandResult quiet = run({"-q", "-"}, kSumUpSource);
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_TRUE(quiet.err.empty()) << quiet.err;
}

TEST_F(CommandTest, FilterAndStdoutGiveTheBytesOfTheInMemoryConversion) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> sources;  // name, text
  for (const char* folder : {"tests/golden", "tests/corpus"})
    for (const auto& entry : fs::directory_iterator(fs::path(QUORIN_SOURCE_DIR) / folder))
      if (entry.path().extension() == ".f")
        sources.emplace_back(entry.path().filename().string(), readFile(entry.path()));
  // Guards against a wrong or emptied folder, with which the loops below would pass while checking
  // next to nothing.
  ASSERT_GT(sources.size(), 50u);
  const std::string sumUp = kSumUpSource;
  const std::string crlf = "      X=1\r\n      Y=2 ! set Y\r\n      END\r\n";
  // Bytes that a stream in text mode would change on Windows: a CR LF read
  // as LF, and a Ctrl-Z taken for the end of the input.
  sources.insert(sources.end(), {{"ctrl_z.f", "C     A CTRL-Z \x1a IN A COMMENT\n      X=1\n      END\n"},
                                 {"crlf.f", crlf},
                                 {"cr_only.f", "C     A\r      X=1\r     &+2\r      END\r"},
                                 {"no_final_lf.f", sumUp.substr(0, sumUp.size() - 1)},
                                 {"illegal.f", kIllegalSource}});
  for (const auto& [name, text] : sources) {
    const TextConversion expected = convertText(text, {});
    // Any status other than kConverted counts as failure, so one rule serves the sound sources and
    // the illegal one.
    const int expectedExit = expected.status == kConverted ? 0 : 1;
    const CommandResult filtered = run({"-"}, text);
    EXPECT_EQ(filtered.exitCode, expectedExit) << name;
    // Compared inside EXPECT_TRUE so that a mismatch prints the source's name and not two whole
    // files.
    EXPECT_TRUE(filtered.out == expected.output) << name << ": the filter's output differs";
    // Only the start of standard error is compared, because a failed source adds its own "quorin:
    // ..." line after the report.
    EXPECT_EQ(filtered.err.rfind(expected.report, 0), 0u) << name << ": " << filtered.err;
  }
  // The last four entries are crlf.f, cr_only.f, no_final_lf.f and illegal.f, so the offset
  // depends on the order of the list above. These go through a file on disk, where line ends and a
  // missing final newline could be changed in reading.
  for (const auto& [name, text] : std::vector(sources.end() - 4, sources.end())) {
    write(name, text);
    const TextConversion expected = convertText(text, {3, 10, false, false});
    const CommandResult result = run({"--no-blank-separation", "--stdout", name});
    EXPECT_EQ(result.exitCode, expected.status == kConverted ? 0 : 1) << name;
    EXPECT_EQ(result.out, expected.output) << name;
    // Unlike the filter, --stdout knows a file name, so the log heading comes before the report.
    EXPECT_EQ(result.err.rfind(logHeading(name) + expected.report, 0), 0u) << name << ": " << result.err;
  }
}

TEST_F(CommandTest, FilterTellsAWriteErrorOnStandardOutput) {
  QUORIN_SKIP_ON_WINDOWS("a POSIX shell, /dev/full and SIGPIPE");
  // More output than a pipe holds, so that a write meets the closed pipe.
  std::string source;
  for (int copy = 0; copy < 5000; ++copy) source += kSumUpSource;
  write("in.f", source);
  const std::string quorin = shellQuoted(QUORIN_EXE);
  // Each command saves quorin's own exit code in the file "status", because the shell's result is
  // that of the echo or, for the pipe, of head. In the last case head leaves after one byte, and
  // the ignored signal, inherited by quorin, turns the next write into an error it can report.
  const struct {
    const char* what;
    std::string command;
    const char* reason;
  } cases[] = {
      {"full device", quorin + " - <in.f >/dev/full 2>err; echo $? >status", "No space left on device"},
      {"--stdout, full device", quorin + " --stdout in.f >/dev/full 2>err; echo $? >status",
       "No space left on device"},
      // A closed pipe ends the command by SIGPIPE unless that is ignored.
      {"closed pipe", "trap '' PIPE; { " + quorin + " - <in.f 2>err; echo $? >status; } | head -c 1 >/dev/null",
       "Broken pipe"},
  };
  for (const auto& c : cases) {
    const std::string shell = "cd " + shellQuoted(folder_.string()) + " && " + c.command;
    // Zero here means only that the shell could run the whole line; quorin's failure is read from
    // "status" below.
    ASSERT_EQ(std::system(shell.c_str()), 0) << c.what;
    EXPECT_EQ(read("status"), "1\n") << c.what;
    // The whole stream is compared, so after a failed write neither a heading nor a report may
    // stand beside the error line.
    EXPECT_EQ(read("err"), std::string("quorin: standard output: write error (") + c.reason + ")\n") << c.what;
  }
}

TEST_F(CommandTest, StdoutWritesOneFileAndNoOutputFile) {
  write("lib/sumup.f", kSumUpSource);
  // The last member asks for interfaces only, as the option below does. Written to disk, that
  // output would be lib/sumup.fi, whose absence is checked further down.
  const TextConversion expected = convertText(kSumUpSource, {3, 10, true, true});
  const CommandResult result = run({"--stdout", "--interface-only", "lib/sumup.f"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, expected.output);
  EXPECT_EQ(result.err, logHeading("lib/sumup.f") + expected.report);
  EXPECT_FALSE(exists("lib/sumup.fi"));
  EXPECT_FALSE(exists("$_ERROR_$.log"));

  const CommandResult missing = run({"--stdout", "lib/missing.f"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err.rfind("quorin: lib/missing.f: ", 0), 0u) << missing.err;
}

TEST_F(CommandTest, ProgressLineOnlyOnATerminal) {
  QUORIN_SKIP_ON_WINDOWS("a pseudo-terminal (script(1))");
  for (const char* name : {"a.f", "b.f", "c.f"}) write(name, kSumUpSource);
  const std::string progress = "[3/3] 0 failed";

  const CommandResult terminal = runOnTerminal({"a.f", "b.f", "c.f"});
  EXPECT_EQ(terminal.exitCode, 0);
  // The carriage return goes back to the start of the line and the escape sequence clears it, so
  // each count overwrites the one before. The terminal merges both streams, which is why the text
  // is looked for in out.
  EXPECT_NE(terminal.out.find("\r\033[K[3/3] 0 failed, "), std::string::npos) << terminal.out;
  EXPECT_NE(terminal.out.find("3 Files Completed ! (Error on 0 files)"), std::string::npos);

  const CommandResult piped = run({"a.f", "b.f", "c.f"});
  EXPECT_EQ(piped.err.find(progress), std::string::npos) << piped.err;
  EXPECT_EQ(piped.err.find('\r'), std::string::npos);
  // The exact comparison shows that a piped run leaves the summary and nothing else on standard
  // error.
  EXPECT_EQ(piped.err, "3 Files Completed ! (Error on 0 files). Log: $_ERROR_$.log\n");

  const CommandResult quiet = runOnTerminal({"-q", "a.f", "b.f", "c.f"});
  EXPECT_EQ(quiet.out.find(progress), std::string::npos) << quiet.out;
  EXPECT_EQ(quiet.out.find("Completed"), std::string::npos) << quiet.out;

  const CommandResult single = runOnTerminal({"a.f"});
  EXPECT_EQ(single.out.find("[1/1]"), std::string::npos) << "no progress for one file";
}

TEST_F(CommandTest, QuietKeepsOnlyFailureLines) {
  write("a.f", kSumUpSource);
  EXPECT_EQ(run({"-q", "a.f"}).err, "");
  // One good and one absent file: the single line left is the failure, so -q also drops the
  // summary.
  const CommandResult failed = run({"--quiet", "a.f", "gone.f"});
  EXPECT_EQ(failed.exitCode, 1);
  ASSERT_EQ(linesOf(failed.err).size(), 1u) << failed.err;
  EXPECT_EQ(failed.err.rfind("quorin: gone.f: ", 0), 0u);
}

TEST_F(CommandTest, VerboseNamesEachFileWritten) {
  write("a.f", kSumUpSource);
  write("b.f", kSumUpSource);
  write("bad.f", kIllegalSource);
  const CommandResult result = run({"-v", "-d", "out", "a.f", "bad.f", "b.f"});
  EXPECT_EQ(result.exitCode, 1);
  // The lines follow the order of the arguments, and bad.f has none because its conversion failed.
  EXPECT_EQ(result.out, "a.f -> out/a.f90\nb.f -> out/b.f90\n");
  // The two counts do not overlap: of three files, 2 completed and 1 failed. The log goes to the
  // destination folder along with the output.
  EXPECT_EQ(linesOf(result.err).back(),
            "2 Files Completed ! (Error on 1 files). Log: out/$_ERROR_$.log");
  EXPECT_TRUE(run({"a.f"}).out.empty()) << "quiet on standard output without -v";
}

}  // namespace
}  // namespace quorin::cli::test_support
