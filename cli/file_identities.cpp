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

std::string FileIdentities::of(const std::string& path, LinkCheck* link) {
  const PathParts parts = pathParts(path);
  const bool namesFile = !namesNoFile(parts.name);
  const LinkCheck found = namesFile ? linkCheckOf(path) : LinkCheck::Unknown;
  if (link != nullptr) *link = found;
  if (found != LinkCheck::NotALink) return fileIdentity(path);
  const std::string folder = parts.folder.empty() ? std::string(".") : parts.folder;
  auto [known, isNew] = folders_.try_emplace(folder);
  if (isNew) known->second = fileIdentity(folder);
  return joinedPath(known->second, parts.name);
}

}  // namespace quorin::cli
