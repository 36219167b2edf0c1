// The real converter dialog driven with the real engine on real files in a
// temporary folder: start-up state, enabling, keys, chosen and dropped
// files, runs with their boxes and summaries, Break, closing during a run.
#include "control_ids.h"
#include "converter_app.h"
#include "converter_dlg.h"
#include "dialog_layout.h"
#include "window_test_support.h"
#include "window_translations.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace quorin::window;
using test_support::PreparedFileDialogs;
using test_support::ScriptedBoxes;

namespace {

// The comment line and the unspaced assignments are there for threeFileRunReportsItsSummary: its
// output must begin with "!     SUM OF TWO" and contain "X = 1", so a change of this text changes
// those checks too.
const QByteArray kGoodSource = "C     SUM OF TWO\n      X=1\n      Y=X+2\n      END\n";
// The D in column 1 makes the engine stop at the first line, so a run counts the file as an error
// and shows a failure box for it. Tests use it to get control in the middle of a run.
const QByteArray kIllegalSource = "D     X=1\n      END\n";
// The engine's reason for an illegal line, as the command prints it too.
// The reason a failure box adds for an illegal line; where no output existed,
// the partial one is kept at `output`.
QString illegalReason(const QString& output) {
  // The text begins with its own line break because callers append it straight to the sentence of
  // the failure box. The output path ends it, without a full stop.
  return QStringLiteral("\nillegal FORTRAN 77 line; conversion stopped there (see the log); "
                        "the partial output is in ") + output;
}

}  // namespace

// QtTest runs every private slot below as a test, except init and cleanup, which it calls around
// each test and each data row, and the _data slot, which supplies rows. Helpers therefore stay out
// of the slots section, or they would run as tests. The tests share the process's current folder,
// so each one starts from a new temporary folder and a new dialog.
class ConverterDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void startUpMakesTheDocumentsFolderCurrent();
  void startUpState();
  void startUpAddsTheCommandLinesFilesAsADrop();
  void layoutKeepsTheTemplateProportions();
  void menuAndToolTips_data();
  void menuAndToolTips();
  void keysAreSwallowedWhileTheHintShows();
  void ctrlOOpensAndCtrlQEnds();
  void listKeysWorkWhicheverControlHasTheFocus();
  void deletingTheOnlyEntryBlocksTheKeyboardAgain();
  void dialogPerformsNoKeyboardNavigation();
  void contextMenuOffersTheSystemMenuItem();
  void chosenFilesReplaceTheListSortedIgnoringCase();
  void cancelledOpenDialogChangesNothing();
  void droppedFilesReplaceTheHintThenAdd();
  void dropMakesTheLastEntrysFolderCurrent();
  void clearEmptiesTheListAndDisablesStart();
  void destinationFolderComesFromTheBrowser();
  void threeFileRunReportsItsSummary();
  void runWithoutFolderWritesBesideTheInputs();
  void eachRunLetsItsLogGo();
  void missingDestinationIsCreatedOnlyWhenTheUserSaysYes();
  void destinationThatCannotBeCreatedIsReportedOnce();
  void interfaceOnlyWritesInterfaceFiles();
  void illegalFileWithOkGoesOn();
  void outputFailureBoxGivesTheReason();
  void progressBarCountsTheFilesOfTheRun();
  void illegalFileWithCancelStops();
  void breakWithYesStopsAfterTheCurrentFile();
  void breakWithNoGoesOn();
  void runLocksWhatItReads();
  void closeDuringARunWaitsForTheSummary();
  void qtMessageBoxesAreAnsweredByTheUser();

 private:
  // The dialog under test, with `boxes` answering its message boxes (null:
  // its own QMessageBox boxes).
  void makeDialog(MessageBoxes* boxes);
  // A name without an entry in `contents` gets kGoodSource, so a test lists just the files that
  // must differ.
  QStringList makeSources(const QStringList& names, const QMap<QString, QByteArray>& contents = {});
  void drop(const QStringList& paths);
  // The cast gives null when the id belongs to another kind of control, and the callers use the
  // result unchecked. An id passed here must therefore be that of a push button.
  QPushButton* button(int id) { return qobject_cast<QPushButton*>(dialog_->control(id)); }
  QListWidget* fileList() { return qobject_cast<QListWidget*>(dialog_->control(IDC_FILE_LIST)); }
  QLineEdit* destination() { return qobject_cast<QLineEdit*>(dialog_->control(IDC_DESTINATION)); }
  // A run's summary with the path of the log in the temporary "out" folder.
  QString summaryInOut(const QString& counts) const {
    // The expected path is right when the test has set the destination to the "out" folder.
    // Without a destination the log goes to the current folder instead.
    return counts + QStringLiteral("\nLog file: ") + folder_->filePath(QStringLiteral("out/$_ERROR_$.log"));
  }

  // Members are destroyed in reverse order, so dialog_ stays last: it is given the addresses of
  // boxes_ and fileDialogs_ and must go before them.
  std::unique_ptr<QTemporaryDir> folder_;
  // The current folder belongs to the whole process, so the one found before the test is kept here
  // for cleanup to return to.
  QString startFolder_;
  ScriptedBoxes boxes_;
  PreparedFileDialogs fileDialogs_;
  std::unique_ptr<CConverterDlg> dialog_;
};

// The temporary folder becomes current before the dialog is made. Tests rely on that: the first
// open dialog or folder browser is expected to start in folder_->path().
void ConverterDialogTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  QDir(folder_->path()).mkpath(QStringLiteral("src"));
  QDir(folder_->path()).mkpath(QStringLiteral("out"));
  startFolder_ = QDir::currentPath();
  QDir::setCurrent(folder_->path());
  // Assigning fresh values drops the answers, recorded boxes and onShow handler of the previous
  // test. Such a handler may refer to local variables of a test that has returned, so it must not
  // survive into the next one.
  boxes_ = ScriptedBoxes();
  fileDialogs_ = PreparedFileDialogs();
  makeDialog(&boxes_);
}

// The order matters. The dialog goes first, while the files it may use still exist; then the
// process leaves the temporary folder, since some systems refuse to remove a current folder; the
// reset of folder_ then deletes it with its contents.
void ConverterDialogTest::cleanup() {
  dialog_.reset();
  QDir::setCurrent(startFolder_);
  folder_.reset();
}

