// Fuzz target over the in-memory conversion. The first two bytes choose the
// indent depth and the maximum nest level (ordinary, limit and absurd
// values); the rest is the source text, converted with each of the eight
// combinations of blank separation, interface-only mode and the intersection
// layout, and once more with lines of 132 columns.
//
// On every input it checks: the status is one a text conversion can give,
// every output line fits the widths the layouts allow, the log entry has the
// shape of its status, the converter's invariants hold while it runs, a
// converter used again gives the same output as a fresh one, the modern
// style's options change only what each of them names, and the output's
// conditionals nest when the source's do.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "converter.h"
#include "directive_lines.h"
#include "line_io.h"
#include "quorin/quorin.h"

namespace {

using quorin::detail::Converter;
using quorin::detail::kHeldCommentCapacity;
using quorin::detail::kDoStackCapacity;
using quorin::detail::kLineColumns;

[[noreturn]] void fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "convert_fuzzer: %s\n", what);
  if (!detail.empty()) std::fprintf(stderr, "  [%.*s]\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

void require(bool condition, const char* what, std::string_view detail = {}) {
  if (!condition) fail(what, detail);
}

// Byte values below 16 pick the values that matter most; 0xFE and 0xFF the
// extremes; any other byte is read as a signed number.
std::int32_t optionValue(std::uint8_t byte) {
  static constexpr std::int32_t kChosen[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 36, 37, -1};
  if (byte < 16) return kChosen[byte];
  if (byte == 0xFE) return INT32_MIN;
  if (byte == 0xFF) return INT32_MAX;
  return static_cast<std::int8_t>(byte);
}

std::string_view trimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \t");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

bool isDebugMark(char c) { return c == 'D' || c == 'd'; }

bool isCommentMark(char c) {
  return c == '!' || c == 'c' || c == 'C' || c == '*' || c == '+' || isDebugMark(c);
}

template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// Calls `visit` for every line as the converter reads them: a CR ends a line
// as an LF does.
template <typename Visit>
void forEachSourceLine(std::string_view source, Visit visit) {
  forEachLine(source, [&](std::string_view text) {
    for (;;) {
      const std::size_t cr = text.find('\r');
      visit(text.substr(0, cr));
      if (cr == std::string_view::npos) break;
      text.remove_prefix(cr + 1);
    }
  });
}

// Lines of the source that the output may hold whatever their width:
// comment lines wider than 72 columns, as the output keeps them ("!" and the
// rest of the line without trailing blanks; a debug line keeps its D), and
// preprocessor directives with the lines that continue them, as they stand.
std::unordered_set<std::string> verbatimLines(std::string_view source) {
  std::unordered_set<std::string> lines;
  bool directiveGoesOn = false;
  forEachSourceLine(source, [&](std::string_view line) {
    const bool directive = directiveGoesOn || (!line.empty() && line.front() == '#');
    if (directive) {
      lines.insert(std::string(line));
      // The DOS end mark ends the input when it is the last byte.
      if (!line.empty() && line.back() == '\x1A') lines.insert(std::string(line.substr(0, line.size() - 1)));
      const std::string_view kept = trimmedRight(line);
      directiveGoesOn = !kept.empty() && kept.back() == '\\';
      return;
    }
    if (!line.empty() && isCommentMark(line.front())) {
      const std::string_view kept = trimmedRight(line);
      const std::string_view rest = isDebugMark(line.front()) ? kept : kept.substr(1);
      if (rest.size() + 1 > 72) {
        lines.insert("!" + std::string(rest));
        if (rest.back() == '\x1A') lines.insert("!" + std::string(rest.substr(0, rest.size() - 1)));
      }
    }
  });
  return lines;
}

void checkOutputLines(std::string_view output, const std::unordered_set<std::string>& verbatim,
                      const quorin::ConversionOptions& options) {
  require(output.empty() || output.back() == '\n', "output does not end with a line end");
  // Lines longer than a card come out in error mode as they were read, and
  // inline comments keep their text to the end of the line.
  const bool cards = options.lineLength == kLineColumns;
  const std::size_t widest = cards ? 73 : static_cast<std::size_t>(options.lineLength);
  bool first = true;
  forEachLine(output, [&](std::string_view line) {
    if (first && options.interfaceOnly) require(line == "      INTERFACE", "no INTERFACE line first", line);
    first = false;
    if (verbatim.count(std::string(line)) > 0) return;
    require(line.size() <= widest, "output line wider than the layouts allow", line);
    // Column 73 holds "&" when the statement goes on, or the one blank after
    // a text that fills all 66 columns.
    if (line.size() == 73 && cards)
      require(line[72] == '&' || (line[72] == ' ' && line[71] != ' '),
              "column 73 holds neither \"&\" nor the blank after a full text", line);
    if (!line.empty() && line.front() == '!') {
      require(!options.interfaceOnly, "comment line in interface-only output", line);
      require(line.size() == 72, "comment line not 72 columns wide", line);
    }
  });
}

// In the intersection layout every line that a continuation line follows
// has "&" in column 73, and the continuation line "&" in column 6 after a
// blank label field (directive lines, and comment lines, may stand between
// them: both forms read a blank line, and "!" outside column 6, as a comment).
void checkIntersectionLayout(std::string_view output, const std::unordered_set<std::string>& verbatim) {
  bool continues = false;
  forEachLine(output, [&](std::string_view line) {
    // Directives and the lines that continue them are the preprocessor's;
    // comment and blank lines may stand between continued lines in both
    // forms.
    if (line.starts_with('#') || verbatim.count(std::string(line)) > 0) return;
    const std::size_t mark = line.find_first_not_of(' ');
    if (mark == std::string_view::npos || (mark != 5 && line[mark] == '!')) return;
    if (continues) require(line.starts_with("     &"), "continuation line without \"&\" in column 6", line);
    continues = line.size() == 73 && line[72] == '&';
    // Before column 6 only a label, or the "!" of a comment line.
    const std::size_t first = line.find_first_not_of(' ');
    if (first < 5 && line[first] != '!' &&
        line.substr(0, 5).find_first_not_of(" 0123456789*-") != std::string_view::npos)
      fail("text in columns 1-5 that is no label", line);
  });
}

// Whether the #if ... #endif lines of a text nest: none closes more than
// are open, and all are closed at its end. Lines end at LF or CR, as the
// converter reads them.
bool conditionalsBalanced(std::string_view text) {
  using quorin::detail::DirectiveKind;
  int depth = 0;
  bool continuing = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (continuing) {
      continuing = quorin::detail::continuesDirective(line);
      continue;
    }
    const quorin::detail::Directive directive = quorin::detail::classifyDirective(line);
    continuing = directive.continues;
    if (directive.kind == DirectiveKind::ConditionalOpen) ++depth;
    if (directive.kind == DirectiveKind::EndIf && --depth < 0) return false;
    if ((directive.kind == DirectiveKind::ElseIf || directive.kind == DirectiveKind::Else) && depth == 0)
      return false;
  }
  return depth == 0;
}

