// Dialog templates 102 and 100 in dialog units, and their conversion to
// pixels through the dialog font, so that a laid-out dialog keeps the
// template's proportions whatever font the platform substitutes.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <span>

namespace quorin::window {

/// The one font family of the window's texts (on Linux the metric twin of
/// Arial, Liberation Sans, where it is installed).
inline constexpr char kWindowFontFamily[] = "Arial";

/// The dialog's base units, taken from its font as the platform does: the
/// average width of the 52 Latin letters and the font's cell height.
struct DialogUnits {
  int baseX = 0;  ///< pixels per 4 horizontal dialog units
  int baseY = 0;  ///< pixels per 8 vertical dialog units

  static DialogUnits fromFont(const QFont& font);

  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  /// Converts a rectangle given as x, y, width, height in dialog units; its
  /// corners are converted, as the platform maps dialog rectangles.
  QRect toPixels(int x, int y, int width, int height) const;
  QSize toPixels(QSize units) const;
};

enum class ControlKind {
  Label,          ///< static text, left-aligned
  CentredLabel,   ///< static text, centred
  Icon,           ///< static icon
  PushButton,
  DefaultButton,
  ListBox,
  SpinEdit,       ///< an edit with its up-down control
  CheckBox,
  Edit,
  ProgressBar,
};

/// One control of a dialog template; positions and sizes in dialog units.
struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, width, height;
};

struct DialogTemplate {
  const char* caption;
  const char* fontFamily;
  int fontPointSize;
  QSize size;  ///< client area in dialog units
  std::span<const ControlTemplate> controls;
};

/// Dialog 102, the converter dialog, controls in template order.
const DialogTemplate& converterDialogTemplate();
/// Dialog 100, the About box.
const DialogTemplate& aboutDialogTemplate();
/// A template's font, the one its dialog units are measured in.
QFont templateFont(const DialogTemplate& dialog);
/// A font of the given face whose cell height (ascent plus descent) is about
/// `cellHeight` pixels, as a positive height asks for on the platform.
QFont fontWithCellHeight(const QString& family, int cellHeight);

}  // namespace quorin::window
