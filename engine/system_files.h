// The file services the engine takes from the system, declared once and
// implemented in system_files.cpp on the calls that POSIX
// (system_files_posix.cpp) and Windows (system_files_windows.cpp) give.
// Paths are UTF-8 text. Failures leave errno set.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quorin::detail {

/// Opens a source file for reading, as bytes; it must be a regular file.
/// nullptr, with `problem` set to the reason, otherwise.
std::FILE* openInputFile(const std::string& path, std::string* problem);

/// Opens a log for writing as bytes: emptied, or with `append` written on
/// after what it holds (made when missing). A FIFO of that name fails at once
/// rather than blocking until some other process reads it.
std::FILE* openLogFile(const std::string& path, bool append = false);

/// Any entry of that name exists, a dangling link included.
bool entryExists(const std::string& path);

/// The file exists and may not be written.
bool isReadOnlyFile(const std::string& path);

/// What stands at an output path before it is written.
struct OutputTarget {
  bool isInput = false;   // it is the input file itself, under another name or the same
  bool readOnly = false;  // it exists and may not be written (errno says why)
};

/// Looks at `outputPath` once: whether it is the file open as `input` (read
/// from `inputPath`), and, when it is not, whether it may not be written.
OutputTarget examineOutput(const std::string& inputPath, std::FILE* input,
                           const std::string& outputPath);

/// A file written beside its target that takes the target's name only at
/// `commit`; until then the target is untouched, and `discard` (or the
/// destructor) removes it.
class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile() { discard(); }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  /// Creates the file, open for writing; false when it cannot be created.
  bool create(const std::string& target);
  std::FILE* stream() const { return file_; }
  /// Closes the file and gives it the target's name. An existing target is
  /// replaced only once the new text is on the disk, so that after a crash
  /// the target is either the earlier file or the whole new one. False when
  /// any of it fails; the file is then discarded.
  bool commit();
  void discard();

 private:
  /// The file with no name until commit, where the system has such files.
  bool createUnnamed();
  bool createNamedTemporary();
  /// Before the file is closed: what keeps an existing target safe until
  /// the new text is on the disk. An errno value, or 0.
  int secureBeforeClose();
  /// After the file is closed: it takes the target's name. An errno value, or 0.
  int moveIntoPlace();

  std::string target_;
  std::string temporary_;  // the named temporary's path, while there is one
  std::FILE* file_ = nullptr;
  bool unnamed_ = false;   // file_ has no name yet (an O_TMPFILE file)
};

}  // namespace quorin::detail