void checkReport(std::string_view report, quorin::ConversionStatus status) {
  if (status == quorin::kConverted) {
    require(report.starts_with(" Maximum depth of DO-loop nesting "), "run report missing", report);
  } else {
    require(report.starts_with("*** The Input Line:\n"), "illegal-line entry missing", report);
    require(report.ends_with("\n\nincludes illegal FORTRAN77 character or statement. ****\n"),
            "illegal-line entry without its closing line", report);
  }
}

// `betweenLines`: no statement is being converted, so that whatever a
// statement began (error mode, say) has been followed through.
void checkInvariants(const Converter& c, bool betweenLines) {
  require(c.statement.length >= 0 && c.statement.length <= c.options.statementCapacity(), "statementLength out of range");
  require(c.heldComments.count() >= 0 && c.heldComments.count() <= kHeldCommentCapacity,
          "heldCommentCount out of range");
  require(c.unit.nesting.doDepth >= 0 && c.unit.nesting.doDepth <= kDoStackCapacity, "doDepth out of range");
  // 0 marks a loop without a label.
  for (int level = 1; level <= c.unit.nesting.doDepth; ++level)
    require(c.unit.nesting.doLabelStack[level] >= 0 && c.unit.nesting.doLabelStack[level] <= 99999,
            "DO stack entry is no label");
  require(c.unit.nesting.ifDepth >= 0, "ifDepth negative");
  require(!c.options.interfaceOnly || c.options.blankSeparation, "interface-only without blank separation");
  require(c.options.indentDepth >= 0 && c.options.indentDepth <= 10, "indentDepth out of range");
  require(c.options.maxIndentLevel >= 0 && c.options.maxIndentLevel <= 36, "maxIndentLevel out of range");

  // An interface body is held only for a subprogram in interface-only mode,
  // never in error mode, and its statements own the held lines in order.
  // Error mode begun by a statement releases the body once the statement's
  // step that began it is done; the header is the one statement written
  // while a body is held, before anything else is held.
  const quorin::detail::InterfaceBody& body = c.interfaceBody;
  if (body.holding) {
    require(c.options.interfaceOnly, "interface body held outside interface-only mode");
    require(!c.unit.errorMode || (!betweenLines && body.statements.empty()),
            "interface body held in error mode");
    // A PROGRAM statement writes the body of the subprogram before it.
    require(!betweenLines || c.unit.hasInterfaceBody(), "interface body held for a unit that has none");
  } else {
    require(body.statements.empty() && body.lines.count() == 0, "statements held without a body");
  }
  require(!body.trial, "a statement converted on trial kept its trial");
  int line = 0;
  for (const quorin::detail::HeldStatement& held : body.statements) {
    require(held.firstLine == line && held.endLine >= held.firstLine, "held statements out of order");
    line = held.endLine;
  }
  require(line == body.lines.count(), "held lines that no statement owns");
}

