// Running another program with its standard streams on files, never through
// a shell, and the temporary folders such runs work in. One implementation
// for POSIX (child_process_posix.cpp), one for Windows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorin::cli {

/// Where a child's standard streams go.
struct ChildStreams {
  std::filesystem::path input;   ///< read from; empty: the null device
  std::filesystem::path output;  ///< created or emptied
  std::filesystem::path error;   ///< created or emptied; empty: into `output`
};

/// How a child's run ended.
struct ChildRun {
  bool started = false;  ///< false: the program could not be run at all
  int exitCode = -1;     ///< its exit status; 128 + the signal for a killed one
  std::string problem;   ///< why it could not be started
};

/// Runs the program at `program` (a path) with `arguments` in `folder`, and
/// waits for it. Safe to call from several threads at once.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder, const ChildStreams& streams);

/// A fresh folder of its own under the system's temporary folder, its name
/// `prefix` and a unique ending; empty when none can be made.
std::filesystem::path makeTemporaryFolder(const std::string& prefix);

/// `path` names a regular file that may be run.
bool isRunnableFile(const std::string& path);

/// The separator between the folders of the PATH variable.
char searchPathSeparator();

/// What the system adds to a program's name to make its file name ("" or ".exe").
const char* executableSuffix();

}  // namespace quorin::cli
