// Include files across the trees of a run: where each include name leads (as
// compilers search: beside the including file, then each -I folder), which
// include files are converted, once each, and what their outputs are called.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "input_files.h"
#include "quorin/quorin.h"

namespace quorin::cli {

/// What the plan needs to know of files; tests give it a map in memory.
class IncludeFileSystem {
 public:
  virtual ~IncludeFileSystem() = default;
  /// There is a file (not a folder) at `path`.
  virtual bool isFile(const std::string& path) const = 0;
  /// One text for all paths of one file or folder: absolute and normalised.
  virtual std::string identity(const std::string& path) const = 0;
};

/// The file system itself (links resolved for identities).
const IncludeFileSystem& diskFiles();

/// An include file to convert.
struct IncludeJob {
  std::string inputPath;   ///< where the search found it
  std::string outputPath;  ///< its own name, in the mirror of its folder; empty without -d
  std::string folder;      ///< the folder of its log entry (its output's; "" without -d)
};

/// What following one file's include names found.
struct IncludeFollowing {
  std::vector<IncludeJob> newJobs;    ///< include files met for the first time, in order
  std::vector<std::string> logLines;  ///< for the includer's log entry: what is left alone and why
  std::vector<std::string> cycles;    ///< include files that include themselves, in plain words
};

/// The include files of one run, found as the conversions name them.
class IncludePlan {
 public:
  IncludePlan(std::vector<SourceTree> trees, std::vector<std::string> searchFolders,
              const IncludeFileSystem& files = diskFiles());

  /// Follows the include names met in `includer` (a FILE of the run, or an
  /// include file that an earlier call handed out). An include file found
  /// inside the trees is handed out once; one found outside them, or not
  /// found, is named in the log lines and left alone; one that leads back to
  /// `includer` is reported as a cycle and not followed.
  IncludeFollowing follow(const std::string& includer, const std::vector<IncludeName>& names);

  /// The folder a converted file finds the include files of `folder` in:
  /// its mirror in the output when it lies inside a tree, else itself.
  std::string convertedFolder(const std::string& folder) const;

 private:
  struct Place {
    const SourceTree* tree = nullptr;
    std::string relative;  // below the tree's root, "." for the root itself
  };
  /// The first file the search finds for `name`; empty when there is none.
  std::string search(const std::string& includer, const IncludeName& name) const;
  /// The tree `path` lies in, and where.
  Place placeOf(const std::string& path, bool isFolder) const;
  bool reaches(std::size_t from, std::size_t to) const;

  std::vector<SourceTree> trees_;
  std::vector<std::string> searchFolders_;
  const IncludeFileSystem& files_;
  std::vector<std::string> rootIdentities_;
  std::map<std::string, std::size_t> includeIndex_;  // include identity: its number
  std::vector<std::string> includePaths_;            // by number, as found
  std::vector<std::vector<std::size_t>> includes_;   // by number: the include files it includes
};

}  // namespace quorin::cli
