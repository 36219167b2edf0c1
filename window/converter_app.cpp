#include "converter_app.h"

#include "converter_dlg.h"

#include <QDir>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QSysInfo>

namespace quorin::window {

namespace {

QString& osNameStorage() {
  static QString name;
  return name;
}

QString currentOsName() {
#ifdef Q_OS_WIN
  const QOperatingSystemVersion version = QOperatingSystemVersion::current();
  return osNameFor(2, version.majorVersion(), version.minorVersion());
#else
  return QSysInfo::prettyProductName();
#endif
}

}  // namespace

const QString& osName() { return osNameStorage(); }

QString osNameFor(int platformId, int majorVersion, int minorVersion) {
  if (platformId == 2) {
    if (majorVersion == 3) return QStringLiteral("Windows NT 3.x");
    if (majorVersion == 4) return QStringLiteral("Windows NT 4.0");
    if (majorVersion == 5 && minorVersion == 0) return QStringLiteral("Windows 2000");
    if (majorVersion == 5 && minorVersion == 1) return QStringLiteral("Windows XP");
    return QStringLiteral("Unknown");
  }
  if (minorVersion == 0) return QStringLiteral("Windows 95");
  if (minorVersion == 10) return QStringLiteral("Windows 98");
  if (minorVersion == 90) return QStringLiteral("Windows Me");
  return QStringLiteral("Unknown");
}

QStringList startupFiles(const QStringList& arguments, const QString& startFolder) {
  QStringList files;
  const QDir folder(startFolder);
  for (const QString& argument : arguments) {
    if (!argument.isEmpty()) files << QDir::toNativeSeparators(QDir::cleanPath(folder.absoluteFilePath(argument)));
  }
  return files;
}

bool CConverterApp::InitInstance(const QStringList& files) {
  osNameStorage() = currentOsName();
  // Relative paths name files from the folder the program was started in,
  // which stops being current below.
  const QStringList entries = startupFiles(files, QDir::currentPath());
  // The folder browser opens on the documents folder, and a run without a
  // destination folder writes its ErrorLog there. When there is none, the
  // start-up folder stays current.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) QDir::setCurrent(documents);

  CConverterDlg dialog;
  if (!entries.isEmpty()) dialog.OnDropFiles(entries);
  dialog.exec();
  return false;
}

}  // namespace quorin::window
