#include <unistd.h>

#include "system_io.h"

namespace quorin::cli {

std::vector<std::string> commandLineWords(int argc, char** argv) { return {argv, argv + argc}; }

void useByteStandardStreams() {}

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace quorin::cli
