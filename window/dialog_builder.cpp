#include "dialog_builder.h"

#include "app_icon.h"
#include "window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>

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
                          Qt::AlignTop);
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
  }
  return nullptr;
}

}  // namespace

std::map<int, QWidget*> buildControls(QWidget* client, const DialogTemplate& dialog) {
  client->setFont(templateFont(dialog));
  const DialogUnits units = DialogUnits::fromFont(client->font());
  client->setFixedSize(units.toPixels(dialog.size));
  std::map<int, QWidget*> controls;
  for (const ControlTemplate& control : dialog.controls) {
    const QRect area = units.toPixels(control.x, control.y, control.width, control.height);
    QWidget* widget = createControl(control, client);
    widget->setGeometry(area);
    widget->setObjectName(QString::number(control.id));
    controls[control.id] = widget;
  }
  return controls;
}

}  // namespace quorin::window
