// Preprocessor directive lines: classified here, written unchanged at their
// place, and followed through the branches of #if ... #endif. A directive
// between the lines of one statement keeps the statement's own line breaks,
// so that the text of two branches is never joined into one statement.
#include "directive_lines.h"

#include <algorithm>
#include <array>

#include "converter.h"

namespace quorin::detail {
namespace {

bool isHorizontalBlank(char c) { return c == ' ' || c == '\t'; }

bool isLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

std::string_view trimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \t");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// The name between the delimiters of #include "name" or #include <name>.
void readIncludeName(std::string_view rest, Directive& directive) {
  const std::size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) return;
  const char open = rest[start];
  const char close = open == '"' ? '"' : open == '<' ? '>' : '\0';
  if (close == '\0') return;
  const std::size_t end = rest.find(close, start + 1);
  if (end == std::string_view::npos) return;
  directive.includeName = rest.substr(start + 1, end - start - 1);
  directive.angleBrackets = close == '>';
}

}  // namespace

bool continuesDirective(std::string_view line) {
  // The preprocessor joins a line that ends in a backslash with the next;
  // blanks after the backslash are taken as a slip and passed over.
  const std::string_view kept = trimmedRight(line);
  return !kept.empty() && kept.back() == '\\';
}

Directive classifyDirective(std::string_view line) {
  Directive directive;
  if (line.empty() || line.front() != '#') return directive;
  directive.continues = continuesDirective(line);
  std::size_t position = 1;
  while (position < line.size() && isHorizontalBlank(line[position])) ++position;
  std::size_t end = position;
  while (end < line.size() && isLowerLetter(line[end])) ++end;
  const std::string_view word = line.substr(position, end - position);
  if (word == "if" || word == "ifdef" || word == "ifndef") {
    directive.kind = DirectiveKind::ConditionalOpen;
  } else if (word == "elif") {
    directive.kind = DirectiveKind::ElseIf;
  } else if (word == "else") {
    directive.kind = DirectiveKind::Else;
  } else if (word == "endif") {
    directive.kind = DirectiveKind::EndIf;
  } else if (word == "include") {
    directive.kind = DirectiveKind::Include;
    readIncludeName(line.substr(end), directive);
  } else if (word == "define" || word == "undef") {
    directive.kind = DirectiveKind::Definition;
  } else {
    directive.kind = DirectiveKind::Other;
  }
  return directive;
}

namespace {

// Where the choice of branches goes from each entry of a sequence: for an
// #if or #elif whose condition fails, the next #elif, #else or #endif of the
// same conditional; for the end of a branch (an #elif or #else reached from
// the branch before), its #endif. -1 where that lies past the sequence.
struct BranchTargets {
  std::vector<int> nextAlternative;
  std::vector<int> endOfConditional;
};

BranchTargets branchTargets(const std::vector<DirectiveKind>& sequence) {
  const int count = static_cast<int>(sequence.size());
  BranchTargets targets{std::vector<int>(sequence.size(), -1), std::vector<int>(sequence.size(), -1)};
  // The entries of each conditional that opens, or goes on, in the sequence.
  std::vector<std::vector<int>> members;
  std::vector<int> open;
  for (int at = 0; at < count; ++at) {
    switch (conditionalPartOf(sequence[static_cast<std::size_t>(at)])) {
      case ConditionalPart::Open:
        members.push_back({at});
        open.push_back(static_cast<int>(members.size()) - 1);
        break;
      case ConditionalPart::Alternative:
        // One opened before the statement goes on here.
        if (open.empty()) {
          members.emplace_back();
          open.push_back(static_cast<int>(members.size()) - 1);
        }
        members[static_cast<std::size_t>(open.back())].push_back(at);
        break;
      case ConditionalPart::Close:
        if (open.empty()) break;
        members[static_cast<std::size_t>(open.back())].push_back(at);
        open.pop_back();
        break;
      case ConditionalPart::None:
        break;
    }
  }
  for (const std::vector<int>& group : members) {
    const int last = group.back();
    const bool closed = sequence[static_cast<std::size_t>(last)] == DirectiveKind::EndIf;
    for (std::size_t i = 0; i < group.size(); ++i) {
      const auto at = static_cast<std::size_t>(group[i]);
      if (i + 1 < group.size()) targets.nextAlternative[at] = group[i + 1];
      if (closed) targets.endOfConditional[at] = last;
    }
  }
  return targets;
}

// Whether some choice of branches leads from entry `from` on to a statement
// line. The states are an entry reached by flowing on, or an #elif reached
// by passing over the branch before it, whose condition is then tested.
bool reachesLine(const std::vector<DirectiveKind>& sequence, const BranchTargets& targets,
                 int from) {
  const int count = static_cast<int>(sequence.size());
  std::vector<char> seen(2 * sequence.size(), 0);
  std::vector<std::pair<int, bool>> pending{{from, false}};
  const auto visit = [&](int at, bool tested) {
    if (at < 0 || at >= count) return;  // past the statement
    const std::size_t state = 2 * static_cast<std::size_t>(at) + (tested ? 1 : 0);
    if (seen[state]) return;
    seen[state] = 1;
    pending.emplace_back(at, tested);
  };
  pending.clear();
  visit(from, false);
  while (!pending.empty()) {
    const auto [at, tested] = pending.back();
    pending.pop_back();
    const auto index = static_cast<std::size_t>(at);
    switch (sequence[index]) {
      case DirectiveKind::None:
        return true;
      case DirectiveKind::ConditionalOpen:
        visit(at + 1, false);
        visit(targets.nextAlternative[index], true);
        break;
      case DirectiveKind::ElseIf:
        if (tested) {
          visit(at + 1, false);
          visit(targets.nextAlternative[index], true);
        } else {
          visit(targets.endOfConditional[index], false);
        }
        break;
      case DirectiveKind::Else:
        visit(tested ? at + 1 : targets.endOfConditional[index], false);
        break;
      case DirectiveKind::EndIf:
      case DirectiveKind::Include:
      case DirectiveKind::Definition:
      case DirectiveKind::Other:
        visit(at + 1, false);
        break;
    }
  }
  return false;
}

}  // namespace

