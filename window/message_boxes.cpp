/*
 * Turns a box request into a modal Qt message box and maps the button pressed back to the
 * interface's own answer. One lookup picks the icon, another the buttons, the default button and a
 * fallback answer for a result that matches no known button.
 */
#include "message_boxes.h"

#include <QMessageBox>

namespace quorin::window {

namespace {

QMessageBox::Icon iconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The buttons of each kind of box: those shown, the default one, and the
// answer when the box is closed without a button.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  BoxAnswer closedAnswer;
};

ButtonSet buttonSetOf(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return {QMessageBox::Ok, QMessageBox::Ok, BoxAnswer::Ok};
    // Enter and closing differ here: the default button is OK, while the fallback answer is
    // Cancel.
    case BoxButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, BoxAnswer::Cancel};
    case BoxButtons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, BoxAnswer::No};
  }
  return {QMessageBox::NoButton, QMessageBox::NoButton, BoxAnswer::Cancel};
}

}  // namespace

BoxAnswer QtMessageBoxes::ask(const BoxRequest& request) {
  const ButtonSet set = buttonSetOf(request.buttons);
  // The owner pointer turns null once that widget is destroyed; the box then opens without a
  // parent.
  QMessageBox box(iconOf(request.icon), request.caption, request.text, set.buttons, owner_);
  box.setDefaultButton(set.defaultButton);
  // Blocks in a nested event loop, so timers and other events still run and may change the
  // caller's state before the answer arrives.
  switch (box.exec()) {
    case QMessageBox::Ok: return BoxAnswer::Ok;
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    case QMessageBox::Cancel: return BoxAnswer::Cancel;
    default: break;
  }
  return set.closedAnswer;
}

}  // namespace quorin::window
