// The batch run: every entry of the file list handed to the engine in list
// order, failures reported in boxes that can stop the run, Break served
// between files, and the summary. The dialog supplies the host.
#pragma once

#include "message_boxes.h"
#include "quorin/quorin.h"

#include <QByteArray>
#include <QString>

namespace quorin::window {

/// What the run reads once, when it starts.
struct BatchSettings {
  ConversionOptions options;
  QByteArray folder;  ///< the destination folder's text, possibly empty
  int fileCount = 0;
};

/// The dialog's side of a run.
class BatchHost {
 public:
  virtual ~BatchHost() = default;
  /// Selects entry `index` of the file list, showing which file is converted.
  virtual void selectEntry(int index) = 0;
  virtual QString entryPath(int index) = 0;
  /// Converts one file; `problem` receives the reason of a failure in
  /// plain words.
  virtual ConversionStatus convert(const QString& path, const QByteArray& folder,
                                   const ConversionOptions& options, QString* problem) = 0;
  /// Shows how far the run has got: `done` files of `total`.
  virtual void showProgress(int done, int total) = 0;
  /// Takes and dispatches the pending window messages.
  virtual void pumpMessages() = 0;
  virtual bool breakRequested() = 0;
  virtual void clearBreakRequest() = 0;
  virtual BoxAnswer ask(const BoxRequest& request) = 0;
};

struct BatchResult {
  int filesHanded = 0;  ///< files handed to the engine, the one the run stopped at included
  int errors = 0;       ///< files that failed with status -2 or -3
};

BatchResult runBatch(const BatchSettings& settings, BatchHost& host);

/// The box for a failed file, with the reason on its last line when there
/// is one, or an empty text for a status shown nowhere.
QString errorMessageFor(const QString& path, ConversionStatus status, const QString& problem = {});
/// The summary of a run, naming its log file when `logPath` is given.
QString summaryText(const BatchResult& result, const QString& logPath = {});
/// The engine's encoding of a path (the platform's file-name encoding).
QByteArray enginePath(const QString& path);

}  // namespace quorin::window
