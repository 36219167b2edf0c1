// The help viewer: a window showing pages of the compiled help file, with
// links between them served from the archive.
#pragma once

#include "help_file.h"

#include <QDialog>
#include <QTextBrowser>

namespace quorin::window {

/// A text browser whose pages and images come out of a help archive.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  HelpBrowser(HelpArchive archive, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  HelpArchive archive_;
};

class CHelpWindow : public QDialog {
  Q_OBJECT
 public:
  /// `firstPage` is already read, so that a window opens only on a readable
  /// archive.
  CHelpWindow(HelpArchive archive, const QString& page, const QByteArray& firstPage,
              QWidget* parent);
  HelpBrowser* browser() const { return browser_; }

 private:
  HelpBrowser* browser_;
};

}  // namespace quorin::window
