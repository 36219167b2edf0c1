/*
 * Paints the program icon with vector shapes, so that every size comes from one drawing. appIcon
 * collects the pixmaps for five common sizes into one QIcon.
 */
#include "app_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace quorin::window {

// A punched card turning into a page: the card's clipped corner and its
// "77" on the left, an arrow, and "90" on a page on the right.
QPixmap appIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Everything below is drawn on a 32 × 32 grid. For size 16 the factor is 0.5, so pen widths and
  // digits shrink as well.
  painter.scale(size / 32.0, size / 32.0);

  QPainterPath card;
  card.moveTo(4, 1);
  card.lineTo(19, 1);
  card.lineTo(19, 21);
  card.lineTo(1, 21);
  card.lineTo(1, 4);
  card.closeSubpath();
  painter.setPen(QPen(QColor(120, 90, 20), 1));
  painter.setBrush(QColor(245, 222, 150));
  painter.drawPath(card);

  // Drawn after the card, so the page covers the card's lower right part where they overlap.
  painter.setBrush(QColor(250, 250, 255));
  painter.setPen(QPen(QColor(20, 60, 140), 1));
  painter.drawRect(QRectF(12, 11, 19, 20));

  QFont digits(QStringLiteral("Arial"));
  digits.setPixelSize(9);
  digits.setBold(true);
  painter.setFont(digits);
  painter.setPen(QColor(120, 60, 0));
  painter.drawText(QRectF(1, 3, 17, 10), Qt::AlignCenter, QStringLiteral("77"));
  painter.setPen(QColor(20, 60, 160));
  painter.drawText(QRectF(12, 19, 19, 11), Qt::AlignCenter, QStringLiteral("90"));

  painter.setPen(QPen(QColor(200, 30, 30), 2));
  // The shaft runs to (10, 16), where both strokes of the head start.
  painter.drawLine(QPointF(4, 16), QPointF(10, 16));
  painter.drawLine(QPointF(10, 16), QPointF(7.5, 13.5));
  painter.drawLine(QPointF(10, 16), QPointF(7.5, 18.5));
  return pixmap;
}

QIcon appIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) icon.addPixmap(appIconPixmap(size));
  return icon;
}

}  // namespace quorin::window
