// Runs the built quorin in a temporary folder and captures what it prints.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion_helpers.h"
#include "scratch_folder.h"
#include "system_features.h"

namespace quorin::cli::test_support {

using quorin::test_support::linesOf;
using quorin::test_support::readFile;
using quorin::test_support::writeFile;

struct CommandResult {
  int exitCode = -1;
  std::string out;  ///< standard output (under a terminal: everything shown)
  std::string err;  ///< standard error
};

/// Quotes one argument for /bin/sh.
std::string shellQuoted(const std::string& text);

/// A fresh folder per test, removed afterwards; commands run inside it.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs quorin with `arguments` in the test folder; standard input is
  /// `input` (from a file, so never a terminal).
  CommandResult run(const std::vector<std::string>& arguments, const std::string& input = "");
  /// Runs quorin under a pseudo-terminal (TERM=xterm); standard output and
  /// standard error both land in `out`, with the terminal's CR LF line ends.
  CommandResult runOnTerminal(const std::vector<std::string>& arguments);

  /// Writes `text` to `relative` below the test folder, making its folders.
  void write(const std::string& relative, const std::string& text);
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;

  std::filesystem::path folder_;
};

/// Every file below `root` by its relative path, with its bytes.
std::map<std::string, std::string> readTree(const std::filesystem::path& root);

/// A realistic fixed-form unit: the one of the converter's own overview.
extern const char* const kSumUpSource;

}  // namespace quorin::cli::test_support
