/*
 * Gives paths of one file the same text, by resolving a path whole or by joining a file name to
 * its folder's resolved identity. The shorter way is taken only once the entry is known to be no
 * link; resolved folders are remembered for the object's lifetime and not looked at again.
 */
#include "file_identities.h"

#include <filesystem>
#include <system_error>

#include "path_parts.h"
#include "quorin/path_text.h"

namespace quorin::cli {
namespace fs = std::filesystem;

std::string fileIdentity(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(pathFromText(path), error);
  fs::path resolved = fs::weakly_canonical(absolute, error);
  if (error) resolved = absolute.lexically_normal();
  return textFromPath(resolved);
}

std::string FileIdentities::of(const std::string& path, LinkCheck* link, SourceSeen* seen) {
  const PathParts parts = pathParts(path);
  const bool namesFile = !namesNoFile(parts.name);
  const std::string folder = parts.folder.empty() ? std::string(".") : parts.folder;
  const bool known = namesFile && emptyFolders_.count(folder) != 0;
  // In a folder known to be empty the look is skipped, and `seen` stays as the caller set it.
  // Unknown counts like a link below: the path is resolved whole.
  const LinkCheck found = known ? LinkCheck::NotALink : namesFile ? linkCheckOf(path, seen) : LinkCheck::Unknown;
  if (link != nullptr) *link = found;
  if (found != LinkCheck::NotALink) return fileIdentity(path);
  return belowFolder(folder, parts.name);
}

std::string FileIdentities::ofNoLink(const std::string& path) {
  const PathParts parts = pathParts(path);
  if (namesNoFile(parts.name)) return of(path);
  return belowFolder(parts.folder.empty() ? std::string(".") : parts.folder, parts.name);
}

std::string FileIdentities::ofFolder(const std::string& folder) {
  // One lookup both finds and reserves the entry; only a new one is resolved.
  auto [resolved, isNew] = folders_.try_emplace(folder);
  if (isNew) resolved->second = fileIdentity(folder);
  return resolved->second;
}

std::string FileIdentities::belowFolder(const std::string& folder, const std::string& name) {
  return joinedPath(ofFolder(folder), name);
}

void FileIdentities::holdsNothing(const std::string& folder) {
  // As the folder part of the paths below it: without trailing separators.
  emptyFolders_.insert(pathParts(joinedPath(folder, "x")).folder);
}

}  // namespace quorin::cli