// A second call in a test replaces the dialog that init made. The new one is built before the
// assignment destroys the old one, so both exist for a moment.
void ConverterDialogTest::makeDialog(MessageBoxes* boxes) {
  dialog_ = std::make_unique<CConverterDlg>(DialogServices{boxes, &fileDialogs_, {}});
  dialog_->show();
  // A window that is not exposed in time gives just a warning, because some tests do not depend on
  // it. Those that check focus or visibility then fail on their own.
  if (!QTest::qWaitForWindowExposed(dialog_.get())) qWarning("dialog not exposed");
}

// The paths come back in the order of `names`, not in the order the dialog lists them. A name used
// again overwrites the earlier file and yields the same path.
QStringList ConverterDialogTest::makeSources(const QStringList& names, const QMap<QString, QByteArray>& contents) {
  QStringList paths;
  for (const QString& name : names) {
    const QString path = folder_->filePath(QStringLiteral("src/") + name);
    test_support::writeFile(path, contents.value(name, kGoodSource));
    paths << path;
  }
  return paths;
}

// Both events are sent synchronously, so the list has its new entries when this returns. `data`
// lives on the stack, which is enough because the events hold a pointer to it only during the two
// calls.
void ConverterDialogTest::drop(const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  // An item view receives drag and drop events through its viewport, so events sent to the list
  // widget itself would not take the path of a real drop.
  QWidget* viewport = fileList()->viewport();
  const QPoint at = viewport->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &enter);
  // Qt delivers a drop after an accepted enter event, so the list must accept this one first. A
  // failed check marks the test as failed but returns from this helper alone; the calling test
  // goes on.
  QVERIFY(enter.isAccepted());
  QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &dropEvent);
}

void ConverterDialogTest::startUpMakesTheDocumentsFolderCurrent() {
  const QString documents = folder_->filePath(QStringLiteral("home/Documents"));
  QVERIFY(QDir().mkpath(documents));
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  // On Unix, Qt derives the documents folder from the home folder, and a user-dirs file in the
  // configuration folder can name another one. Both variables are redirected so that the result
  // does not depend on the account that runs the test.
  qputenv("HOME", QFile::encodeName(folder_->filePath(QStringLiteral("home"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_->filePath(QStringLiteral("home/.config"))));
  QString shownIn;
  QTimer closer;
  // InitInstance does not return while its dialog is open, so a timer has to close it from inside.
  // The first ticks may come before the dialog is up; they find no modal CConverterDlg and leave
  // the work to a later tick.
  connect(&closer, &QTimer::timeout, this, [&] {
    auto* shown = qobject_cast<CConverterDlg*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    shownIn = QDir::currentPath();
    shown->OnQuit();
  });
  closer.start(20);
  const bool result = CConverterApp().InitInstance();
  closer.stop();
  // The environment is put back before the first check, since a failed QVERIFY returns at once and
  // would leave later tests with the temporary home folder.
  qputenv("HOME", home);
  qputenv("XDG_CONFIG_HOME", config);
  QVERIFY(!result);
  QCOMPARE(shownIn, documents);
  QVERIFY(!osName().isEmpty());
}

void ConverterDialogTest::startUpAddsTheCommandLinesFilesAsADrop() {
  // Relative paths are taken from the folder the program starts in, not
  // from the documents folder it then makes current.
  makeSources({"b.f", "A.for"});
  QDir::setCurrent(folder_->filePath(QStringLiteral("src")));
  QStringList shown;
  bool startEnabled = false;
  bool hintShown = true;
  QString currentFolder;
  QTimer closer;
  connect(&closer, &QTimer::timeout, this, [&] {
    auto* dialog = qobject_cast<CConverterDlg*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // The lambda collects the state and checks nothing. A failed check here would leave the lambda
    // before OnQuit, and InitInstance would go on waiting for the dialog to close.
    shown = dialog->entries();
    startEnabled = dialog->control(IDC_START)->isEnabled();
    hintShown = dialog->flags().listShowsHint;
    currentFolder = QDir::currentPath();
    dialog->OnQuit();
  });
  closer.start(20);
  // One path is relative and one absolute. With src current at the call, "b.f" becomes src/b.f,
  // and the two then appear sorted, A.for first, although b.f was given first.
  CConverterApp().InitInstance({QStringLiteral("b.f"), folder_->filePath(QStringLiteral("src/A.for"))});
  closer.stop();
  const QString src = folder_->filePath(QStringLiteral("src"));
  QCOMPARE(shown, QStringList({src + "/A.for", src + "/b.f"}));
  QVERIFY(startEnabled);
  QVERIFY(!hintShown);
  // As after a drop, the folder of the entry last in the list is current.
  QCOMPARE(currentFolder, src);

  // The path is joined to the given folder and tidied: "x/../y.f" under "/base" becomes
  // "/base/y.f". The empty argument yields no entry.
  QCOMPARE(startupFiles({QStringLiteral("x/../y.f"), QString()}, QStringLiteral("/base")),
           QStringList({QDir::toNativeSeparators(QStringLiteral("/base/y.f"))}));
}

void ConverterDialogTest::startUpState() {
  QCOMPARE(dialog_->windowTitle(), QStringLiteral("Fortran Source Converter"));
  // The id of the field and the id of its spin part both lead to a QSpinBox, so the start value is
  // read through one and the upper limit through the other.
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_INDENT_DEPTH))->value(), 3);
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_INDENT_DEPTH_SPIN))->maximum(), 10);
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_MAX_NEST_LEVEL))->value(), 10);
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_MAX_NEST_LEVEL_SPIN))->maximum(), 20);
  QVERIFY(qobject_cast<QCheckBox*>(dialog_->control(IDC_BLANK_SEPARATOR))->isChecked());
  QVERIFY(!qobject_cast<QCheckBox*>(dialog_->control(IDC_INTERFACE_ONLY))->isChecked());
  // The hint is itself an entry of the list. Before any file is chosen entries() therefore has
  // size 1, and listShowsHint is what tells the hint from a file.
  QCOMPARE(dialog_->entries(), QStringList({"Drag and Drop of Files is accepted into this area."}));
  QVERIFY(destination()->text().isEmpty());
  QVERIFY(!button(IDC_START)->isEnabled());
  // Break can be pressed before any run, while Start cannot. After a run Break is disabled, as
  // threeFileRunReportsItsSummary checks.
  QVERIFY(button(IDC_BREAK)->isEnabled());
  QVERIFY(button(IDC_SOURCE_FILES)->isEnabled() && button(IDC_CLEAR)->isEnabled() && button(IDC_QUIT)->isEnabled());
  QVERIFY(button(IDC_OK)->isHidden() && !button(IDC_OK)->isEnabled());
  QVERIFY(dialog_->flags().listShowsHint);
  QVERIFY(!dialog_->flags().runInProgress && !dialog_->flags().breakRequested);
  QCOMPARE(button(IDC_SOURCE_FILES)->cursor().shape(), Qt::PointingHandCursor);
}

