// One text for every path of the same file or folder, so that a run can
// tell when two of its paths name one file: through "..", "." or links.
#pragma once

#include <map>
#include <set>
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
  /// (Unknown when its name names no file, and there was none to take);
  /// `seen`, when given, whether that entry is a regular file.
  std::string of(const std::string& path, LinkCheck* link = nullptr, SourceSeen* seen = nullptr);
  /// `of` a path whose entry is known to be no link (as a folder's walk
  /// tells), without a look at it.
  std::string ofNoLink(const std::string& path);
  /// The identity of `folder`, resolved once for all its uses.
  std::string ofFolder(const std::string& folder);
  /// Tells that `folder` (as named) holds nothing: a path below it is then
  /// known to name no link without a look at its entry.
  void holdsNothing(const std::string& folder);

 private:
  /// The identity of `name` in `folder` (as named), the folder resolved once.
  std::string belowFolder(const std::string& folder, const std::string& name);

  std::map<std::string, std::string> folders_;  // folder as named: its identity
  std::set<std::string> emptyFolders_;          // see holdsNothing
};

}  // namespace quorin::cli