// Hands out the source's lines and checks, before each new line, what must
// hold between lines.
class CheckingSource : public quorin::detail::LineSource {
 public:
  CheckingSource(std::string_view text, const Converter& converter)
      : lines_(text), converter_(converter) {}
  bool readLine(std::string_view& line) override {
    checkInvariants(converter_, true);
    if (converter_.unit.errorMode)
      require(converter_.statement.length == 0, "statement pending in error mode");
    if (converter_.statement.length == 0)
      require(converter_.directives.deferred.empty() && converter_.directives.breaks.empty(),
              "directive lines wait with no statement pending");
    if (converter_.statement.length > 0)
      require(converter_.statement.length ==
                  converter_.options.textColumns() * (1 + converter_.statement.continuationCount),
              "statement length does not match its lines");
    return lines_.readLine(line);
  }

 private:
  quorin::detail::TextLineSource lines_;
  const Converter& converter_;
};

// Collects the lines and checks the invariants whenever a line is written.
class CheckingSink : public quorin::detail::LineSink {
 public:
  CheckingSink(std::string& text, const Converter& converter) : text_(text), converter_(converter) {}
  void writeLine(std::string_view line) override {
    checkInvariants(converter_, false);
    text_.append(line);
    text_.push_back('\n');
  }

 private:
  std::string& text_;
  const Converter& converter_;
};

}  // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