void ConverterDialogTest::layoutKeepsTheTemplateProportions() {
  // The units are the font's, grown where a text needs room: the whole
  // dialog grows with them, so every control keeps its template place.
  const DialogUnits measured = DialogUnits::fromFont(templateFont(converterDialogTemplate()));
  const QSize client = fileList()->parentWidget()->size();
  // The two loops raise each base unit in whole steps until 236 by 192 units cover the client
  // area. A step can overshoot the size, so the comparison after them holds only if the dialog was
  // sized from whole base units itself.
  DialogUnits units = measured;
  while (units.toPixelsX(236) < client.width()) ++units.baseX;
  while (units.toPixelsY(192) < client.height()) ++units.baseY;
  QCOMPARE(client, units.toPixels(QSize(236, 192)));
  // These rectangles are the template's, in dialog units, and go through the grown units rather
  // than the measured ones. A control placed with the font's plain units would miss its expected
  // place whenever the dialog had to grow.
  QCOMPARE(button(IDC_START)->geometry(), units.toPixels(192, 144, 36, 15));
  QCOMPARE(fileList()->geometry(), units.toPixels(6, 45, 222, 69));
  QCOMPARE(button(IDC_QUIT)->geometry(), units.toPixels(186, 24, 42, 15));
  QCOMPARE(button(IDC_SOURCE_FILES)->text(), QStringLiteral("Source Files"));
  QCOMPARE(button(IDC_DESTINATION_FOLDER)->text(), QStringLiteral("Destination Folder"));
}

void ConverterDialogTest::menuAndToolTips_data() {
  QTest::addColumn<QLocale>("locale");
  // The order of the five texts must match the list of controls that menuAndToolTips compares them
  // with.
  QTest::addColumn<QStringList>("toolTips");  // the list, Start, Break, Quit, Destination Folder
  const QStringList english{"Source files can also be dragged and dropped here", "Press to start the conversion",
                            "Press to interrupt", "Press to quit", "The output folder can be chosen"};
  QTest::newRow("C") << QLocale::c() << english;
  QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << english;
  QTest::newRow("German, which has no translation") << QLocale(QLocale::German, QLocale::Germany) << english;
  QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                            << QStringList{"ここにソースファイルをドラッグ＆ドロップこともできます",
                                           "これを押すと変換を開始します", "これを押すと中断します",
                                           "これを押すと終了します", "出力先フォルダを指定することができます"};
}

void ConverterDialogTest::menuAndToolTips() {
  QFETCH(QLocale, locale);
  QFETCH(QStringList, toolTips);
  const bool japanese = locale.language() == QLocale::Japanese;
#ifndef QUORIN_HAVE_TRANSLATIONS
  // This skips the Japanese row alone. The other rows expect English texts, which need no
  // translation file, and still run.
  if (japanese) QSKIP("built without Qt's lrelease: no translations");
#endif
  WindowTranslations translations;
  // install reports whether it put a translation in place, which among these rows is expected for
  // Japanese only. It has to come before makeDialog: the dialog from init was built without the
  // translation, so a new one is made to take its texts with it.
  QCOMPARE(translations.install(locale), japanese);
  makeDialog(&boxes_);

  // The labels, menu and hint line are the same English texts in every language.
  QCOMPARE(dialog_->windowTitle(), QStringLiteral("Fortran Source Converter"));
  QCOMPARE(button(IDC_SOURCE_FILES)->text(), QStringLiteral("Source Files"));
  QCOMPARE(qobject_cast<QLabel*>(dialog_->control(IDC_MAX_NEST_LEVEL_LABEL))->text(),
           QStringLiteral("Max. Nest Level of Indent"));
  QCOMPARE(dialog_->entries(), QStringList({"Drag and Drop of Files is accepted into this area."}));
  QCOMPARE(dialog_->command(ID_FILE_OPEN)->text(), QStringLiteral("Open(&O)"));
  QCOMPARE(dialog_->command(ID_FILE_END)->text(), QStringLiteral("End(&E)"));
  QCOMPARE(dialog_->command(ID_HELP)->text(), QStringLiteral("Usage(&U)"));
  QCOMPARE(dialog_->command(ID_HELP_ABOUT)->text(), QStringLiteral("About(&A)"));
  QCOMPARE(dialog_->command(IDM_ABOUTBOX)->text(), QStringLiteral("Version Information of Quorin(&A)..."));

  // Compared as one list, so a failure shows the first tool tip that differs. The sequence is that
  // of the toolTips column.
  QCOMPARE(QStringList({fileList()->toolTip(), button(IDC_START)->toolTip(), button(IDC_BREAK)->toolTip(),
                        button(IDC_QUIT)->toolTip(), button(IDC_DESTINATION_FOLDER)->toolTip()}),
           toolTips);

  // Outside Japanese, no text of the window is Japanese.
  if (!japanese) {
    // Title, tool tips, label and button texts and actions are gathered first and then tested
    // together. findChildren searches the whole widget tree, so controls added later are covered
    // without a change here.
    QStringList shown{dialog_->windowTitle()};
    for (QWidget* widget : dialog_->findChildren<QWidget*>()) {
      shown << widget->toolTip();
      if (auto* label = qobject_cast<QLabel*>(widget)) shown << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown << button->text();
    }
    for (QAction* action : dialog_->findChildren<QAction*>()) shown << action->text();
    for (const QString& text : shown) {
      // Kana, kanji and the full-width forms have code points above this limit, for example U+3053
      // for the first letter of the Japanese list tool tip. Latin letters and common punctuation
      // lie below it.
      for (const QChar c : text) QVERIFY2(c.unicode() < 0x2E80, qPrintable(text));
    }
  }
}

