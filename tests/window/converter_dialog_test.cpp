// The real converter dialog driven with the real engine on real files in a
// temporary folder: start-up state, enabling, keys, chosen and dropped
// files, runs with their boxes and summaries, Break, closing during a run.
#include "control_ids.h"
#include "converter_app.h"
#include "converter_dlg.h"
#include "dialog_layout.h"
#include "window_test_support.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace quorin::window;
using test_support::PreparedFileDialogs;
using test_support::ScriptedBoxes;

namespace {

const QByteArray kGoodSource = "C     SUM OF TWO\n      X=1\n      Y=X+2\n      END\n";
const QByteArray kIllegalSource = "D     X=1\n      END\n";

}  // namespace

class ConverterDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void startUpMakesTheDocumentsFolderCurrent();
  void startUpState();
  void layoutKeepsTheTemplateProportions();
  void menuAndToolTips();
  void keysAreSwallowedWhileTheHintShows();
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
  void interfaceOnlyWritesInterfaceFiles();
  void illegalFileWithOkGoesOn();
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
  QStringList makeSources(const QStringList& names, const QMap<QString, QByteArray>& contents = {});
  void drop(const QStringList& paths);
  QPushButton* button(int id) { return qobject_cast<QPushButton*>(dialog_->control(id)); }
  QListWidget* fileList() { return qobject_cast<QListWidget*>(dialog_->control(IDC_FILE_LIST)); }
  QLineEdit* destination() { return qobject_cast<QLineEdit*>(dialog_->control(IDC_DESTINATION)); }

  std::unique_ptr<QTemporaryDir> folder_;
  QString startFolder_;
  ScriptedBoxes boxes_;
  PreparedFileDialogs fileDialogs_;
  std::unique_ptr<CConverterDlg> dialog_;
};

void ConverterDialogTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  QDir(folder_->path()).mkpath(QStringLiteral("src"));
  QDir(folder_->path()).mkpath(QStringLiteral("out"));
  startFolder_ = QDir::currentPath();
  QDir::setCurrent(folder_->path());
  boxes_ = ScriptedBoxes();
  fileDialogs_ = PreparedFileDialogs();
  makeDialog(&boxes_);
}

void ConverterDialogTest::cleanup() {
  dialog_.reset();
  QDir::setCurrent(startFolder_);
  folder_.reset();
}

void ConverterDialogTest::makeDialog(MessageBoxes* boxes) {
  dialog_ = std::make_unique<CConverterDlg>(DialogServices{boxes, &fileDialogs_, {}});
  dialog_->show();
  if (!QTest::qWaitForWindowExposed(dialog_.get())) qWarning("dialog not exposed");
}

QStringList ConverterDialogTest::makeSources(const QStringList& names, const QMap<QString, QByteArray>& contents) {
  QStringList paths;
  for (const QString& name : names) {
    const QString path = folder_->filePath(QStringLiteral("src/") + name);
    test_support::writeFile(path, contents.value(name, kGoodSource));
    paths << path;
  }
  return paths;
}

void ConverterDialogTest::drop(const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  QWidget* viewport = fileList()->viewport();
  const QPoint at = viewport->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &dropEvent);
}

void ConverterDialogTest::startUpMakesTheDocumentsFolderCurrent() {
  const QString documents = folder_->filePath(QStringLiteral("home/Documents"));
  QVERIFY(QDir().mkpath(documents));
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(folder_->filePath(QStringLiteral("home"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_->filePath(QStringLiteral("home/.config"))));
  QString shownIn;
  QTimer closer;
  connect(&closer, &QTimer::timeout, this, [&] {
    auto* shown = qobject_cast<CConverterDlg*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    shownIn = QDir::currentPath();
    shown->OnQuit();
  });
  closer.start(20);
  const bool result = CConverterApp().InitInstance();
  closer.stop();
  qputenv("HOME", home);
  qputenv("XDG_CONFIG_HOME", config);
  QVERIFY(!result);
  QCOMPARE(shownIn, documents);
  QVERIFY(!osName().isEmpty());
}

void ConverterDialogTest::startUpState() {
  QCOMPARE(dialog_->windowTitle(), QStringLiteral("Fortran Source Converter"));
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_INDENT_DEPTH))->value(), 3);
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_INDENT_DEPTH_SPIN))->maximum(), 10);
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_MAX_NEST_LEVEL))->value(), 10);
  QCOMPARE(qobject_cast<QSpinBox*>(dialog_->control(IDC_MAX_NEST_LEVEL_SPIN))->maximum(), 20);
  QVERIFY(qobject_cast<QCheckBox*>(dialog_->control(IDC_BLANK_SEPARATOR))->isChecked());
  QVERIFY(!qobject_cast<QCheckBox*>(dialog_->control(IDC_INTERFACE_ONLY))->isChecked());
  QCOMPARE(dialog_->entries(), QStringList({"Drag and Drop of Files is accepted into this area."}));
  QVERIFY(destination()->text().isEmpty());
  QVERIFY(!button(IDC_START)->isEnabled());
  QVERIFY(button(IDC_BREAK)->isEnabled());
  QVERIFY(button(IDC_SOURCE_FILES)->isEnabled() && button(IDC_CLEAR)->isEnabled() && button(IDC_QUIT)->isEnabled());
  QVERIFY(button(IDC_OK)->isHidden() && !button(IDC_OK)->isEnabled());
  QVERIFY(dialog_->flags().listShowsHint);
  QVERIFY(!dialog_->flags().runInProgress && !dialog_->flags().breakRequested);
  QCOMPARE(button(IDC_SOURCE_FILES)->cursor().shape(), Qt::PointingHandCursor);
}

