#include "dialog_layout.h"

#include "control_ids.h"
#include "window_texts.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorin::window {

namespace {

// Rounds value * numerator / denominator to the nearest integer, halves away
// from zero, as the platform's MulDiv does.
int mulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

// The spin of each option is laid over the right edge of its edit, so one
// spin box stands for both the edit (1009, 1010) and its up-down (1011, 1012).
// Controls that would touch their neighbour (the buttons above the list,
// the labels beside the spins, the folder button beside its edit, the
// second check box beside Break) keep a gap of one or two units; each
// spin's label spans its edit's height, so that its text is centred beside
// the number. Below the options a bar shows the progress of a run, for
// which the dialog is 9 units taller.
constexpr std::array kConverterControls{
    ControlTemplate{IDC_TITLE, ControlKind::CentredLabel, texts::kTitleLabel, 33, 0, 144, 10},
    ControlTemplate{IDC_SUBTITLE, ControlKind::CentredLabel, texts::kSubtitleLabel, 54, 12, 105, 10},
    ControlTemplate{IDC_SOURCE_FILES, ControlKind::DefaultButton, texts::kSourceFilesButton, 6, 29, 50, 15},
    ControlTemplate{IDC_CLEAR, ControlKind::PushButton, texts::kClearButton, 66, 29, 39, 15},
    ControlTemplate{IDC_FILE_LIST, ControlKind::ListBox, "", 6, 45, 222, 69},
    ControlTemplate{ID_HELP, ControlKind::PushButton, texts::kHelpButton, 186, 3, 42, 15},
    ControlTemplate{IDC_BREAK, ControlKind::PushButton, texts::kBreakButton, 192, 162, 36, 14},
    ControlTemplate{IDC_INDENT_DEPTH, ControlKind::SpinEdit, "", 6, 144, 30, 12},
    ControlTemplate{IDC_INDENT_DEPTH_LABEL, ControlKind::Label, texts::kIndentDepthLabel, 38, 144, 53, 12},
    ControlTemplate{IDC_MAX_NEST_LEVEL, ControlKind::SpinEdit, "", 6, 162, 30, 12},
    ControlTemplate{IDC_MAX_NEST_LEVEL_LABEL, ControlKind::Label, texts::kMaxNestLevelLabel, 38, 162, 79, 12},
    ControlTemplate{IDC_BLANK_SEPARATOR, ControlKind::CheckBox, texts::kBlankSeparatorBox, 120, 146, 57, 12},
    ControlTemplate{IDC_INTERFACE_ONLY, ControlKind::CheckBox, texts::kInterfaceOnlyBox, 120, 162, 70, 11},
    ControlTemplate{IDC_START, ControlKind::PushButton, texts::kStartButton, 192, 144, 36, 15},
    ControlTemplate{IDC_OK, ControlKind::PushButton, texts::kOkButton, 117, 27, 50, 14},
    ControlTemplate{IDC_QUIT, ControlKind::PushButton, texts::kQuitButton, 186, 24, 42, 15},
    ControlTemplate{IDC_APP_ICON, ControlKind::Icon, "", 12, 6, 20, 20},
    ControlTemplate{IDC_DESTINATION, ControlKind::Edit, "", 66, 120, 162, 15},
    ControlTemplate{IDC_DESTINATION_FOLDER, ControlKind::PushButton, texts::kDestinationFolderButton, 6, 120, 58, 15},
    ControlTemplate{IDC_PROGRESS, ControlKind::ProgressBar, "", 6, 181, 222, 8},
};

// The icon and the version line have no id of their own in the template.
constexpr int kAboutIcon = -1;
constexpr int kAboutVersion = -2;

constexpr std::array kAboutControls{
    ControlTemplate{kAboutIcon, ControlKind::Icon, "", 6, 6, 20, 20},
    ControlTemplate{kAboutVersion, ControlKind::Label, texts::kAboutVersion, 39, 9, 84, 8},
    ControlTemplate{IDC_CREDIT_WINDOW, ControlKind::Label, texts::kCreditWindow, 39, 51, 141, 18},
    ControlTemplate{IDC_OK, ControlKind::DefaultButton, texts::kOkButton, 178, 7, 50, 14},
    ControlTemplate{IDC_CREDIT_CONVERSION, ControlKind::Label, texts::kCreditConversion, 39, 30, 180, 18},
};

}  // namespace

DialogUnits DialogUnits::fromFont(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabetWidth =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return DialogUnits{(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

int DialogUnits::toPixelsX(int units) const { return mulDiv(units, baseX, 4); }
int DialogUnits::toPixelsY(int units) const { return mulDiv(units, baseY, 8); }

QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
  const int left = toPixelsX(x);
  const int top = toPixelsY(y);
  return QRect(left, top, toPixelsX(x + width) - left, toPixelsY(y + height) - top);
}

QSize DialogUnits::toPixels(QSize units) const {
  return QSize(toPixelsX(units.width()), toPixelsY(units.height()));
}

const DialogTemplate& converterDialogTemplate() {
  static const DialogTemplate dialog{texts::kDialogCaption, kWindowFontFamily, 11, QSize(236, 192),
                                     kConverterControls};
  return dialog;
}

const DialogTemplate& aboutDialogTemplate() {
  static const DialogTemplate dialog{texts::kAboutCaption, kWindowFontFamily, 9, QSize(237, 75), kAboutControls};
  return dialog;
}

QFont templateFont(const DialogTemplate& dialog) {
  QFont font(QString::fromLatin1(dialog.fontFamily));
  font.setPointSize(dialog.fontPointSize);
  return font;
}

QFont fontWithCellHeight(const QString& family, int cellHeight) {
  QFont font(family);
  font.setPixelSize(cellHeight);
  const int measured = QFontMetrics(font).height();
  if (measured > 0 && measured != cellHeight) {
    font.setPixelSize(std::max(1, mulDiv(cellHeight, cellHeight, measured)));
  }
  return font;
}

}  // namespace quorin::window
