/*
 * Converts paths to and from UTF-8 text, written with forward slashes where kWindowsPaths holds.
 */
#include "quorin/path_text.h"

namespace quorin {

std::filesystem::path pathFromText(std::string_view text) {
  // The char8_t string makes the path constructor read UTF-8; plain char would mean the native
  // narrow encoding.
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string textFromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return shownPath(std::string(text.begin(), text.end()));
}

bool isPathSeparator(char c) { return c == '/' || (kWindowsPaths && (c == '\\' || c == ':')); }

std::string shownPath(std::string_view text) {
  std::string shown(text);
  // Elsewhere a backslash is an ordinary file name character and must stay.
  if (kWindowsPaths)
    for (char& c : shown)
      if (c == '\\') c = '/';
  return shown;
}

}  // namespace quorin
