// The conversion job over real files: output names, the ErrorLog and its
// entries, and the failures that must leave inputs and earlier outputs alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "conversion_helpers.h"
#include "quorin/path_text.h"
#include "scratch_folder.h"
#include "system_features.h"

namespace quorin::test_support {
namespace {

// Checks conversion at the level of files: first the functions that derive output and log names,
// then FileConverter on real files in a scratch folder, comparing status, output and log text.
// Expected outputs and reports mostly come from convertText on the same source, so these tests pin
// the file handling rather than the conversion rules. A FileConverter carries its log from one
// convert to the next, so the order of calls and any release or close between them decide what the
// log holds. The last test needs no files and reads the option limits off the indentation.
const std::string kUnit = source({"      SUBROUTINE S", "      X = 1", "      END"});

using ConversionJob = ScratchFolder;

TEST(OutputNames, FollowTheInputNameInTheFolderOrBesideTheInput) {
  struct Case {
    const char* input;
    const char* folder;
    bool interfaceOnly;
    const char* expected;
  };
  // Capitals in .F, .FOR and .Ftn give .F90, and so does .fpp in either case, whereas .F77 gives
  // .f90 in spite of its capital. Only the last extension is replaced, so x.F.txt becomes x.F.f90,
  // and a name without one gains it. Interface output is .fi whatever the input's case, and a
  // folder of blanks counts as no folder.
  for (const Case& c : {Case{"/src/prog.f", "/out", false, "/out/prog.f90"},
                        Case{"/src/LIB.FOR", "/out", false, "/out/LIB.F90"},
                        Case{"/src/lib.for", "/out", false, "/out/lib.f90"},
                        Case{"/src/x.F", "/out", false, "/out/x.F90"},
                        Case{"/src/x.f", "/out", false, "/out/x.f90"},
                        Case{"/src/x.Ftn", "/out", false, "/out/x.F90"},
                        Case{"/src/x.ftn", "/out", false, "/out/x.f90"},
                        Case{"/src/x.fpp", "/out", false, "/out/x.F90"},
                        Case{"/src/x.FPP", "/out", false, "/out/x.F90"},
                        Case{"/src/x.F77", "/out", false, "/out/x.f90"},
                        Case{"/src/x.F.txt", "/out", false, "/out/x.F.f90"},
                        Case{"/src/x.F", "/out", true, "/out/x.fi"},
                        Case{"/src/a.b.f", "/out", false, "/out/a.b.f90"},
                        Case{"/src/main", "/out", false, "/out/main.f90"},
                        Case{"/src/prog.f", "/out", true, "/out/prog.fi"},
                        Case{"/src/prog.f", "", false, "/src/prog.f90"},
                        Case{"/src/prog.f", "   ", false, "/src/prog.f90"},
                        Case{"prog.f", "", false, "prog.f90"}})
    EXPECT_EQ(outputPathFor(c.input, c.folder, c.interfaceOnly), c.expected) << c.input;
  // An extension passed by the caller wins over the one derived from the input, so x.F gives .f95
  // here and not .F90. Without a folder the log name is bare and therefore relative to the working
  // folder.
  EXPECT_EQ(outputPathFor("/src/x.F", "/out", false, ".f95"), "/out/x.f95");
  EXPECT_EQ(logPathFor(""), "$_ERROR_$.log");
  EXPECT_EQ(logPathFor("/out"), "/out/$_ERROR_$.log");
}

// A backslash and a drive's colon separate paths on Windows only; elsewhere
// they are part of a name.
TEST(OutputNames, SplitTheInputPathAtTheSystemsSeparators) {
  struct Case {
    const char* input;
    const char* folder;
    const char* onWindows;
    const char* elsewhere;
  };
  // The two expectations differ only where a folder is given, because then the input's own folder
  // part must be cut off. C:prog.f loses its drive on Windows, while elsewhere all of it is the
  // file name and goes under out. Without a folder only the extension changes, so both systems
  // agree.
  for (const Case& c : {Case{"C:\\src\\prog.f", "", "C:\\src\\prog.f90", "C:\\src\\prog.f90"},
                        Case{"C:\\src\\prog.f", "D:/out", "D:/out/prog.f90", "D:/out/C:\\src\\prog.f90"},
                        Case{"src/sub\\a.b.f", "out", "out/a.b.f90", "out/sub\\a.b.f90"},
                        Case{"C:prog.f", "out", "out/prog.f90", "out/C:prog.f90"},
                        Case{"C:prog.f", "", "C:prog.f90", "C:prog.f90"},
                        Case{"src\\x.f", "", "src\\x.f90", "src\\x.f90"}})
    EXPECT_EQ(outputPathFor(c.input, c.folder, false), kWindows ? c.onWindows : c.elsewhere) << c.input;
}

TEST(PathTexts, KeepNamesInAnyScriptAndShowOneSeparator) {
  // The literal is split after \xa9 because a hex escape takes in every hex digit that follows,
  // and the e of the next part is one.
  for (const std::string name : {"donn\xc3\xa9" "es.f", "\xe8\xa1\x8c\xe5\x88\x97.f", "plain.f"}) {
    const fs::path path = pathFromText("src/" + name);
    EXPECT_EQ(textFromPath(path.filename()), name);
    EXPECT_EQ(textFromPath(path), "src/" + name);
  }
  // A backslash is shown as a slash only where it separates folders; elsewhere it must survive as
  // a character of the name.
  EXPECT_EQ(shownPath("out\\sub/x.f90"), kWindows ? "out/sub/x.f90" : "out\\sub/x.f90");
  // The path operator joins with the system's own separator, so on Windows this also checks that
  // the text form comes back with slashes.
  EXPECT_EQ(textFromPath(pathFromText("out") / "sub" / "x.f90"), "out/sub/x.f90");
}

TEST_F(ConversionJob, NamesInAnyScriptConvertBesideTheInput) {
  for (const std::string name : {"donn\xc3\xa9" "es", "\xe8\xa1\x8c\xe5\x88\x97\xe6\x9b\xb4\xe6\x96\xb0"}) {
    const std::string input = path("src") + "/" + name + ".f";
    // The name is turned into a path by pathFromText and not by the plain constructor, which on
    // Windows could read these bytes in another encoding and create a differently named file.
    writeFile(pathFromText(input), kUnit);
    FileConverter converter;
    EXPECT_EQ(converter.convert(input, "", {}), kConverted) << name;
    EXPECT_EQ(readFile(pathFromText(path("src") + "/" + name + ".f90")), convertText(kUnit, {}).output) << name;
  }
}

TEST_F(ConversionJob, AnEarlierOutputIsReplacedWhole) {
  writeFile(path("src/a.f"), kUnit);
  // The earlier output is far longer than the new one, so writing over it without cutting it off
  // would leave a tail of x behind.
  writeFile(path("out/a.f90"), std::string(100000, 'x'));
  FileConverter converter;
  EXPECT_EQ(converter.convert(path("src/a.f"), path("out"), {}), kConverted);
  // The second run meets an output made by the first, so replacing a file is checked for the
  // converter's own output as well.
  EXPECT_EQ(converter.convert(path("src/a.f"), path("out"), {}), kConverted);
  converter.log().close();
  EXPECT_EQ(readFile(path("out/a.f90")), convertText(kUnit, {}).output);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path("out"))) names.push_back(textFromPath(entry.path().filename()));
  // A directory iterator gives no fixed order, so the names are sorted before the comparison; the
  // dollar sign sorts ahead of the letters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"$_ERROR_$.log", "a.f90"})) << "no temporary left";
}

