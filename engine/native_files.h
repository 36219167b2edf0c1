// The few calls in which POSIX and Windows differ, beneath the file
// services of system_files.h: system_files.cpp builds those services on
// them, system_files_posix.cpp and system_files_windows.cpp give them.
// Paths are UTF-8 text. Failures leave errno set.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quorin::detail {

/// What stands at a path, for telling a source file from what is none.
enum class EntryKind { Unreachable, Folder, RegularFile, Other };

/// errno tells why the entry is Unreachable.
EntryKind entryKindOf(const std::string& path);

/// Opens an existing file for reading, as bytes.
std::FILE* openForReading(const std::string& path);

/// Creates a file that must not exist yet and opens it for writing: its
/// descriptor, or -1.
int createNewFile(const std::string& path);

/// The descriptor as a stream for writing bytes; the descriptor is closed
/// when that fails.
std::FILE* writingStreamOf(int descriptor);

void removeFile(const std::string& path);

/// The hidden temporary beside `target` for one attempt of PendingFile.
std::string temporaryPath(const std::string& target, int attempt);

/// The name of such a temporary: `folder` (ending in a separator, or empty)
/// and the target's file name `name`; process and thread keep parallel runs
/// apart.
std::string temporaryName(std::string_view folder, std::string_view name, unsigned long processId,
                          int attempt);

}  // namespace quorin::detail