void ConverterDialogTest::layoutKeepsTheTemplateProportions() {
  const DialogUnits units = DialogUnits::fromFont(templateFont(converterDialogTemplate()));
  QCOMPARE(button(IDC_START)->geometry(), units.toPixels(192, 144, 36, 15));
  QCOMPARE(fileList()->geometry(), units.toPixels(6, 45, 222, 69));
  QCOMPARE(fileList()->parentWidget()->size(), units.toPixels(QSize(236, 183)));
  QCOMPARE(button(IDC_SOURCE_FILES)->text(), QStringLiteral("Source Files"));
  QCOMPARE(button(IDC_DESTINATION_FOLDER)->text(), QStringLiteral("Destination Folder"));
}

void ConverterDialogTest::menuAndToolTips() {
  QCOMPARE(dialog_->command(ID_FILE_OPEN)->text(), QStringLiteral("Open(&O)"));
  QCOMPARE(dialog_->command(ID_FILE_END)->text(), QStringLiteral("End(&E)"));
  QCOMPARE(dialog_->command(ID_HELP)->text(), QStringLiteral("Usage(&U)"));
  QCOMPARE(dialog_->command(ID_HELP_ABOUT)->text(), QStringLiteral("About(&A)"));
  QCOMPARE(dialog_->command(IDM_ABOUTBOX)->text(), QStringLiteral("Version Information of Quorin(&A)..."));
  QCOMPARE(fileList()->toolTip(), QStringLiteral("ここにソースファイルをドラッグ＆ドロップこともできます"));
  QCOMPARE(button(IDC_START)->toolTip(), QStringLiteral("これを押すと変換を開始します"));
  QCOMPARE(button(IDC_BREAK)->toolTip(), QStringLiteral("これを押すと中断します"));
  QCOMPARE(button(IDC_QUIT)->toolTip(), QStringLiteral("これを押すと終了します"));
  QCOMPARE(button(IDC_DESTINATION_FOLDER)->toolTip(), QStringLiteral("出力先フォルダを指定することができます"));
}

void ConverterDialogTest::keysAreSwallowedWhileTheHintShows() {
  destination()->setFocus();
  QTest::keyClicks(destination(), QStringLiteral("abc"));
  QVERIFY(destination()->text().isEmpty());
  fileDialogs_.files = makeSources({"a.f"});
  dialog_->OnSourceFiles();
  QTest::keyClicks(destination(), QStringLiteral("abc"));
  QCOMPARE(destination()->text(), QStringLiteral("abc"));
}

void ConverterDialogTest::listKeysWorkWhicheverControlHasTheFocus() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"});
  dialog_->OnSourceFiles();
  destination()->setFocus();
  QCOMPARE(fileList()->currentRow(), -1);
  QTest::keyClick(destination(), Qt::Key_Down);
  QCOMPARE(fileList()->currentRow(), 0);
  QTest::keyClick(destination(), Qt::Key_Down);
  QTest::keyClick(destination(), Qt::Key_Down);
  QTest::keyClick(destination(), Qt::Key_Down);
  QCOMPARE(fileList()->currentRow(), 2);
  QTest::keyClick(destination(), Qt::Key_Up);
  QCOMPARE(fileList()->currentRow(), 1);
  QTest::keyClick(destination(), Qt::Key_Delete);
  QCOMPARE(dialog_->entries(), QStringList({fileDialogs_.files[0], fileDialogs_.files[2]}));
  QCOMPARE(fileList()->currentRow(), 1);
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
  QCOMPARE(fileDialogs_.openedIn.size(), 1);
  QVERIFY(dialog_->isVisible());
  QCOMPARE(QApplication::focusWidget(), destination());
}

