// The window's pieces without widgets: the enabling table, the key and
// cursor rules, the list keys, paths, dialog units, the version table and
// the batch loop.
#include "batch_run.h"
#include "converter_app.h"
#include "dialog_layout.h"
#include "dialog_state.h"
#include "file_dialogs.h"
#include "file_paths.h"
#include "window_test_support.h"

#include <QtTest>

using namespace quorin::window;

// Puts the enum into Qt's meta-type system, which the test data columns and QFETCH go through. The
// macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(quorin::window::DialogEvent)
Q_DECLARE_METATYPE(quorin::window::ListKey)

namespace {

// A host whose engine answers from a table of statuses and whose pump runs
// a prepared action after a given file.
class TableHost : public BatchHost {
 public:
  // Records the call, so a test can compare the order of selection with the order of conversion.
  void selectEntry(int index) override { selected << index; }
  // The path carries the index, so the converted list shows which entries were asked for and in
  // what order.
  QString entryPath(int index) override { return QStringLiteral("/src/file%1.f").arg(index); }
  quorin::ConversionStatus convert(const QString& path, const QByteArray& folder, const quorin::ConversionOptions&,
                                   QString* problem) override {
    converted << path;
    folders << folder;
    // Taken after the append, so the first call gets 0. Statuses and problems are looked up by
    // call number, not by path.
    const int index = static_cast<int>(converted.size()) - 1;
    *problem = problems.value(index);
    // Calls past the end of the table succeed, so a test lists statuses only up to the last one it
    // cares about. The problem text is likewise empty past its end.
    return index < statuses.size() ? statuses[index] : quorin::kConverted;
  }
  void showProgress(int done, int total) override { progress << qMakePair(done, total); }
  void pumpMessages() override {
    ++pumps;
    // Counts files converted so far, starting at 1, not pumps. The entry is removed once used, so
    // a further pump at the same count doesn't raise the request again.
    if (breakAfterFile.contains(static_cast<int>(converted.size()))) {
      breakAfterFile.removeOne(static_cast<int>(converted.size()));
      breakFlag = true;
    }
  }
  // The flag stays set until clearBreakRequest runs; reading it doesn't reset it.
  bool breakRequested() override { return breakFlag; }
  void clearBreakRequest() override { breakFlag = false; }
  // Scripted answers come first. Once they run out the box's first button is taken: Ok for
  // OkCancel, which lets a run go on, and Yes for YesNo, which confirms a break.
  BoxAnswer ask(const BoxRequest& request) override { return boxes.ask(request); }

  QList<quorin::ConversionStatus> statuses;
  QStringList problems;
  QList<QPair<int, int>> progress;
  // Numbers of converted files after which the pump raises a break request: {2, 4} means after the
  // second and after the fourth.
  QList<int> breakAfterFile;
  QList<int> selected;
  QStringList converted;
  QList<QByteArray> folders;
  int pumps = 0;
  bool breakFlag = false;
  test_support::ScriptedBoxes boxes;
};

}  // namespace

// QTest runs each private slot as a test, except those ending in _data, which supply the rows for
// the slot of the same name. The pairing is by name, so the two must be renamed together.
class WindowPiecesTest : public QObject {
  Q_OBJECT
 private slots:
  void enablingTable_data();
  void enablingTable();
  void runEndKeepsStartDisabled();
  void keysAreSwallowedWhileTheHintShowsOrARunGoesOn();
  void listKeys_data();
  void listKeys();
  void cursorRules();
  void splitPathTakesTheExtensionFromTheLastComponent_data();
  void splitPathTakesTheExtensionFromTheLastComponent();
  void listOrderIgnoresLetterCase();
  void dialogUnitsFollowTheFont();
  void dialogTemplateKeepsItsControls();
  void osNameTable_data();
  void osNameTable();
  void batchConvertsEveryFileInListOrder();
  void batchErrorBoxesAndCancel();
  void batchBreakYesAndNo();
  void errorMessagesAndSummary();
  void openDialogFilterListsEverySuffixInBothCases();
};

