// Faults on disk: inputs that are not regular files, folders that are
// missing, outputs that would replace their input or cannot be written, and
// a log that cannot be written. Each fails the file with its status and log
// line, and leaves the input and any earlier output as they were.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#endif

#include <functional>
#include <map>
#include <optional>

#include "robustness_files.h"
#include "system_features.h"

namespace quorin::test_support {
namespace {

const std::string kUnit = source({"      SUBROUTINE S", "      X = 1", "      END"});
const std::string kEarlierOutput = "earlier output\n";

// A source whose output passes 64 KiB.
[[maybe_unused]] std::string bigSource() {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "      X = 1\n";
  return text;
}

struct Placed {
  std::string input;   // path handed to the converter
  std::string folder;  // destination folder handed to the converter
};

struct FileFault {
  const char* name;
  // Lays out the files under the scratch folder `root`.
  std::function<Placed(const fs::path& root)> place;
  ConversionStatus status;
  // The log entry after its heading, in the folder's log; nullopt when no
  // log can be there.
  std::function<std::optional<std::string>(const Placed&)> entry;
  const char* problemMentions;
  bool outputWritten = false;  // the output is whole and stays
  const char* posixOnly = nullptr;  // what the case needs that Windows lacks
};

// A FIFO at `path`; Windows has none (its cases are skipped there).
void makeFifo(const fs::path& path) {
#ifndef _WIN32
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
#else
  FAIL() << "no FIFO on Windows: " << path;
#endif
}

// The earlier output of src/prog.f in out/, which no failure may touch.
void placeEarlierOutput(const fs::path& root) { writeFile(root / "out/prog.f90", kEarlierOutput); }

const FileFault kFaults[] = {
    {"InputIsAFolder",
     [](const fs::path& root) {
       fs::create_directories(root / "src/prog.f");
       placeEarlierOutput(root);
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kInputNotOpened, [](const Placed& p) { return std::optional(notFoundEntry(p.input)); }, "folder"},
    // A FIFO would block the first read; it is refused before it is opened.
    {"InputIsAFifo",
     [](const fs::path& root) {
       makeFifo(root / "src/prog.f");
       placeEarlierOutput(root);
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kInputNotOpened, [](const Placed& p) { return std::optional(notFoundEntry(p.input)); }, "regular", false,
     "FIFOs"},
    {"InputIsADanglingLink",
     [](const fs::path& root) {
       fs::create_symlink(root / "src/gone.f", root / "src/prog.f");
       placeEarlierOutput(root);
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kInputNotOpened, [](const Placed& p) { return std::optional(notFoundEntry(p.input)); }, "No such file",
     false, "symbolic links"},
    // Neither the log nor the output can be created.
    {"MissingDestinationFolder",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", kUnit);
       return Placed{(root / "src/prog.f").string(), (root / "nowhere").string()};
     },
     kOutputNotOpened, [](const Placed&) { return std::optional<std::string>(); }, "nowhere"},
    {"OutputWouldBeTheInput",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f90", kUnit);
       return Placed{(root / "src/prog.f90").string(), (root / "src").string()};
     },
     kOutputNotOpened, [](const Placed& p) { return std::optional(cannotOpenEntry(p.input)); }, "would replace the input itself"},
    // The same file under another name is still the input.
    {"OutputIsAHardLinkToTheInput",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", kUnit);
       fs::create_hard_link(root / "src/prog.f", root / "out/prog.f90");
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kOutputNotOpened, [](const Placed& p) { return std::optional(cannotOpenEntry(p.input)); }, "would replace the input itself"},
    // The output is looked at only once something is found at its name;
    // a link there to the input is still the input.
    {"OutputIsALinkToTheInput",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", kUnit);
       fs::create_directories(root / "out");
       fs::create_symlink(root / "src/prog.f", root / "out/prog.f90");
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kOutputNotOpened, [](const Placed& p) { return std::optional(cannotOpenEntry(p.input)); }, "would replace the input itself",
     false, "symbolic links"},
    // A partial output would not replace the input either: the refusal
    // comes before the earlier output is kept.
    {"IllegalLineWhereTheOutputIsTheInput",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", source({"X     Z = 3", "      END"}));
       fs::create_hard_link(root / "src/prog.f", root / "out/prog.f90");
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kOutputNotOpened, [](const Placed& p) { return std::optional(cannotOpenEntry(p.input)); }, "would replace the input itself"},
    {"OutputNameIsAFolder",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", kUnit);
       fs::create_directories(root / "out/prog.f90/inside");
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kOutputNotOpened, [](const Placed& p) { return std::optional(cannotOpenEntry(p.input)); }, "prog.f90"},
    {"LogNameIsAFolder",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", kUnit);
       placeEarlierOutput(root);
       fs::create_directories(root / "out/$_ERROR_$.log");
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kOutputNotOpened, [](const Placed&) { return std::optional<std::string>(); }, "$_ERROR_$.log"},
    // A FIFO would block the opening of the log until someone read it.
    {"LogNameIsAFifo",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", kUnit);
       placeEarlierOutput(root);
       makeFifo(root / "out/$_ERROR_$.log");
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kOutputNotOpened, [](const Placed&) { return std::optional<std::string>(); }, "$_ERROR_$.log", false,
     "FIFOs"},
    // Converting the folder's own log would empty it first; it is refused,
    // and the log is started afresh as for any first file.
    {"InputIsTheFoldersLog",
     [](const fs::path& root) {
       writeFile(root / "out/$_ERROR_$.log", kUnit);
       return Placed{(root / "out/$_ERROR_$.log").string(), (root / "out").string()};
     },
     kInputNotOpened, [](const Placed& p) { return std::optional(notFoundEntry(p.input)); }, "ErrorLog"},
    // An illegal first line would leave an empty partial output in place of
    // the earlier one; the earlier one stays and the log says so.
    {"IllegalLineOverAnEarlierOutput",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", source({"X     Z = 3", "      END"}));
       placeEarlierOutput(root);
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kIllegalLine,
     [](const Placed& p) {
       return std::optional(illegalLineEntry(padded("X     Z = 3")) + "**** The earlier " + p.folder +
                            "/prog.f90 is kept; the partial output was discarded. ****\n");
     },
     "is kept"},
    // A log on a full disk: opening works, writing fails.
    {"LogCannotBeWritten",
     [](const fs::path& root) {
       writeFile(root / "src/prog.f", kUnit);
       fs::create_symlink("/dev/full", root / "out/$_ERROR_$.log");
       return Placed{(root / "src/prog.f").string(), (root / "out").string()};
     },
     kOutputNotOpened, [](const Placed&) { return std::optional<std::string>(); }, "cannot write the log",
     true, "symbolic links and /dev/full"},
};

/// Every regular file below `folder` with its bytes.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && !entry.is_symlink())
      files[fs::relative(entry.path(), folder).generic_string()] = readFile(entry.path());
  return files;
}

// A table of cases, each run in a scratch folder of its own; a case that
// needs what Windows lacks names it, and is skipped there.
template <typename Case>
class FolderCases : public ScratchFolder, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    if (const char* needs = this->GetParam().posixOnly; needs != nullptr) {
      QUORIN_SKIP_ON_WINDOWS(needs);
    }
  }
};

