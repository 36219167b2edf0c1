/*
 * Shows Qt's own file and folder pickers under the window's titles and hands back the chosen paths
 * as Qt returns them.
 */
#include "file_dialogs.h"

#include "window_texts.h"

#include <QFileDialog>

namespace quorin::window {

QStringList sourceFileFilters() {
  return {texts::tr(texts::kFortranFilter), texts::tr(texts::kAllFilesFilter)};
}

QStringList QtFileDialogs::chooseSourceFiles(QWidget* owner, const QString& startFolder) {
  // Qt takes several filters as one string joined by two semicolons and preselects the first.
  return QFileDialog::getOpenFileNames(owner, texts::tr(texts::kOpenTitle), startFolder,
                                       sourceFileFilters().join(QStringLiteral(";;")));
}

QString QtFileDialogs::chooseFolder(QWidget* owner, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(owner, texts::tr(texts::kFolderTitle),
                                           startFolder, QFileDialog::ShowDirsOnly);
}

}  // namespace quorin::window
