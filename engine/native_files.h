// The few calls in which POSIX and Windows differ, beneath the file
// services of system_files.h: system_files.cpp builds those services on
// them, system_files_posix.cpp and system_files_windows.cpp give them.
// Paths are UTF-8 text. Failures leave errno set.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quorin::detail {

/// What stands at a path, for telling a source file from what is none.
enum class EntryKind { Unreachable, Folder, RegularFile, Other };

/// errno tells why the entry is Unreachable. `size`, when given, receives
/// the size of what stands there.
EntryKind entryKindOf(const std::string& path, std::uint64_t* size = nullptr);

/// What the open file `descriptor` is; errno tells why it is Unreachable.
/// `size` as for entryKindOf.
EntryKind openFileKind(int descriptor, std::uint64_t* size);

/// Opens an existing file for reading bytes: its descriptor, or -1. With
/// `withoutWaiting`, a FIFO put there meanwhile is opened at once rather
/// than waited on until some other process writes to it.
int openDescriptorForReading(const std::string& path, bool withoutWaiting);

/// Reads up to `size` bytes: how many, 0 at the end of the file, or -1.
long readFromDescriptor(int descriptor, char* text, std::size_t size);

/// Writes up to `size` bytes, at least one: how many, or -1.
long writeSomeToDescriptor(int descriptor, const char* text, std::size_t size);

/// Writes all of `size` bytes; false when a write fails.
bool writeToDescriptor(int descriptor, const char* text, std::size_t size);

/// 0, or -1 when the system reports a failure as it closes the file.
int closeDescriptor(int descriptor);

/// Creates a file that must not exist yet and opens it for writing bytes:
/// its descriptor, or -1.
int createNewFile(const std::string& path);

void removeFile(const std::string& path);

/// The hidden temporary beside `target` for one attempt of PendingFile.
std::string temporaryPath(const std::string& target, int attempt);

/// The name of such a temporary: `folder` (ending in a separator, or empty)
/// and the target's file name `name`; process and thread keep parallel runs
/// apart.
std::string temporaryName(std::string_view folder, std::string_view name, unsigned long processId,
                          int attempt);

}  // namespace quorin::detail
