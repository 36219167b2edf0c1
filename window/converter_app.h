// CConverterApp: starts the converter window. It records the operating
// system's name, makes the user's documents folder current and runs the
// converter dialog modally; the program ends when the dialog closes.
#pragma once

#include <QString>

namespace quorin::window {

/// The operating system's name, set once at start-up.
const QString& osName();

/// The name the version table gives: `platformId` 2 is the Windows NT family.
QString osNameFor(int platformId, int majorVersion, int minorVersion);

class CConverterApp {
 public:
  /// Runs the program; returns false, so that the program ends afterwards.
  bool InitInstance();
};

}  // namespace quorin::window