void ConverterDialogTest::contextMenuOffersTheSystemMenuItem() {
  QStringList items;
  QTimer::singleShot(0, this, [&] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) items << action->text();
    popup->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dialog_->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(dialog_->control(IDC_TITLE), &event);
  QCOMPARE(items, QStringList({"Version Information of Quorin(&A)..."}));
}

void ConverterDialogTest::chosenFilesReplaceTheListSortedIgnoringCase() {
  fileDialogs_.files = makeSources({"b.f", "A.for", "c.f"});
  dialog_->OnSourceFiles();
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
  dialog_->OnSourceFiles();
  QCOMPARE(dialog_->entries().size(), 1);
  QVERIFY(dialog_->flags().listShowsHint);
  QVERIFY(!button(IDC_START)->isEnabled());
  QVERIFY(boxes_.shown.isEmpty());
}

void ConverterDialogTest::droppedFilesReplaceTheHintThenAdd() {
  dialog_->OnBreak();
  const QStringList first = makeSources({"b.f", "a.f"});
  drop(first);
  QCOMPARE(dialog_->entries(), QStringList({first[1], first[0]}));
  QVERIFY(button(IDC_START)->isEnabled());
  QVERIFY(!dialog_->flags().listShowsHint);
  QVERIFY(!dialog_->flags().breakRequested);
  drop(makeSources({"a.f", "C.f"}));  // the same file twice is listed twice
  QCOMPARE(dialog_->entries().size(), 4);
  QCOMPARE(dialog_->entries()[0], dialog_->entries()[1]);
  QVERIFY(dialog_->entries()[3].endsWith(QStringLiteral("C.f")));
  QVERIFY(boxes_.shown.isEmpty());
}

void ConverterDialogTest::dropMakesTheLastEntrysFolderCurrent() {
  QDir(folder_->path()).mkpath(QStringLiteral("zz"));
  const QString inZz = folder_->filePath(QStringLiteral("zz/x.f"));
  test_support::writeFile(inZz, kGoodSource);
  drop({inZz, makeSources({"a.f"})[0]});
  QCOMPARE(QDir::currentPath(), folder_->filePath(QStringLiteral("zz")));
  // A path whose folder is gone still joins the list, with a message.
  drop({folder_->filePath(QStringLiteral("zzz/gone/y.f"))});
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
  drop(makeSources({"b.f"}));
  QCOMPARE(dialog_->entries().size(), 1);
}

void ConverterDialogTest::destinationFolderComesFromTheBrowser() {
  fileDialogs_.folder = folder_->filePath(QStringLiteral("out"));
  button(IDC_DESTINATION_FOLDER)->click();
  QCOMPARE(fileDialogs_.openedIn, QStringList({folder_->path()}));  // the current folder
  QCOMPARE(destination()->text(), folder_->filePath(QStringLiteral("out")));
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
  QCOMPARE(boxes_.texts(), QStringList({"3 Files Completed ! (Error on 0 files)"}));
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Quorin"));
  QCOMPARE(boxes_.shown[0].icon, BoxIcon::Information);
  for (const char* name : {"one", "two", "three"}) {
    const QByteArray output = test_support::readFile(out + "/" + QString::fromLatin1(name) + ".f90");
    QVERIFY2(output.startsWith("!     SUM OF TWO"), name);
    QVERIFY2(output.contains("X = 1"), output.constData());
  }
  const QByteArray log = test_support::readFile(out + "/$_ERROR_$.log");
  QCOMPARE(log.count("-------------\n"), 3);
  // The list is converted in its own order.
  QVERIFY(log.indexOf("one.f") < log.indexOf("three.f") && log.indexOf("three.f") < log.indexOf("two.f"));
  QVERIFY(!button(IDC_START)->isEnabled());
  QVERIFY(!button(IDC_BREAK)->isEnabled());
  QVERIFY(button(IDC_SOURCE_FILES)->isEnabled() && button(IDC_CLEAR)->isEnabled() && button(IDC_QUIT)->isEnabled());
  QVERIFY(!dialog_->flags().runInProgress);
  QCOMPARE(fileList()->currentRow(), 2);
}

void ConverterDialogTest::runWithoutFolderWritesBesideTheInputs() {
  fileDialogs_.files = makeSources({"a.f"});
  dialog_->OnSourceFiles();  // makes src the current folder
  button(IDC_START)->click();
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("src/a.f90"))));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("src/$_ERROR_$.log"))));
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
  QVERIFY(!output.contains("A = 1."));
}