std::vector<bool> continuedLines(const std::vector<DirectiveKind>& sequence) {
  const BranchTargets targets = branchTargets(sequence);
  std::vector<bool> continued;
  for (std::size_t at = 0; at < sequence.size(); ++at)
    if (sequence[at] == DirectiveKind::None)
      continued.push_back(reachesLine(sequence, targets, static_cast<int>(at) + 1));
  return continued;
}

void ConditionalNesting::open(const ProgramUnit& unit) {
  if (untracked_ > 0 || static_cast<int>(branches_.size()) == kTrackedDepth) {
    ++untracked_;
    return;
  }
  branches_.push_back(Branches{unit, unit, false, false});
}

void ConditionalNesting::branchEnded(Branches& branches, const ProgramUnit& unit) {
  if (!branches.alternativeSeen) {
    branches.firstBranchEnd = unit;
    branches.alternativeSeen = true;
  } else if (branches.firstBranchEnd.header.view(1, kUnitHeaderLength) !=
             unit.header.view(1, kUnitHeaderLength)) {
    branches.headersDiffer = true;
  }
}

void ConditionalNesting::alternative(ProgramUnit& unit) {
  if (untracked_ > 0 || branches_.empty()) return;
  Branches& branches = branches_.back();
  branchEnded(branches, unit);
  unit = branches.atOpen;
}

void ConditionalNesting::close(ProgramUnit& unit) {
  if (untracked_ > 0) {
    --untracked_;
    return;
  }
  if (branches_.empty()) return;
  Branches& branches = branches_.back();
  if (branches.alternativeSeen) {
    branchEnded(branches, unit);
    unit = branches.firstBranchEnd;
    if (branches.headersDiffer) unit.header.fill();
  }
  branches_.pop_back();
}

void Converter::readDirectiveLine() {
  WaitingLine line;
  line.text.assign(sourceLine.raw);
  if (directives.continuing != DirectiveKind::None) {
    line.role = WaitingLine::Role::DirectiveContinuation;
    line.kind = directives.continuing;
    if (!continuesDirective(sourceLine.raw)) directives.continuing = DirectiveKind::None;
  } else {
    const Directive directive = classifyDirective(sourceLine.raw);
    line.role = WaitingLine::Role::Directive;
    line.kind = directive.kind;
    if (directive.continues) directives.continuing = directive.kind;
  }
  // While a statement is pending, the next statement line tells whether the
  // directive stands between two statements or inside one.
  if (statement.length > 0) {
    directives.deferred.push_back(std::move(line));
    return;
  }
  flushHeldComments();
  placeWaitingLine(line);
}

void Converter::placeWaitingLine(const WaitingLine& line) {
  if (options.interfaceOnly) writeBodyBeforeBranchEnds(line);
  writeWaitingLine(line);
  followConditional(line);
}

void Converter::writeWaitingLine(const WaitingLine& line) {
  if (line.role == WaitingLine::Role::Comment) {
    writeCommentLine(line.text);
    return;
  }
  if (options.interfaceOnly) {
    // A held body decides at its END which directives it needs.
    if (holdDirectiveLine(line)) return;
    // Outside a body an included file would bring statements of a unit's
    // body into the interface block.
    if (line.kind == DirectiveKind::Include) return;
  }
  writeOutputLine(line.text);
}

void Converter::followConditional(const WaitingLine& line) {
  if (line.role != WaitingLine::Role::Directive) return;
  switch (conditionalPartOf(line.kind)) {
    case ConditionalPart::Open:
      directives.conditionals.open(unit);
      break;
    case ConditionalPart::Alternative:
      diagnostics().branchEnded();
      directives.conditionals.alternative(unit);
      break;
    case ConditionalPart::Close:
      diagnostics().branchEnded();
      directives.conditionals.close(unit);
      break;
    case ConditionalPart::None:
      break;
  }
  if (options.interfaceOnly) followHeldConditional(line);
}

