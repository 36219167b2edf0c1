// quorin-help-reader ARCHIVE OBJECT: writes one object of a compiled help
// file to standard output. Exit 0 when written, 1 when the archive cannot be
// opened or holds no such object, 2 on wrong arguments.
//
// The window runs this in a process of its own because chmlib can fault on
// a malformed archive; the process also limits its own memory and time.
#include "help_limits.h"

#include <chm_lib.h>

#include <cstdio>
#include <memory>
#include <vector>

#ifdef __unix__
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define QUORIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORIN_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

void limitResources() {
#ifdef __unix__
#ifndef QUORIN_ADDRESS_SANITIZER  // its shadow memory needs the address space
  const rlimit memory{512UL * 1024 * 1024, 512UL * 1024 * 1024};
  setrlimit(RLIMIT_AS, &memory);
#endif
  const rlimit seconds{5, 5};
  setrlimit(RLIMIT_CPU, &seconds);
#endif
}

struct ArchiveCloser {
  void operator()(chmFile* archive) const { chm_close(archive); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: quorin-help-reader ARCHIVE OBJECT\n", stderr);
    return 2;
  }
  limitResources();
  const std::unique_ptr<chmFile, ArchiveCloser> archive(chm_open(argv[1]));
  if (!archive) return 1;
  chmUnitInfo unit{};
  if (chm_resolve_object(archive.get(), argv[2], &unit) != CHM_RESOLVE_SUCCESS) return 1;
  if (unit.length > static_cast<LONGUINT64>(quorin::window::kLargestHelpObject)) return 1;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(unit.length));
  if (!bytes.empty()) {
    const LONGINT64 got = chm_retrieve_object(archive.get(), &unit, bytes.data(), 0,
                                              static_cast<LONGINT64>(bytes.size()));
    if (got != static_cast<LONGINT64>(bytes.size())) return 1;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return 1;
  return std::fflush(stdout) == 0 ? 0 : 1;
}
