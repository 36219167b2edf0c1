// quorin-gui: the converter window.
#include "converter_app.h"
#include "window_texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(quorin::window::texts::kApplicationName));
  // Qt's own buttons (OK, Cancel, Yes, No) in the user's language.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  quorin::window::CConverterApp app;
  // Qt has taken its own options out; every other argument names a file.
  return app.InitInstance(QApplication::arguments().mid(1)) ? 1 : 0;
}