void ConverterDialogTest::ctrlOOpensAndCtrlQEnds() {
  QCOMPARE(dialog_->command(ID_FILE_OPEN)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  QCOMPARE(dialog_->command(ID_FILE_END)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  // Keys are swallowed while the hint shows, shortcuts are not.
  QVERIFY(dialog_->flags().listShowsHint);
  // Qt matches shortcuts against the active window, so the dialog must be active before the keys
  // are sent.
  dialog_->activateWindow();
  fileDialogs_.files = makeSources({"a.f"});
  QTest::keyClick(fileList(), Qt::Key_O, Qt::ControlModifier);
  // One recorded folder means that the open dialog came up exactly once. The single entry after it
  // is a.f, which has replaced the hint.
  QCOMPARE(fileDialogs_.openedIn.size(), 1);
  QCOMPARE(dialog_->entries().size(), 1);
  QTest::keyClick(fileList(), Qt::Key_Q, Qt::ControlModifier);
  // The wait lets the event loop run, so the test also passes when the window closes a little
  // after the key.
  QTRY_VERIFY(!dialog_->isVisible());
}

void ConverterDialogTest::keysAreSwallowedWhileTheHintShows() {
  destination()->setFocus();
  QTest::keyClicks(destination(), QStringLiteral("abc"));
  QVERIFY(destination()->text().isEmpty());
  fileDialogs_.files = makeSources({"a.f"});
  // Loading a file ends the hint state. The same three keys sent to the same edit now arrive,
  // which shows that it was the hint that stopped them and not the focus.
  dialog_->OnSourceFiles();
  QTest::keyClicks(destination(), QStringLiteral("abc"));
  QCOMPARE(destination()->text(), QStringLiteral("abc"));
}

void ConverterDialogTest::listKeysWorkWhicheverControlHasTheFocus() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"});
  dialog_->OnSourceFiles();
  destination()->setFocus();
  // Loading files selects nothing, so the first Down goes from row -1 to row 0.
  QCOMPARE(fileList()->currentRow(), -1);
  QTest::keyClick(destination(), Qt::Key_Down);
  QCOMPARE(fileList()->currentRow(), 0);
  QTest::keyClick(destination(), Qt::Key_Down);
  QTest::keyClick(destination(), Qt::Key_Down);
  QTest::keyClick(destination(), Qt::Key_Down);
  // Three more Downs lead from row 0 to 1, to 2 and then nowhere: the selection stops at the last
  // of the three entries and does not wrap round.
  QCOMPARE(fileList()->currentRow(), 2);
  QTest::keyClick(destination(), Qt::Key_Up);
  QCOMPARE(fileList()->currentRow(), 1);
  QTest::keyClick(destination(), Qt::Key_Delete);
  // Delete removes b.f at row 1, and the selection stays at row 1, where c.f has moved up.
  QCOMPARE(dialog_->entries(), QStringList({fileDialogs_.files[0], fileDialogs_.files[2]}));
  QCOMPARE(fileList()->currentRow(), 1);
  // Now the selected entry is the last one, so no entry moves up into its row and the selection
  // falls back to row 0.
  QTest::keyClick(destination(), Qt::Key_Delete);
  QCOMPARE(dialog_->entries(), QStringList({fileDialogs_.files[0]}));
  QCOMPARE(fileList()->currentRow(), 0);
  QVERIFY(button(IDC_START)->isEnabled());
  QVERIFY(destination()->text().isEmpty());  // the keys never reached the edit
}

void ConverterDialogTest::deletingTheOnlyEntryBlocksTheKeyboardAgain() {
  fileDialogs_.files = makeSources({"a.f"});
  dialog_->OnSourceFiles();
  QTest::keyClick(fileList(), Qt::Key_Delete);  // nothing selected: nothing happens
  QCOMPARE(dialog_->entries().size(), 1);
  QTest::keyClick(fileList(), Qt::Key_Down);
  QTest::keyClick(fileList(), Qt::Key_Delete);
  QVERIFY(dialog_->entries().isEmpty());
  QVERIFY(!button(IDC_START)->isEnabled());
  // The flag is set again although the list is empty and the hint line is not shown. After a
  // deletion it means that there are no files and keys are swallowed, not that the text is
  // visible.
  QVERIFY(dialog_->flags().listShowsHint);
  QTest::keyClicks(destination(), QStringLiteral("x"));
  QVERIFY(destination()->text().isEmpty());
}

void ConverterDialogTest::dialogPerformsNoKeyboardNavigation() {
  fileDialogs_.files = makeSources({"a.f"});
  dialog_->OnSourceFiles();
  destination()->setFocus();
  // Enter would press the default button (Source Files), Escape close the
  // dialog, Tab move the focus: none of them happens.
  QTest::keyClick(destination(), Qt::Key_Return);
  QTest::keyClick(destination(), Qt::Key_Escape);
  QTest::keyClick(destination(), Qt::Key_Tab);
  // The one recorded opening is that of the direct OnSourceFiles call above. Had Return pressed
  // the default button, there would be two.
  QCOMPARE(fileDialogs_.openedIn.size(), 1);
  QVERIFY(dialog_->isVisible());
  QCOMPARE(QApplication::focusWidget(), destination());
}

void ConverterDialogTest::contextMenuOffersTheSystemMenuItem() {
  QStringList items;
  // The menu runs its own event loop inside sendEvent, so its items must be read by a call queued
  // beforehand. That call also closes the menu, which lets sendEvent return.
  QTimer::singleShot(0, this, [&] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) items << action->text();
    popup->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dialog_->mapToGlobal(QPoint(5, 5)));
  // The event goes to the title, a child control, while the menu belongs to the dialog. This
  // checks that a right click on a control brings it up too.
  QCoreApplication::sendEvent(dialog_->control(IDC_TITLE), &event);
  QCOMPARE(items, QStringList({"Version Information of Quorin(&A)..."}));
}

