/*
 * Locates the help file in an ordered list of folders and fetches single objects from it by
 * running a separate reader program. HelpArchive keeps just the two paths; each call of object
 * starts a new process and blocks until it ends or a limit is hit. Failures come back as nullopt,
 * whereas a successful reader that writes nothing gives an empty array.
 */
#include "help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace quorin::window {

namespace {

constexpr int kReaderTimeoutMs = 10000;

}  // namespace

QStringList helpSearchFolders() {
  QStringList folders;
  // The order is a priority: findHelpFile returns the first match, so the program's own folder
  // wins over the current one.
  folders << QCoreApplication::applicationDirPath() << QDir::currentPath();
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    folders << data + QStringLiteral("/quorin") << data;
  }
  folders << qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  return folders;
}

QString findHelpFile(const QStringList& folders, const QString& fileName) {
  for (const QString& folder : folders) {
    const QFileInfo candidate(QDir(folder), fileName);
    if (candidate.isFile()) return candidate.absoluteFilePath();
  }
  return {};
}

QString defaultHelpReaderProgram() {
  QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorin-help-reader");
#ifdef Q_OS_WIN
  program += QStringLiteral(".exe");
#endif
  return program;
}

HelpArchive::HelpArchive(QString archivePath, QString readerProgram)
    : archivePath_(std::move(archivePath)), readerProgram_(std::move(readerProgram)) {}

std::optional<QByteArray> HelpArchive::object(const QString& objectPath) const {
  QProcess reader;
  reader.setProcessChannelMode(QProcess::SeparateChannels);
  reader.setStandardInputFile(QProcess::nullDevice());
  reader.start(readerProgram_, {archivePath_, objectPath});
  if (!reader.waitForStarted(kReaderTimeoutMs)) return std::nullopt;
  QByteArray bytes;
  // Read while it runs, so that a reader writing without end is stopped at
  // the size limit and a reader that hangs at the time limit.
  QElapsedTimer clock;
  clock.start();
  while (reader.state() != QProcess::NotRunning) {
    // The result is ignored, since the 100 ms wait just bounds one pass, so that both limits are
    // checked even while no output comes.
    reader.waitForReadyRead(100);
    bytes += reader.readAllStandardOutput();
    if (bytes.size() > kLargestHelpObject || clock.elapsed() > kReaderTimeoutMs) {
      reader.kill();
      reader.waitForFinished();
      return std::nullopt;
    }
  }
  // Output may have arrived between the last read and the end of the process, hence this final
  // read and the second size check.
  bytes += reader.readAllStandardOutput();
  if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return std::nullopt;
  if (bytes.size() > kLargestHelpObject) return std::nullopt;
  return bytes;
}

}  // namespace quorin::window
