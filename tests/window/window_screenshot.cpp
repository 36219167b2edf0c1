// window_screenshot OUTPUT.png [SOURCE...]: shows the converter dialog with
// the given files in its list and the list's tooltip, and saves a
// picture of the screen region around them. Run under a display (Xvfb).
#include "converter_dlg.h"
#include "control_ids.h"
#include "window_texts.h"
#include "window_translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(quorin::window::texts::kApplicationName));
  if (argc < 2) return 2;
  quorin::window::WindowTranslations translations;
  translations.install(QLocale::system());
  // Absolute now: dropping the sources changes the current folder.
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  quorin::window::CConverterDlg dialog;
  dialog.move(40, 30);
  dialog.show();
  QStringList sources;
  for (int i = 2; i < argc; ++i) sources << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
  if (!sources.isEmpty()) dialog.OnDropFiles(sources);
  int status = 1;
  QTimer::singleShot(600, [&] {
    QWidget* list = dialog.control(quorin::window::IDC_FILE_LIST);
    QToolTip::showText(list->mapToGlobal(QPoint(list->width() / 3, list->height() * 2 / 3)), list->toolTip(), list);
  });
  QTimer::singleShot(1400, [&] {
    QRect area = dialog.frameGeometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->inherits("QTipLabel")) area |= window->frameGeometry();
    }
    area.adjust(-16, -16, 16, 16);
    // The grab is in device pixels, which QT_FONT_DPI scales.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const qreal ratio = screen.devicePixelRatio();
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    status = screen.copy(pixels.intersected(QRect(QPoint(0, 0), screen.size()))).save(output) ? 0 : 1;
    dialog.done(0);
  });
  dialog.exec();
  return status;
}