void ConverterDialogTest::chosenFilesReplaceTheListSortedIgnoringCase() {
  fileDialogs_.files = makeSources({"b.f", "A.for", "c.f"});
  dialog_->OnSourceFiles();
  // The open dialog starts in the folder that is current, here the one set by init. Choosing files
  // then makes their folder current, as checked further down.
  QCOMPARE(fileDialogs_.openedIn, QStringList({folder_->path()}));
  const QString src = folder_->filePath(QStringLiteral("src/"));
  QCOMPARE(dialog_->entries(), QStringList({src + "A.for", src + "b.f", src + "c.f"}));
  QVERIFY(button(IDC_START)->isEnabled());
  QVERIFY(!dialog_->flags().listShowsHint);
  QCOMPARE(QDir::currentPath(), folder_->filePath(QStringLiteral("src")));  // the browser opens here
  fileDialogs_.files = makeSources({"d.f"});
  dialog_->OnSourceFiles();
  QCOMPARE(dialog_->entries(), QStringList({src + "d.f"}));
}

void ConverterDialogTest::cancelledOpenDialogChangesNothing() {
  // No files have been prepared, which the prepared dialogs treat as a cancelled choice. The one
  // remaining entry is the hint.
  dialog_->OnSourceFiles();
  QCOMPARE(dialog_->entries().size(), 1);
  QVERIFY(dialog_->flags().listShowsHint);
  QVERIFY(!button(IDC_START)->isEnabled());
  QVERIFY(boxes_.shown.isEmpty());
}

void ConverterDialogTest::droppedFilesReplaceTheHintThenAdd() {
  // Break is pressed with no run under way. It asks nothing, as the last check of this test shows,
  // and the drop must leave no break request behind that could stop the next run.
  dialog_->OnBreak();
  const QStringList first = makeSources({"b.f", "a.f"});
  drop(first);
  QCOMPARE(dialog_->entries(), QStringList({first[1], first[0]}));
  QVERIFY(button(IDC_START)->isEnabled());
  QVERIFY(!dialog_->flags().listShowsHint);
  QVERIFY(!dialog_->flags().breakRequested);
  drop(makeSources({"a.f", "C.f"}));  // the same file twice is listed twice
  QCOMPARE(dialog_->entries().size(), 4);
  // The four entries are a.f, a.f, b.f and C.f. The whole list is sorted again after a drop,
  // ignoring case; by character code C.f would come first.
  QCOMPARE(dialog_->entries()[0], dialog_->entries()[1]);
  QVERIFY(dialog_->entries()[3].endsWith(QStringLiteral("C.f")));
  QVERIFY(boxes_.shown.isEmpty());
}

void ConverterDialogTest::dropMakesTheLastEntrysFolderCurrent() {
  QDir(folder_->path()).mkpath(QStringLiteral("zz"));
  const QString inZz = folder_->filePath(QStringLiteral("zz/x.f"));
  test_support::writeFile(inZz, kGoodSource);
  drop({inZz, makeSources({"a.f"})[0]});
  // x.f was dropped first but sorts after src/a.f, so its folder becomes current: the sorted list
  // decides, not the order of the drop.
  QCOMPARE(QDir::currentPath(), folder_->filePath(QStringLiteral("zz")));
  // A path whose folder is gone still joins the list, with a message.
  drop({folder_->filePath(QStringLiteral("zzz/gone/y.f"))});
  // The path under zzz/gone sorts behind zz/x.f and is therefore the last entry, whose folder the
  // dialog tries to make current. That attempt fails and gives the message, which names the folder
  // with its final slash.
  QCOMPARE(dialog_->entries().size(), 3);
  QCOMPARE(boxes_.texts(), QStringList({QStringLiteral("Folder (%1) is not found.")
                                            .arg(folder_->filePath(QStringLiteral("zzz/gone/")))}));
  QCOMPARE(boxes_.shown[0].icon, BoxIcon::None);
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Quorin"));
  QVERIFY(button(IDC_START)->isEnabled());
}

void ConverterDialogTest::clearEmptiesTheListAndDisablesStart() {
  button(IDC_CLEAR)->click();
  QVERIFY(dialog_->entries().isEmpty());  // the hint line is not shown again
  fileDialogs_.files = makeSources({"a.f"});
  dialog_->OnSourceFiles();
  button(IDC_CLEAR)->click();
  QVERIFY(dialog_->entries().isEmpty());
  QVERIFY(!button(IDC_START)->isEnabled());
  // The drop adds to what the list holds, so a size of 1 shows that neither the old entry nor the
  // hint came back after Clear.
  drop(makeSources({"b.f"}));
  QCOMPARE(dialog_->entries().size(), 1);
}

void ConverterDialogTest::destinationFolderComesFromTheBrowser() {
  fileDialogs_.folder = folder_->filePath(QStringLiteral("out"));
  button(IDC_DESTINATION_FOLDER)->click();
  QCOMPARE(fileDialogs_.openedIn, QStringList({folder_->path()}));  // the current folder
  QCOMPARE(destination()->text(), folder_->filePath(QStringLiteral("out")));
  // An empty folder stands for a cancelled browser.
  fileDialogs_.folder.clear();  // cancelled: the edit keeps its text
  button(IDC_DESTINATION_FOLDER)->click();
  QCOMPARE(destination()->text(), folder_->filePath(QStringLiteral("out")));
}

