#include "path_parts.h"

#include <filesystem>

#include "quorin/path_text.h"

namespace quorin::cli {

PathParts pathParts(const std::string& path) {
  if constexpr (kWindowsPaths) {
    // Drive letters and both separators: the library knows them all.
    const std::filesystem::path file = pathFromText(path);
    return {textFromPath(file.parent_path()), textFromPath(file.filename())};
  } else {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {{}, path};
    // "a//b" lies in "a"; "/b" in the root, whose separator is its whole name.
    std::size_t folderEnd = slash;
    while (folderEnd > 0 && path[folderEnd - 1] == '/') --folderEnd;
    return {path.substr(0, folderEnd == 0 ? 1 : folderEnd), path.substr(slash + 1)};
  }
}

std::string joinedPath(const std::string& folder, const std::string& name) {
  if constexpr (kWindowsPaths) {
    return textFromPath(pathFromText(folder) / pathFromText(name));
  } else {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
  }
}

}  // namespace quorin::cli
