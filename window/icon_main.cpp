// quorin-icon OUTPUT.png: writes icon 128 at 256 × 256 pixels.
#include "app_icon.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) return 2;
  return quorin::window::appIconPixmap(256).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