TEST_F(ConversionJob, WritesTheOutputAndOneLogEntryPerFileIntoTheFolder) {
  writeFile(path("src/a.f"), kUnit);
  writeFile(path("src/b.f"), kUnit);
  FileConverter converter;
  EXPECT_EQ(converter.convert(path("src/a.f"), path("out"), {}), kConverted);
  EXPECT_EQ(converter.convert(path("src/b.f"), path("out"), {}), kConverted);

  const TextConversion expected = convertText(kUnit, {});
  EXPECT_EQ(readFile(path("out/a.f90")), expected.output);
  // The log is read while the converter is alive and before any close or release, so each entry
  // must have reached the file by the time convert returns. Both entries share one log because the
  // folder did not change.
  EXPECT_EQ(readFile(path("out/$_ERROR_$.log")),
            logHeading(path("src/a.f")) + expected.report + logHeading(path("src/b.f")) + expected.report);
  EXPECT_EQ(readFile(path("src/a.f")), kUnit);
}

// The third conversion returns to the first folder, but the log there starts again: it ends with
// one entry and not two. The folder named other is created beforehand because convert does not
// create a missing destination.
TEST_F(ConversionJob, ALogIsStartedAfreshWhenTheFolderChanges) {
  writeFile(path("src/a.f"), kUnit);
  fs::create_directories(path("other"));
  FileConverter converter;
  converter.convert(path("src/a.f"), path("out"), {});
  converter.convert(path("src/a.f"), path("other"), {});
  converter.convert(path("src/a.f"), path("out"), {});
  const std::string log = readFile(path("out/$_ERROR_$.log"));
  EXPECT_EQ(log, logHeading(path("src/a.f")) + convertText(kUnit, {}).report);
}