// The columns hold the whole expected state after the event, not just what the event changes. A
// hint that stays true in a row is therefore carried over from start-up.
void WindowPiecesTest::enablingTable_data() {
  QTest::addColumn<DialogEvent>("event");
  QTest::addColumn<bool>("start");
  QTest::addColumn<bool>("breakButton");
  QTest::addColumn<bool>("others");  // Source Files, Clear, Quit
  QTest::addColumn<bool>("hint");
  QTest::addColumn<bool>("running");
  QTest::addColumn<bool>("breakRequested");
  QTest::addColumn<bool>("locked");
  // Each event applied to the state after start-up with Break already pressed.
  QTest::newRow("shown") << DialogEvent::Shown << false << true << true << true << false << false << false;
  // New files clear the earlier break request; Cleared and LastEntryDeleted, below, leave it set.
  QTest::newRow("files chosen") << DialogEvent::FilesChosen << true << true << true << false << false << false << false;
  QTest::newRow("files dropped") << DialogEvent::FilesDropped << true << true << true << false << false << false << false;
  QTest::newRow("cleared") << DialogEvent::Cleared << false << true << true << true << false << true << false;
  QTest::newRow("last entry deleted") << DialogEvent::LastEntryDeleted << false << true << true << true << false << true << false;
  // The hint and the break request are carried over from the set-up. What the event changes here
  // is the buttons, the running flag and the lock; Break is the one button left enabled.
  QTest::newRow("run starts") << DialogEvent::RunStarts << false << true << false << true << true << true << true;
  // Break goes off together with the lock, and the request is dropped, while the other three
  // buttons come back. Start stays off.
  QTest::newRow("run ends") << DialogEvent::RunEnds << false << false << true << true << false << false << false;
  QTest::newRow("break pressed") << DialogEvent::BreakPressed << false << true << true << true << false << true << false;
}

void WindowPiecesTest::enablingTable() {
  QFETCH(DialogEvent, event);
  DialogState state;
  applyEvent(state, DialogEvent::Shown);
  // Sets the break request before the event under test. Without this step a false in the
  // breakRequested column would prove nothing, as the flag would have been false all along.
  applyEvent(state, DialogEvent::BreakPressed);
  applyEvent(state, event);
  QTEST(state.enabling.start, "start");
  QTEST(state.enabling.breakButton, "breakButton");
  // Source Files, Clear and Quit share one column, so an event that enabled one of them without
  // the others would fail here.
  QTEST(state.enabling.sourceFiles, "others");
  QTEST(state.enabling.clear, "others");
  QTEST(state.enabling.quit, "others");
  QTEST(state.flags.listShowsHint, "hint");
  QTEST(state.flags.runInProgress, "running");
  QTEST(state.flags.breakRequested, "breakRequested");
  QTEST(state.enabling.runLocked, "locked");
}

// After a run the list still holds its files, as the hint stays away, yet Start remains disabled
// until files are added again.
void WindowPiecesTest::runEndKeepsStartDisabled() {
  DialogState state;
  applyEvent(state, DialogEvent::FilesChosen);
  applyEvent(state, DialogEvent::RunStarts);
  applyEvent(state, DialogEvent::RunEnds);
  QVERIFY(!state.enabling.start);
  QVERIFY(!state.flags.listShowsHint);
  applyEvent(state, DialogEvent::FilesDropped);
  QVERIFY(state.enabling.start);
}

void WindowPiecesTest::keysAreSwallowedWhileTheHintShowsOrARunGoesOn() {
  // The first checks rely on the defaults: a new WindowFlags has the hint showing and no run in
  // progress.
  WindowFlags flags;
  QCOMPARE(keyActionFor(flags, ListKey::Other, false), KeyAction::Swallow);
  QCOMPARE(keyActionFor(flags, ListKey::Delete, false), KeyAction::Swallow);
  QCOMPARE(keyActionFor(flags, ListKey::Other, true), KeyAction::Pass);  // menu access
  flags.listShowsHint = false;
  QCOMPARE(keyActionFor(flags, ListKey::Other, false), KeyAction::Pass);
  // With real entries in the list, Up is handed to the list key rules, while other keys pass
  // through.
  QCOMPARE(keyActionFor(flags, ListKey::Up, false), KeyAction::ListKey);
  // A run takes precedence: the same key that was just accepted is swallowed, although the list
  // has entries.
  flags.runInProgress = true;
  QCOMPARE(keyActionFor(flags, ListKey::Up, false), KeyAction::Swallow);
}

