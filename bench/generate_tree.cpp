// Writes generated library text to disk for the command-level comparison:
//   generate_tree DIR [FILES [LINES [SEED]]]  FILES source files ("*.f") with
//                                             about LINES lines in all
//   generate_tree --single FILE MEGABYTES [SEED]  one file of that size
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "library_text.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

int usage() {
  std::fputs("usage: generate_tree DIR [FILES [LINES [SEED]]]\n"
             "       generate_tree --single FILE MEGABYTES [SEED]\n",
             stderr);
  return 2;
}

int writeSingle(const std::string& path, long long megabytes, std::uint64_t seed) {
  const long long bytes = megabytes * 1000 * 1000;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 1;
  long long written = 0;
  // Written in pieces so that the generator never holds the whole text.
  for (std::uint64_t piece = 0; written < bytes; ++piece) {
    std::string text = quorin::bench::generateLibraryText(seed + piece, 20000);
    if (static_cast<long long>(text.size()) > bytes - written) {
      // Cut after a whole line near the size; the rest of that unit is
      // a unit cut short, which the converter closes at the end of input.
      const std::size_t end = text.rfind('\n', static_cast<std::size_t>(bytes - written));
      text.resize(end == std::string::npos ? 0 : end + 1);
      if (text.empty()) break;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    written += static_cast<long long>(text.size());
  }
  std::printf("%s: %lld bytes\n", path.c_str(), written);
  return std::fclose(file) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string first = argv[1];
  if (first == "--single") {
    if (argc < 4) return usage();
    return writeSingle(argv[2], std::atoll(argv[3]), argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1);
  }
  // Any other option (--help among them) is no folder to fill.
  if (first.starts_with('-')) return usage();
  const long long files = argc > 2 ? std::atoll(argv[2]) : 2000;
  const long long lines = argc > 3 ? std::atoll(argv[3]) : 800000;
  const std::uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  if (files < 1 || lines < 1) return usage();
  std::filesystem::create_directories(first);

  long long linesWritten = 0;
  long long bytesWritten = 0;
  for (long long i = 0; i < files; ++i) {
    // Each file aims at its share of what is left; the generator writes whole
    // units, so a file comes out somewhat longer than asked.
    const long long share = (lines - linesWritten) / (files - i);
    const long long target = std::max(1LL, share * static_cast<long long>((seed + 7 * i) % 11 + 5) / 10 - 150);
    const std::string text = quorin::bench::generateLibraryText(seed * 1000003 + static_cast<std::uint64_t>(i), target);
    char name[32];
    std::snprintf(name, sizeof name, "/qlib%05lld.f", i + 1);
    if (!writeFile(first + name, text)) {
      std::fprintf(stderr, "cannot write %s%s\n", first.c_str(), name);
      return 1;
    }
    linesWritten += quorin::bench::countLines(text);
    bytesWritten += static_cast<long long>(text.size());
  }
  std::printf("%s: %lld files, %lld lines, %lld bytes\n", first.c_str(), files, linesWritten, bytesWritten);
  return 0;
}
