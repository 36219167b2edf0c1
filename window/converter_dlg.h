// CConverterDlg: the converter's only main window. It wires clicks, drops,
// keys and menu commands to the small pieces that decide what happens
// (dialog_state, file_paths, batch_run) and to the engine.
#pragma once

#include "dialog_state.h"
#include "file_dialogs.h"
#include "help_window.h"
#include "message_boxes.h"
#include "quorin/quorin.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace quorin::window {

/// What the dialog takes from its surroundings; tests replace the boxes and
/// the file dialogs.
struct DialogServices {
  MessageBoxes* messageBoxes = nullptr;  ///< null: QMessageBox
  FileDialogs* fileDialogs = nullptr;    ///< null: QFileDialog
  QString helpReaderProgram;             ///< empty: quorin-help-reader beside the program
};

class CConverterDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CConverterDlg(DialogServices services = {}, QWidget* parent = nullptr);
  ~CConverterDlg() override;

  // Handlers.
  void OnSourceFiles();
  void OnDropFiles(const QStringList& paths);
  void OnClear();
  void OnDestinationFolder();
  void OnStart();
  void OnBreak();
  void OnQuit();
  void OnAbout();
  void OnHelp();
  void WinHelp(quintptr data, unsigned command);
  void OnSysCommand(unsigned id);

  /// Decides about an event on its way to a widget of this dialog: true
  /// when it is handled here and goes no further.
  bool PreTranslateMessage(QObject* target, QEvent* event);

  // State, for the handlers' callers and for tests.
  const WindowFlags& flags() const { return state_.flags; }
  QWidget* control(int id) const;
  QAction* command(int id) const;
  QStringList entries() const;
  bool helpAvailable() const { return !helpFile_.isEmpty(); }
  /// The help file found, then "::/Japanese.htm"; empty when there is none.
  QString helpPath() const;
  CHelpWindow* helpWindow() const { return helpWindow_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
#ifdef Q_OS_WIN
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  class RunHost;
  friend class RunHost;

  void OnInitDialog();
  void OnClose(QCloseEvent* event);
  void OnPaint(QPaintEvent* event);
  void buildMenu();
  void addSystemMenuItem();
  void findHelpFile();
  void createFonts();
  void addToolTips();
  void apply(DialogEvent event);
  void applyEnabling();
  /// The cursor rules: Qt keeps a cursor per widget, so the shapes are set
  /// whenever the run state changes rather than at every mouse move.
  void applyCursors();
  void handleListKey(ListKey key);
  void addEntry(const QString& path);
  bool handleDrop(QEvent* event);
  BoxAnswer ask(const BoxRequest& request);
  /// Makes sure the destination folder exists before a run, asking whether
  /// to create it when it does not; false when the run is not to start.
  bool prepareDestination();

  DialogServices services_;
  std::unique_ptr<QtMessageBoxes> ownMessageBoxes_;
  std::unique_ptr<QtFileDialogs> ownFileDialogs_;
  DialogState state_;
  bool pumping_ = false;       // the run's pump is dispatching messages
  bool closePending_ = false;  // a close came during a run
  QString helpFile_;           // the help file found at start-up, or empty
  QPointer<CHelpWindow> helpWindow_;
  QMenuBar* menuBar_ = nullptr;
  QAction* systemMenuAction_ = nullptr;  // the system-menu item where there is no system menu
  std::map<int, QWidget*> controls_;
  std::map<int, QAction*> commands_;
  std::map<QWidget*, std::optional<QCursor>> runCursors_;  // cursors replaced during a run
  // Converts the runs' files into the ErrorLog of their folder, kept open
  // from one file of a run to the next while the folder stays the same.
  FileConverter converter_;

  // Members named after their controls.
  QCheckBox* interfaceOnlyCheck = nullptr;
  QCheckBox* blankSeparatorCheck = nullptr;
  QLineEdit* destinationEdit = nullptr;
  QPushButton* clearButton = nullptr;
  QPushButton* sourceFilesButton = nullptr;
  QPushButton* quitButton = nullptr;
  QPushButton* breakButton = nullptr;
  QPushButton* startButton = nullptr;
  QListWidget* fileList = nullptr;
  QSpinBox* maxNestSpin = nullptr;
  QSpinBox* indentDepthSpin = nullptr;
  QProgressBar* progressBar = nullptr;
  QIcon appIcon_;
};

}  // namespace quorin::window
