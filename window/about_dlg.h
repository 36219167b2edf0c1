// CAboutDlg: the About box, dialog 100.
#pragma once

#include <QDialog>

#include <map>

namespace quorin::window {

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  QWidget* control(int id) const;

 private:
  std::map<int, QWidget*> controls_;
};

}  // namespace quorin::window
