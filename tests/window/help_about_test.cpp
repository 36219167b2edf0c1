// Help and About: the help file found and shown, missing, or malformed; the
// About box from the Help menu and from the system-menu item.
#include "about_dlg.h"
#include "control_ids.h"
#include "converter_dlg.h"
#include "help_file.h"
#include "help_window.h"
#include "window_test_support.h"
#include "window_translations.h"

#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QProcess>
#include <QScrollBar>
#include <QTextBlock>
#include <QPushButton>
#include <QTemporaryDir>

using namespace quorin::window;
using test_support::ScriptedBoxes;

// Runs each test in a fresh temporary folder that init makes the current directory, so a test
// controls which help file the dialog finds by putting a Quorin.chm there, or leaving it out. The
// file has to be in place before makeDialog, because a dialog that started without one keeps
// reporting help as unavailable. Message boxes are recorded in boxes_ and checked there, while
// page content is read from the help window's browser. Tests that show the real help page are
// skipped when the reader program or the built help file is absent.
class HelpAboutTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void helpFileInTheCurrentFolderIsShown();
  void helpOpensOnTheLocalesSection_data();
  void helpOpensOnTheLocalesSection();
  void missingHelpFileShowsTheWarning();
  void malformedHelpFileCannotCrashTheWindow();
  void helpFileSearchTakesTheFirstFolderHoldingIt();
  void aboutBoxFromTheMenuAndTheSystemMenu();

 private:
  std::unique_ptr<CConverterDlg> makeDialog();
  QString readerProgram() const;

  // Held by pointer so that cleanup can delete the folder at a chosen moment, after the process
  // has left it.
  std::unique_ptr<QTemporaryDir> folder_;
  QString startFolder_;
  ScriptedBoxes boxes_;
};

void HelpAboutTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  startFolder_ = QDir::currentPath();
  QDir::setCurrent(folder_->path());
  // Qt Test runs all the test functions on one object, so boxes recorded by an earlier test would
  // otherwise count in checks such as the size of 2 for the missing file.
  boxes_ = ScriptedBoxes();
}

void HelpAboutTest::cleanup() {
  // Leave the folder before deleting it: Windows does not remove a directory that is in use as the
  // current one, and the next init would save a deleted path as the start folder.
  QDir::setCurrent(startFolder_);
  folder_.reset();
}

QString HelpAboutTest::readerProgram() const {
#ifdef QUORIN_HELP_READER
  return QStringLiteral(QUORIN_HELP_READER);
#else
  // Empty tells the tests that no reader was built, and those that need one skip themselves.
  return {};
#endif
}

std::unique_ptr<CConverterDlg> HelpAboutTest::makeDialog() {
  // The dialog is given the address of boxes_, so it must not outlive this object; the tests keep
  // it in a local that is gone before cleanup.
  auto dialog = std::make_unique<CConverterDlg>(DialogServices{&boxes_, nullptr, readerProgram()});
  dialog->show();
  return dialog;
}

void HelpAboutTest::helpFileInTheCurrentFolderIsShown() {
  // QUORIN_HELP_FILE is used outside any #ifdef, so the build has to define it even when there is
  // no reader.
  if (readerProgram().isEmpty() || !QFileInfo::exists(QStringLiteral(QUORIN_HELP_FILE))) {
    QSKIP("Quorin.chm or its reader is not built here");
  }
  QVERIFY(QFile::copy(QStringLiteral(QUORIN_HELP_FILE), folder_->filePath(QStringLiteral("Quorin.chm"))));
  const auto dialog = makeDialog();
  QVERIFY(dialog->helpAvailable());
  // The application's folder is searched before the current one, so a Quorin.chm beside the test
  // program would be found first and fail this comparison.
  QCOMPARE(dialog->helpPath(), folder_->filePath(QStringLiteral("Quorin.chm")) + "::/Japanese.htm");
  qobject_cast<QPushButton*>(dialog->control(ID_HELP))->click();
  QVERIFY(boxes_.shown.isEmpty());
  QVERIFY(dialog->helpWindow() != nullptr);
  QVERIFY(dialog->helpWindow()->isVisible());
  const QString page = dialog->helpWindow()->browser()->toPlainText();
  // One page holds both languages, so both headings must be present whatever the locale.
  QVERIFY2(page.contains(QStringLiteral("使い方")), qPrintable(page));
  QVERIFY(page.contains(QStringLiteral("How to use")));
  QVERIFY(page.contains(QStringLiteral("Destination Folder")));
  // Usage in the menu brings the same window back.
  CHelpWindow* shown = dialog->helpWindow();
  dialog->command(ID_HELP)->trigger();
  QCOMPARE(dialog->helpWindow(), shown);
}

