// Test doubles for the converter window: message boxes answered from a
// script, file dialogs that return prepared choices, and small file helpers.
#pragma once

#include "file_dialogs.h"
#include "message_boxes.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorin::window::test_support {

/// Records every box and answers from `answers`, then with the box's first
/// button. `onShow` runs while the box is "shown", as a user would act.
class ScriptedBoxes : public MessageBoxes {
 public:
  BoxAnswer ask(const BoxRequest& request) override {
    shown << request;
    if (onShow) onShow(request);
    if (!answers.isEmpty()) return answers.takeFirst();
    switch (request.buttons) {
      case BoxButtons::Ok:
      case BoxButtons::OkCancel: return BoxAnswer::Ok;
      case BoxButtons::YesNo: return BoxAnswer::Yes;
    }
    return BoxAnswer::Ok;
  }
  QStringList texts() const {
    QStringList all;
    for (const BoxRequest& request : shown) all << request.text;
    return all;
  }

  QList<BoxRequest> shown;
  QList<BoxAnswer> answers;
  std::function<void(const BoxRequest&)> onShow;
};

class PreparedFileDialogs : public FileDialogs {
 public:
  QStringList chooseSourceFiles(QWidget*, const QString& startFolder) override {
    openedIn << startFolder;
    return files;
  }
  QString chooseFolder(QWidget*, const QString& startFolder) override {
    openedIn << startFolder;
    return folder;
  }
  QStringList files;
  QString folder;
  QStringList openedIn;
};

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quorin::window::test_support
