#include "file_dialogs.h"

#include "window_texts.h"

#include <QFileDialog>

namespace quorin::window {

QStringList QtFileDialogs::chooseSourceFiles(QWidget* owner, const QString& startFolder) {
  const QString filters = QString::fromUtf8(texts::kFortranFilter) + QStringLiteral(";;") +
                          QString::fromUtf8(texts::kAllFilesFilter);
  return QFileDialog::getOpenFileNames(owner, QString::fromUtf8(texts::kOpenTitle), startFolder,
                                       filters);
}

QString QtFileDialogs::chooseFolder(QWidget* owner, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(owner, QString::fromUtf8(texts::kFolderTitle),
                                           startFolder, QFileDialog::ShowDirsOnly);
}

}  // namespace quorin::window