namespace {

// The heading shown at the very top of the browser: the view starts above
// it, and below the end of everything before it.
QString headingAtTheTop(QTextBrowser* browser) {
  // The scroll bar's value is the document's y coordinate at the top edge of the view, so it
  // compares directly with the block rectangles.
  const int top = browser->verticalScrollBar()->value();
  QAbstractTextDocumentLayout* layout = browser->document()->documentLayout();
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    const QRectF area = layout->blockBoundingRect(block);
    if (area.top() < top) continue;
    const QTextBlock before = block.previous();
    // With top at 300, a block from 280 to 310 is passed over, and the next one finds its
    // predecessor ending at 310, which gives "(cut)". Had the predecessor ended at 296 and the
    // heading begun at 304, the heading's text would be returned.
    if (before.isValid() && layout->blockBoundingRect(before).bottom() > top) return QStringLiteral("(cut)");
    return block.text();
  }
  return {};
}

}  // namespace

void HelpAboutTest::helpOpensOnTheLocalesSection_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("heading");
  QTest::newRow("C") << QLocale::c() << "How to use";
  QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "使い方";
}

void HelpAboutTest::helpOpensOnTheLocalesSection() {
  QFETCH(QLocale, locale);
  QFETCH(QString, heading);
  if (readerProgram().isEmpty() || !QFileInfo::exists(QStringLiteral(QUORIN_HELP_FILE))) {
    QSKIP("Quorin.chm or its reader is not built here");
  }
#ifndef QUORIN_HAVE_TRANSLATIONS
  // Only the Japanese row is skipped; the C row expects the English heading and needs no
  // translation.
  if (locale.language() == QLocale::Japanese) QSKIP("built without Qt's lrelease: no translations");
#endif
  WindowTranslations translations;
  translations.install(locale);
  // QFile::copy refuses to overwrite, which works here because init and cleanup run around every
  // data row and each starts with an empty folder.
  QVERIFY(QFile::copy(QStringLiteral(QUORIN_HELP_FILE), folder_->filePath(QStringLiteral("Quorin.chm"))));
  const auto dialog = makeDialog();
  dialog->OnHelp();
  QVERIFY(dialog->helpWindow() != nullptr);
  QTextBrowser* browser = dialog->helpWindow()->browser();
  // The scroll position is read only once the window is up.
  QVERIFY(QTest::qWaitForWindowExposed(dialog->helpWindow()));
  QCOMPARE(headingAtTheTop(browser), heading);
  // The page's language links, "日本語" and "English", jump to the very
  // start of their sections, the last one on the page included.
  for (const char* anchor : {"#ja", "#en"}) {
    browser->setSource(QUrl(QString::fromLatin1(anchor)));
    // The QByteArray makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    QCOMPARE(headingAtTheTop(browser), anchor == QByteArray("#ja") ? QStringLiteral("使い方")
                                                                   : QStringLiteral("How to use"));
  }
}

void HelpAboutTest::missingHelpFileShowsTheWarning() {
  // The temporary folder is still empty, so any hit comes from another search folder and would
  // make help available.
  if (!findHelpFile(helpSearchFolders(), QStringLiteral("Quorin.chm")).isEmpty()) {
    QSKIP("a Quorin.chm is installed on this machine");
  }
  const auto dialog = makeDialog();
  QVERIFY(!dialog->helpAvailable());
  // Copied in after start-up: found only after a restart.
  QVERIFY(QFile::copy(QStringLiteral(QUORIN_TEST_DATA_DIR "/malformed.chm"),
                      folder_->filePath(QStringLiteral("Quorin.chm"))));
  qobject_cast<QPushButton*>(dialog->control(ID_HELP))->click();
  dialog->command(ID_HELP)->trigger();
  QCOMPARE(boxes_.shown.size(), 2);
  for (const BoxRequest& box : boxes_.shown) {
    QCOMPARE(box.text, QStringLiteral("HELP is not available because \nHelp File (Quorin.chm) is not found."));
    QCOMPARE(box.caption, QStringLiteral("Help"));
    QCOMPARE(box.icon, BoxIcon::Warning);
  }
  QVERIFY(dialog->helpWindow() == nullptr);
}

