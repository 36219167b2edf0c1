// Paths as Quorin holds them: UTF-8 text, on every platform. These turn such
// a text into a std::filesystem::path and back without the system's narrow
// code page in between, so that any file name survives from the command line
// to the file it names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorin {

/// Paths of this build follow Windows: '\' separates too, and drive letters.
#ifdef _WIN32
inline constexpr bool kWindowsPaths = true;
#else
inline constexpr bool kWindowsPaths = false;
#endif

/// The path a UTF-8 text names.
std::filesystem::path pathFromText(std::string_view text);

/// A path as UTF-8 text, with the separator the program shows (see shownPath).
std::string textFromPath(const std::filesystem::path& path);

/// A character that separates the parts of a path: '/' everywhere, and on
/// Windows also '\' and the colon after a drive letter.
bool isPathSeparator(char c);

/// A path as the user gave it, in the one form the program works with and
/// shows: on Windows every '\' becomes '/' (Windows takes either); elsewhere
/// the text is unchanged, since there '\' may be part of a name.
std::string shownPath(std::string_view text);

}  // namespace quorin
