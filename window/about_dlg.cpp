/*
 * Builds the About box from its dialog template: the controls go onto a client widget that fills
 * the window, and OK closes it.
 */
#include "about_dlg.h"

#include "control_ids.h"
#include "dialog_builder.h"
#include "window_texts.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace quorin::window {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  const DialogTemplate& dialog = aboutDialogTemplate();
  setWindowTitle(texts::tr(dialog.caption));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  auto* client = new QWidget(this);
  controls_ = buildControls(client, dialog);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Holds the window at the client widget's size, so the user can't stretch it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client);
  // at() throws if the template has no IDC_OK control.
  auto* ok = qobject_cast<QPushButton*>(controls_.at(IDC_OK));
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
}

QWidget* CAboutDlg::control(int id) const { return itemById(controls_, id); }

}  // namespace quorin::window