void HelpAboutTest::malformedHelpFileCannotCrashTheWindow() {
  if (readerProgram().isEmpty()) QSKIP("the help reader is not built here");
  const QString archive = folder_->filePath(QStringLiteral("Quorin.chm"));
  QVERIFY(QFile::copy(QStringLiteral(QUORIN_TEST_DATA_DIR "/malformed.chm"), archive));
  // The sample faults chmlib itself; the reader process takes the blow.
  QProcess reader;
  reader.start(readerProgram(), {archive, QStringLiteral("/Japanese.htm")});
  // False on a timeout or when the reader did not start, so a missing program is not mistaken for
  // one that failed on the sample.
  QVERIFY(reader.waitForFinished());
  // A crash and a non-zero exit code both count, since the exit code means nothing after a crash.
  QVERIFY(reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0);

  const auto dialog = makeDialog();
  // Available means only that the file was found; that it cannot be read comes out when help is
  // asked for.
  QVERIFY(dialog->helpAvailable());
  qobject_cast<QPushButton*>(dialog->control(ID_HELP))->click();
  QCOMPARE(boxes_.texts(), QStringList({QStringLiteral("Help File (%1) cannot be read.").arg(archive)}));
  QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Help"));
  QVERIFY(dialog->helpWindow() == nullptr);

  // Not an archive at all, and no reader: the same answer.
  test_support::writeFile(archive, QByteArray(4096, 'Q'));
  QVERIFY(!HelpArchive(archive, readerProgram()).object(QStringLiteral("/Japanese.htm")));
  // A reader that cannot be started has to give the same empty result as one that fails on the
  // archive.
  QVERIFY(!HelpArchive(archive, folder_->filePath(QStringLiteral("no-reader"))).object(QStringLiteral("/Japanese.htm")));
}

void HelpAboutTest::helpFileSearchTakesTheFirstFolderHoldingIt() {
  QDir(folder_->path()).mkpath(QStringLiteral("a"));
  QDir(folder_->path()).mkpath(QStringLiteral("b"));
  test_support::writeFile(folder_->filePath(QStringLiteral("b/Quorin.chm")), "x");
  const QStringList folders{folder_->filePath(QStringLiteral("a")), folder_->filePath(QStringLiteral("b"))};
  QCOMPARE(findHelpFile(folders, QStringLiteral("Quorin.chm")), folder_->filePath(QStringLiteral("b/Quorin.chm")));
  // With only folder "a" in the list, which exists but lacks the file, the result is empty.
  QVERIFY(findHelpFile(folders.mid(0, 1), QStringLiteral("Quorin.chm")).isEmpty());
  const QStringList standard = helpSearchFolders();
  // value() gives an empty string past the end of the list, so a short list fails the comparison
  // instead of stopping on an index assertion.
  QCOMPARE(standard.value(0), QCoreApplication::applicationDirPath());
  QCOMPARE(standard.value(1), QDir::currentPath());
}

void HelpAboutTest::aboutBoxFromTheMenuAndTheSystemMenu() {
  const auto dialog = makeDialog();
  for (const int id : {ID_HELP_ABOUT, IDM_ABOUTBOX}) {
    QStringList seen;
    // Queued before the trigger, because the modal box holds trigger() until it is closed; the
    // timer fires inside the box's own event loop, while seen is still alive.
    QTimer::singleShot(0, this, [&] {
      auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
      // Without an About box seen stays empty, and the size check after the trigger reports it.
      if (about == nullptr) return;
      seen << about->windowTitle()
           << qobject_cast<QLabel*>(about->control(IDC_CREDIT_WINDOW))->text()
           << qobject_cast<QLabel*>(about->control(IDC_CREDIT_CONVERSION))->text();
      const QList<QLabel*> labels = about->findChildren<QLabel*>();
      for (QLabel* label : labels) {
        if (label->text() == QStringLiteral("Quorin Version 1.10")) seen << label->text();
      }
      // Closing the box lets trigger() return.
      qobject_cast<QPushButton*>(about->control(IDC_OK))->click();
    });
    dialog->command(id)->trigger();
    // Title, two credits and one version label make four; a missing or repeated version label
    // changes the count.
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[0], QStringLiteral("Version Information of Quorin"));
    QVERIFY(!seen[1].isEmpty() && !seen[2].isEmpty());
    QCOMPARE(seen[3], QStringLiteral("Quorin Version 1.10"));
  }
}

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
