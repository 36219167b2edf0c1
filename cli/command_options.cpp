/*
 * Turns the command line into a CommandOptions, or into an exit code once the help, the version or
 * a usage error has been printed. CLI11 stores flags, paths and lists directly in the options,
 * while numbers and style words are kept as text first. After parsing, the style words are
 * applied, then the numbers are read and the rules that span several options are checked. These
 * later steps return a reason as text, or nothing when all is well; the first reason found ends
 * the run with the short usage. The default thread count must be set before the options are
 * described, because the help text quotes it.
 */
#include "command_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "messages.h"
#include "quorin/path_text.h"

namespace quorin::cli {
namespace {

constexpr const char* kShortUsage =
    "Usage: quorin [OPTIONS] FILE...\n"
    "       quorin [OPTIONS] -        (standard input to standard output)\n"
    "Try 'quorin --help' for more information.\n";

constexpr const char* kFooter =
    "Each FILE is converted into a free-form file named after it with .f90\n"
    "(.F90 for FILEs that compilers preprocess: .F, .FOR, .FTN, .FPP, .fpp;\n"
    ".fi with --interface-only), in DIR or, without -d, beside FILE. An\n"
    "existing output file of that name is replaced, but not by the partial\n"
    "output of a FILE that stops at an illegal line. A FILE that is a folder\n"
    "stands for its *.f, *.for, *.ftn, *.f77 and *.fpp files (letter case\n"
    "ignored), taken in sorted order. Every output folder gets the log\n"
    "\"$_ERROR_$.log\" (without -d it is written in the current folder), begun\n"
    "afresh by each run. No output is written twice in one run: of the FILEs\n"
    "that would write one output the first is converted, the others refused.\n"
    "\n"
    "Include files (INCLUDE 'name', #include \"name\") are searched beside the\n"
    "including file, then in each -I DIR. One inside the trees converted is\n"
    "converted once, keeps its name below DIR, gets no END line and is written\n"
    "for fixed and free form alike; it needs -d. Others are named in the log.\n"
    "\n"
    "With FILE \"-\", or with no FILE while standard input is not a terminal,\n"
    "quorin reads the source from standard input, writes the conversion to\n"
    "standard output and the run report to standard error.\n"
    "\n"
    "Exit status:\n"
    "  0  every file was converted (and verified, with --verify)\n"
    "  1  at least one file was not converted: not found, output or log not\n"
    "     writable, an illegal line, its output is that of an earlier FILE\n"
    "     (x.f and x.for), or an include file without -d; one line on standard\n"
    "     error names each\n"
    "  2  usage error (unknown option, missing or bad value, no FILE)\n"
    "  3  --verify: at least one conversion was not verified, or no gfortran\n";

// GNU tools give one line per reason; CLI11's own texts sometimes span two.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Indentation stops at 10 columns per level and at 36 columns in all, so a
// level deeper than 36 can never be reached.
constexpr std::int32_t kMostIndent = 10;
constexpr std::int32_t kMostLevel = 36;

// Reads a decimal integer of 32 bits; anything else gives the reason.
std::optional<std::string> readDecimal(const std::string& text, std::int32_t& value) {
  // from_chars reads plain base 10, so "010" gives 10. It takes a minus sign but neither a plus
  // sign nor leading blanks; "-1" therefore passes here and is left to the caller's range checks.
  // Text left over after the digits, as in "3x", shows up as `stop` short of `end`.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::result_out_of_range) return "\"" + text + "\" is out of range";
  if (error != std::errc{} || stop != end || text.empty())
    return "\"" + text + "\" is not a decimal integer";
  return std::nullopt;
}

// NAME or NAME=VALUE, NAME a preprocessor identifier.
bool isMacroDefinition(const std::string& text) {
  // Without a '=' find gives npos and substr takes the whole text. Only the first '=' counts:
  // "A=1=2" has the name A.
  const std::string name = text.substr(0, text.find('='));
  const auto identifierCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  // The value is not looked at, so "A=" passes, while "=1" and "2A=1" do not. The casts matter
  // because the character functions are undefined for negative char values.
  return !name.empty() && std::isdigit(static_cast<unsigned char>(name.front())) == 0 &&
         std::all_of(name.begin(), name.end(), identifierCharacter);
}

// The texts of the numeric options, read as decimal once CLI11 is done: it
// would take "010" as octal.
struct NumberTexts {
  // The defaults are texts too, so they take the same path through readDecimal as given values.
  // Each is repeated in its option's help text and must be changed in both places. `jobs` has no
  // default here because it depends on the machine; parseCommandLine fills it in.
  std::string indent = "3";
  std::string maxLevel = "10";
  std::string jobs;
  std::string lineLength = "72";
};

// The style options as given; --modern stands for the three, and an option
// given by name wins over it.
struct StyleTexts {
  // Empty means that the option was not given, which is how chooseWord knows to leave the present
  // setting alone.
  std::string keywordCase;
  std::string relational;
  bool trim = false;
  bool modern = false;
};

// An option given once per value, each value kept in order; the next word
// after its value is never taken for another value.
void addRepeatedOption(CLI::App& app, const std::string& name, std::vector<std::string>& values,
                       const std::string& help, const std::string& valueName) {
  // TakeAll replaces the TakeLast set for the app's options in describeOptions, which would keep
  // only the final value. With extra arguments off, "-I inc a.f" leaves a.f to be a FILE.
  app.add_option(name, values, help)
      ->type_name(valueName)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false);
}

// The value of a style option that takes one of two words; the reason when
// `text` is neither.
template <typename Choice>
std::optional<std::string> chooseWord(const std::string& option, const std::string& text,
                                      std::pair<const char*, Choice> first,
                                      std::pair<const char*, Choice> second, Choice& value) {
  // `value` stays as it was, so a choice made by --modern, or the default, survives.
  if (text.empty()) return std::nullopt;
  // The comparison is exact: "upper" is accepted, "Upper" is refused.
  if (text == first.first || text == second.first) {
    value = text == first.first ? first.second : second.second;
    return std::nullopt;
  }
  return option + ": \"" + text + "\" is not " + first.first + " or " + second.first;
}

// CLI11 keeps references to the variables bound here and writes to them during parse, so
// `options`, `numbers`, `style` and `noBlankSeparation` must outlive that call. The line breaks
// inside the help texts are set by hand to suit the column width chosen below.
void describeOptions(CLI::App& app, CommandOptions& options, NumberTexts& numbers,
                     StyleTexts& style, bool& noBlankSeparation) {
  app.footer(kFooter);
  app.get_formatter()->column_width(26);
  // Applies only to options added afterwards, so it has to stand before them. A repeated option
  // then takes its last value instead of being an error: "--indent 2 --indent 4" gives 4.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // On Windows CLI11 would take "/path" for an option "/path".
  app.allow_windows_style_options(false);

  app.add_option("--indent", numbers.indent, "Columns per nesting level, 0 to 10 (default 3)")
      ->type_name("N");
  app.add_option("--max-level", numbers.maxLevel,
                 "Deepest nesting level indented further, 0 to 36\n"
                 "(default 10)")
      ->type_name("N");
  app.add_flag("--no-blank-separation", noBlankSeparation,
               "Keep statements' own spacing and case (default: keywords\n"
               "and operators separated by blanks)");
  app.add_flag("--interface-only", options.conversion.interfaceOnly,
               "Write only INTERFACE blocks, into .fi files (default off)");
  app.add_option("--keyword-case", style.keywordCase,
                 "Write the keywords the conversion recognises or\n"
                 "writes (IF, THEN, END DO, REAL, .AND.) in upper or\n"
                 "lower case (default upper)")
      ->type_name("upper|lower");
  app.add_option("--relational", style.relational,
                 "Write .EQ. .NE. .LT. .LE. .GT. .GE. as letters, or as\n"
                 "the symbols == /= < <= > >= (default letters)")
      ->type_name("letters|symbols");
  app.add_flag("--trim", style.trim,
               "End no output line in blanks (default: comment lines\n"
               "and statements padded as the classic layout pads them)");
  app.add_flag("--modern", style.modern,
               "Modern style: --keyword-case lower --relational\n"
               "symbols --trim");
  app.add_option("--line-length", numbers.lineLength,
                 "Column where statement text ends in FILE: 72, 80 or\n"
                 "132, as -ffixed-line-length-N (default 72)")
      ->type_name("N");
  app.add_option("-d,--destination", options.destination,
                 "Write outputs and logs into DIR, made when missing;\n"
                 "folders given are mirrored below it (default: beside\n"
                 "each input, log in the current folder)")
      ->type_name("DIR");
  app.add_flag("-r,--recursive", options.recursive,
               "Descend into sub-folders of folders given (default off)");
  // `numbers.jobs` already holds the machine's default at this point, and the help shows it.
  app.add_option("-j,--jobs", numbers.jobs,
                 "Convert N files at once (default: the number of\n"
                 "cores, here " + numbers.jobs + ")")
      ->type_name("N");
  app.add_flag("-q,--quiet", options.quiet,
               "No progress line, summary or run report (default off)");
  app.add_flag("-v,--verbose", options.verbose,
               "Print each output file as it is written (default off)");
  app.add_option("--suffix", options.suffix,
                 "Name outputs with EXT in place of .f90, .F90, .fi\n"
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
  addRepeatedOption(app, "-D,--define", options.defines,
                    "Define a macro for --verify's gfortran (repeatable);\n"
                    "the conversion itself does not change",
                    "NAME[=VALUE]");
  addRepeatedOption(app, "-I,--include-folder", options.includeFolders,
                    "Search DIR for include files after the including\n"
                    "file's folder (repeatable, in order); --verify passes\n"
                    "it to gfortran",
                    "DIR");
  // Not marked as required, since no FILE is valid when standard input is not a terminal;
  // completeOptions decides that.
  app.add_option("FILE", options.files, "Source files or folders; \"-\" is standard input")
      ->type_name("");
  app.set_version_flag("--version", "quorin 1.10", "Print the version and exit");
}

// Puts the style options into the conversion's; the reason when a value is
// none of the words an option takes.
std::optional<std::string> applyStyle(const StyleTexts& style, ConversionOptions& conversion) {
  // Comes first so that the named options below can override it: "--modern --keyword-case upper"
  // ends with upper-case keywords.
  if (style.modern) conversion.setModernStyle();
  if (auto reason = chooseWord("--keyword-case", style.keywordCase, std::pair{"upper", KeywordCase::Upper},
                               std::pair{"lower", KeywordCase::Lower}, conversion.keywordCase))
    return reason;
  if (auto reason = chooseWord("--relational", style.relational, std::pair{"letters", RelationalStyle::Letters},
                               std::pair{"symbols", RelationalStyle::Symbols}, conversion.relational))
    return reason;
  // --trim can only switch trimming on; leaving it out does not undo what was set before.
  conversion.trimTrailingBlanks = conversion.trimTrailingBlanks || style.trim;
  return std::nullopt;
}

// Checks what CLI11 cannot and fills in what follows from it; the reason
// when the command line is unusable.
std::optional<std::string> completeOptions(CommandOptions& options, const NumberTexts& numbers,
                                           bool suffixGiven, bool stdinIsTerminal) {
  // The members are references, so the loop writes each number straight into `options`. All four
  // are read before any range is checked, which means a malformed number is reported ahead of one
  // that is out of range.
  struct NumberOption { const char* name; const std::string& text; std::int32_t& value; };
  for (const NumberOption number :
       {NumberOption{"--indent", numbers.indent, options.conversion.indentDepth},
        NumberOption{"--max-level", numbers.maxLevel, options.conversion.maxNestLevel},
        NumberOption{"--jobs", numbers.jobs, options.jobs},
        NumberOption{"--line-length", numbers.lineLength, options.conversion.lineLength}})
    if (const auto reason = readDecimal(number.text, number.value))
      return std::string(number.name) + ": " + *reason;
  // There is no upper limit other than the 32 bits that readDecimal allows.
  if (options.jobs < 1) return "--jobs: N must be 1 or more";
  // The engine would quietly take any other value as the nearest of these.
  const auto& conversion = options.conversion;
  if (conversion.indentDepth < 0 || conversion.indentDepth > kMostIndent)
    return "--indent: N must be 0 to " + std::to_string(kMostIndent);
  if (conversion.maxNestLevel < 0 || conversion.maxNestLevel > kMostLevel)
    return "--max-level: N must be 0 to " + std::to_string(kMostLevel) +
           " (the indentation never passes " + std::to_string(kMostLevel) + " columns)";

  // 72 also arrives here as the default text, so the check runs whether or not the option was
  // given.
  if (conversion.lineLength != 72 && conversion.lineLength != 80 && conversion.lineLength != 132)
    return "--line-length: N must be 72, 80 or 132";

  for (const std::string& define : options.defines)
    if (!isMacroDefinition(define)) return "-D: \"" + define + "\" is not NAME or NAME=VALUE";

  // The dot may be left out: "f95" becomes ".f95". An empty suffix is left empty, as it means the
  // usual extensions.
  if (!options.suffix.empty() && options.suffix.front() != '.') options.suffix.insert(0, ".");
  // `suffixGiven` tells an explicit empty value, which is refused, from an absent option. A lone
  // "." is refused by its size of 1. A path separator would make the suffix part of a folder path
  // instead of an extension.
  if (suffixGiven && (options.suffix.size() < 2 ||
                      std::any_of(options.suffix.begin(), options.suffix.end(), isPathSeparator)))
    return "--suffix needs a file extension such as .f95";

  // Paths are taken with either separator where the system has two, and
  // shown with one.
  for (std::string& file : options.files) file = shownPath(file);
  options.destination = shownPath(options.destination);
  options.gfortran = shownPath(options.gfortran);

  const auto& files = options.files;
  const bool dashGiven = std::find(files.begin(), files.end(), "-") != files.end();
  if (dashGiven && files.size() > 1) return "\"-\" (standard input) cannot be mixed with other FILEs";
  if (files.empty() && stdinIsTerminal) return "no FILE given";
  // Both ways of asking for standard input end in the same state: `filter` set and no files, so
  // later code does not meet "-" as a file name.
  options.filter = files.empty() || dashGiven;
  if (options.filter) options.files.clear();
  // Must follow the setting of `filter`, as --verify needs an output file on disk to compile.
  if (options.verify && (options.filter || options.toStdout))
    return "--verify checks output files, so it cannot be used with standard output";
  return std::nullopt;
}

}  // namespace

// Only prints; the exit status is up to the caller.
void printUsageError(const std::string& reason) {
  printProblem(reason);
  std::fputs(kShortUsage, stderr);
}

// hardware_concurrency may return 0 when the number is unknown; the result is then 1, which the
// check on --jobs accepts.
int defaultJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// `stdinIsTerminal` is passed in, not queried here, and matters only when no FILE is given. The
// result holds options only on success; otherwise everything meant for the user has been printed
// and the caller just has to exit with the code.
ParsedCommandLine parseCommandLine(int argc, char** argv, bool stdinIsTerminal) {
  CommandOptions options;
  NumberTexts numbers;
  numbers.jobs = std::to_string(defaultJobs());
  bool noBlankSeparation = false;
  StyleTexts style;
  CLI::App app{"quorin converts fixed-form FORTRAN 77 source into free-form Fortran 90.", "quorin"};
  describeOptions(app, options, numbers, style, noBlankSeparation);

  try {
    // The help and version requests are thrown as exceptions that derive from ParseError, so their
    // handlers must stand before the general one. Otherwise they would end as usage errors.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return {std::nullopt, ExitCode::Success};
  } catch (const CLI::CallForVersion& e) {
    std::printf("%s\n", e.what());
    return {std::nullopt, ExitCode::Success};
  } catch (const CLI::ParseError& e) {
    printUsageError(firstLine(e.what()));
    return {std::nullopt, ExitCode::UsageError};
  }

  // The flag is worded negatively on the command line and is turned round here, once parsing has
  // set it.
  options.conversion.blankSeparation = !noBlankSeparation;
  std::optional<std::string> reason = applyStyle(style, options.conversion);
  // Skipped when a style word was wrong, so one reason is reported at a time. Asking CLI11 for the
  // count is needed because an empty --suffix value looks the same in `options` as no option.
  if (!reason) reason = completeOptions(options, numbers, app.count("--suffix") > 0, stdinIsTerminal);
  if (reason) {
    printUsageError(*reason);
    return {std::nullopt, ExitCode::UsageError};
  }
  return {std::move(options), ExitCode::Success};
}

}  // namespace quorin::cli
