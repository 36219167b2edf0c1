// What the command takes from the system besides the engine: its arguments,
// its standard streams and the opening of a file it names. One
// implementation for POSIX (system_io_posix.cpp), one for Windows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "quorin/quorin.h"

namespace quorin::cli {

/// The command line's words as UTF-8 texts, the program's name first. On
/// Windows they are read anew in UTF-16, so that names in any script arrive
/// whole whatever the code page.
std::vector<std::string> commandLineWords(int argc, char** argv);

/// Makes the standard streams carry bytes unchanged (Windows would turn LF
/// into CR LF and stop reading at Ctrl-Z) and lets the console show UTF-8.
void useByteStandardStreams();

bool standardInputIsTerminal();

/// Whether the entry a UTF-8 path names is a symbolic link (not followed).
enum class LinkCheck {
  NotALink,  ///< some other entry, or none at all
  Link,
  Unknown,   ///< the system could not look (other than finding nothing there)
};
/// `seen`, when given, is told whether a regular file stands there.
LinkCheck linkCheckOf(const std::string& path, SourceSeen* seen = nullptr);
/// Opens the file a UTF-8 path names for reading bytes; nullptr with errno
/// set when it cannot be opened.
std::FILE* openForReading(const std::string& path);

}  // namespace quorin::cli
