/*
 * Settles clashes between the jobs of a batch, then sorts the jobs into groups by the files they
 * share. planJobs drops repeated inputs and marks jobs whose output an earlier job already claims,
 * keeping its per-job lists parallel. groupJobsSharingFiles joins jobs through the identities
 * stored in that plan, using a union-find over job numbers.
 */
#include "job_plan.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "file_identities.h"
#include "quorin/quorin.h"

namespace quorin::cli {
namespace {

std::string outputOf(const ConversionJob& job, const CommandOptions& options) {
  return outputPathFor(job.inputPath, job.folder, options.conversion.interfaceOnly, options.suffix);
}

}  // namespace

JobPlan planJobs(const std::vector<ConversionJob>& jobs, const CommandOptions& options,
                 const std::set<std::string>& emptyFolders) {
  JobPlan plan;
  FileIdentities identities;
  // Registered before the first identity is asked for, so that the lookups below can make use of
  // it.
  for (const std::string& folder : emptyFolders) identities.holdsNothing(folder);
  std::map<std::pair<std::string, std::string>, std::size_t> firstConversion;  // input, folder
  std::map<std::string, std::size_t> firstWriter;                             // output
  for (const ConversionJob& job : jobs) {
    // A regular file the walk found needs no look of its own.
    SourceSeen seen{job.plainFile};
    std::string input = job.plainFile ? identities.ofNoLink(job.inputPath)
                                      : identities.of(job.inputPath, nullptr, &seen);
    // The jobs of a tree share their few folders, each resolved once.
    const std::string folder = job.folder.empty() ? std::string() : identities.ofFolder(job.folder);
    // A repeated job leaves before any per-job list grows, so index i means the same job in all of
    // them.
    if (!firstConversion.emplace(std::pair(input, folder), plan.jobs.size()).second) {
      plan.repeatedInputs.push_back(job.inputPath);
      continue;
    }
    std::string output = outputOf(job, options);
    std::string outputIdentity = identities.of(output);
    // emplace keeps the first writer. If x.f is job 0 and x.for is job 1 with the same output,
    // overwrites[1] is 0, and a third such job also points to 0.
    const auto [writer, isFirst] = firstWriter.emplace(outputIdentity, plan.jobs.size());
    plan.overwrites.push_back(isFirst ? std::nullopt : std::optional(writer->second));
    plan.jobs.push_back(job);
    plan.inputIdentities.push_back(std::move(input));
    plan.outputPaths.push_back(std::move(output));
    plan.outputIdentities.push_back(std::move(outputIdentity));
    plan.inputsSeen.push_back(seen);
  }
  return plan;
}

WorkGroups groupJobsSharingFiles(const JobPlan& plan) {
  const std::size_t count = plan.jobs.size();
  std::vector<std::size_t> parent(count);
  std::iota(parent.begin(), parent.end(), 0);
  // Each step also shortens the chain of parents, which keeps later lookups quick.
  auto root = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::map<std::string, std::size_t> firstUser;
  auto claim = [&](const std::string& identity, std::size_t job) {
    if (identity.empty()) return;
    auto [it, isNew] = firstUser.emplace(identity, job);
    if (!isNew) {
      const auto a = root(it->second), b = root(job);
      // The lower root stays on top, so a group's root is its lowest job.
      if (a != b) parent[std::max(a, b)] = std::min(a, b);
    }
  };
  // If job 0 writes b, job 2 reads b and job 1 shares nothing, the groups are {0, 2} and {1}.
  for (std::size_t i = 0; i < count; ++i) {
    claim(plan.inputIdentities[i], i);
    claim(plan.outputIdentities[i], i);
  }
  // Each group is listed under its lowest job, so groups start in job order.
  WorkGroups groups;
  // count stands for "no group yet", as real group numbers are below it.
  std::vector<std::size_t> groupOfRoot(count, count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto r = root(i);
    if (groupOfRoot[r] == count) {
      groupOfRoot[r] = groups.size();
      groups.emplace_back();
    }
    groups[groupOfRoot[r]].push_back(i);
  }
  return groups;
}

}  // namespace quorin::cli
