// quorin-gui: the converter window.
#include "converter_app.h"
#include "window_texts.h"
#include "window_translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(quorin::window::texts::kApplicationName));
  quorin::window::WindowTranslations translations;
  translations.install(QLocale::system());
  quorin::window::CConverterApp app;
  // Qt has taken its own options out; every other argument names a file.
  return app.InitInstance(QApplication::arguments().mid(1)) ? 1 : 0;
}