// An index of -1 stands for no selection or nothing to delete. The selection column is the index
// after the key; for Delete it counts in the list as it is once the entry has gone.
void WindowPiecesTest::listKeys_data() {
  QTest::addColumn<ListKey>("key");
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("selected");
  QTest::addColumn<int>("deleteIndex");
  QTest::addColumn<int>("selection");
  QTest::addColumn<bool>("becameEmpty");
  QTest::newRow("up moves up") << ListKey::Up << 3 << 2 << -1 << 1 << false;
  QTest::newRow("up stops at the first") << ListKey::Up << 3 << 0 << -1 << 0 << false;
  QTest::newRow("up without selection") << ListKey::Up << 3 << -1 << -1 << -1 << false;
  QTest::newRow("down moves down") << ListKey::Down << 3 << 0 << -1 << 1 << false;
  QTest::newRow("down stops at the last") << ListKey::Down << 3 << 2 << -1 << 2 << false;
  // Up and Down differ without a selection: Down enters the list at 0, whereas Up leaves it at -1.
  QTest::newRow("down without selection selects the first") << ListKey::Down << 3 << -1 << -1 << 0 << false;
  QTest::newRow("down on an empty list") << ListKey::Down << 0 << -1 << -1 << -1 << false;
  // With entries 0 to 2, removing 1 moves the old entry 2 into its place, so index 1 now selects
  // the following entry.
  QTest::newRow("delete keeps the index") << ListKey::Delete << 3 << 1 << 1 << 1 << false;
  // Removing 2 leaves entries 0 and 1, so the old index would lie past the end and the selection
  // falls back to 1.
  QTest::newRow("delete of the last entry selects the one before") << ListKey::Delete << 3 << 2 << 2 << 1 << false;
  QTest::newRow("delete of the only entry empties the list") << ListKey::Delete << 1 << 0 << 0 << -1 << true;
  QTest::newRow("delete without selection does nothing") << ListKey::Delete << 3 << -1 << -1 << -1 << false;
}

void WindowPiecesTest::listKeys() {
  QFETCH(ListKey, key);
  QFETCH(int, count);
  QFETCH(int, selected);
  const ListKeyResult result = applyListKey(key, count, selected);
  QTEST(result.deleteIndex, "deleteIndex");
  QTEST(result.selection, "selection");
  QTEST(result.becameEmpty, "becameEmpty");
}

// The first argument switches the rule set: with false the hand belongs to Source Files, with true
// it moves to Break and the rest shows the hourglass. A true third argument takes the hand away in
// both sets.
void WindowPiecesTest::cursorRules() {
  QCOMPARE(cursorFor(false, CursorTarget::SourceFilesButton, false), CursorShape::Hand);
  QCOMPARE(cursorFor(false, CursorTarget::SourceFilesButton, true), CursorShape::Default);
  QCOMPARE(cursorFor(false, CursorTarget::BreakButton, false), CursorShape::Default);
  QCOMPARE(cursorFor(true, CursorTarget::BreakButton, false), CursorShape::Hand);
  QCOMPARE(cursorFor(true, CursorTarget::BreakButton, true), CursorShape::Arrow);
  QCOMPARE(cursorFor(true, CursorTarget::SourceFilesButton, false), CursorShape::ArrowWithHourglass);
  QCOMPARE(cursorFor(true, CursorTarget::OtherClientArea, false), CursorShape::ArrowWithHourglass);
}

// The directory keeps its closing slash and the extension its period, so the parts joined together
// give the path back.
void WindowPiecesTest::splitPathTakesTheExtensionFromTheLastComponent_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("directory");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("extension");
  QTest::newRow("plain") << "/src/prog.f" << "/src/" << "prog" << ".f";
  // Only the last period splits the name, so "a.b" stays whole.
  QTest::newRow("two periods") << "/src/a.b.f" << "/src/" << "a.b" << ".f";
  QTest::newRow("no extension") << "/src/main" << "/src/" << "main" << "";
  // The search for a period must not reach back past the last slash, or the extension here would
  // be ".d/main".
  QTest::newRow("period in a folder") << "/src.d/main" << "/src.d/" << "main" << "";
  QTest::newRow("root") << "/prog.FOR" << "/" << "prog" << ".FOR";
  QTest::newRow("no folder") << "prog.f" << "" << "prog" << ".f";
}

