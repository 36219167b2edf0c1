// The window's texts and Qt's own (OK, Cancel, the file dialogs) in the
// user's language.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace quorin::window {

/// Where the build puts the window's compiled translations (quorin_ja.qm).
inline constexpr char kTranslationsFolder[] = ":/i18n";

class WindowTranslations {
 public:
  WindowTranslations() = default;
  WindowTranslations(const WindowTranslations&) = delete;
  WindowTranslations& operator=(const WindowTranslations&) = delete;
  ~WindowTranslations();

  /// Installs the translations for `locale` in place of those installed
  /// before. The window's texts are written in English, so a locale without
  /// a translation of its own shows them as they are. True when the window's
  /// texts were translated.
  bool install(const QLocale& locale);

 private:
  void remove();

  QTranslator windowTexts_;
  QTranslator qtTexts_;
  bool windowInstalled_ = false;
  bool qtInstalled_ = false;
};

}  // namespace quorin::window
