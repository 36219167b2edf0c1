// The floor under `quorin -j 1 -d OUT TREE`: its reads and writes alone.
//
//   io_floor TREE OUT
//
// Every source of TREE is converted in memory first, untimed. Then each one
// is read from its file, and its output written into the mirror of its folder
// under OUT as a conversion writes it (an unnamed file, linked in whole under
// its name), and the microseconds that took are printed: what -j 1 would take
// if the conversion itself cost nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "file_lines.h"
#include "quorin/path_text.h"
#include "quorin/quorin.h"

namespace {

namespace fs = std::filesystem;

// The suffixes a run over a folder takes as sources.
bool isSource(const fs::path& path) {
  std::string suffix = quorin::textFromPath(path.extension());
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return suffix == ".f" || suffix == ".for" || suffix == ".ftn" || suffix == ".f77";
}

bool readWhole(const fs::path& path, std::string& text) {
  std::FILE* file = std::fopen(quorin::textFromPath(path).c_str(), "rb");
  if (file == nullptr) return false;
  std::setvbuf(file, nullptr, _IONBF, 0);
  text.clear();
  char block[65536];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, got);
  const bool read = std::ferror(file) == 0;
  std::fclose(file);
  return read;
}

struct Job {
  fs::path source;
  std::string outputPath;
  std::string output;  // the converted text, made before the timing
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: io_floor TREE OUT\n", stderr);
    return 2;
  }
  const fs::path tree = quorin::pathFromText(argv[1]);
  const fs::path out = quorin::pathFromText(argv[2]);
  std::vector<Job> jobs;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(tree, error)) {
    if (!entry.is_regular_file() || !isSource(entry.path())) continue;
    const fs::path folder = out / entry.path().parent_path().lexically_relative(tree);
    fs::create_directories(folder, error);
    Job job;
    job.source = entry.path();
    job.outputPath = quorin::outputPathFor(quorin::textFromPath(entry.path()), quorin::textFromPath(folder),
                                           false);
    std::string text;
    if (!readWhole(job.source, text)) {
      std::fprintf(stderr, "io_floor: cannot read %s\n", quorin::textFromPath(job.source).c_str());
      return 1;
    }
    job.output = quorin::convertText(text, {}).output;
    jobs.push_back(std::move(job));
  }
  if (error) {
    std::fprintf(stderr, "io_floor: cannot list %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }

  std::string text;
  const auto start = std::chrono::steady_clock::now();
  for (const Job& job : jobs) {
    std::string problem;
    quorin::detail::ReplacingFileSink sink;
    if (!readWhole(job.source, text) || !sink.open(job.outputPath, &problem)) {
      std::fprintf(stderr, "io_floor: %s: %s\n", quorin::textFromPath(job.source).c_str(), problem.c_str());
      return 1;
    }
    sink.writeLines(job.output);
    if (!sink.commit(&problem)) {
      std::fprintf(stderr, "io_floor: %s: %s\n", job.outputPath.c_str(), problem.c_str());
      return 1;
    }
  }
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
  return 0;
}