void WindowPiecesTest::splitPathTakesTheExtensionFromTheLastComponent() {
  QFETCH(QString, path);
  const PathParts parts = splitPath(path);
  QTEST(parts.directory, "directory");
  QTEST(parts.name, "name");
  QTEST(parts.extension, "extension");
  // Ties folderOf to splitPath: the folder is the drive and directory together, closing slash
  // included.
  QCOMPARE(folderOf(path), parts.drive + parts.directory);
}

void WindowPiecesTest::listOrderIgnoresLetterCase() {
  QStringList entries;
  for (const QString& path : {QStringLiteral("/d/b.f"), QStringLiteral("/d/A.for"), QStringLiteral("/d/c.f"),
                              QStringLiteral("/d/a.f")}) {
    // Each path goes in at the position computed for the list so far, so the list has to be sorted
    // before every call.
    entries.insert(sortedInsertPosition(entries, path), path);
  }
  // A comparison by character code would put "A.for" first. Without letter case "a.f" precedes it,
  // since the two agree up to the "f" and the shorter one comes first.
  QCOMPARE(entries, QStringList({"/d/a.f", "/d/A.for", "/d/b.f", "/d/c.f"}));
  QCOMPARE(sortedInsertPosition(entries, QStringLiteral("/D/B.F")), 3);  // after its equal
}

void WindowPiecesTest::dialogUnitsFollowTheFont() {
  const DialogUnits units{7, 16};
  // Four horizontal units make one base width and eight vertical units one base height, so 4 gives
  // 7 and 8 gives 16.
  QCOMPARE(units.toPixelsX(4), 7);
  QCOMPARE(units.toPixelsY(8), 16);
  QCOMPARE(units.toPixelsX(6), 11);  // 10.5 rounds away from zero
  // Corners are converted, so neighbouring controls stay flush.
  const QRect left = units.toPixels(6, 120, 60, 15);
  // Starts at 66, the right edge of the first box (6 + 60). That edge is 66 * 7 / 4 = 115.5,
  // rounded to 116; the left edge is 11, so the first width is 116 - 11 = 105.
  const QRect right = units.toPixels(66, 120, 162, 15);
  QCOMPARE(left.x() + left.width(), right.x());
  // The measured values depend on the fonts installed, so only their relation is checked.
  const DialogUnits measured = DialogUnits::fromFont(templateFont(converterDialogTemplate()));
  QVERIFY(measured.baseX > 0);
  QVERIFY(measured.baseY > measured.baseX);
}

void WindowPiecesTest::dialogTemplateKeepsItsControls() {
  const DialogTemplate& dialog = converterDialogTemplate();
  QCOMPARE(QString::fromUtf8(dialog.caption), QStringLiteral("Fortran Source Converter"));
  QCOMPARE(dialog.size, QSize(236, 192));
  QStringList ids;
  for (const ControlTemplate& control : dialog.controls) ids << QString::number(control.id);
  // Compares the ids as one string, so adding, removing or reordering a control fails the test.
  QCOMPARE(ids.join(u' '), QStringLiteral("1000 1001 1003 1007 1005 57670 1019 1009 1013 1010 1014 1015 "
                                          "1016 1002 1 1018 1017 1022 1023 1024"));
  QCOMPARE(aboutDialogTemplate().size, QSize(237, 75));
}

void WindowPiecesTest::osNameTable_data() {
  QTest::addColumn<int>("platform");
  QTest::addColumn<int>("major");
  QTest::addColumn<int>("minor");
  QTest::addColumn<QString>("name");
  QTest::newRow("NT 3") << 2 << 3 << 51 << "Windows NT 3.x";
  QTest::newRow("NT 4") << 2 << 4 << 0 << "Windows NT 4.0";
  QTest::newRow("2000") << 2 << 5 << 0 << "Windows 2000";
  QTest::newRow("XP") << 2 << 5 << 1 << "Windows XP";
  // Platform 2 with major 5 is matched on the exact minor number; 5.2 doesn't fall back to the
  // nearest known name.
  QTest::newRow("5.2") << 2 << 5 << 2 << "Unknown";
  QTest::newRow("later NT") << 2 << 6 << 0 << "Unknown";
  QTest::newRow("95") << 1 << 4 << 0 << "Windows 95";
  QTest::newRow("98") << 1 << 4 << 10 << "Windows 98";
  QTest::newRow("Me") << 1 << 4 << 90 << "Windows Me";
  QTest::newRow("other") << 1 << 4 << 3 << "Unknown";
  // All zeros must give "Windows 95" and not "Unknown", so the zero case can't be left to the
  // general fallback.
  QTest::newRow("failed call reads as 95") << 0 << 0 << 0 << "Windows 95";
}

