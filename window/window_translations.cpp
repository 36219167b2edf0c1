#include "window_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quorin::window {

WindowTranslations::~WindowTranslations() { remove(); }

void WindowTranslations::remove() {
  if (windowInstalled_) QCoreApplication::removeTranslator(&windowTexts_);
  if (qtInstalled_) QCoreApplication::removeTranslator(&qtTexts_);
  windowInstalled_ = qtInstalled_ = false;
}

bool WindowTranslations::install(const QLocale& locale) {
  remove();
  // English is the language of the source texts: a translation file of
  // Qt's own for it would only repeat them.
  if (locale.language() == QLocale::C || locale.language() == QLocale::English) return false;
  if (windowTexts_.load(locale, QStringLiteral("quorin"), QStringLiteral("_"),
                        QString::fromLatin1(kTranslationsFolder))) {
    windowInstalled_ = QCoreApplication::installTranslator(&windowTexts_);
  }
  if (qtTexts_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qtInstalled_ = QCoreApplication::installTranslator(&qtTexts_);
  }
  return windowInstalled_;
}

}  // namespace quorin::window
