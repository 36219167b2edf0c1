// The help viewer: a window showing pages of the compiled help file, with
// links between them served from the archive.
#pragma once

#include "help_file.h"

#include <QDialog>
#include <QTextBrowser>

namespace quorin::window {

/// A text browser whose pages and images come out of a help archive. A
/// link to an anchor shows the anchor's section from its very start, the
/// last section of a page included.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  HelpBrowser(HelpArchive archive, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  /// Scrolls the section that the anchor `name` starts to the top.
  void showSection(const QString& name);
  /// Leaves room below the page's end, so that its last section can reach
  /// the top of the view.
  void keepRoomBelowTheEnd();

  HelpArchive archive_;
  QString pendingSection_;  // shown once the browser is visible
};

class CHelpWindow : public QDialog {
  Q_OBJECT
 public:
  /// `firstPage` is already read, so that a window opens only on a readable
  /// archive; the window opens on the page's section `section` (an anchor).
  CHelpWindow(HelpArchive archive, const QString& page, const QByteArray& firstPage, const QString& section,
              QWidget* parent);
  HelpBrowser* browser() const { return browser_; }

 private:
  HelpBrowser* browser_;
};

}  // namespace quorin::window
