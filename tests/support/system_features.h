// What some tests need of the system that Windows lacks or names otherwise.
// A test that needs such a thing begins with QUORIN_SKIP_ON_WINDOWS("what it
// needs"), so that a Windows run tells why it skips the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quorin::test_support {

#ifdef _WIN32
inline constexpr bool kWindows = true;
#else
inline constexpr bool kWindows = false;
#endif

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

}  // namespace quorin::test_support

#define QUORIN_SKIP_ON_WINDOWS(needs) \
  if (::quorin::test_support::kWindows) GTEST_SKIP() << "needs " << needs << ", which Windows lacks"