void WindowPiecesTest::osNameTable() {
  QFETCH(int, platform);
  QFETCH(int, major);
  QFETCH(int, minor);
  QTEST(osNameFor(platform, major, minor), "name");
}

void WindowPiecesTest::batchConvertsEveryFileInListOrder() {
  TableHost host;
  // The settings are the options, the output folder and the file count. With no statuses prepared,
  // every conversion succeeds.
  const BatchResult result = runBatch(BatchSettings{{}, "/out", 3}, host);
  QCOMPARE(host.selected, QList<int>({0, 1, 2}));
  QCOMPARE(host.converted, QStringList({"/src/file0.f", "/src/file1.f", "/src/file2.f"}));
  QCOMPARE(host.folders, QList<QByteArray>(3, "/out"));
  // One pump per file: this is the point where a press of Break can come in during a run.
  QCOMPARE(host.pumps, 3);
  QCOMPARE(result.filesHanded, 3);
  QCOMPARE(result.errors, 0);
  QVERIFY(host.boxes.shown.isEmpty());
}

void WindowPiecesTest::batchErrorBoxesAndCancel() {
  {
    TableHost host;  // -1 is no error; -2 and -3 are, each with its box
    // The first file fails to open, yet it gets no box and isn't counted: three files are handed
    // over and two errors reported. With no answers scripted, each box gets Ok and the run goes
    // on.
    host.statuses = {quorin::kInputNotOpened, quorin::kOutputNotOpened, quorin::kIllegalLine};
    host.problems = {"cannot open /src/file0.f: No such file or directory",
                     "cannot create /out/file1.f90: Permission denied"};
    const BatchResult result = runBatch(BatchSettings{{}, {}, 3}, host);
    QCOMPARE(result.filesHanded, 3);
    QCOMPARE(result.errors, 2);
    // Each box keeps its text and adds the engine's reason when it has one.
    QCOMPARE(host.boxes.texts(), QStringList({"Error: file1.f :\nOutput file cannot be opened.\n"
                                              "cannot create /out/file1.f90: Permission denied",
                                              "Error: file2.f :\nInvalid FORTRAN77 Statement encountered."}));
    // The bar counts the failed files too.
    QCOMPARE(host.progress, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // Index 0 is the box for file1, the first one shown, because file0 raised none.
    QCOMPARE(host.boxes.shown[0].caption, QStringLiteral("Error Information"));
    QCOMPARE(host.boxes.shown[0].icon, BoxIcon::Error);
    QCOMPARE(host.boxes.shown[0].buttons, BoxButtons::OkCancel);
  }
  {
    TableHost host;
    host.statuses = {quorin::kIllegalLine};
    // Cancel in the error box ends the run at once, so the second and third files never reach the
    // engine.
    host.boxes.answers = {BoxAnswer::Cancel};
    const BatchResult result = runBatch(BatchSettings{{}, {}, 3}, host);
    QCOMPARE(host.converted.size(), 1);
    QCOMPARE(result.filesHanded, 1);
    QCOMPARE(result.errors, 1);
    // One file handed over less one error leaves 0 completed. The two files not reached appear in
    // neither number.
    QCOMPARE(summaryText(result), QStringLiteral("0 Files Completed ! (Error on 1 files)"));
    QCOMPARE(host.progress, (QList<QPair<int, int>>{{0, 3}, {1, 3}}));
  }
}

void WindowPiecesTest::batchBreakYesAndNo() {
  {
    TableHost host;
    // The request arrives in the pump after the second file. No answer is scripted, so the box
    // gets Yes and the run stops with 2 of 5.
    host.breakAfterFile = {2};
    const BatchResult result = runBatch(BatchSettings{{}, {}, 5}, host);
    QCOMPARE(result.filesHanded, 2);
    QCOMPARE(host.boxes.shown.size(), 1);
    QCOMPARE(host.boxes.shown[0].text, QStringLiteral("Interrupted by User.\nAre you sure to abort?"));
    QCOMPARE(host.boxes.shown[0].caption, QStringLiteral("BREAK"));
    QCOMPARE(host.boxes.shown[0].icon, BoxIcon::Warning);
    QCOMPARE(host.boxes.shown[0].buttons, BoxButtons::YesNo);
  }
  {
    TableHost host;
    host.breakAfterFile = {2, 4};
    // No after file 2 lets the run go on, and Yes after file 4 ends it. If the request stayed set
    // after the No, the box would return after file 3 and the Yes would stop the run there.
    host.boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
    const BatchResult result = runBatch(BatchSettings{{}, {}, 5}, host);
    QCOMPARE(result.filesHanded, 4);
    QCOMPARE(host.boxes.shown.size(), 2);
  }
}

void WindowPiecesTest::errorMessagesAndSummary() {
  // The message names the file without its folder and keeps its letter case.
  QCOMPARE(errorMessageFor(QStringLiteral("/src/LIB.FOR"), quorin::kIllegalLine),
           QStringLiteral("Error: LIB.FOR :\nInvalid FORTRAN77 Statement encountered."));
  QVERIFY(errorMessageFor(QStringLiteral("/src/a.f"), quorin::kConverted).isEmpty());
  // An input that can't be opened has no message, just like a success, which is why the batch
  // shows no box for it.
  QVERIFY(errorMessageFor(QStringLiteral("/src/a.f"), quorin::kInputNotOpened).isEmpty());
  QCOMPARE(summaryText(BatchResult{3, 0}), QStringLiteral("3 Files Completed ! (Error on 0 files)"));
  // The first number is files handed over less errors: 3 - 1 = 2.
  QCOMPARE(summaryText(BatchResult{3, 1}), QStringLiteral("2 Files Completed ! (Error on 1 files)"));
  // The log line appears only when a path is given; the two-argument form is the one-line text.
  QCOMPARE(summaryText(BatchResult{3, 1}, QStringLiteral("/out/$_ERROR_$.log")),
           QStringLiteral("2 Files Completed ! (Error on 1 files)\nLog file: /out/$_ERROR_$.log"));
}

void WindowPiecesTest::openDialogFilterListsEverySuffixInBothCases() {
  const QStringList filters = sourceFileFilters();
  QCOMPARE(filters.size(), 2);
  QCOMPARE(filters[1], QStringLiteral("All files (*)"));
  const QString sources = filters[0];
  QVERIFY(sources.startsWith(QStringLiteral("FORTRAN77 File (")) && sources.endsWith(u')'));
  // Takes what stands between the parentheses: mid skips past the opening one, chopped drops the
  // closing one, and the rest splits at spaces into single patterns.
  const QStringList patterns =
      sources.mid(sources.indexOf(u'(') + 1).chopped(1).split(u' ', Qt::SkipEmptyParts);
  // Names are matched with letter case as the file system has it.
  const auto matches = [&](const QString& name) {
    for (const QString& pattern : patterns) {
      // The converted wildcard is anchored at both ends, so "*.f" doesn't match "prog.f90".
      // Matching is case-sensitive, so upper-case names need patterns of their own.
      if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch())
        return true;
    }
    return false;
  };
  for (const char* suffix : {"f", "for", "ftn", "f77", "fpp"}) {
    const QString lower = QStringLiteral("prog.") + QString::fromLatin1(suffix);
    QVERIFY2(matches(lower), qPrintable(lower));
    QVERIFY2(matches(lower.toUpper()), qPrintable(lower.toUpper()));
  }
  QVERIFY(!matches(QStringLiteral("prog.f90")));
  QVERIFY(!matches(QStringLiteral("prog.c")));
}

// Creates the application object before the tests run; measuring the template font needs one. The
// moc output is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(WindowPiecesTest)
#include "window_pieces_test.moc"
