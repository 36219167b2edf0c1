// Modal message boxes behind one small interface, so that the handlers can
// be driven by tests that answer the boxes themselves.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace quorin::window {

enum class BoxIcon { None, Information, Question, Warning, Error };
enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct BoxRequest {
  QString text;
  QString caption;
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  /// Shows a modal box and returns the button pressed. Closing the box
  /// counts as its cancel answer (Cancel, No, or OK when that is the only one).
  virtual BoxAnswer ask(const BoxRequest& request) = 0;
};

/// Message boxes shown as QMessageBox, modal to their owner window.
class QtMessageBoxes : public MessageBoxes {
 public:
  void setOwner(QWidget* owner) { owner_ = owner; }
  BoxAnswer ask(const BoxRequest& request) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace quorin::window
