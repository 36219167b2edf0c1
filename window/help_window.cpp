#include "help_window.h"

#include "window_texts.h"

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
  if (url.isRelative() && !url.path().startsWith(u'/')) url = source().resolved(url);
  QString objectPath = url.path();
  if (!objectPath.startsWith(u'/')) objectPath.prepend(u'/');
  const std::optional<QByteArray> bytes = archive_.object(objectPath);
  if (!bytes) return {};
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
    return QString::fromUtf8(*bytes);
  }
  return *bytes;
}

CHelpWindow::CHelpWindow(HelpArchive archive, const QString& page, const QByteArray& firstPage,
                         QWidget* parent)
    : QDialog(parent, Qt::Window), browser_(new HelpBrowser(std::move(archive), this)) {
  setWindowTitle(texts::tr(texts::kHelpCaption));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->document()->addResource(QTextDocument::HtmlResource, QUrl(page),
                                    QString::fromUtf8(firstPage));
  browser_->setSource(QUrl(page));
  resize(640, 520);
}

}  // namespace quorin::window