void ConverterDialogTest::illegalFileWithOkGoesOn() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"}, {{"b.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts(), QStringList({"Error: b.f :\nInvalid FORTRAN77 Statement encountered.",
                                        "2 Files Completed ! (Error on 1 files)"}));
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Error Information"));
  QCOMPARE(boxes_.shown[0].buttons, BoxButtons::OkCancel);
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/c.f90"))));
}

void ConverterDialogTest::illegalFileWithCancelStops() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"}, {{"a.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  boxes_.answers = {BoxAnswer::Cancel};
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts(), QStringList({"Error: a.f :\nInvalid FORTRAN77 Statement encountered.",
                                        "0 Files Completed ! (Error on 1 files)"}));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/b.f90"))));
}

void ConverterDialogTest::breakWithYesStopsAfterTheCurrentFile() {
  fileDialogs_.files = makeSources({"1.f", "2.f", "3.f", "4.f", "5.f"});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  // Break pressed while the second file is converted: the click waits for
  // the pump after that file.
  connect(fileList(), &QListWidget::currentRowChanged, this, [this](int row) {
    if (row == 1) QTimer::singleShot(0, button(IDC_BREAK), &QPushButton::click);
  });
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts(), QStringList({"Interrupted by User.\nAre you sure to abort?",
                                        "2 Files Completed ! (Error on 0 files)"}));
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("BREAK"));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/2.f90"))));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/3.f90"))));
  QVERIFY(!dialog_->flags().breakRequested);
}

void ConverterDialogTest::breakWithNoGoesOn() {
  fileDialogs_.files = makeSources({"1.f", "2.f", "3.f", "4.f", "5.f"});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  connect(fileList(), &QListWidget::currentRowChanged, this, [this](int row) {
    if (row == 1 || row == 3) QTimer::singleShot(0, button(IDC_BREAK), &QPushButton::click);
  });
  boxes_.answers = {BoxAnswer::No, BoxAnswer::Yes};
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts(), QStringList({"Interrupted by User.\nAre you sure to abort?",
                                        "Interrupted by User.\nAre you sure to abort?",
                                        "4 Files Completed ! (Error on 0 files)"}));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/4.f90"))));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/5.f90"))));
}

void ConverterDialogTest::runLocksWhatItReads() {
  fileDialogs_.files = makeSources({"a.f", "b.f"}, {{"a.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  bool checked = false;
  boxes_.onShow = [&](const BoxRequest& request) {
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
    dialog_->OnSourceFiles();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fileDialogs_.files[0])});
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fileList()->viewport(), &dropEvent);
    QCOMPARE(dialog_->entries().size(), 2);
  };
  button(IDC_START)->click();
  QVERIFY(checked);
  QCOMPARE(boxes_.texts().last(), QStringLiteral("1 Files Completed ! (Error on 1 files)"));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/b.f90"))));
  QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("out/z.f90"))));
  QVERIFY(destination()->isEnabled());
  QCOMPARE(destination()->cursor().shape(), Qt::IBeamCursor);
  QCOMPARE(button(IDC_BREAK)->cursor().shape(), Qt::ArrowCursor);
  QCOMPARE(button(IDC_SOURCE_FILES)->cursor().shape(), Qt::PointingHandCursor);
}

void ConverterDialogTest::closeDuringARunWaitsForTheSummary() {
  fileDialogs_.files = makeSources({"a.f", "b.f", "c.f"}, {{"a.f", kIllegalSource}});
  dialog_->OnSourceFiles();
  destination()->setText(folder_->filePath(QStringLiteral("out")));
  boxes_.onShow = [&](const BoxRequest& request) {
    if (request.text.startsWith(QStringLiteral("Error"))) dialog_->command(ID_FILE_END)->trigger();
  };
  button(IDC_START)->click();
  QCOMPARE(boxes_.texts().last(), QStringLiteral("2 Files Completed ! (Error on 1 files)"));
  QVERIFY(QFileInfo::exists(folder_->filePath(QStringLiteral("out/c.f90"))));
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
  connect(&answerer, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen << box->windowTitle() + u'|' + box->text() + u'|' + QString::number(box->icon());
    box->button(box->icon() == QMessageBox::Critical ? QMessageBox::Cancel : QMessageBox::Ok)->click();
  });
  answerer.start(20);
  button(IDC_START)->click();
  answerer.stop();
  QCOMPARE(seen, QStringList({QStringLiteral("Error Information|Error: a.f :\nInvalid FORTRAN77 Statement "
                                             "encountered.|%1").arg(int(QMessageBox::Critical)),
                              QStringLiteral("Quorin|0 Files Completed ! (Error on 1 files)|%1")
                                  .arg(int(QMessageBox::Information))}));
}

QTEST_MAIN(ConverterDialogTest)
#include "converter_dialog_test.moc"
