/*
 * Carries the command's UTF-8 texts to and from the UTF-16 that Windows calls take, with
 * std::filesystem::path in between, and switches the standard streams to bytes.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <filesystem>
#include <system_error>

#include "quorin/path_text.h"
#include "system_io.h"

// The C run-time's own split of the command line in UTF-16, the one argv
// was made from.
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expandWildcards,
                              int* startInfo);

namespace quorin::cli {

std::vector<std::string> commandLineWords(int argc, char** argv) {
  int count = 0;
  wchar_t** words = nullptr;
  wchar_t** environment = nullptr;
  int startInfo = 0;
  // The 0 leaves wildcards unexpanded. When the split fails, the words of argv are returned as
  // they came.
  if (::__wgetmainargs(&count, &words, &environment, 0, &startInfo) != 0 || words == nullptr)
    return {argv, argv + argc};
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) {
    // u8string gives char8_t elements, which a std::string takes only when copied one by one.
    const std::u8string text = std::filesystem::path(words[i]).u8string();
    result.emplace_back(text.begin(), text.end());
  }
  return result;
}

void useByteStandardStreams() {
  ::_setmode(::_fileno(stdin), _O_BINARY);
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
}

bool standardInputIsTerminal() { return ::_isatty(::_fileno(stdin)) != 0; }

LinkCheck linkCheckOf(const std::string& path, SourceSeen* seen) {
  std::error_code error;
  // symlink_status does not follow links. A missing entry has the type not_found and reaches the
  // default case; none means that the look itself failed.
  switch (std::filesystem::symlink_status(pathFromText(path), error).type()) {
    case std::filesystem::file_type::symlink: return LinkCheck::Link;
    case std::filesystem::file_type::none: return LinkCheck::Unknown;
    case std::filesystem::file_type::regular:
      // Set only here: in every other case `seen` keeps what the caller put in it.
      if (seen != nullptr) seen->regularFile = true;
      return LinkCheck::NotALink;
    default: return LinkCheck::NotALink;
  }
}

std::FILE* openForReading(const std::string& path) { return ::_wfopen(pathFromText(path).c_str(), L"rb"); }

}  // namespace quorin::cli
