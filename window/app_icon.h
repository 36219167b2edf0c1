// Icon 128, the program's icon, drawn at the sizes the platform asks for.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quorin::window {

/// The icon drawn at `size` × `size` pixels.
QPixmap appIconPixmap(int size);
/// The icon with its usual sizes.
QIcon appIcon();

}  // namespace quorin::window
