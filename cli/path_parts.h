// A path text taken apart into its folder and its name, and put together
// again, as std::filesystem's parent_path, filename and operator/ do. On
// POSIX systems, where only '/' separates, this is done on the text itself:
// building a path for it costs far more, and a run does it for every file.
#pragma once

#include <string>

namespace quorin::cli {

struct PathParts {
  std::string folder;  ///< without trailing separators; "" when the path names none
  std::string name;    ///< after the last separator; "" when the path ends in one
};

PathParts pathParts(const std::string& path);
/// `name` below `folder` (just `name` when `folder` is "").
std::string joinedPath(const std::string& folder, const std::string& name);
/// Names that stand for a folder itself, or for nothing, and never a file.
inline bool namesNoFile(const std::string& name) { return name.empty() || name == "." || name == ".."; }

}  // namespace quorin::cli
