/*
 * Shows pages of a help archive in a dialog whose browser takes page content, images and style
 * sheets from the archive. Setting a source loads the page, adds empty room below it, then scrolls
 * to the anchor in the URL. While the browser is hidden that last step is put off: the anchor's
 * name is stored, and the show event scrolls to it.
 */
#include "help_window.h"

#include "window_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QVBoxLayout>

#include <utility>

namespace quorin::window {

HelpBrowser::HelpBrowser(HelpArchive archive, QWidget* parent)
    : QTextBrowser(parent), archive_(std::move(archive)) {
  setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // Pages name each other relative to the page shown; the archive's objects
  // are named from its root.
  QUrl url = name;
  // With /a/x.htm as source, b.htm becomes /a/b.htm.
  if (url.isRelative() && !url.path().startsWith(u'/')) url = source().resolved(url);
  // The path carries no fragment, so /a/b.htm#en asks the archive for /a/b.htm.
  QString objectPath = url.path();
  if (!objectPath.startsWith(u'/')) objectPath.prepend(u'/');
  const std::optional<QByteArray> bytes = archive_.object(objectPath);
  if (!bytes) return {};
  // Returning a string settles the encoding as UTF-8; as raw bytes, Qt would detect one itself.
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
    return QString::fromUtf8(*bytes);
  }
  return *bytes;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  QTextBrowser::doSetSource(name, type);
  // Must precede the scroll: without the margin the scroll bar's range may end before the section.
  keepRoomBelowTheEnd();
  if (name.hasFragment()) showSection(name.fragment());
}

void HelpBrowser::showEvent(QShowEvent* event) {
  // The browser scrolls to an anchor given while hidden once it is shown;
  // the section's start is placed after that.
  QTextBrowser::showEvent(event);
  keepRoomBelowTheEnd();
  if (!pendingSection_.isEmpty()) showSection(pendingSection_);
}

void HelpBrowser::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  keepRoomBelowTheEnd();
}

// In a view 500 high, a page of 900 scrolls to 400 at most; with a margin of 500 it reaches about
// 900, so a section at 850 can start at the top.
void HelpBrowser::keepRoomBelowTheEnd() {
  QTextFrame* root = document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  const qreal room = viewport()->height();
  // Setting the format lays the page out again, so an unchanged height stops here.
  if (format.bottomMargin() == room) return;
  format.setBottomMargin(room);
  root->setFrameFormat(format);
}

void HelpBrowser::showSection(const QString& name) {
  if (!isVisible()) {
    pendingSection_ = name;
    return;
  }
  pendingSection_.clear();
  // The first fragment carrying the anchor wins; an unknown name leaves the scroll position alone.
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (!fragment.fragment().charFormat().anchorNames().contains(name)) continue;
      // The section starts with the space above its heading.
      const QRectF area = document()->documentLayout()->blockBoundingRect(block);
      const qreal top = area.top() - block.blockFormat().topMargin();
      verticalScrollBar()->setValue(qMax(0, qRound(top)));
      return;
    }
  }
}

CHelpWindow::CHelpWindow(HelpArchive archive, const QString& page, const QByteArray& firstPage,
                         const QString& section, QWidget* parent)
    : QDialog(parent, Qt::Window), browser_(new HelpBrowser(std::move(archive), this)) {
  setWindowTitle(texts::tr(texts::kHelpCaption));
  // Closing deletes the dialog and its child browser, so create it with new and keep no plain
  // pointer past closing.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->document()->addResource(QTextDocument::HtmlResource, QUrl(page),
                                    QString::fromUtf8(firstPage));
  resize(640, 520);
  QUrl url(page);
  url.setFragment(section);
  browser_->setSource(url);
}

}  // namespace quorin::window