void ConverterDialogTest::threeFileRunReportsItsSummary() {
  fileDialogs_.files = makeSources({"one.f", "two.f", "three.f"});
  dialog_->OnSourceFiles();
  const QString out = folder_->filePath(QStringLiteral("out"));
  destination()->setText(out);
  button(IDC_START)->click();
  // click returns after the whole run, summary included, so the results can be checked directly.
  // Comparing the complete list of texts also proves that no other box came up.
  QCOMPARE(boxes_.texts(), QStringList({summaryInOut("3 Files Completed ! (Error on 0 files)")}));
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Quorin"));
  QCOMPARE(boxes_.shown[0].icon, BoxIcon::Information);
  for (const char* name : {"one", "two", "three"}) {
    const QByteArray output = test_support::readFile(out + "/" + QString::fromLatin1(name) + ".f90");
    QVERIFY2(output.startsWith("!     SUM OF TWO"), name);
    QVERIFY2(output.contains("X = 1"), output.constData());
  }
  const QByteArray log = test_support::readFile(out + "/$_ERROR_$.log");
  // The log has one such separator for each converted file, which makes it a count of entries.
  // eachRunLetsItsLogGo counts in the same way.
  QCOMPARE(log.count("-------------\n"), 3);
  // The list is converted in its own order.
  QVERIFY(log.indexOf("one.f") < log.indexOf("three.f") && log.indexOf("three.f") < log.indexOf("two.f"));
  // A finished run leaves Start disabled although the files are still listed. Tests that want a
  // second run choose files again or call OnStart directly.
  QVERIFY(!button(IDC_START)->isEnabled());
  QVERIFY(!button(IDC_BREAK)->isEnabled());
  QVERIFY(button(IDC_SOURCE_FILES)->isEnabled() && button(IDC_CLEAR)->isEnabled() && button(IDC_QUIT)->isEnabled());
  QVERIFY(!dialog_->flags().runInProgress);
  // The run moves the selection along with the file it converts, so it ends on the last of three
  // rows.
  QCOMPARE(fileList()->currentRow(), 2);
}

void ConverterDialogTest::runWithoutFolderWritesBesideTheInputs() {
  fileDialogs_.files = makeSources({"a.f"});
  dialog_->OnSourceFiles();  // makes src the current folder
  button(IDC_START)->click();
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("src/a.f90"))));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("src/$_ERROR_$.log"))));
}

void ConverterDialogTest::eachRunLetsItsLogGo() {
  fileDialogs_.files = makeSources({"one.f", "two.f"});
  dialog_->OnSourceFiles();
  const QString out = folder_->filePath(QStringLiteral("out"));
  destination()->setText(out);
  const QString logPath = out + QStringLiteral("/$_ERROR_$.log");
  // OnStart is called directly here and below because the button stays disabled after the first
  // run, and a click on it would do nothing.
  dialog_->OnStart();
  QCOMPARE(test_support::readFile(logPath).count("-------------\n"), 2);
  // Once the run is over the log can go; the next run into the same folder
  // makes it anew rather than writing on into a removed file, and the run
  // after that writes on after its entries, as one open log would.
  QVERIFY(QFile::remove(logPath));
  dialog_->OnStart();
  QCOMPARE(test_support::readFile(logPath).count("-------------\n"), 2);
  dialog_->OnStart();
  // The log was removed after the first run, so the second run's 2 entries were alone in a new
  // file. The third run appends its 2, which makes 4.
  QCOMPARE(test_support::readFile(logPath).count("-------------\n"), 4);
}

void ConverterDialogTest::missingDestinationIsCreatedOnlyWhenTheUserSaysYes() {
  fileDialogs_.files = makeSources({"one.f", "two.f"});
  dialog_->OnSourceFiles();
  // Neither "new" nor "nested" exists either, so a Yes has to create the whole chain of folders,
  // and a No must leave even "new" absent.
  const QString out = folder_->filePath(QStringLiteral("new/nested/out"));
  destination()->setText(out);

  boxes_.answers = {BoxAnswer::No};
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts(), QStringList({"Destination Folder (" + out + ") does not exist.\nCreate it?"}));
  QCOMPARE(boxes_.shown[0].buttons, BoxButtons::YesNo);
  QCOMPARE(boxes_.shown[0].icon, BoxIcon::Question);
  // Nothing ran: no folder, no output, and Start is there for another try.
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("new"))));
  QVERIFY(button(IDC_START)->isEnabled());
  QVERIFY(!dialog_->flags().runInProgress);

  // The record is emptied before each further try, so that sizes and indexes below count from the
  // box that try shows first.
  boxes_.shown.clear();
  boxes_.answers = {BoxAnswer::Yes};
  button(IDC_START)->click();
  // Asked once, then the run and its summary.
  QCOMPARE(boxes_.shown.size(), 2);
  QVERIFY(boxes_.shown[0].text.contains(QStringLiteral("does not exist")));
  QVERIFY(boxes_.shown[1].text.startsWith(QStringLiteral("2 Files Completed ! (Error on 0 files)")));
  QVERIFY(QFileInfo(out).isDir());
  QVERIFY(QFileInfo::exists(out + "/one.f90") && QFileInfo::exists(out + "/two.f90"));

  // A folder that exists is not asked about.
  boxes_.shown.clear();
  // Files are chosen again because the finished run has disabled Start; the destination keeps its
  // text.
  fileDialogs_.files = makeSources({"three.f"});
  dialog_->OnSourceFiles();
  button(IDC_START)->click();
  QCOMPARE(boxes_.shown.size(), 1);
  QVERIFY(QFileInfo::exists(out + "/three.f90"));
}

void ConverterDialogTest::destinationThatCannotBeCreatedIsReportedOnce() {
  fileDialogs_.files = makeSources({"one.f", "two.f"});
  dialog_->OnSourceFiles();
  const QString blocker = folder_->filePath(QStringLiteral("blocker"));
  test_support::writeFile(blocker, "a file, not a folder");
  // The first path lies below a plain file: the folder is missing, so the question comes, and with
  // no answer scripted the boxes agree to it. Creating the folder then fails. The second path is
  // the file itself and fails without a question.
  for (const QString& out : {blocker + "/out", blocker}) {
    boxes_.shown.clear();
    destination()->setText(out);
    button(IDC_START)->click();
    // One box that says why; the files are not tried one by one.
    const BoxRequest& last = boxes_.shown.back();
    QVERIFY2(last.text.startsWith("Destination Folder (" + out + ") cannot be created:\n"), qPrintable(last.text));
    // The fixed words and the path alone would give exactly this length, so a longer text means
    // that a reason follows the line break.
    QVERIFY2(last.text.size() > QStringLiteral("Destination Folder () cannot be created:\n").size() + out.size(),
             qPrintable(last.text));
    QCOMPARE(last.icon, BoxIcon::Error);
    QVERIFY(boxes_.shown.size() <= 2);  // the question when the folder is missing, then the reason
    // The run must not fall back to writing beside the inputs when the destination fails.
    QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("src/one.f90"))));
    // Nothing was converted, so Start remains usable. The second pass of this loop depends on that
    // for its click.
    QVERIFY(button(IDC_START)->isEnabled());
  }
  // shown was emptied at the start of the second pass, so this counts the boxes for the path that
  // is the file itself.
  QCOMPARE(boxes_.shown.size(), 1);  // a file in the way is no missing folder: nothing to ask
}

