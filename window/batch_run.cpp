#include "batch_run.h"

#include "file_paths.h"
#include "window_texts.h"

#include <QFile>

namespace quorin::window {

QString errorMessageFor(const QString& path, ConversionStatus status) {
  const char* reason = nullptr;
  if (status == kIllegalLine) reason = texts::kInvalidStatement;
  if (status == kOutputNotOpened) reason = texts::kOutputNotOpened;
  if (reason == nullptr) return {};
  const PathParts parts = splitPath(path);
  return texts::tr(texts::kErrorHeading).arg(parts.name, parts.extension) +
         texts::tr(reason);
}

QString summaryText(const BatchResult& result) {
  return texts::tr(texts::kSummary)
      .arg(result.filesHanded - result.errors)
      .arg(result.errors);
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
    host.clearBreakRequest();
  }
}

}  // namespace

BatchResult runBatch(const BatchSettings& settings, BatchHost& host) {
  BatchResult result;
  for (int i = 0; i < settings.fileCount; ++i) {
    host.selectEntry(i);
    const QString path = host.entryPath(i);
    const ConversionStatus status = host.convert(path, settings.folder, settings.options);
    ++result.filesHanded;
    const QString message = errorMessageFor(path, status);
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
