// What some tests need of the system that Windows lacks or names otherwise.
// A test that needs such a thing begins with QUORIN_SKIP_ON_WINDOWS("what it
// needs"), so that a Windows run tells why it skips the test.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "quorin/path_text.h"

#ifdef _WIN32
#include <process.h>
#endif

namespace quorin::test_support {

inline constexpr bool kWindows = kWindowsPaths;

/// The environment variable that names the folder for temporary files.
inline constexpr const char* kTemporaryFolderVariable = kWindows ? "TMP" : "TMPDIR";

/// Sets an environment variable, or removes it when `value` is null.
inline void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  ::_putenv_s(name, value != nullptr ? value : "");
#else
  if (value != nullptr)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
#endif
}

/// An unnamed temporary file open for update, removed when closed. The
/// C run-time of Windows makes tmpfile's files in the root of the drive,
/// under names that test programs running at once share; there it is made in
/// the temporary folder under a name of this process's own.
inline std::FILE* temporaryStream() {
#ifdef _WIN32
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("quorin-stream-" + std::to_string(::_getpid()) + "-" + std::to_string(counter++));
  return ::_wfopen(path.c_str(), L"w+bD");
#else
  return std::tmpfile();
#endif
}

}  // namespace quorin::test_support

#define QUORIN_SKIP_ON_WINDOWS(needs) \
  if (::quorin::test_support::kWindows) GTEST_SKIP() << "needs " << needs << ", which Windows lacks"
