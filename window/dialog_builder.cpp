#include "dialog_builder.h"

#include "app_icon.h"
#include "window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace quorin::window {

namespace {

// The templates leave a check box about as much room beside its square as
// the text needs; Qt styles put a wider gap there, which would cut off the
// ends of the labels. This style keeps the gap narrow.
class TemplateCheckBoxStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* templateCheckBoxStyle() {
  static TemplateCheckBoxStyle* style = [] {
    auto* created = new TemplateCheckBoxStyle;
    created->setParent(qApp);  // lives as long as the application
    return created;
  }();
  return style;
}

// A list entry is never wider than the list, so that a long path is
// elided to the list's width instead of running out of view.
class ListWidthDelegate : public QStyledItemDelegate {
 public:
  explicit ListWidthDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::min(size.width(), list_->viewport()->width()));
    return size;
  }

 private:
  QListWidget* list_;
};

// A static icon shows the icon at its own size, whatever the control's.
constexpr int kStaticIconSize = 32;

QWidget* createControl(const ControlTemplate& control, QWidget* parent) {
  const QString text = texts::tr(control.text);
  switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel: {
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment((control.kind == ControlKind::CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignVCenter);
      return label;
    }
    case ControlKind::Icon: {
      auto* icon = new QLabel(parent);
      icon->setPixmap(appIconPixmap(kStaticIconSize));
      icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      icon->setAttribute(Qt::WA_TranslucentBackground);
      return icon;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(false);
      button->setDefault(control.kind == ControlKind::DefaultButton);
      return button;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // A long path keeps its file name in view: the middle of the folder
      // part gives way, and the entry's tooltip shows the whole path.
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setTextElideMode(Qt::ElideMiddle);
      list->setItemDelegate(new ListWidthDelegate(list));
      return list;
    }
    case ControlKind::SpinEdit: {
      auto* spin = new QSpinBox(parent);
      spin->setAlignment(Qt::AlignCenter);
      return spin;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(text, parent);
      check->setStyle(templateCheckBoxStyle());
      return check;
    }
    case ControlKind::Edit:
      return new QLineEdit(parent);
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setRange(0, 1);
      bar->setValue(0);
      bar->setTextVisible(false);
      return bar;
    }
  }
  return nullptr;
}

}  // namespace

bool textFits(const QWidget* control, QSize area) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return true;
    const QFontMetrics metrics(label->font());
    const int margins = 2 * (label->margin() + label->frameWidth());
    if (label->wordWrap()) return label->heightForWidth(area.width()) <= area.height();
    return metrics.horizontalAdvance(label->text()) + margins <= area.width() &&
           metrics.height() + margins <= area.height();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    // Styles widen buttons to a width of their liking; what counts is the
    // text inside the button's frame.
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const QFontMetrics metrics(button->font());
    const QString text = QString(button->text()).remove(u'&');
    return metrics.horizontalAdvance(text) + 2 * (frame + margin) <= area.width() &&
           metrics.height() + 2 * frame <= area.height();
  }
  if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
    const QSize needed = check->sizeHint();
    return needed.width() <= area.width() && check->fontMetrics().height() <= area.height();
  }
  if (const auto* spin = qobject_cast<const QSpinBox*>(control)) {
    // The number shows whole: the edit's text height inside the frame.
    const int frame = spin->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, nullptr, spin);
    return spin->fontMetrics().height() + 2 * frame <= area.height();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    return edit->minimumSizeHint().height() <= area.height();
  }
  return true;
}

DialogUnits placeControls(QWidget* client, const DialogTemplate& dialog, const std::map<int, QWidget*>& controls) {
  DialogUnits units = DialogUnits::fromFont(client->font());
  // Each round widens or heightens the units by one pixel where a text
  // does not fit; a few rounds at most, since every step adds room to all.
  for (int round = 0; round < 64; ++round) {
    bool wider = false;
    bool taller = false;
    for (const ControlTemplate& control : dialog.controls) {
      const QWidget* widget = controls.at(control.id);
      if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
      const QSize area = units.toPixels(control.x, control.y, control.width, control.height).size();
      if (textFits(widget, area)) continue;
      if (textFits(widget, QSize(area.width(), 1 << 20))) {
        taller = true;
      } else {
        wider = true;
      }
    }
    if (!wider && !taller) break;
    if (wider) ++units.baseX;
    if (taller) ++units.baseY;
  }
  client->setFixedSize(units.toPixels(dialog.size));
  for (const ControlTemplate& control : dialog.controls) {
    controls.at(control.id)->setGeometry(units.toPixels(control.x, control.y, control.width, control.height));
  }
  return units;
}

std::map<int, QWidget*> buildControls(QWidget* client, const DialogTemplate& dialog) {
  client->setFont(templateFont(dialog));
  std::map<int, QWidget*> controls;
  for (const ControlTemplate& control : dialog.controls) {
    QWidget* widget = createControl(control, client);
    widget->setObjectName(QString::number(control.id));
    controls[control.id] = widget;
  }
  placeControls(client, dialog, controls);
  return controls;
}

}  // namespace quorin::window
