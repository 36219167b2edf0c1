#include "job_plan.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <system_error>

#include "path_parts.h"
#include "quorin/path_text.h"
#include "quorin/quorin.h"
#include "system_io.h"

namespace quorin::cli {
namespace fs = std::filesystem;
namespace {

std::string resolvedPath(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  if (error) canonical = fs::absolute(path, error).lexically_normal();
  return textFromPath(canonical);
}

// One string for every path of the same file. Resolving a whole path costs a
// readlink per component, so each folder is resolved once and its files
// named below it; only a file that is itself a link is resolved whole.
class FileIdentities {
 public:
  /// `link`, when given, tells what the look at the path's own entry found
  /// (Unknown when there was none to take).
  std::string of(const std::string& path, LinkCheck* link = nullptr) {
    const PathParts parts = pathParts(path);
    const bool namesFile = !namesNoFile(parts.name);
    const LinkCheck found = namesFile ? linkCheckOf(path) : LinkCheck::Unknown;
    if (link != nullptr) *link = found;
    if (!namesFile || found == LinkCheck::Link) return resolvedPath(pathFromText(path));
    auto [known, isNew] = folders_.try_emplace(parts.folder);
    if (isNew)
      known->second = resolvedPath(parts.folder.empty() ? fs::path(".") : pathFromText(parts.folder));
    return joinedPath(known->second, parts.name);
  }

 private:
  std::map<std::string, std::string> folders_;
};

std::string outputOf(const ConversionJob& job, const CommandOptions& options) {
  return outputPathFor(job.inputPath, job.folder, options.conversion.interfaceOnly, options.suffix);
}

}  // namespace

JobPlan planJobs(const std::vector<ConversionJob>& jobs, const CommandOptions& options) {
  JobPlan plan;
  FileIdentities identities;
  std::map<std::pair<std::string, std::string>, std::size_t> firstConversion;  // input, folder
  std::map<std::string, std::size_t> firstWriter;                             // output
  // The jobs of a tree share their few folders; nothing on the disk changes
  // while the plan is made, so each is resolved once.
  std::map<std::string, std::string> folders;  // folder as named: its identity
  for (const ConversionJob& job : jobs) {
    const std::string input = identities.of(job.inputPath);
    std::string folder;
    if (!job.folder.empty()) {
      auto [known, isNew] = folders.try_emplace(job.folder);
      if (isNew) known->second = identities.of(job.folder);
      folder = known->second;
    }
    if (!firstConversion.emplace(std::pair(input, folder), plan.jobs.size()).second) {
      plan.repeatedInputs.push_back(job.inputPath);
      continue;
    }
    std::string output = outputOf(job, options);
    LinkCheck outputLink = LinkCheck::Unknown;
    const auto [writer, isFirst] =
        firstWriter.emplace(identities.of(output, &outputLink), plan.jobs.size());
    plan.overwrites.push_back(isFirst ? std::nullopt : std::optional(writer->second));
    plan.jobs.push_back(job);
    plan.outputPaths.push_back(std::move(output));
    plan.outputLinks.push_back(outputLink);
  }
  return plan;
}

WorkGroups groupJobsSharingFiles(const std::vector<ConversionJob>& jobs,
                                 const CommandOptions& options) {
  std::vector<std::size_t> parent(jobs.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  FileIdentities identities;
  std::map<std::string, std::size_t> firstUser;
  auto claim = [&](const std::string& identity, std::size_t job) {
    if (identity.empty()) return;
    auto [it, isNew] = firstUser.emplace(identity, job);
    if (!isNew) {
      const auto a = root(it->second), b = root(job);
      if (a != b) parent[std::max(a, b)] = std::min(a, b);
    }
  };
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    claim(identities.of(jobs[i].inputPath), i);
    const std::string output = outputOf(jobs[i], options);
    if (!output.empty()) claim(identities.of(output), i);
  }
  // Each group is listed under its lowest job, so groups start in job order.
  WorkGroups groups;
  std::vector<std::size_t> groupOfRoot(jobs.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const auto r = root(i);
    if (groupOfRoot[r] == jobs.size()) {
      groupOfRoot[r] = groups.size();
      groups.emplace_back();
    }
    groups[groupOfRoot[r]].push_back(i);
  }
  return groups;
}

}  // namespace quorin::cli
