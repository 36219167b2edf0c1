/*
 * Cuts paths by their characters alone, without asking the file system, and finds where a path
 * belongs in a sorted list. The four parts from splitPath, joined in order, give back the input.
 */
#include "file_paths.h"

#include <algorithm>

namespace quorin::window {

namespace {

bool isSeparator(QChar c) {
#ifdef Q_OS_WIN
  return c == u'/' || c == u'\\';
#else
  return c == u'/';
#endif
}

}  // namespace

PathParts splitPath(const QString& path) {
  PathParts parts;
  QString rest = path;
#ifdef Q_OS_WIN
  if (rest.size() >= 2 && rest[1] == u':') {
    parts.drive = rest.left(2);
    rest = rest.mid(2);
  }
#endif
  qsizetype nameStart = rest.size();
  while (nameStart > 0 && !isSeparator(rest[nameStart - 1])) --nameStart;
  parts.directory = rest.left(nameStart);
  const QString fileName = rest.mid(nameStart);
  // The period stays with the extension: "a.b.f" gives "a.b" and ".f", while ".f" gives an empty
  // name.
  const qsizetype period = fileName.lastIndexOf(u'.');
  if (period < 0) {
    parts.name = fileName;
  } else {
    parts.name = fileName.left(period);
    parts.extension = fileName.mid(period);
  }
  return parts;
}

QString folderOf(const QString& path) {
  const PathParts parts = splitPath(path);
  return parts.drive + parts.directory;
}

int sortedInsertPosition(const QStringList& entries, const QString& path) {
  // The binary search needs entries already sorted by this same comparison; "B" joining "a", "b",
  // "c" yields 2.
  const auto position = std::upper_bound(entries.begin(), entries.end(), path,
                                         [](const QString& a, const QString& b) {
                                           return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                         });
  return static_cast<int>(position - entries.begin());
}

}  // namespace quorin::window
