// The Open dialog and the folder browser behind one small interface, so
// that tests can choose files without a dialog on the screen.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace quorin::window {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  /// The full paths chosen in a multiple-selection Open dialog that opens
  /// on `startFolder`; empty when cancelled.
  virtual QStringList chooseSourceFiles(QWidget* owner, const QString& startFolder) = 0;
  /// The folder chosen in a folder browser that opens on `startFolder`;
  /// empty when cancelled.
  virtual QString chooseFolder(QWidget* owner, const QString& startFolder) = 0;
};

/// The Open dialog's filters: the FORTRAN sources, then all files.
QStringList sourceFileFilters();

class QtFileDialogs : public FileDialogs {
 public:
  QStringList chooseSourceFiles(QWidget* owner, const QString& startFolder) override;
  QString chooseFolder(QWidget* owner, const QString& startFolder) override;
};

}  // namespace quorin::window
