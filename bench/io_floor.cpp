// The two parts of `quorin -j 1 -d OUT TREE`: its reads and writes alone,
// and its conversions alone.
//
//   io_floor TREE OUT
//
// Every source of TREE is read and converted in memory first, untimed; then
// converted again, which is timed. Then each source is read from its file, and
// its output written into the mirror of its folder under OUT as a conversion
// writes it (an unnamed file, linked in whole under its name), and that is
// timed too. Printed on one line: the microseconds of the reads and writes,
// what -j 1 would take if the conversion itself cost nothing, then those of
// the conversions, what it would take if reading and writing cost nothing.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "file_lines.h"
#include "input_files.h"
#include "quorin/path_text.h"
#include "quorin/quorin.h"
#include "system_files.h"

namespace {

namespace fs = std::filesystem;

// Reads the source at `path` whole, opened and read as a conversion opens
// and reads it, in blocks of the same size.
bool readWhole(const std::string& path, std::string& text, std::string* problem) {
  quorin::detail::InputFile file;
  if (!file.open(path, {}, problem)) return false;
  text.clear();
  char block[65536];
  while (!file.atEnd()) text.append(block, file.read(block, sizeof block));
  if (file.error() != 0) *problem = std::string("read error: ") + std::strerror(file.error());
  return file.error() == 0;
}

struct Job {
  std::string source;
  std::string text;    // the source's text, read before the timing
  std::string outputPath;
  std::string output;  // the converted text, made before the timing
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: io_floor TREE OUT\n", stderr);
    return 2;
  }
  // The jobs a recursive run over the tree makes, in its order.
  const quorin::cli::CollectedInputs inputs = quorin::cli::collectInputs({argv[1]}, argv[2], true);
  if (!inputs.problems.empty()) {
    std::fprintf(stderr, "io_floor: %s\n", inputs.problems.front().c_str());
    return 1;
  }
  std::vector<Job> jobs;
  for (const quorin::cli::ConversionJob& conversion : inputs.jobs) {
    std::error_code error;
    fs::create_directories(quorin::pathFromText(conversion.folder), error);
    Job job;
    job.source = conversion.inputPath;
    job.outputPath = quorin::outputPathFor(conversion.inputPath, conversion.folder, false);
    std::string text, problem;
    if (!readWhole(job.source, text, &problem)) {
      std::fprintf(stderr, "io_floor: %s: %s\n", job.source.c_str(), problem.c_str());
      return 1;
    }
    job.output = quorin::convertText(text, {}).output;
    job.text = std::move(text);
    jobs.push_back(std::move(job));
  }
  // The conversions again, each output dropped as the next is made: the
  // memory they take is used again, as in a run, where every output kept
  // would take fresh pages.
  const auto convertingStart = std::chrono::steady_clock::now();
  for (const Job& job : jobs) quorin::convertText(job.text, {});
  const auto converting = std::chrono::steady_clock::now() - convertingStart;

  std::string text;
  const auto start = std::chrono::steady_clock::now();
  for (const Job& job : jobs) {
    std::string problem;
    quorin::detail::ReplacingFileSink sink;
    if (!readWhole(job.source, text, &problem) || !sink.open(job.outputPath, &problem)) {
      std::fprintf(stderr, "io_floor: %s: %s\n", job.source.c_str(), problem.c_str());
      return 1;
    }
    sink.writeLines(job.output);
    if (!sink.commit(&problem)) {
      std::fprintf(stderr, "io_floor: %s: %s\n", job.outputPath.c_str(), problem.c_str());
      return 1;
    }
  }
  const auto took = std::chrono::steady_clock::now() - start;
  const auto microseconds = [](std::chrono::steady_clock::duration span) {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(span).count());
  };
  std::printf("%lld %lld\n", microseconds(took), microseconds(converting));
  return 0;
}