void Converter::placeEachDeferredLine() {
  for (const WaitingLine& line : directives.deferred) placeWaitingLine(line);
  directives.deferred.clear();
}

bool Converter::deferComment(std::string_view text) {
  if (directives.deferred.empty()) return false;
  directives.deferred.push_back(WaitingLine{std::string(text), WaitingLine::Role::Comment, {}});
  return true;
}

void Converter::breakStatementBeforeContinuation() {
  if (directives.deferred.empty()) return;
  const int lines = statement.continuationCount + 1;
  for (WaitingLine& line : directives.deferred)
    directives.breaks.push_back(DirectiveLines::Break{lines, std::move(line)});
  directives.deferred.clear();
}

void Converter::followBreakConditionals() {
  for (const DirectiveLines::Break& entry : directives.breaks) followConditional(entry.line);
}

bool Converter::processStatementWithBreaks() {
  // The statement stands in every branch that its lines reach, so what it
  // does to the nesting is done before the branches are followed.
  const auto finish = [this] {
    followBreakConditionals();
    directives.breaks.clear();
    statement.clear();
    return true;
  };
  values = StatementValues{};
  values.textFixed = true;
  if (options.interfaceOnly) {
    // No interface body takes a statement it has not recognised; the
    // directives stay, so that the conditionals stay whole.
    for (const DirectiveLines::Break& entry : directives.breaks) placeWaitingLine(entry.line);
    directives.breaks.clear();
    statement.clear();
    return true;
  }
  // Only the nesting is followed: the statement is written as its lines
  // stand, since no rewriting can be right for both branches at once.
  const ControlClass control = classifyControl();
  if (control == ControlClass::BadDoLabel) {
    writeIllegalLine(0);
    return false;
  }
  controlBeforeWrite(control);
  writeLinesWithBreaks(true);
  flushHeldComments();
  controlAfterWrite();
  return finish();
}

void Converter::writeLinesWithBreaks(bool withStatement) {
  // Each source line of the statement keeps its text columns; a line wider
  // than an output line is cut into pieces of 66 columns, each joined to the
  // next by "&" at its end and "&" in column 6 of the next line, so that the
  // text is continued exactly, blanks included.
  const int width = options.textColumns();
  const int lines = (statement.length + width - 1) / width;
  std::vector<DirectiveKind> sequence;
  std::size_t nextBreak = 0;
  for (int number = 1; number <= lines; ++number) {
    sequence.push_back(DirectiveKind::None);
    for (; nextBreak < directives.breaks.size() && directives.breaks[nextBreak].afterLine == number;
         ++nextBreak)
      if (directives.breaks[nextBreak].line.role == WaitingLine::Role::Directive)
        sequence.push_back(directives.breaks[nextBreak].line.kind);
  }
  const std::vector<bool> continued = continuedLines(sequence);

  nextBreak = 0;
  std::array<char, kLineColumns + 1> line;
  ConstantScanner constants;  // where each piece ends, for trimming
  for (int number = 1; number <= lines; ++number) {
    const int from = (number - 1) * width + 1;
    const int used = std::min(width, statement.length - from + 1);
    for (int piece = 0; withStatement && piece < used; piece += kTextColumns) {
      const int length = std::min(kTextColumns, used - piece);
      line.fill(' ');
      if (number == 1 && piece == 0)
        putLabelField(std::span(line).first<5>(), statement.label);
      else
        line[5] = '&';
      std::copy_n(&statement.text[from + piece], length, line.data() + 6);
      std::size_t end = 6 + static_cast<std::size_t>(length);
      const bool lastPiece = piece + length >= used;
      const bool goesOn = !lastPiece || continued[static_cast<std::size_t>(number - 1)];
      if (options.trimTrailingBlanks) {
        // Without trailing blanks, but for those of a constant that goes on.
        for (int p = 0; p < length; ++p) constants.step(statement.text[from + piece + p]);
        const std::string_view text(line.data() + 6, static_cast<std::size_t>(length));
        if (goesOn) {
          end = 6 + continuedText(text, constants.insideConstant()).size();
        } else if (!constants.insideConstant()) {
          // A line with no text keeps no blanks of its label field either.
          const std::size_t last = std::string_view(line.data(), 6 + text.size()).find_last_not_of(' ');
          end = last == std::string_view::npos ? 0 : last + 1;
        }
      }
      if (goesOn) line[end++] = '&';
      files.output->writeLine({line.data(), end});
    }
    for (; nextBreak < directives.breaks.size() && directives.breaks[nextBreak].afterLine == number;
         ++nextBreak)
      writeWaitingLine(directives.breaks[nextBreak].line);
  }
  for (; nextBreak < directives.breaks.size(); ++nextBreak)
    writeWaitingLine(directives.breaks[nextBreak].line);
}

}  // namespace quorin::detail
