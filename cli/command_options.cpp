#include "command_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace quorin::cli {
namespace {

constexpr const char* kShortUsage =
    "Usage: quorin [OPTIONS] FILE...\n"
    "       quorin [OPTIONS] -        (standard input to standard output)\n"
    "Try 'quorin --help' for more information.\n";

constexpr const char* kFooter =
    "Each FILE is converted into a free-form file named after it with .f90\n"
    "(.fi with --interface-only), in DIR or, without -d, beside FILE. An\n"
    "existing output file of that name is replaced. A FILE that is a folder\n"
    "stands for its *.f, *.for, *.ftn and *.f77 files (letter case ignored),\n"
    "taken in sorted order. Every output folder gets the log \"$_ERROR_$.log\"\n"
    "(without -d it is written in the current folder), begun afresh by each run.\n"
    "\n"
    "With FILE \"-\", or with no FILE while standard input is not a terminal,\n"
    "quorin reads the source from standard input, writes the conversion to\n"
    "standard output and the run report to standard error.\n"
    "\n"
    "Exit status:\n"
    "  0  every file was converted (and verified, with --verify)\n"
    "  1  at least one file was not converted: not found, output or log not\n"
    "     writable, or an illegal line; one line on standard error names each\n"
    "  2  usage error (unknown option, missing or bad value, no FILE)\n"
    "  3  --verify: at least one conversion was not verified, or no gfortran\n";

void usageError(const std::string& reason) {
  std::fprintf(stderr, "quorin: %s\n%s", reason.c_str(), kShortUsage);
}

// GNU tools give one line per reason; CLI11's own texts sometimes span two.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

int defaultJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

ParsedCommandLine parseCommandLine(int argc, char** argv, bool stdinIsTerminal) {
  CommandOptions options;
  options.jobs = defaultJobs();

  CLI::App app{"quorin converts fixed-form FORTRAN 77 source into free-form Fortran 90.", "quorin"};
  app.footer(kFooter);
  app.get_formatter()->column_width(26);
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

  app.add_option("--indent", options.conversion.indentDepth,
                 "Columns per nesting level, 0 to 10 (default 3)")
      ->type_name("N");
  app.add_option("--max-level", options.conversion.maxNestLevel,
                 "Deepest nesting level indented further (default 10)")
      ->type_name("N");
  bool noBlankSeparation = false;
  app.add_flag("--no-blank-separation", noBlankSeparation,
               "Keep statements' own spacing and case (default: keywords\n"
               "and operators separated by blanks)");
  app.add_flag("--interface-only", options.conversion.interfaceOnly,
               "Write only INTERFACE blocks, into .fi files (default off)");
  app.add_option("-d,--destination", options.destination,
                 "Write outputs and logs into DIR, made when missing;\n"
                 "folders given are mirrored below it (default: beside\n"
                 "each input, log in the current folder)")
      ->type_name("DIR");
  app.add_flag("-r,--recursive", options.recursive,
               "Descend into sub-folders of folders given (default off)");
  app.add_option("-j,--jobs", options.jobs,
                 "Convert N files at once (default: the number of\n"
                 "cores, here " + std::to_string(options.jobs) + ")")
      ->type_name("N");
  app.add_flag("-q,--quiet", options.quiet,
               "No progress line, summary or run report (default off)");
  app.add_flag("-v,--verbose", options.verbose,
               "Print each output file as it is written (default off)");
  app.add_option("--suffix", options.suffix,
                 "Name outputs with EXT in place of .f90 and .fi\n"
                 "(default: .f90, or .fi with --interface-only)")
      ->type_name("EXT");
  app.add_flag("--stdout", options.toStdout,
               "Write a single FILE's conversion to standard output,\n"
               "its run report to standard error (default off)");
  app.add_flag("--verify", options.verify,
               "Check each output with gfortran: it must compile as\n"
               "free form and mean what its input means (default off)");
  app.add_option("--gfortran", options.gfortran,
                 "The compiler for --verify (default: gfortran on PATH)")
      ->type_name("PATH");
  app.add_option("FILE", options.files, "Source files or folders; \"-\" is standard input")
      ->type_name("");
  app.set_version_flag("--version", "quorin 1.10", "Print the version and exit");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return {std::nullopt, ExitCode::Success};
  } catch (const CLI::CallForVersion& e) {
    std::printf("%s\n", e.what());
    return {std::nullopt, ExitCode::Success};
  } catch (const CLI::ParseError& e) {
    usageError(firstLine(e.what()));
    return {std::nullopt, ExitCode::UsageError};
  }

  options.conversion.blankSeparation = !noBlankSeparation;
  auto fail = [](const std::string& reason) {
    usageError(reason);
    return ParsedCommandLine{std::nullopt, ExitCode::UsageError};
  };

  if (options.jobs < 1) return fail("--jobs: N must be 1 or more");

  if (!options.suffix.empty() && options.suffix.front() != '.') options.suffix.insert(0, ".");
  if (app.count("--suffix") > 0 &&
      (options.suffix.size() < 2 || options.suffix.find('/') != std::string::npos))
    return fail("--suffix needs a file extension such as .f95");

  const bool dashGiven = std::find(options.files.begin(), options.files.end(), "-") != options.files.end();
  if (dashGiven && options.files.size() > 1)
    return fail("\"-\" (standard input) cannot be mixed with other FILEs");
  if (options.files.empty() && stdinIsTerminal) return fail("no FILE given");
  options.filter = options.files.empty() || dashGiven;
  if (options.filter) options.files.clear();
  if (options.verify && (options.filter || options.toStdout))
    return fail("--verify checks output files, so it cannot be used with standard output");

  return {std::move(options), ExitCode::Success};
}

}  // namespace quorin::cli
