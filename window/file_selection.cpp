// The file selection and destination folder handlers of CConverterDlg: the
// Open dialog, dropped files, Clear, the list keys and the folder browser.
#include "converter_dlg.h"

#include "file_paths.h"
#include "window_texts.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

namespace quorin::window {

void CConverterDlg::addEntry(const QString& path) {
  auto* item = new QListWidgetItem(path);
  item->setToolTip(path);
  fileList->insertItem(sortedInsertPosition(entries(), path), item);
}

void CConverterDlg::OnSourceFiles() {
  if (state_.flags.runInProgress) return;
  const QStringList chosen = services_.fileDialogs->chooseSourceFiles(this, QDir::currentPath());
  if (chosen.isEmpty()) return;  // cancelled: the list stays as it was
  fileList->clear();
  for (const QString& path : chosen) addEntry(QDir::toNativeSeparators(path));
  // The folder browser opens where the files were chosen.
  QDir::setCurrent(QFileInfo(chosen.front()).absolutePath());
  apply(DialogEvent::FilesChosen);
}

bool CConverterDlg::handleDrop(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  // Nothing joins the list while a run reads it.
  if (state_.flags.runInProgress || !drop->mimeData()->hasUrls()) {
    drop->ignore();
    return true;
  }
  drop->acceptProposedAction();
  if (type == QEvent::Drop) {
    QStringList paths;
    for (const QUrl& url : drop->mimeData()->urls()) {
      if (url.isLocalFile()) paths << QDir::toNativeSeparators(url.toLocalFile());
    }
    OnDropFiles(paths);
  }
  return true;
}

void CConverterDlg::OnDropFiles(const QStringList& paths) {
  if (state_.flags.runInProgress) return;
  if (state_.flags.listShowsHint) fileList->clear();
  for (const QString& path : paths) addEntry(path);
  if (paths.isEmpty()) return;
  // The folder of the entry now last in the list becomes the current folder.
  const QString folder = folderOf(fileList->item(fileList->count() - 1)->text());
  if (!QDir::setCurrent(folder)) {
    ask(BoxRequest{texts::tr(texts::kFolderNotFound).arg(folder),
                   QString::fromUtf8(texts::kApplicationName), BoxIcon::None, BoxButtons::Ok});
  }
  apply(DialogEvent::FilesDropped);
}

void CConverterDlg::OnClear() {
  fileList->clear();
  apply(DialogEvent::Cleared);
}

void CConverterDlg::handleListKey(ListKey key) {
  const int count = fileList->count();
  const int selected = fileList->currentRow() >= 0 && fileList->currentItem()->isSelected()
                           ? fileList->currentRow()
                           : -1;
  const ListKeyResult result = applyListKey(key, count, selected);
  if (result.deleteIndex >= 0) delete fileList->takeItem(result.deleteIndex);
  fileList->setCurrentRow(result.selection);  // -1 selects nothing
  if (result.becameEmpty) apply(DialogEvent::LastEntryDeleted);
}

void CConverterDlg::OnDestinationFolder() {
  if (state_.flags.runInProgress) return;
  const QString folder = services_.fileDialogs->chooseFolder(this, QDir::currentPath());
  if (!folder.isEmpty()) destinationEdit->setText(QDir::toNativeSeparators(folder));
}

}  // namespace quorin::window
