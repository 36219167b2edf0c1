// CConverterApp: starts the converter window. It records the operating
// system's name, makes the user's documents folder current and runs the
// converter dialog modally; the program ends when the dialog closes.
#pragma once

#include <QString>
#include <QStringList>

namespace quorin::window {

/// The operating system's name, set once at start-up.
const QString& osName();

/// The name the version table gives: `platformId` 2 is the Windows NT family.
QString osNameFor(int platformId, int majorVersion, int minorVersion);

/// The files named on the command line as full native paths, relative ones
/// taken from `startFolder` (the folder the program was started in).
QStringList startupFiles(const QStringList& arguments, const QString& startFolder);

class CConverterApp {
 public:
  /// Runs the program with the files named on its command line (a desktop
  /// entry's %F) in the list, added as a drop of them would add them;
  /// returns false, so that the program ends afterwards.
  bool InitInstance(const QStringList& files = {});
};

}  // namespace quorin::window