void PrintTo(const FileFault& c, std::ostream* os) { *os << c.name; }

class FileFaults : public FolderCases<FileFault> {};

TEST_P(FileFaults, FailTheFileAndLeaveInputAndEarlierOutputAlone) {
  const FileFault& c = GetParam();
  if (std::string_view(c.name) == "LogCannotBeWritten" && !fs::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full here";
  const Placed placed = c.place(root_);
  auto before = filesBelow(root_);

  FileConverter converter;
  std::string problem;
  EXPECT_EQ(converter.convert(placed.input, placed.folder, {}, &problem), c.status);
  EXPECT_NE(problem.find(c.problemMentions), std::string::npos) << problem;

  const fs::path log = fs::path(placed.folder) / "$_ERROR_$.log";
  auto after = filesBelow(root_);
  if (const auto entry = c.entry(placed)) {
    EXPECT_EQ(readFile(log), logHeading(placed.input) + *entry);
    after.erase(fs::relative(log, root_).generic_string());
    before.erase(fs::relative(log, root_).generic_string());
  }
  if (c.outputWritten) {
    EXPECT_EQ(after["out/prog.f90"], convertText(kUnit, {}).output);
    after.erase("out/prog.f90");
  }
  // Nothing else was created, changed or left behind (no temporary file).
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Robustness, FileFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A caller that found a regular file at the input's path earlier in the run
// tells so, and the conversion does not look at the path again; what stands
// there by then is what counts, and it is refused as when nothing was seen,
// without waiting on a FIFO.
struct ReplacedInput {
  const char* name;
  std::function<void(const fs::path& input)> place;
  const char* problemMentions;
  const char* posixOnly = nullptr;
};

const ReplacedInput kReplacedInputs[] = {
    {"Removed", [](const fs::path&) {}, "No such file"},
    {"AFolder", [](const fs::path& input) { fs::create_directories(input); }, "folder"},
    {"AFifo", [](const fs::path& input) { makeFifo(input); }, "regular", "FIFOs"},
    {"ALinkToAFifo",
     [](const fs::path& input) {
       makeFifo(input.parent_path() / "fifo");
       fs::create_symlink("fifo", input);
     },
     "regular", "FIFOs"},
    {"ADanglingLink", [](const fs::path& input) { fs::create_symlink("gone.f", input); }, "No such file",
     "symbolic links"},
};

void PrintTo(const ReplacedInput& c, std::ostream* os) { *os << c.name; }

class InputsReplacedSinceSeen : public FolderCases<ReplacedInput> {};

TEST_P(InputsReplacedSinceSeen, AreRefusedAsTheyStandNow) {
  const ReplacedInput& c = GetParam();
  c.place(root_ / "src/prog.f");
  placeEarlierOutput(root_);
  const auto before = filesBelow(root_);
  const std::string input = (root_ / "src/prog.f").string();
  const FileConversion result = convertFileToEntry(input, (root_ / "out").string(), {}, {}, SourceSeen{true});
  EXPECT_EQ(result.status, kInputNotOpened);
  EXPECT_EQ(result.logEntry, logHeading(input) + notFoundEntry(input));
  EXPECT_NE(result.problem.find(c.problemMentions), std::string::npos) << result.problem;
  EXPECT_EQ(filesBelow(root_), before);
}

INSTANTIATE_TEST_SUITE_P(Robustness, InputsReplacedSinceSeen, ::testing::ValuesIn(kReplacedInputs),
                         [](const auto& info) { return std::string(info.param.name); });

class FileOutputs : public ScratchFolder {};

// Nothing is created before the log: a failed conversion into a missing
// folder leaves no folder behind.
TEST_F(FileOutputs, AMissingDestinationFolderIsNotCreated) {
  writeFile(path("src/prog.f"), kUnit);
  FileConverter converter;
  EXPECT_EQ(converter.convert(path("src/prog.f"), path("nowhere"), {}), kOutputNotOpened);
  EXPECT_FALSE(fs::exists(path("nowhere")));
}

// A disk that fills up while the output is written, simulated by a file-size
// limit in a child process: the earlier output stays whole, the temporary
// file goes, and the log tells that the output could not be written.
TEST_F(FileOutputs, AnOutputThatCannotBeWrittenLeavesTheEarlierOutputIntact) {
  QUORIN_SKIP_ON_WINDOWS("fork and a file-size limit (setrlimit)");
#ifndef _WIN32
  const std::string input = bigSource();
  writeFile(path("src/big.f"), input);
  writeFile(path("out/big.f90"), kEarlierOutput);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(100);
    FileConverter converter;
    const ConversionStatus status = converter.convert(path("src/big.f"), path("out"), {});
    ::_exit(status + 10);
  }
  int waitStatus = 0;
  ASSERT_EQ(::waitpid(child, &waitStatus, 0), child);
  ASSERT_TRUE(WIFEXITED(waitStatus));
  EXPECT_EQ(WEXITSTATUS(waitStatus), kOutputNotOpened + 10);

  EXPECT_EQ(readFile(path("out/big.f90")), kEarlierOutput);
  EXPECT_EQ(readFile(path("out/$_ERROR_$.log")), logHeading(path("src/big.f")) + cannotOpenEntry(path("src/big.f")));
  EXPECT_EQ(namesIn(path("out")), (std::vector<std::string>{"$_ERROR_$.log", "big.f90"}));
  EXPECT_TRUE(readFile(path("src/big.f")) == input);

  // Without the limit the same file converts and replaces the earlier output.
  FileConverter converter;
  EXPECT_EQ(converter.convert(path("src/big.f"), path("out"), {}), kConverted);
  EXPECT_EQ(readFile(path("out/big.f90")), convertText(input, {}).output);
#endif
}

}  // namespace
}  // namespace quorin::test_support
