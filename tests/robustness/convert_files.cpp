// Converts each file named on the command line into a folder, as the
// converter window does, and prints each status. Used to measure the peak
// memory of large conversions: convert_files FOLDER FILE...
#include <cstdio>
#include <string>

#include "quorin/quorin.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: convert_files FOLDER FILE...\n");
    return 2;
  }
  quorin::FileConverter converter;
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    std::string problem;
    const quorin::ConversionStatus status = converter.convert(argv[i], argv[1], {}, &problem);
    std::printf("%d %s%s%s\n", status, argv[i], problem.empty() ? "" : ": ", problem.c_str());
    if (status != quorin::kConverted) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
