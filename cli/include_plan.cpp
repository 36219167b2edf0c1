/*
 * Traces include names from the files being converted to files on disk, and hands out a job for
 * each include file met for the first time. In follow, search turns a name into a path, placeOf
 * finds the tree that holds it, and reaches tests the recorded includes for a cycle before a new
 * edge is added. Numbers, paths and edges persist between calls, so an includer counts as an
 * include file only once an earlier call has handed it out. Files are compared by identity, while
 * jobs and messages keep the spelling the search found.
 */
#include "include_plan.h"

#include <filesystem>
#include <system_error>

#include "file_identities.h"
#include "quorin/path_text.h"

namespace quorin::cli {
namespace fs = std::filesystem;
namespace {

class DiskFiles : public IncludeFileSystem {
 public:
  bool isFile(const std::string& path) const override {
    // With an error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code error;
    return fs::is_regular_file(pathFromText(path), error);
  }
  std::string identity(const std::string& path) const override { return fileIdentity(path); }
};

// `base` and `relative` joined without a trailing separator when `relative`
// is ".": so that a log path reads as the batch names it elsewhere.
std::string joined(const std::string& base, const fs::path& relative) {
  if (relative.empty() || relative == ".") return base;
  fs::path path = pathFromText(base);
  for (const fs::path& part : relative) path /= part;
  return textFromPath(path);
}

std::string shown(const IncludeName& name) {
  return name.angleBrackets ? "<" + name.name + ">" : name.name;
}

}  // namespace

const IncludeFileSystem& diskFiles() {
  // A plan stores only a reference to its file system, so the default one must not be a temporary.
  static const DiskFiles files;
  return files;
}

IncludePlan::IncludePlan(std::vector<SourceTree> trees, std::vector<std::string> searchFolders,
                         const IncludeFileSystem& files)
    : trees_(std::move(trees)), searchFolders_(std::move(searchFolders)), files_(files) {
  // Entry t belongs to trees_[t]; placeOf relies on the two lists staying parallel.
  for (const SourceTree& tree : trees_) rootIdentities_.push_back(files_.identity(tree.root));
}

std::string IncludePlan::search(const std::string& includer, const IncludeName& name) const {
  const fs::path wanted = pathFromText(name.name);
  // An absolute name is tried only as it stands; neither the includer's folder nor the -I folders
  // apply.
  if (wanted.is_absolute()) return files_.isFile(name.name) ? name.name : std::string{};
  std::vector<fs::path> folders;
  // #include <name> leaves out the including file's own folder.
  if (!name.angleBrackets) folders.push_back(pathFromText(includer).parent_path());
  for (const std::string& folder : searchFolders_) folders.push_back(pathFromText(folder));
  for (const fs::path& folder : folders) {
    // Named as the user's paths spell it, as the compiler names it too.
    const std::string candidate = textFromPath(folder / wanted);
    if (files_.isFile(candidate)) return candidate;
  }
  return {};
}

IncludePlan::Place IncludePlan::placeOf(const std::string& path, bool isFolder) const {
  const fs::path identity = pathFromText(files_.identity(path));
  for (std::size_t t = 0; t < trees_.size(); ++t) {
    const fs::path relative = identity.lexically_relative(pathFromText(rootIdentities_[t]));
    // Outside the root the relative path starts with "..", and it is empty when none can be
    // formed. With root /a/src, /a/src/sub/x.inc gives sub/x.inc, but /a/x.inc gives ../x.inc and
    // the next tree is tried.
    if (relative.empty() || *relative.begin() == "..") continue;
    // A tree without its sub-folders holds only the files right in its root.
    const bool belowRoot = isFolder ? relative != "." : relative.has_parent_path();
    if (!trees_[t].recursive && belowRoot) continue;
    return {&trees_[t], textFromPath(relative)};
  }
  return {};
}

bool IncludePlan::reaches(std::size_t from, std::size_t to) const {
  std::vector<bool> seen(includes_.size(), false);
  std::vector<std::size_t> waiting{from};
  while (!waiting.empty()) {
    const std::size_t at = waiting.back();
    waiting.pop_back();
    if (at == to) return true;
    // Two include files may share a third, which then waits here twice; its own includes are
    // queued only the first time.
    if (seen[at]) continue;
    seen[at] = true;
    for (const std::size_t next : includes_[at]) waiting.push_back(next);
  }
  return false;
}

IncludeFollowing IncludePlan::follow(const std::string& includer,
                                     const std::vector<IncludeName>& names) {
  IncludeFollowing found;
  // Most files include nothing; resolving the includer's path would cost a
  // system call per folder of it.
  if (names.empty()) return found;
  // Looked up before the loop inserts into the map; std::map keeps the iterator valid through
  // those insertions.
  const auto known = includeIndex_.find(files_.identity(includer));
  const bool includerIsInclude = known != includeIndex_.end();
  for (const IncludeName& name : names) {
    const std::string path = search(includer, name);
    if (path.empty()) {
      found.logLines.push_back("**** Include file " + shown(name) +
                               " is not found beside the file or in the -I folders; left alone. ****");
      continue;
    }
    const Place place = placeOf(path, false);
    if (place.tree == nullptr) {
      found.logLines.push_back("**** Include file " + path +
                               " lies outside the folders converted; left alone. ****");
      continue;
    }
    // The number offered is the next free index. includePaths_ and includes_ must grow together
    // for each new entry, since the number indexes both.
    const auto [entry, isNew] = includeIndex_.try_emplace(files_.identity(path), includePaths_.size());
    const std::size_t number = entry->second;
    if (isNew) {
      includePaths_.push_back(path);
      includes_.emplace_back();
      const fs::path relative(place.relative);
      IncludeJob job{path, {}, {}};
      if (!place.tree->destination.empty()) {
        job.folder = joined(place.tree->destination, relative.parent_path());
        job.outputPath = joined(place.tree->destination, relative);
      }
      found.newJobs.push_back(std::move(job));
    }
    // A source file has no number in includes_, so it cannot be the start of an edge.
    if (!includerIsInclude) continue;
    const std::size_t from = known->second;
    // The edge from -> number would close a loop if number already leads to from. When a.inc (0)
    // includes b.inc (1), edge 0 -> 1 is stored; following b.inc back to a.inc then asks
    // reaches(0, 1), which is true.
    if (number == from || reaches(number, from)) {
      const std::string cycle = "include file " + includePaths_[from] + " includes itself" +
                                (number == from ? "" : " through " + includePaths_[number]) +
                                "; the cycle is not followed";
      found.cycles.push_back(cycle);
      found.logLines.push_back("**** Include file " + path + " leads back here: the cycle is not followed. ****");
      continue;
    }
    includes_[from].push_back(number);
  }
  return found;
}

std::string IncludePlan::convertedFolder(const std::string& folder) const {
  const Place place = placeOf(folder, true);
  if (place.tree == nullptr || place.tree->destination.empty()) return folder;
  return joined(place.tree->destination, fs::path(place.relative));
}

}  // namespace quorin::cli
