#include "file_dialogs.h"

#include "window_texts.h"

#include <QFileDialog>

namespace quorin::window {

QStringList QtFileDialogs::chooseSourceFiles(QWidget* owner, const QString& startFolder) {
  const QString filters = texts::tr(texts::kFortranFilter) + QStringLiteral(";;") +
                          texts::tr(texts::kAllFilesFilter);
  return QFileDialog::getOpenFileNames(owner, texts::tr(texts::kOpenTitle), startFolder,
                                       filters);
}

QString QtFileDialogs::chooseFolder(QWidget* owner, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(owner, texts::tr(texts::kFolderTitle),
                                           startFolder, QFileDialog::ShowDirsOnly);
}

}  // namespace quorin::window
