/*
 * Checks an interface-only conversion by letting gfortran compare it with the definitions it
 * describes. The original is converted again to free form and compiled alone, then compiled with
 * the interface text appended inside a wrapper subroutine. The first run must succeed, and its
 * diagnostics serve as the baseline for the second. CheckFileLayout turns line numbers of the
 * combined text back into places the user knows, so its line counts must match the way that text
 * is put together.
 */
#include "interface_check.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "quorin/path_text.h"

namespace quorin::cli::detail {
namespace {

namespace fs = std::filesystem;

// The compiler is given this name and CheckFileLayout compares Diagnostic::file with it, so both
// uses must agree. The extension alone would mean fixed form to gfortran; -ffree-form overrides
// that.
constexpr const char* kUnitFile = "u.f";
// Must stay exactly one line: the layout adds 1 for it when it locates the interface text.
constexpr const char* kCheckUnitStart = "      SUBROUTINE QUORIN_INTERFACE_CHECK\n";
constexpr const char* kCheckUnitEnd = "      END SUBROUTINE QUORIN_INTERFACE_CHECK\n";

// Counts line breaks, so the layout's arithmetic expects texts whose last line ends with one.
int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// gfortran's words when an interface body and the definition of its
// procedure disagree; each names both places, "between (1) and (2)".
bool isMismatch(const Diagnostic& diagnostic) {
  const std::string& text = diagnostic.text;
  // One phrase is enough, and case matters. Severity is not looked at, because the caller applies
  // this test to errors and to warnings.
  return text.find("mismatch") != std::string::npos ||
         text.find("between (1) and (2)") != std::string::npos ||
         text.find("wrong number of arguments") != std::string::npos;
}

struct SyntaxCheck {
  CompilerRun run;
  std::vector<Diagnostic> diagnostics;
  std::string problem;  ///< why it could not be compiled at all
};

// Source errors leave problem empty and show only in the exit code and the diagnostics, so a
// caller has to look at those as well.
SyntaxCheck checkSyntax(const std::string& executable, const std::string& text,
                        const CompileSettings& settings) {
  SyntaxCheck check;
  TemporaryFolder folder;
  if (!folder.made()) {
    check.problem = "cannot create a temporary folder";
  } else if (!writeWholeFile(folder.path() / kUnitFile, text)) {
    check.problem = "cannot write into " + textFromPath(folder.path());
  } else {
    std::vector<std::string> arguments{"-fsyntax-only", "-ffree-form", "-std=legacy",
                                       "-fdiagnostics-color=never", kUnitFile};
    const std::vector<std::string> more = settingArguments(settings);
    arguments.insert(arguments.end(), more.begin(), more.end());
    check.run = runCompiler(executable, arguments, folder.path());
    if (!check.run.started) check.problem = check.run.problem;
    check.diagnostics = readDiagnostics(check.run.messages);
  }
  return check;
}

// Two diagnostics are the same when place and text agree. Severity and quoted lines are not part
// of the key.
std::string key(const Diagnostic& diagnostic) {
  return diagnostic.file + ":" + std::to_string(diagnostic.line) + ":" +
         std::to_string(diagnostic.column) + ": " + diagnostic.text;
}

/// The lines of the checking file: the free-form conversion, one line that
/// opens the checking subroutine, then the interface-only conversion.
class CheckFileLayout {
 public:
  CheckFileLayout(const VerificationRequest& request, int freeFormLines, int interfaceLines)
      : request_(request), freeFormLines_(freeFormLines), interfaceLines_(interfaceLines),
        includeBase_(pathFromText(request.originalPath).parent_path()) {}

  bool inInterface(int line) const {
    return line > freeFormLines_ + 1 && line <= freeFormLines_ + 1 + interfaceLines_;
  }
  bool inInterface(const Diagnostic& diagnostic) const {
    return diagnostic.file == kUnitFile && inInterface(diagnostic.line);
  }

  /// The place of a diagnostic in the user's terms: the interface file and
  /// its line, or the free-form conversion of the original.
  std::string place(const Diagnostic& diagnostic) const {
    if (!inInterface(diagnostic)) {
      return placeOf(diagnostic, kUnitFile, request_.originalPath + " (free-form conversion)",
                     includeBase_);
    }
    Diagnostic local = diagnostic;
    local.line -= freeFormLines_ + 1;
    return placeOf(local, kUnitFile, request_.convertedPath, includeBase_);
  }

