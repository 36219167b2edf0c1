// The help and About handlers of CConverterDlg.
#include "converter_dlg.h"

#include "about_dlg.h"
#include "help_file.h"
#include "help_window.h"
#include "window_texts.h"

namespace quorin::window {

void CConverterDlg::findHelpFile() {
  // Looked for once: a help file copied in later is found after a restart.
  helpFile_ = quorin::window::findHelpFile(helpSearchFolders(), QString::fromUtf8(texts::kHelpFileName));
}

QString CConverterDlg::helpPath() const {
  return helpAvailable() ? helpFile_ + QStringLiteral("::") + QString::fromUtf8(texts::kHelpPage) : QString();
}

void CConverterDlg::OnHelp() { WinHelp(0, 0); }

void CConverterDlg::WinHelp(quintptr /*data*/, unsigned /*command*/) {
  const QString caption = texts::tr(texts::kHelpCaption);
  if (!helpAvailable()) {
    ask(BoxRequest{texts::tr(texts::kHelpMissing), caption, BoxIcon::Warning, BoxButtons::Ok});
    return;
  }
  if (helpWindow_) {
    helpWindow_->raise();
    helpWindow_->activateWindow();
    return;
  }
  const QString page = QString::fromUtf8(texts::kHelpPage);
  HelpArchive archive(helpFile_, services_.helpReaderProgram);
  const std::optional<QByteArray> firstPage = archive.object(page);
  if (!firstPage) {
    ask(BoxRequest{texts::tr(texts::kHelpUnreadable).arg(helpFile_), caption, BoxIcon::Warning,
                   BoxButtons::Ok});
    return;
  }
  // The page holds a section for each language; it opens on the user's.
  helpWindow_ = new CHelpWindow(std::move(archive), page, *firstPage, texts::tr(texts::kHelpSection), this);
  helpWindow_->show();
}

void CConverterDlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

}  // namespace quorin::window
