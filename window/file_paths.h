// Path handling of the file list: splitting a path into its parts, the
// folder of an entry, and the list's order (alphabetical, letter case
// ignored).
#pragma once

#include <QString>
#include <QStringList>

namespace quorin::window {

/// A path split into drive, directory (with its trailing separator), file
/// name and extension (from the last period of the last component).
struct PathParts {
  QString drive;
  QString directory;
  QString name;
  QString extension;
};

/// Splits a path. The separator is "/" everywhere and also "\" on Windows,
/// where a leading "X:" is the drive.
PathParts splitPath(const QString& path);

/// Drive and directory of a path: the folder it lies in, with its trailing
/// separator.
QString folderOf(const QString& path);

/// The index at which `path` joins `entries` so that they stay in
/// alphabetical order with letter case ignored (after equal entries).
int sortedInsertPosition(const QStringList& entries, const QString& path);

}  // namespace quorin::window
