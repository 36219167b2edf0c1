// One text for every path of the same file or folder, so that a run can
// tell when two of its paths name one file: through "..", "." or links.
#pragma once

#include <map>
#include <string>

#include "system_io.h"

namespace quorin::cli {

/// The identity of the file or folder at `path`: absolute and normalised,
/// with the links resolved as far as the path exists.
std::string fileIdentity(const std::string& path);

/// fileIdentity of many paths in few folders. Resolving a whole path costs
/// a readlink per component, so each folder is resolved once and its files
/// named below it; only a file that is itself a link (or whose entry could
/// not be looked at) is resolved whole.
class FileIdentities {
 public:
  /// `link`, when given, tells what the look at the path's own entry found
  /// (Unknown when its name names no file, and there was none to take).
  std::string of(const std::string& path, LinkCheck* link = nullptr);

 private:
  std::map<std::string, std::string> folders_;  // folder as named: its identity
};

}  // namespace quorin::cli