void ConverterDialogTest::interfaceOnlyWritesInterfaceFiles() {
  const QMap<QString, QByteArray> sources{{"s.f", "      SUBROUTINE S(A)\n      REAL A\n      A=1.\n      END\n"}};
  fileDialogs_.files = makeSources({"s.f"}, sources);
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  qobject_cast<QCheckBox*>(dialog_->control(IDC_INTERFACE_ONLY))->setChecked(true);
  button(IDC_START)->click();
  const QByteArray output = test_support::readFile(folder_->filePath(QStringLiteral("out/s.fi")));
  QVERIFY2(output.startsWith("      INTERFACE"), output.constData());
  // A full conversion would write the assignment with blanks round the equals sign, as it does
  // with X=1, so that spelling is searched for. Its absence shows that the body was left out.
  QVERIFY(!output.contains("A = 1."));
}

void ConverterDialogTest::illegalFileWithOkGoesOn() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"}, {{"b.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  button(IDC_START)->click();
  // No answer is scripted, and the error box is then taken as confirmed. The summary counts a.f
  // and c.f as completed and b.f just as an error: 2 and 1 for three files.
  QCOMPARE(boxes_.texts(), QStringList({"Error: b.f :\nInvalid FORTRAN77 Statement encountered." +
                                            illegalReason(folder_->filePath(QStringLiteral("out/b.f90"))),
                                        summaryInOut("2 Files Completed ! (Error on 1 files)")}));
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Error Information"));
  QCOMPARE(boxes_.shown[0].buttons, BoxButtons::OkCancel);
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/c.f90"))));
}

void ConverterDialogTest::outputFailureBoxGivesTheReason() {
  // Written beside its input, "same.f90" would replace itself.
  fileDialogs_.files = makeSources({"same.f90"});
  dialog_->OnSourceFiles();
  button(IDC_START)->click();
  // The failure does not end the run early: the file's own box comes first and the summary still
  // follows.
  QCOMPARE(boxes_.shown.size(), 2);
  const QString output = folder_->filePath(QStringLiteral("src/same.f90"));
  QCOMPARE(boxes_.shown[0].text, "Error: same.f90 :\nOutput file cannot be opened.\nits output " + output +
                                     " would replace the input itself");
  // Without a destination folder the log is in the current folder.
  QVERIFY2(boxes_.shown[1].text.endsWith("\nLog file: " + QDir::current().absoluteFilePath("$_ERROR_$.log")),
           qPrintable(boxes_.shown[1].text));
}

void ConverterDialogTest::progressBarCountsTheFilesOfTheRun() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f", "d.f"}, {{"c.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  auto* bar = qobject_cast<QProgressBar*>(dialog_->control(IDC_PROGRESS));
  QVERIFY(bar != nullptr && bar->isVisible());
  // The maximum is recorded with each value, so the check also shows that it is in place before
  // the bar moves to 0.
  QList<QPair<int, int>> shown;  // value and maximum whenever the value changes
  connect(bar, &QProgressBar::valueChanged, this, [&](int value) { shown << qMakePair(value, bar->maximum()); });
  QString textDuringTheBox;
  // The handler runs while a box is up, the moment at which a user would read the bar. The icon
  // singles out the failure box, since the summary comes through here too.
  boxes_.onShow = [&](const BoxRequest& request) {
    if (request.icon == BoxIcon::Error) textDuringTheBox = bar->text();
  };
  button(IDC_START)->click();
  QCOMPARE(shown, (QList<QPair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
  // The failed third file counts as done when its box is shown.
  QCOMPARE(textDuringTheBox, QStringLiteral("3 of 4 files"));

  // A second, shorter run counts afresh.
  shown.clear();
  fileDialogs_.files = makeSources({"e.f", "f.f"});
  dialog_->OnSourceFiles();
  button(IDC_START)->click();
  // The bar stood at 4 after the first run. It goes back to 0 with the new maximum of 2 already
  // set, and no value of the old run appears among the pairs.
  QCOMPARE(shown, (QList<QPair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
}

void ConverterDialogTest::illegalFileWithCancelStops() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"}, {{"a.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  boxes_.answers = {BoxAnswer::Cancel};
  button(IDC_START)->click();
  // Cancel in the box for the first file ends the run there: nothing is completed, one file
  // failed, and b.f is never begun. The summary is shown all the same.
  QCOMPARE(boxes_.texts(), QStringList({"Error: a.f :\nInvalid FORTRAN77 Statement encountered." +
                                            illegalReason(folder_->filePath(QStringLiteral("out/a.f90"))),
                                        summaryInOut("0 Files Completed ! (Error on 1 files)")}));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/b.f90"))));
}

void ConverterDialogTest::breakWithYesStopsAfterTheCurrentFile() {
  fileDialogs_.files = makeSources({"1.f", "2.f", "3.f", "4.f", "5.f"});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  // Break pressed while the second file is converted: the click waits for
  // the pump after that file.
  connect(fileList(), &QListWidget::currentRowChanged, this, [this](int row) {
    // The selection reaches row 1 when the second file's turn comes. A direct click would be
    // handled at once, inside the selection change; the zero timer queues it until the run next
    // processes events.
    if (row == 1) QTimer::singleShot(0, button(IDC_BREAK), &QPushButton::click);
  });
  button(IDC_START)->click();
  // The break question has no scripted answer and is taken as Yes. The file in progress is
  // finished first, so 2 files count as completed and 3.f has no output.
  QCOMPARE(boxes_.texts(), QStringList({"Interrupted by User.\nAre you sure to abort?",
                                        summaryInOut("2 Files Completed ! (Error on 0 files)")}));
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("BREAK"));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/2.f90"))));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/3.f90"))));
  // The request must not outlive the run it stopped, or the next run would begin with it.
  QVERIFY(!dialog_->flags().breakRequested);
}

