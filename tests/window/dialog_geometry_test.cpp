// The converter dialog's and the About box's layout as they are shown, at
// the font DPI the test runs with (ctest runs it at 96 and 144, through
// QT_FONT_DPI) and in English and Japanese: no control touches or overlaps
// another, every text has its room, the spin labels are centred beside
// their numbers, one font family throughout, and long paths keep their
// file name in view.
#include "about_dlg.h"
#include "control_ids.h"
#include "converter_dlg.h"
#include "window_test_support.h"
#include "window_translations.h"

#include <QtTest>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

using namespace quorin::window;

class DialogGeometryTest : public QObject {
  Q_OBJECT
 private slots:
  void controlsKeepApartAndShowTheirTexts_data();
  void controlsKeepApartAndShowTheirTexts();
  void spinLabelsAreCentredBesideTheirNumbers();
  void longPathsKeepTheirFileNameInView();
};

namespace {

// The distinct controls of a dialog that are shown, with their ids.
QList<QPair<int, QWidget*>> shownControls(const std::function<QWidget*(int)>& control, const QList<int>& ids) {
  QList<QPair<int, QWidget*>> shown;
  QSet<QWidget*> seen;
  for (const int id : ids) {
    QWidget* widget = control(id);
    if (widget == nullptr || !widget->isVisible() || seen.contains(widget)) continue;
    seen.insert(widget);
    shown << qMakePair(id, widget);
  }
  return shown;
}

// Whether the whole text of a control shows inside it.
QString clippedText(const QWidget* widget) {
  const QSize size = widget->size();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty()) return {};
    const int needed = label->wordWrap() ? label->heightForWidth(size.width()) : label->sizeHint().height();
    const bool fits = needed <= size.height() &&
                      (label->wordWrap() || label->fontMetrics().horizontalAdvance(label->text()) <= size.width());
    return fits ? QString() : label->text();
  }
  if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
    return check->sizeHint().width() <= size.width() ? QString() : check->text();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    const QString text = QString(button->text()).remove(u'&');
    // Inside the frame, with a little air on either side.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return button->fontMetrics().horizontalAdvance(text) + 2 * frame + 4 <= size.width() &&
                   button->fontMetrics().height() <= size.height()
               ? QString()
               : text;
  }
  if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
    return spin->fontMetrics().height() <= size.height() ? QString() : spin->text();
  }
  return {};
}

void checkLayout(const QList<QPair<int, QWidget*>>& controls) {
  QVERIFY(controls.size() > 3);
  const QString family = QFontInfo(controls.front().second->font()).family();
  for (int i = 0; i < controls.size(); ++i) {
    const auto& [id, widget] = controls[i];
    const QString clipped = clippedText(widget);
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("control %1 cuts off \"%2\"").arg(id).arg(clipped)));
    const QString widgetFamily = QFontInfo(widget->font()).family();
    QVERIFY2(widgetFamily == family,
             qPrintable(QStringLiteral("control %1 is in %2, not %3").arg(id).arg(widgetFamily, family)));
    QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
    for (int j = i + 1; j < controls.size(); ++j) {
      const auto& [otherId, other] = controls[j];
      // At least one pixel of the dialog between any two controls.
      QVERIFY2(!widget->geometry().adjusted(-1, -1, 1, 1).intersects(other->geometry()),
               qPrintable(QStringLiteral("controls %1 and %2 touch or overlap").arg(id).arg(otherId)));
    }
  }
}

const QList<int> kConverterIds{IDC_TITLE, IDC_SUBTITLE, IDC_SOURCE_FILES, IDC_CLEAR, IDC_FILE_LIST, ID_HELP,
                               IDC_BREAK, IDC_INDENT_DEPTH, IDC_INDENT_DEPTH_LABEL, IDC_MAX_NEST_LEVEL,
                               IDC_MAX_NEST_LEVEL_LABEL, IDC_BLANK_SEPARATOR, IDC_INTERFACE_ONLY, IDC_START,
                               IDC_OK, IDC_QUIT, IDC_APP_ICON, IDC_DESTINATION, IDC_DESTINATION_FOLDER,
                               IDC_PROGRESS};

}  // namespace

void DialogGeometryTest::controlsKeepApartAndShowTheirTexts_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
  QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
}

void DialogGeometryTest::controlsKeepApartAndShowTheirTexts() {
  QFETCH(QLocale, locale);
  WindowTranslations translations;
  translations.install(locale);
  test_support::ScriptedBoxes boxes;
  CConverterDlg dialog(DialogServices{&boxes, nullptr, {}});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  qInfo() << "font DPI" << qgetenv("QT_FONT_DPI") << "device pixel ratio" << dialog.devicePixelRatio();
  const auto controls = shownControls([&](int id) { return dialog.control(id); }, kConverterIds);
  QCOMPARE(controls.size(), kConverterIds.size() - 1);  // all but the hidden OK
  checkLayout(controls);

  CAboutDlg about(&dialog);
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QList<QPair<int, QWidget*>> aboutControls;
  for (QWidget* widget : about.findChildren<QWidget*>()) {
    if (widget->isVisible() && widget->parentWidget() != &about) {
      aboutControls << qMakePair(widget->objectName().toInt(), widget);
    }
  }
  checkLayout(aboutControls);
}

void DialogGeometryTest::spinLabelsAreCentredBesideTheirNumbers() {
  test_support::ScriptedBoxes boxes;
  CConverterDlg dialog(DialogServices{&boxes, nullptr, {}});
  dialog.show();
  for (const auto& [spinId, labelId] : {std::pair{IDC_INDENT_DEPTH, IDC_INDENT_DEPTH_LABEL},
                                       std::pair{IDC_MAX_NEST_LEVEL, IDC_MAX_NEST_LEVEL_LABEL}}) {
    const QRect spin = dialog.control(spinId)->geometry();
    auto* label = qobject_cast<QLabel*>(dialog.control(labelId));
    QVERIFY(label->alignment().testFlag(Qt::AlignVCenter));
    QVERIFY2(qAbs(label->geometry().center().y() - spin.center().y()) <= 1, qPrintable(label->text()));
  }
}

void DialogGeometryTest::longPathsKeepTheirFileNameInView() {
  test_support::ScriptedBoxes boxes;
  CConverterDlg dialog(DialogServices{&boxes, nullptr, {}});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QString longPath = QStringLiteral("/home/user/") + QString(30, u'd').replace(u'd', QStringLiteral("deep/")) +
                           QStringLiteral("program.f");
  // Not a file on this machine: the drop's folder message is answered.
  dialog.OnDropFiles({longPath});
  auto* list = qobject_cast<QListWidget*>(dialog.control(IDC_FILE_LIST));
  QListWidgetItem* item = list->item(0);
  QCOMPARE(item->text(), longPath);
  QCOMPARE(item->toolTip(), longPath);
  QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
  QCoreApplication::processEvents();  // the list lays out its entries
  // The entry is no wider than the list, so the list elides its middle and
  // the file name at its end stays in view.
  QVERIFY(list->visualItemRect(item).width() <= list->viewport()->width());
  QVERIFY(list->fontMetrics().horizontalAdvance(longPath) > list->viewport()->width());
  const QString shown = list->fontMetrics().elidedText(longPath, Qt::ElideMiddle, list->visualItemRect(item).width());
  QVERIFY2(shown.endsWith(QStringLiteral("program.f")), qPrintable(shown));
}

QTEST_MAIN(DialogGeometryTest)
#include "dialog_geometry_test.moc"
