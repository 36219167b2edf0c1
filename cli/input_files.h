// Turns FILE arguments into the list of conversions to run, in the order a
// sequential run takes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::cli {

/// One file to convert and the destination folder its output and log go to
/// (empty: beside the input, log in the current folder).
struct ConversionJob {
  std::string inputPath;
  std::string folder;
  /// The walk of a folder found a regular file, not a link, under this name.
  bool plainFile = false;
};

/// A folder whose files a run converts, and where their outputs go: the
/// include files found in it are converted too.
struct SourceTree {
  std::string root;         ///< a folder argument, or the folder of a file argument
  std::string destination;  ///< the root's mirror: -d DIR; empty without -d
  bool recursive = false;   ///< its sub-folders belong to it (-r with a folder argument)
};

struct CollectedInputs {
  std::vector<ConversionJob> jobs;
  std::vector<SourceTree> trees;      ///< one per argument, in order
  std::vector<std::string> problems;  ///< folders that could not be read, in plain words
  std::vector<std::string> notes;     ///< folder arguments that hold no source file
};

/// True for the names a folder argument converts: *.f, *.for, *.ftn, *.f77,
/// *.fpp, letter case ignored.
bool isFortranSourceName(std::string_view fileName);

/// Each argument in the order given: a folder stands for its FORTRAN source
/// files in sorted name order, then (with `recursive`) its sub-folders in
/// sorted name order, so that all files of one output folder are converted
/// one after the other and share one log. Any other argument, existing or
/// not, is a file. With a destination, a folder argument's sub-folders are
/// recreated below it.
CollectedInputs collectInputs(const std::vector<std::string>& arguments,
                              const std::string& destination, bool recursive);

}  // namespace quorin::cli
