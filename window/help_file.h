// Finding and reading the compiled help file "Quorin.chm".
//
// The help file is looked for in the program's folder, the current folder,
// the system's data folders and the PATH folders, so a file found there is
// outside input. chmlib does not survive every malformed archive, so the
// archive is read by a small reader process (quorin-help-reader): a broken
// or hostile file can end that process, never the window.
#pragma once

#include "help_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorin::window {

/// The folders searched for the help file, in search order.
QStringList helpSearchFolders();

/// The first folder of `folders` holding `fileName`, as a full path; empty
/// when none does.
QString findHelpFile(const QStringList& folders, const QString& fileName);

/// The reader program shipped beside the window's program.
QString defaultHelpReaderProgram();

/// Reads objects ("/Japanese.htm", ...) out of one compiled help file.
class HelpArchive {
 public:
  HelpArchive(QString archivePath, QString readerProgram);

  /// The object's bytes, or nothing when the archive cannot be read or
  /// holds no such object.
  std::optional<QByteArray> object(const QString& objectPath) const;

  const QString& archivePath() const { return archivePath_; }

 private:
  QString archivePath_;
  QString readerProgram_;
};

}  // namespace quorin::window
