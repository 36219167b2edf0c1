/*
 * Builds the converter's window from its dialog template and routes the user's input by a shared
 * run state. The constructor fills in missing services, lets OnInitDialog create the controls,
 * menu, fonts and connections, and then installs the dialog as an event filter on the whole
 * application. Drops and keys go through eventFilter and PreTranslateMessage, where state_.flags
 * helps decide whether a key is handled, swallowed or let through. apply updates state_ and then
 * derives the enabled controls and the cursors from it. A close during a run is only noted in
 * closePending_.
 */
#include "converter_dlg.h"

#include "app_icon.h"
#include "control_ids.h"
#include "converter_app.h"
#include "dialog_builder.h"
#include "dialog_layout.h"
#include "help_file.h"
#include "window_texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace quorin::window {

namespace {

template <typename Widget>
Widget* controlAs(const std::map<int, QWidget*>& controls, int id) {
  // An id missing from the map throws std::out_of_range; a control of another class gives a null
  // pointer.
  return qobject_cast<Widget*>(controls.at(id));
}

ListKey listKeyOf(int key) {
  switch (key) {
    case Qt::Key_Up: return ListKey::Up;
    case Qt::Key_Down: return ListKey::Down;
    case Qt::Key_Delete: return ListKey::Delete;
    default: return ListKey::Other;
  }
}

// Tab, Enter and Escape move the focus or end a dialog; this dialog never
// performs its own keyboard navigation.
bool isNavigationKey(int key) {
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
         key == Qt::Key_Enter || key == Qt::Key_Escape;
}

QCursor cursorOf(CursorShape shape) {
  switch (shape) {
    case CursorShape::Hand: return QCursor(Qt::PointingHandCursor);
    case CursorShape::ArrowWithHourglass: return QCursor(Qt::BusyCursor);
    case CursorShape::Arrow:
    case CursorShape::Default: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace

CConverterDlg::CConverterDlg(DialogServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)), appIcon_(quorin::window::appIcon()) {
  // A service given by the caller is only pointed to and has to outlive the dialog; a missing one
  // is replaced by an object the dialog owns.
  if (services_.messageBoxes == nullptr) {
    ownMessageBoxes_ = std::make_unique<QtMessageBoxes>();
    ownMessageBoxes_->setOwner(this);
    services_.messageBoxes = ownMessageBoxes_.get();
  }
  if (services_.fileDialogs == nullptr) {
    ownFileDialogs_ = std::make_unique<QtFileDialogs>();
    services_.fileDialogs = ownFileDialogs_.get();
  }
  if (services_.helpReaderProgram.isEmpty()) services_.helpReaderProgram = defaultHelpReaderProgram();
  OnInitDialog();
  // Comes after OnInitDialog, because eventFilter reads fileList at once and the pointer is null
  // until the controls exist.
  qApp->installEventFilter(this);
}

// Taken off the application first, so that no event reaches eventFilter while the members are
// being destroyed.
CConverterDlg::~CConverterDlg() { qApp->removeEventFilter(this); }

// The order matters: the controls must exist before the named pointers are read, the menu before
// createFonts sets its fonts, the fonts before the controls are placed again, and all of them
// before apply sets their state.
void CConverterDlg::OnInitDialog() {
  const DialogTemplate& dialog = converterDialogTemplate();
  setWindowTitle(texts::tr(dialog.caption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* client = new QWidget(this);
  controls_ = buildControls(client, dialog);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Ties the window to the size of its contents: when the second placement makes the client
  // larger, the window follows, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client);

  interfaceOnlyCheck = controlAs<QCheckBox>(controls_, IDC_INTERFACE_ONLY);
  blankSeparatorCheck = controlAs<QCheckBox>(controls_, IDC_BLANK_SEPARATOR);
  destinationEdit = controlAs<QLineEdit>(controls_, IDC_DESTINATION);
  clearButton = controlAs<QPushButton>(controls_, IDC_CLEAR);
  sourceFilesButton = controlAs<QPushButton>(controls_, IDC_SOURCE_FILES);
  quitButton = controlAs<QPushButton>(controls_, IDC_QUIT);
  breakButton = controlAs<QPushButton>(controls_, IDC_BREAK);
  startButton = controlAs<QPushButton>(controls_, IDC_START);
  fileList = controlAs<QListWidget>(controls_, IDC_FILE_LIST);
  maxNestSpin = controlAs<QSpinBox>(controls_, IDC_MAX_NEST_LEVEL);
  indentDepthSpin = controlAs<QSpinBox>(controls_, IDC_INDENT_DEPTH);
  progressBar = controlAs<QProgressBar>(controls_, IDC_PROGRESS);
  // The spins lie over their edits, so both ids name the same control.
  controls_[IDC_INDENT_DEPTH_SPIN] = indentDepthSpin;
  controls_[IDC_MAX_NEST_LEVEL_SPIN] = maxNestSpin;

  QWidget* okButton = controls_.at(IDC_OK);
  okButton->setEnabled(false);
  // Hidden explicitly, which makes the second placeControls skip its text when testing for room,
  // though it still sets the button's geometry.
  okButton->hide();

  buildMenu();
  layout->setMenuBar(menuBar_);
  addSystemMenuItem();
  setWindowIcon(appIcon_);
  findHelpFile();
  createFonts();
  // Placed again in their own fonts, so that every text has its room.
  placeControls(client, dialog, controls_);

  indentDepthSpin->setRange(0, 10);
  indentDepthSpin->setValue(3);
  maxNestSpin->setRange(0, 20);
  maxNestSpin->setValue(10);
  blankSeparatorCheck->setChecked(true);
  interfaceOnlyCheck->setChecked(false);
  // The hint is an ordinary item, so entries() returns it as well while it stands in the list.
  fileList->addItem(texts::tr(texts::kHintLine));
  fileList->setAcceptDrops(true);
  // A list's drag events arrive at its viewport, the object eventFilter compares with.
  fileList->viewport()->setAcceptDrops(true);
  addToolTips();

  connect(sourceFilesButton, &QPushButton::clicked, this, &CConverterDlg::OnSourceFiles);
  connect(clearButton, &QPushButton::clicked, this, &CConverterDlg::OnClear);
  connect(startButton, &QPushButton::clicked, this, &CConverterDlg::OnStart);
  connect(breakButton, &QPushButton::clicked, this, &CConverterDlg::OnBreak);
  connect(quitButton, &QPushButton::clicked, this, &CConverterDlg::OnQuit);
  connect(controlAs<QPushButton>(controls_, IDC_DESTINATION_FOLDER), &QPushButton::clicked, this,
          &CConverterDlg::OnDestinationFolder);
  connect(controlAs<QPushButton>(controls_, ID_HELP), &QPushButton::clicked, this, &CConverterDlg::OnHelp);

  apply(DialogEvent::Shown);
}

void CConverterDlg::buildMenu() {
  menuBar_ = new QMenuBar(this);
  const auto addCommand = [this](QMenu* menu, int id, const char* text, void (CConverterDlg::*handler)()) {
    QAction* action = menu->addAction(texts::tr(text));
    connect(action, &QAction::triggered, this, handler);
    commands_[id] = action;
  };
  QMenu* file = menuBar_->addMenu(texts::tr(texts::kFileMenu));
  addCommand(file, ID_FILE_OPEN, texts::kOpenItem, &CConverterDlg::OnSourceFiles);
  addCommand(file, ID_FILE_END, texts::kEndItem, &CConverterDlg::OnQuit);
  // The desktop's usual keys, beside the mnemonics.
  commands_.at(ID_FILE_OPEN)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  commands_.at(ID_FILE_END)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* help = menuBar_->addMenu(texts::tr(texts::kHelpMenu));
  addCommand(help, ID_HELP, texts::kUsageItem, &CConverterDlg::OnHelp);
  addCommand(help, ID_HELP_ABOUT, texts::kAboutItem, &CConverterDlg::OnAbout);
}

void CConverterDlg::addSystemMenuItem() {
  const QString text = texts::tr(texts::kAboutMenuItem);
  if (text.isEmpty()) return;
#ifdef Q_OS_WIN
  // winId() creates the native window if there is none yet. A choice of the item comes back as
  // WM_SYSCOMMAND in nativeEvent.
  HMENU systemMenu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
  if (systemMenu != nullptr) {
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, reinterpret_cast<LPCWSTR>(text.utf16()));
  }
#else
  // No system menu to extend here: the dialog's context menu offers the item.
  systemMenuAction_ = new QAction(text, this);
  connect(systemMenuAction_, &QAction::triggered, this, [this] { OnSysCommand(IDM_ABOUTBOX); });
  commands_[IDM_ABOUTBOX] = systemMenuAction_;
#endif
}

void CConverterDlg::createFonts() {
  // One family for every text; the sizes are those of the three fonts.
  const QString family = QString::fromLatin1(kWindowFontFamily);
  QFont titleFont(family);
  // Converts 15 points to pixels, adding half of 72 to round to the nearest: 96 dpi gives 1476 /
  // 72 = 20, and 100 dpi gives 1536 / 72 = 21 for an exact 20.83.
  titleFont.setPixelSize((15 * logicalDpiY() + 36) / 72);
  titleFont.setStyleHint(QFont::SansSerif);
  controls_.at(IDC_TITLE)->setFont(titleFont);
  // "System" names the platform's own system font: its size, in the
  // window's family.
  QFont listFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  listFont.setFamily(family);
  listFont.setStyleHint(QFont::SansSerif);
  fileList->setFont(listFont);
  destinationEdit->setFont(listFont);
  progressBar->setFont(listFont);
  const QFont optionEditFont = fontWithCellHeight(family, 21);
  indentDepthSpin->setFont(optionEditFont);
  maxNestSpin->setFont(optionEditFont);
  // Menus and tooltips are windows of their own and take no font from the
  // dialog.
  menuBar_->setFont(listFont);
  for (QMenu* menu : menuBar_->findChildren<QMenu*>()) menu->setFont(listFont);
  // This font is shared by the tooltips of the whole application, not just the dialog's.
  QToolTip::setFont(listFont);
}

void CConverterDlg::addToolTips() {
  fileList->setToolTip(texts::tr(texts::kFileListTip));
  startButton->setToolTip(texts::tr(texts::kStartTip));
  breakButton->setToolTip(texts::tr(texts::kBreakTip));
  quitButton->setToolTip(texts::tr(texts::kQuitTip));
  controls_.at(IDC_DESTINATION_FOLDER)->setToolTip(texts::tr(texts::kDestinationTip));
}

QWidget* CConverterDlg::control(int id) const { return itemById(controls_, id); }

QAction* CConverterDlg::command(int id) const { return itemById(commands_, id); }

QStringList CConverterDlg::entries() const {
  QStringList paths;
  // The item text holds the whole path even when the list shows it shortened, since eliding
  // happens only in painting.
  for (int i = 0; i < fileList->count(); ++i) paths << fileList->item(i)->text();
  return paths;
}

void CConverterDlg::apply(DialogEvent event) {
  applyEvent(state_, event);
  applyEnabling();
  applyCursors();
}

void CConverterDlg::applyEnabling() {
  const ControlEnabling& enabling = state_.enabling;
  startButton->setEnabled(enabling.start);
  breakButton->setEnabled(enabling.breakButton);
  sourceFilesButton->setEnabled(enabling.sourceFiles);
  clearButton->setEnabled(enabling.clear);
  quitButton->setEnabled(enabling.quit);
  // The five buttons have a flag each; the remaining input controls and the Open command share the
  // run's lock, while the other menu commands are left as they are.
  const bool open = !enabling.runLocked;
  commands_.at(ID_FILE_OPEN)->setEnabled(open);
  for (const int id : {IDC_DESTINATION, IDC_DESTINATION_FOLDER, IDC_INDENT_DEPTH, IDC_MAX_NEST_LEVEL,
                       IDC_BLANK_SEPARATOR, IDC_INTERFACE_ONLY}) {
    controls_.at(id)->setEnabled(open);
  }
}

void CConverterDlg::applyCursors() {
  // Put back what a run replaced, then set the cursors of the new state.
  for (auto& [widget, cursor] : runCursors_) {
    // An empty optional marks a widget that had no cursor of its own. Unsetting lets it inherit
    // from its parent again, which setting a remembered shape would prevent.
    if (cursor) {
      widget->setCursor(*cursor);
    } else {
      widget->unsetCursor();
    }
  }
  // Emptied before new cursors are placed, for the loop over controls_ below skips a widget that
  // still has an entry.
  runCursors_.clear();
  const bool is95 = osName() == QStringLiteral("Windows 95");
  const bool running = state_.flags.runInProgress;
  const auto place = [this](QWidget* widget, CursorShape shape) {
    if (shape == CursorShape::Default) return;
    runCursors_[widget] =
        widget->testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(widget->cursor()) : std::nullopt;
    widget->setCursor(cursorOf(shape));
  };
  place(sourceFilesButton, cursorFor(running, CursorTarget::SourceFilesButton, is95));
  place(breakButton, cursorFor(running, CursorTarget::BreakButton, is95));
  if (running) {
    const CursorShape elsewhere = cursorFor(running, CursorTarget::OtherClientArea, is95);
    place(this, elsewhere);
    place(menuBar_, elsewhere);
    // Each widget once: the two buttons have theirs, and the spins stand
    // under two ids.
    for (const auto& [id, widget] : controls_) {
      // The depth spin, for one, is listed as 1009 and as 1011. Placing it twice would save the
      // run's cursor as the one to restore, and it would keep that shape after the run.
      if (!runCursors_.contains(widget)) place(widget, elsewhere);
    }
    place(fileList->viewport(), elsewhere);
  }
}

// Installed on the application, so it sees every event of the dialog's
// widgets before they do, the list's drag and drop events included.
bool CConverterDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only the viewport's events are offered to handleDrop; those it declines go on to the key and
  // tooltip rules like the rest.
  if (watched == fileList->viewport() && handleDrop(event)) return true;
  return PreTranslateMessage(watched, event);
}

bool CConverterDlg::PreTranslateMessage(QObject* target, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(target);
  // The filter hears the whole application, so objects that are no widgets and widgets of other
  // windows, such as boxes and open menus, pass untouched.
  if (widget == nullptr || widget->window() != this) return false;
  // The run's pump dispatches messages as they come: keys reach the focused
  // control and no tooltips are shown.
  if (pumping_) return event->type() == QEvent::ToolTip;
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool altHeld = key->modifiers().testFlag(Qt::AltModifier);
  const ListKey listKey = listKeyOf(key->key());
  switch (keyActionFor(state_.flags, listKey, altHeld)) {
    case KeyAction::Swallow:
      return true;
    case KeyAction::ListKey:
      handleListKey(listKey);
      return true;
    case KeyAction::Pass:
      // Tab, Enter and Escape stop here unless Alt is held; a letter goes on to its widget, and so
      // does Alt with Enter.
      return !altHeld && isNavigationKey(key->key());
  }
  return false;
}

// While the pump dispatches messages PreTranslateMessage lets keys through, so during a run it is
// this override that keeps an Escape from closing the dialog.
void CConverterDlg::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape neither press the default button nor close the dialog.
  event->ignore();
}

void CConverterDlg::paintEvent(QPaintEvent* event) { OnPaint(event); }

void CConverterDlg::OnPaint(QPaintEvent* event) {
  if (!isMinimized()) {
    QDialog::paintEvent(event);
    return;
  }
  // Minimised, where the platform still paints the client area, the dialog
  // shows its icon centred in it.
  QPainter painter(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize);
  const QRect client = rect();
  // The added 1 rounds an odd remainder up: a client 41 wide with an icon of 32 gives (41 - 32 +
  // 1) / 2 = 5, leaving 4 on the right.
  painter.drawPixmap((client.width() - iconSize + 1) / 2, (client.height() - iconSize + 1) / 2,
                     appIcon_.pixmap(iconSize));
}

void CConverterDlg::contextMenuEvent(QContextMenuEvent* event) {
  // Null where the native system menu carries the item, or where its text is empty.
  if (systemMenuAction_ == nullptr) {
    QDialog::contextMenuEvent(event);
    return;
  }
  QMenu menu(this);
  // The action belongs to the dialog, so it outlives this menu on the stack.
  menu.addAction(systemMenuAction_);
  menu.exec(event->globalPos());
}

#ifdef Q_OS_WIN
bool CConverterDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  const auto* msg = static_cast<MSG*>(message);
  // Windows uses the low four bits of this wParam for itself, so they are masked off: 0x0012
  // becomes 0x0010, which is IDM_ABOUTBOX. Returning true with a result of 0 keeps the default
  // handling from seeing the message.
  if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == IDM_ABOUTBOX) {
    OnSysCommand(IDM_ABOUTBOX);
    *result = 0;
    return true;
  }
  return QDialog::nativeEvent(eventType, message, result);
}
#endif

void CConverterDlg::OnSysCommand(unsigned id) {
  if ((id & 0xFFF0u) == IDM_ABOUTBOX) OnAbout();
}

void CConverterDlg::OnQuit() {
  // Posted, so that a close asked for during a run waits for its pump.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CConverterDlg::closeEvent(QCloseEvent* event) { OnClose(event); }

void CConverterDlg::OnClose(QCloseEvent* event) {
  if (state_.flags.runInProgress) {
    // The run goes on to its end, or until the user stops it, shows its
    // summary, and the dialog closes when it returns.
    closePending_ = true;
    event->ignore();
    return;
  }
  // Outside a run the base class rejects the visible dialog, which ends exec() in
  // CConverterApp::InitInstance and lets the program finish.
  QDialog::closeEvent(event);
}

}  // namespace quorin::window