std::vector<std::string_view> linesIn(std::string_view text) {
  std::vector<std::string_view> lines;
  forEachLine(text, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The modern style against the classic output `classic` of the same
// options: keywords in lower case change nothing but letter case; trimming
// changes nothing but blanks at the end of a line (before the "&" of one
// that goes on), or leaves the line whole where a constant keeps them; the
// whole style keeps the status and the line widths.
void checkModernStyle(std::string_view source, quorin::ConversionOptions options,
                      const quorin::TextConversion& classic) {
  quorin::ConversionOptions lower = options;
  lower.keywordCase = quorin::KeywordCase::Lower;
  const quorin::TextConversion lowered = quorin::convertText(source, lower);
  require(lowered.status == classic.status, "lower-case keywords change the status");
  require(sameIgnoringCase(lowered.output, classic.output), "lower-case keywords change more than case");

  quorin::ConversionOptions trim = options;
  trim.trimTrailingBlanks = true;
  const quorin::TextConversion trimmed = quorin::convertText(source, trim);
  require(trimmed.status == classic.status, "trimming changes the status");
  const std::vector<std::string_view> before = linesIn(classic.output);
  const std::vector<std::string_view> after = linesIn(trimmed.output);
  require(before.size() == after.size(), "trimming changes the number of lines");
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string_view line = after[i];
    if (line == before[i] || line == withoutTrailingBlanks(before[i])) continue;
    const bool continued = line.ends_with("&") && before[i].ends_with("&");
    require(continued && withoutTrailingBlanks(line.substr(0, line.size() - 1)) ==
                             withoutTrailingBlanks(before[i].substr(0, before[i].size() - 1)),
            "trimming changes more than trailing blanks", line);
    // One blank may stay before the "&" to keep two words apart; a piece of
    // blanks only keeps one after the label field.
    const std::string_view text = line.substr(std::min<std::size_t>(6, line.size() - 1), line.size() - 7);
    require(!text.ends_with("  ") || withoutTrailingBlanks(text).empty(), "two blanks before a trimmed \"&\"",
            line);
  }

  options.setModernStyle();
  const quorin::TextConversion modern = quorin::convertText(source, options);
  require(modern.status == classic.status, "the modern style changes the status");
  // Lines wider than 73 columns are those the classic output has as wide
  // (comments and directives keep all their text).
  std::unordered_set<std::string_view> wide;
  for (const std::string_view line : before)
    if (line.size() > 73) {
      wide.insert(line);
      wide.insert(withoutTrailingBlanks(line));
    }
  for (const std::string_view line : linesIn(modern.output)) {
    require(line.size() <= 73 || wide.count(line) > 0, "modern output line wider than 73 columns", line);
    if (!line.empty() && line.front() == '!') require(!line.ends_with(" "), "comment line ends in a blank", line);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorin::ConversionOptions options;
  std::string_view source(reinterpret_cast<const char*>(data), size);
  if (size >= 2) {
    options.indentDepth = optionValue(data[0]);
    options.maxNestLevel = optionValue(data[1]);
    source.remove_prefix(2);
  }
  const auto verbatim = verbatimLines(source);
  const bool inputBalanced = conditionalsBalanced(source);

  // One converter for all runs: each conversion must start afresh whatever
  // the one before left behind.
  static auto reused = std::make_unique<Converter>();

  for (int combination = 0; combination < 9; ++combination) {
    options.blankSeparation = (combination & 1) != 0 || combination == 8;
    options.interfaceOnly = (combination & 2) != 0 && combination != 8;
    options.intersectionLayout = (combination & 4) != 0 && combination != 8;
    options.lineLength = combination == 8 ? 132 : 72;

    const quorin::TextConversion fresh = quorin::convertText(source, options);
    require(fresh.status == quorin::kConverted || fresh.status == quorin::kIllegalLine,
            "status outside {0, -3}");
    checkOutputLines(fresh.output, verbatim, options);
    if (options.intersectionLayout) checkIntersectionLayout(fresh.output, verbatim);
    if (options.interfaceOnly && fresh.status == quorin::kConverted)
      require(fresh.output.ends_with("\n      END INTERFACE\n"), "interface block not closed");
    // Directive lines are kept or left out by whole conditionals, in every
    // mode; interface bodies choose which conditionals they keep.
    if (fresh.status == quorin::kConverted && inputBalanced)
      require(conditionalsBalanced(fresh.output), "conditionals of the output do not nest", fresh.output);
    checkReport(fresh.report, fresh.status);

    std::string output;
    std::string report;
    CheckingSource input(source, *reused);
    CheckingSink outputSink(output, *reused);
    CheckingSink logSink(report, *reused);
    const quorin::ConversionStatus status = reused->convert(options, input, outputSink, logSink);
    checkInvariants(*reused, true);
    if (status == quorin::kConverted) {
      require(reused->report.maxDoDepth >= reused->unit.nesting.doDepth, "maxDoDepth below doDepth");
      require(reused->report.maxIfDepth >= reused->unit.nesting.ifDepth, "maxIfDepth below ifDepth");
    }
    require(status == fresh.status, "a reused converter gives another status");
    require(output == fresh.output, "a reused converter gives another output");
    require(report == fresh.report, "a reused converter gives another report");
    if (!options.intersectionLayout) checkModernStyle(source, options, fresh);
  }
  return 0;
}