TEST_F(ConversionJob, AReleasedLogGoesOnInItsFolderAndStartsAfreshElsewhere) {
  writeFile(path("src/a.f"), kUnit);
  fs::create_directories(path("other"));
  const std::string entry = logHeading(path("src/a.f")) + convertText(kUnit, {}).report;
  FileConverter converter;
  converter.convert(path("src/a.f"), path("out"), {});
  converter.log().release();
  converter.convert(path("src/a.f"), path("out"), {});
  // After a release, the next conversion into the same folder appends, so the entry stands there
  // twice.
  EXPECT_EQ(readFile(path("out/$_ERROR_$.log")), entry + entry);

  // Using another folder in between ends that continuation. Back in the first folder the log is
  // begun anew, and the two entries from before give way to one.
  converter.log().release();
  converter.convert(path("src/a.f"), path("other"), {});
  converter.log().release();
  converter.convert(path("src/a.f"), path("out"), {});
  EXPECT_EQ(readFile(path("out/$_ERROR_$.log")), entry);
}

TEST_F(ConversionJob, FailuresGiveTheirStatusAndLogLineAndLeaveFilesAlone) {
  // A conversion beside its input logs into the working folder: this test's
  // own, so that tests run side by side do not share that log.
  const fs::path workingFolder = fs::current_path();
  fs::current_path(root_);
  // Puts the working folder back when the test is left, also by an exception, since the setting
  // belongs to the whole process and later tests would inherit it.
  struct Restore {
    fs::path folder;
    ~Restore() { fs::current_path(folder); }
  } restore{workingFolder};
  writeFile(path("src/x.f90"), kUnit);
  writeFile(path("out/gone.f90"), "earlier output\n");
  FileConverter converter;

  // A missing input: no output is created and an earlier one stays.
  EXPECT_EQ(converter.convert(path("src/gone.f"), path("out"), {}), kInputNotOpened);
  EXPECT_EQ(readFile(path("out/gone.f90")), "earlier output\n");
  // A folder given as the input.
  EXPECT_EQ(converter.convert(path("src"), path("out"), {}), kInputNotOpened);
  // An output that would be the input itself.
  EXPECT_EQ(converter.convert(path("src/x.f90"), "", {}), kOutputNotOpened);
  EXPECT_EQ(readFile(path("src/x.f90")), kUnit);

  // The heading is written even for an input that cannot be opened. Only two of the three failures
  // appear here, because the third had no output folder and its entry went to the log in the
  // working folder.
  const std::string log = readFile(path("out/$_ERROR_$.log"));
  EXPECT_EQ(log, logHeading(path("src/gone.f")) + "\n**** " + path("src/gone.f") +
                     " is not found. ****\n" + logHeading(path("src")) + "\n**** " + path("src") +
                     " is not found. ****\n");
  // This relative name finds the log because the working folder is still the scratch folder at
  // this point.
  EXPECT_EQ(readFile("$_ERROR_$.log"), logHeading(path("src/x.f90")) + "\n**** Output file for " +
                                           path("src/x.f90") + " cannot be opened. ****\n");
  converter.log().close();  // Windows removes no folder that holds an open file
}

TEST_F(ConversionJob, AMissingDestinationFolderFailsTheFileInOrder) {
  writeFile(path("src/a.f"), kUnit);
  FileConverter converter;
  std::string problem;
  // The log would belong in the same missing folder, so the caller has to learn the reason from
  // the text returned through the last argument.
  EXPECT_EQ(converter.convert(path("src/a.f"), path("nowhere"), {}, &problem), kOutputNotOpened);
  EXPECT_NE(problem.find("nowhere"), std::string::npos);
  EXPECT_FALSE(fs::exists(path("nowhere")));
}

TEST_F(ConversionJob, AnIllegalLineKeepsWhatWasWrittenAndWritesNoReport) {
  // An X in column 1 is neither a comment sign nor part of a label, which makes the last line
  // illegal.
  writeFile(path("src/bad.f"), source({"C     FIRST", "      X = 1", "      Y = 2", "X     Z = 3"}));
  FileConverter converter;
  EXPECT_EQ(converter.convert(path("src/bad.f"), path("out"), {}), kIllegalLine);
  // Y = 2 is absent although its line was legal: a statement may go on in the next line, so it was
  // still waiting when the conversion stopped. The comment and X = 1 had been written by then.
  EXPECT_EQ(readFile(path("out/bad.f90")), padded("!     FIRST") + "\n      X = 1 \n");
  // The entry ends with the message about the line, with no report after it.
  EXPECT_EQ(readFile(path("out/$_ERROR_$.log")),
            logHeading(path("src/bad.f")) + "*** The Input Line:\n" + padded("X     Z = 3") +
                "\n\nincludes illegal FORTRAN77 character or statement. ****\n");
}