  /// A mismatch names the definition first; the interface body is the line
  /// that gfortran quotes inside the interface block.
  std::string describeMismatch(const Diagnostic& diagnostic) const {
    // The first quoted line inside the interface gives the place to report, and the diagnostic's
    // own position is then named as the definition. If no quoted line lies there, only that
    // position is given.
    for (const int line : diagnostic.quotedLines) {
      if (inInterface(line)) {
        return request_.convertedPath + ":" + std::to_string(line - freeFormLines_ - 1) + ": " +
               diagnostic.text + " ((1) is the definition at " + place(diagnostic) + ")";
      }
    }
    return place(diagnostic) + ": " + diagnostic.text;
  }

 private:
  // Held by reference, so the request must outlive the layout.
  const VerificationRequest& request_;
  int freeFormLines_;
  int interfaceLines_;
  fs::path includeBase_;
};

}  // namespace

Verification verifyInterfaceBlock(const std::string& executable, const VerificationRequest& request,
                                  const CompileSettings& settings) {
  const std::optional<std::string> source = readWholeFile(pathFromText(request.originalPath));
  const std::optional<std::string> interfaceText = readWholeFile(pathFromText(request.convertedPath));
  if (!source) return {Verdict::OriginalDoesNotCompile, "cannot read " + request.originalPath};
  if (!interfaceText) return {Verdict::DoesNotCompile, "cannot read " + request.convertedPath};

  // Interface-only output is made with blank separation, whatever was asked.
  ConversionOptions options = request.options;
  // The comparison needs whole definitions, so the copied options ask for a full conversion even
  // if the request was for interfaces only.
  options.interfaceOnly = false;
  options.blankSeparation = true;
  const TextConversion freeForm = convertText(*source, options);
  if (freeForm.status != kConverted) {
    return {Verdict::Differs, "the free-form conversion of " + request.originalPath +
                                  " stops at an illegal line, so there is nothing to compare with"};
  }
  const CheckFileLayout layout(request, lineCount(freeForm.output), lineCount(*interfaceText));
  const auto place = [&](const Diagnostic& diagnostic) { return layout.place(diagnostic); };

  const SyntaxCheck alone = checkSyntax(executable, freeForm.output, settings);
  if (!alone.run.started) return {Verdict::CompilerMissing, alone.problem};
  if (!alone.problem.empty()) return {Verdict::DoesNotCompile, alone.problem};
  // Stopping here means that the second run starts from definitions known to compile, so its
  // errors come from adding the interface.
  if (alone.run.exitCode != 0) return {Verdict::DoesNotCompile, firstError(alone.diagnostics, place)};

  const SyntaxCheck combined = checkSyntax(
      executable, freeForm.output + kCheckUnitStart + *interfaceText + kCheckUnitEnd, settings);
  if (!combined.run.started) return {Verdict::CompilerMissing, combined.problem};
  if (!combined.problem.empty()) return {Verdict::DoesNotCompile, combined.problem};
  if (combined.run.exitCode != 0) {
    // Only the first error decides the verdict.
    const auto error = std::find_if(combined.diagnostics.begin(), combined.diagnostics.end(),
                                    [](const Diagnostic& d) { return d.isError; });
    if (error == combined.diagnostics.end()) {
      return {Verdict::Differs, firstError(combined.diagnostics, place)};
    }
    if (isMismatch(*error)) return {Verdict::Differs, layout.describeMismatch(*error)};
    // A plain error inside the interface block is the interface's own failure to compile; one
    // elsewhere appeared only after the interface was added, so it counts as a difference.
    const Verdict verdict = layout.inInterface(*error) ? Verdict::DoesNotCompile : Verdict::Differs;
    return {verdict, place(*error) + ": " + error->text};
  }

  // The free-form text comes first in both runs, so its line numbers, and with them the keys, stay
  // the same. A multiset lets each earlier diagnostic cancel one later copy: two before and three
  // after leave one to examine.
  std::multiset<std::string> known;
  for (const Diagnostic& diagnostic : alone.diagnostics) known.insert(key(diagnostic));
  for (const Diagnostic& diagnostic : combined.diagnostics) {
    const auto same = known.find(key(diagnostic));
    if (same != known.end()) {
      // Erasing by iterator removes a single copy; erasing by key would remove all equal ones.
      known.erase(same);
    } else if (isMismatch(diagnostic)) {
      return {Verdict::Differs, layout.describeMismatch(diagnostic)};
    }
  }
  return {Verdict::Verified, ""};
}

}  // namespace quorin::cli::detail