void ConverterDialogTest::breakWithNoGoesOn() {
  fileDialogs_.files = makeSources({"1.f", "2.f", "3.f", "4.f", "5.f"});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  connect(fileList(), &QListWidget::currentRowChanged, this, [this](int row) {
    if (row == 1 || row == 3) QTimer::singleShot(0, button(IDC_BREAK), &QPushButton::click);
  });
  // The answers are used in order. No after the second file lets the run go on, and Yes after the
  // fourth ends it: 4 files completed. The request must also be dropped on No, since otherwise the
  // question would come again after the third file.
  boxes_.answers = {BoxAnswer::No, BoxAnswer::Yes};
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts(), QStringList({"Interrupted by User.\nAre you sure to abort?",
                                        "Interrupted by User.\nAre you sure to abort?",
                                        summaryInOut("4 Files Completed ! (Error on 0 files)")}));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/4.f90"))));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/5.f90"))));
}

void ConverterDialogTest::runLocksWhatItReads() {
  fileDialogs_.files = makeSources({"a.f", "b.f"}, {{"a.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  // The checks sit in a handler that might never be called, and a failure in it would go
  // unnoticed. This flag proves that they were reached.
  bool checked = false;
  boxes_.onShow = [&](const BoxRequest& request) {
    // The summary passes through this handler as well, when the controls are about to be released,
    // so it is let through without checks.
    if (!request.text.startsWith(QStringLiteral("Error"))) return;
    checked = true;
    QVERIFY(dialog_->flags().runInProgress);
    QVERIFY(!button(IDC_START)->isEnabled() && !button(IDC_SOURCE_FILES)->isEnabled());
    QVERIFY(!button(IDC_CLEAR)->isEnabled() && !button(IDC_QUIT)->isEnabled());
    QVERIFY(button(IDC_BREAK)->isEnabled());
    QVERIFY(!dialog_->command(ID_FILE_OPEN)->isEnabled());
    QVERIFY(!destination()->isEnabled() && !button(IDC_DESTINATION_FOLDER)->isEnabled());
    QVERIFY(!dialog_->control(IDC_INDENT_DEPTH)->isEnabled() && !dialog_->control(IDC_INTERFACE_ONLY)->isEnabled());
    QVERIFY(dialog_->command(ID_HELP_ABOUT)->isEnabled());
    QCOMPARE(button(IDC_BREAK)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button(IDC_START)->cursor().shape(), Qt::BusyCursor);
    QCOMPARE(destination()->cursor().shape(), Qt::BusyCursor);
    // Neither the Open command nor a drop changes the list under the run.
    fileDialogs_.files = makeSources({"z.f"});
    // OnSourceFiles is called directly, past the disabled button and command, so the dialog itself
    // has to refuse the prepared z.f while the run goes on.
    dialog_->OnSourceFiles();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fileDialogs_.files[0])});
    // The drop is sent without an enter event, because drop() requires that event to be accepted,
    // which cannot be counted on during a run. The two entries must stay as they are.
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fileList()->viewport(), &dropEvent);
    QCOMPARE(dialog_->entries().size(), 2);
  };
  button(IDC_START)->click();
  QVERIFY(checked);
  QCOMPARE(boxes_.texts().last(), summaryInOut("1 Files Completed ! (Error on 1 files)"));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/b.f90"))));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/z.f90"))));
  QVERIFY(destination()->isEnabled());
  // The cursors follow the controls' state after the run: the edit has its text cursor again,
  // Break is disabled and shows the plain arrow, and Source Files shows the hand.
  QCOMPARE(destination()->cursor().shape(), Qt::IBeamCursor);
  QCOMPARE(button(IDC_BREAK)->cursor().shape(), Qt::ArrowCursor);
  QCOMPARE(button(IDC_SOURCE_FILES)->cursor().shape(), Qt::PointingHandCursor);
}

void ConverterDialogTest::closeDuringARunWaitsForTheSummary() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"}, {{"a.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  boxes_.onShow = [&](const BoxRequest& request) {
    // The End command arrives while the first file's error box is open, in the middle of the run.
    // The close has to be remembered until the run is over, so b.f and c.f are still converted: 2
    // completed, 1 error.
    if (request.text.startsWith(QStringLiteral("Error"))) dialog_->command(ID_FILE_END)->trigger();
  };
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts().last(), summaryInOut("2 Files Completed ! (Error on 1 files)"));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/c.f90"))));
  // This is checked without waiting: the window must already be closed when the click on Start
  // returns, after the summary.
  QVERIFY(!dialog_->isVisible());
}

void ConverterDialogTest::qtMessageBoxesAreAnsweredByTheUser() {
  // The dialog's own boxes: the error box answered Cancel, the summary OK.
  makeDialog(nullptr);
  fileDialogs_.files = makeSources({"a.f", "b.f"}, {{"a.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  QStringList seen;
  QTimer answerer;
  // A QMessageBox blocks the run in its own event loop, where this timer still fires. Clicking a
  // button ends that loop, so a later tick meets the next box and each box is noted once.
  connect(&answerer, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen << box->windowTitle() + u'|' + box->text() + u'|' + QString::number(box->icon());
    // The icon decides the answer: the error box has a Cancel button to stop the run, the summary
    // an OK button.
    box->button(box->icon() == QMessageBox::Critical ? QMessageBox::Cancel : QMessageBox::Ok)->click();
  });
  answerer.start(20);
  button(IDC_START)->click();
  answerer.stop();
  // Each record joins title, text and icon number with bars. Cancel on a.f leaves b.f unconverted,
  // hence 0 completed and 1 error in the second record.
  QCOMPARE(seen, QStringList({QStringLiteral("Error Information|Error: a.f :\nInvalid FORTRAN77 Statement "
                                             "encountered.%1|%2").arg(illegalReason(folder_->filePath(QStringLiteral("out/a.f90")))).arg(int(QMessageBox::Critical)),
                              QStringLiteral("Quorin|%1|%2")
                                  .arg(summaryInOut("0 Files Completed ! (Error on 1 files)"))
                                  .arg(int(QMessageBox::Information))}));
}

// The macro supplies main with a QApplication, which widgets need, and runs the slots of the
// class. As the class is declared in a .cpp file, its moc output has to be included after it, or
// the meta-object code would be missing at link time.
QTEST_MAIN(ConverterDialogTest)
#include "converter_dialog_test.moc"
