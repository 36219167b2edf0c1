/*
 * Runs the conversion of the listed files through the host and words the texts for failures and
 * for the closing summary. runBatch counts a file once its conversion returns, has errorMessageFor
 * turn the status into a message, and takes a non-empty message as an error to be confirmed.
 * Unless that box is cancelled it then pumps messages, so a confirmed Break ends the loop only
 * between two files.
 */
#include "batch_run.h"

#include "file_paths.h"
#include "window_texts.h"

#include <QFile>

namespace quorin::window {

QString errorMessageFor(const QString& path, ConversionStatus status, const QString& problem) {
  const char* reason = nullptr;
  if (status == kIllegalLine) reason = texts::kInvalidStatement;
  if (status == kOutputNotOpened) reason = texts::kOutputNotOpened;
  // An empty text tells runBatch that there is nothing to report, so the file does not count as an
  // error.
  if (reason == nullptr) return {};
  const PathParts parts = splitPath(path);
  QString message = texts::tr(texts::kErrorHeading).arg(parts.name, parts.extension) + texts::tr(reason);
  // The reason in the words the command prints for the same failure.
  if (!problem.isEmpty()) message += u'\n' + problem;
  return message;
}

QString summaryText(const BatchResult& result, const QString& logPath) {
  // With 5 files handed over and 2 errors the text gets 3 and 2; files not reached after a Cancel
  // or Break are in neither number.
  QString summary = texts::tr(texts::kSummary).arg(result.filesHanded - result.errors).arg(result.errors);
  if (!logPath.isEmpty()) summary += u'\n' + texts::tr(texts::kSummaryLog).arg(logPath);
  return summary;
}

QByteArray enginePath(const QString& path) { return QFile::encodeName(path); }

namespace {

// Serves the messages that came in while a file was converted; true when
// the user confirmed a Break.
bool pumpUntilQuiet(BatchHost& host) {
  for (;;) {
    host.pumpMessages();
    if (!host.breakRequested()) return false;
    const BoxAnswer answer = host.ask(BoxRequest{texts::tr(texts::kBreakQuestion),
                                                 texts::tr(texts::kBreakCaption),
                                                 BoxIcon::Warning, BoxButtons::YesNo});
    if (answer == BoxAnswer::Yes) return true;
    // Left set, the request would bring the same question up again on the next round.
    host.clearBreakRequest();
  }
}

}  // namespace

BatchResult runBatch(const BatchSettings& settings, BatchHost& host) {
  BatchResult result;
  host.showProgress(0, settings.fileCount);
  for (int i = 0; i < settings.fileCount; ++i) {
    host.selectEntry(i);
    const QString path = host.entryPath(i);
    QString problem;
    const ConversionStatus status = host.convert(path, settings.folder, settings.options, &problem);
    ++result.filesHanded;
    host.showProgress(result.filesHanded, settings.fileCount);
    const QString message = errorMessageFor(path, status, problem);
    if (!message.isEmpty()) {
      ++result.errors;
      const BoxAnswer answer = host.ask(BoxRequest{message, texts::tr(texts::kErrorCaption),
                                                   BoxIcon::Error, BoxButtons::OkCancel});
      if (answer == BoxAnswer::Cancel) break;
    }
    if (pumpUntilQuiet(host)) break;
  }
  return result;
}

}  // namespace quorin::window
