// The batch run handlers of CConverterDlg: Start runs the list through the
// engine, Break asks to stop between files.
#include "converter_dlg.h"

#include "batch_run.h"
#include "window_texts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>

#include <filesystem>
#include <system_error>

namespace quorin::window {

/// The dialog's side of a run: its list, the engine, and its message pump.
class CConverterDlg::RunHost : public BatchHost {
 public:
  explicit RunHost(CConverterDlg& dialog) : dialog_(dialog) {}

  void selectEntry(int index) override { dialog_.fileList->setCurrentRow(index); }
  QString entryPath(int index) override { return dialog_.fileList->item(index)->text(); }

  ConversionStatus convert(const QString& path, const QByteArray& folder, const ConversionOptions& options,
                           QString* problem) override {
    const QByteArray bytes = enginePath(path);
    std::string reason;
    const ConversionStatus status =
        dialog_.converter_.convert(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                   std::string_view(folder.constData(), static_cast<std::size_t>(folder.size())),
                                   options, &reason);
    *problem = QString::fromLocal8Bit(reason);
    return status;
  }

  void showProgress(int done, int total) override {
    QProgressBar* bar = dialog_.progressBar;
    if (done == 0) bar->reset();  // a new run counts from nothing
    bar->setRange(0, total);
    bar->setValue(done);
    bar->setFormat(texts::tr(texts::kProgressFormat));
    bar->setTextVisible(true);
  }

  void pumpMessages() override {
    dialog_.pumping_ = true;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    dialog_.pumping_ = false;
  }

  bool breakRequested() override { return dialog_.state_.flags.breakRequested; }
  void clearBreakRequest() override { dialog_.state_.flags.breakRequested = false; }
  BoxAnswer ask(const BoxRequest& request) override { return dialog_.ask(request); }

 private:
  CConverterDlg& dialog_;
};

bool CConverterDlg::prepareDestination() {
  const QString folder = destinationEdit->text();
  // Without a folder (a blank one counts as none) outputs go beside their inputs.
  if (folder.trimmed().isEmpty()) return true;
  const QFileInfo info(folder);
  if (info.isDir()) return true;
  const QString caption = QString::fromUtf8(texts::kApplicationName);
  QString reason;
  if (info.exists()) {
    reason = texts::tr(texts::kNotAFolder);
  } else {
    const BoxAnswer answer = ask(BoxRequest{texts::tr(texts::kCreateFolderQuestion).arg(folder), caption,
                                            BoxIcon::Question, BoxButtons::YesNo});
    if (answer != BoxAnswer::Yes) return false;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (!error && QFileInfo(folder).isDir()) return true;
    reason = error ? QString::fromLocal8Bit(error.message()) : texts::tr(texts::kNotAFolder);
  }
  ask(BoxRequest{texts::tr(texts::kFolderNotCreated).arg(folder, reason), caption, BoxIcon::Error,
                 BoxButtons::Ok});
  return false;
}

void CConverterDlg::OnStart() {
  if (state_.flags.runInProgress) return;
  if (!prepareDestination()) return;
  apply(DialogEvent::RunStarts);

  BatchSettings settings;
  settings.options.blankSeparation = blankSeparatorCheck->isChecked();
  settings.options.interfaceOnly = interfaceOnlyCheck->isChecked();
  settings.options.indentDepth = indentDepthSpin->value();
  settings.options.maxNestLevel = maxNestSpin->value();
  settings.folder = enginePath(destinationEdit->text());
  settings.fileCount = fileList->count();

  RunHost host(*this);
  const BatchResult result = runBatch(settings, host);
  // The run is over: its log is let go, so that it can be read, moved or
  // removed while the window stays open (Windows allows none of that to an
  // open file). The next run into the same folder writes on after its
  // entries, as one log per folder has it.
  converter_.log().release();

  apply(DialogEvent::RunEnds);
  // The run's log, as the engine names it for the folder, in full.
  const std::string log = logPathFor(std::string_view(settings.folder.constData(), settings.folder.size()));
  const QString logPath = QDir::toNativeSeparators(
      QDir::current().absoluteFilePath(QFile::decodeName(QByteArray(log.data(), static_cast<qsizetype>(log.size())))));
  ask(BoxRequest{summaryText(result, logPath), QString::fromUtf8(texts::kApplicationName), BoxIcon::Information,
                 BoxButtons::Ok});
  if (closePending_) {
    closePending_ = false;
    close();
  }
}

void CConverterDlg::OnBreak() { apply(DialogEvent::BreakPressed); }

BoxAnswer CConverterDlg::ask(const BoxRequest& request) { return services_.messageBoxes->ask(request); }

}  // namespace quorin::window