// An illegal line at the very first line leaves an empty partial output,
// which must not take the place of a good earlier one.
TEST_F(ConversionJob, AnIllegalLineKeepsAnEarlierOutputAndSaysSo) {
  writeFile(path("src/bad.f"), source({"X     Z = 3", "      END"}));
  writeFile(path("out/bad.f90"), "earlier output\n");
  FileConverter converter;
  std::string problem;
  EXPECT_EQ(converter.convert(path("src/bad.f"), path("out"), {}, &problem), kIllegalLine);
  EXPECT_EQ(readFile(path("out/bad.f90")), "earlier output\n");
  EXPECT_EQ(readFile(path("out/$_ERROR_$.log")),
            logHeading(path("src/bad.f")) + "*** The Input Line:\n" + padded("X     Z = 3") +
                "\n\nincludes illegal FORTRAN77 character or statement. ****\n"
                "**** The earlier " + path("out/bad.f90") +
                " is kept; the partial output was discarded. ****\n");
  // The caller's text must tell of the kept output as well, since the status alone is the same
  // whether or not an earlier file existed.
  EXPECT_NE(problem.find("the earlier " + path("out/bad.f90") + " is kept"), std::string::npos)
      << problem;
  // The two entries are the earlier output and the log.
  EXPECT_EQ(std::distance(fs::directory_iterator(path("out")), fs::directory_iterator()), 2)
      << "no temporary file is left";

  // Once the output is gone, the partial output is written as before.
  fs::remove(path("out/bad.f90"));
  // The status does not change, but now there is nothing to protect, so the partial output takes
  // its name even though it is empty.
  EXPECT_EQ(converter.convert(path("src/bad.f"), path("out"), {}, &problem), kIllegalLine);
  EXPECT_EQ(readFile(path("out/bad.f90")), "");
  EXPECT_NE(problem.find("the partial output is in " + path("out/bad.f90")), std::string::npos)
      << problem;
}

TEST_F(ConversionJob, TheEntryTakesPathAndFolderAsTextsWithLengths) {
  writeFile(path("src/a.f"), kUnit);
  // The entry keeps its log open until the program ends, and Windows removes
  // no folder that holds an open file: the output goes to a folder of its
  // own beside the scratch folder, emptied at the start.
  const fs::path out = fs::temp_directory_path() / "quorin-entry-test";
  fs::remove_all(out);
  fs::create_directories(out);
  // Seven extra characters follow each text, and the lengths passed leave them out. Code that read
  // up to the terminating null instead of the given length would look for a.fGARBAGE and find no
  // such file.
  const std::string input = path("src/a.f") + "GARBAGE";
  const std::string folder = textFromPath(out) + "GARBAGE";
  ConversionOptions options;
  options.interfaceOnly = true;
  EXPECT_EQ(convertFile(input.data(), static_cast<std::int32_t>(input.size() - 7), folder.data(),
                        static_cast<std::int32_t>(folder.size() - 7), options),
            kConverted);
  EXPECT_EQ(readFile(out / "a.fi"), convertText(kUnit, options).output);
  // The first line shows that interfaceOnly took effect on the contents and not just on the
  // extension.
  EXPECT_EQ(linesOf(readFile(out / "a.fi")).front(), "      INTERFACE");
}

TEST(Options, AreLimitedWhenPutIntoEffect) {
  struct Case {
    int indentDepth, maxNestLevel, expectedDepth, expectedLevel;
  };
  // A depth is held between 0 and 10 and a negative level becomes 0. In these rows the level is
  // also cut so that depth times level stays within 36: depth 10 allows 3 levels, depth 4 allows
  // 9, and depth 0 leaves 36.
  for (const Case& c : {Case{15, 10, 10, 3}, Case{4, 20, 4, 9}, Case{0, 50, 0, 36}, Case{3, -1, 3, 0},
                        Case{-2, 5, 0, 5}}) {
    ConversionOptions options;
    options.indentDepth = c.indentDepth;
    options.maxNestLevel = c.maxNestLevel;
    // Twelve nested block IFs show the indentation of the deepest level.
    std::string input;
    for (int i = 0; i < 12; ++i) input += "      IF (X) THEN\n";
    input += "      X = 1\n";
    const std::vector<std::string> lines = linesOf(convertText(input, options).output);
    // The twelve IF lines take indices 0 to 11, so index 12 is the assignment inside them all.
    const std::string& body = lines[12];
    // Six blanks come before any indentation. Depth 4 with level 20 cut to 9 gives 6 + 4 * 9 = 42
    // blanks, and depth 15 cut to 10 with 3 levels gives 6 + 30 = 36.
    EXPECT_EQ(body, std::string(6 + std::min(c.expectedDepth * std::min(12, c.expectedLevel), 72), ' ') +
                        "X = 1 ")
        << c.indentDepth << " " << c.maxNestLevel;
  }
}

}  // namespace
}  // namespace quorin::test_support
