// The file services the engine takes from the system, declared once and
// implemented in system_files.cpp on the calls that POSIX
// (system_files_posix.cpp) and Windows (system_files_windows.cpp) give.
// Paths are UTF-8 text. Failures leave errno set.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "quorin/quorin.h"

namespace quorin::detail {

/// A source file open for reading bytes; closed with the object.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  /// Opens the source at `path`; it must be a regular file. Where `seen`
  /// says the caller found one there, it is not looked at again. False,
  /// with `problem` set to the reason, otherwise.
  bool open(const std::string& path, const SourceSeen& seen, std::string* problem);
  int descriptor() const { return descriptor_; }
  /// The size the file had when it was looked at.
  std::uint64_t sizeSeen() const { return size_; }
  /// Reads on into `text`, up to `size` bytes, as fread would: fewer only
  /// at the end of the file or at a read error. How many it read.
  std::size_t read(char* text, std::size_t size);
  /// The end of the file was read, or a read failed: nothing more comes.
  bool atEnd() const { return ended_ || error_ != 0; }
  /// The errno of a failed read; 0 while none failed.
  int error() const { return error_; }

 private:
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t readSoFar_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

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
OutputTarget examineOutput(const std::string& inputPath, int input, const std::string& outputPath);

/// A file written beside its target that takes the target's name only at
/// `commit`; until then the target is untouched, and `discard` (or the
/// destructor) removes it.
class PendingFile {
 public:
  /// Asked once an entry is found at the target, before it is replaced:
  /// false keeps the entry and discards the file.
  using ReplaceCheck = std::function<bool()>;

  PendingFile() = default;
  ~PendingFile() { discard(); }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  /// Creates the file, open for writing; false when it cannot be created.
  bool create(const std::string& target);
  /// The file's descriptor for writing bytes; -1 when there is none.
  int descriptor() const { return descriptor_; }
  /// Closes the file and gives it the target's name. An existing target is
  /// replaced only once the new text is on the disk, so that after a crash
  /// the target is either the earlier file or the whole new one, and only
  /// when `mayReplace` (if any) agrees; otherwise errno is ECANCELED. False
  /// when any of it fails; the file is then discarded.
  bool commit(const ReplaceCheck& mayReplace = {});
  void discard();

 private:
  /// The file with no name until commit, where the system has such files.
  bool createUnnamed();
  bool createNamedTemporary();
  /// Before the file is closed: what keeps an existing target safe until
  /// the new text is on the disk. An errno value, or 0.
  int secureBeforeClose(const ReplaceCheck& mayReplace);
  /// After the file is closed: it takes the target's name. An errno value, or 0.
  int moveIntoPlace();

  std::string target_;
  std::string temporary_;  // the named temporary's path, while there is one
  int descriptor_ = -1;
  bool unnamed_ = false;   // the file has no name yet (an O_TMPFILE file)
};

}  // namespace quorin::detail
