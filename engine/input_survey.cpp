// The input survey: the include files a source names, and whether its first
// statement opens a program unit.
#include "input_survey.h"

#include <algorithm>
#include <array>

#include "characters.h"
#include "converter.h"
#include "directive_lines.h"

namespace quorin::detail {
namespace {

std::string_view skipBlanks(std::string_view text) {
  // A loop, not find_first_not_of, which costs a call for every character.
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  return text.substr(start);
}

// Matches `word` (upper case) at the start of `text` in any case, with
// blanks between its letters, as fixed form allows; what follows it, or
// none.
std::optional<std::string_view> matchKeyword(std::string_view text, std::string_view word) {
  for (const char letter : word) {
    text = skipBlanks(text);
    if (text.empty() || toUpperCase(text.front()) != letter) return std::nullopt;
    text.remove_prefix(1);
  }
  return text;
}

// The non-blank characters in upper case, as far as `buffer` holds them.
using Significant = std::array<char, 96>;
std::string_view significantPrefix(std::string_view text, Significant& buffer) {
  std::size_t count = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    if (count == buffer.size()) break;
    buffer[count++] = toUpperCase(c);
  }
  return {buffer.data(), count};
}

// After a type's name: "*8", "*(*)", "(KIND=8)" and the like.
std::string_view skipLength(std::string_view rest) {
  if (rest.starts_with('*')) rest.remove_prefix(1);
  if (rest.starts_with('(')) {
    int depth = 0;
    std::size_t at = 0;
    for (; at < rest.size(); ++at) {
      depth += rest[at] == '(' ? 1 : rest[at] == ')' ? -1 : 0;
      if (depth == 0) break;
    }
    return at < rest.size() ? rest.substr(at + 1) : std::string_view{};
  }
  while (!rest.empty() && isDigit(rest.front())) rest.remove_prefix(1);
  return rest;
}

// "FUNCTION", a name, and an argument list that names no constant: so that
// REAL FUNCTIONS(10), the declaration of an array, is no header.
bool isFunctionRest(std::string_view rest) {
  if (!rest.starts_with("FUNCTION")) return false;
  rest.remove_prefix(8);
  if (rest.empty() || !isUpperCaseLetter(rest.front())) return false;
  const std::size_t open = rest.find('(');
  return open == std::string_view::npos || open + 1 >= rest.size() || !isDigit(rest[open + 1]);
}

bool hasAssignmentSign(std::string_view text) {
  int depth = 0;
  for (const char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == '=' && depth == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<IncludeName> readIncludeStatement(std::string_view text) {
  text = skipBlanks(text);
  // Most statements are ruled out by their first letter.
  if (text.empty() || toUpperCase(text.front()) != 'I') return std::nullopt;
  const std::optional<std::string_view> after = matchKeyword(text, "INCLUDE");
  if (!after) return std::nullopt;
  std::string_view rest = skipBlanks(*after);
  if (rest.empty() || (rest.front() != '\'' && rest.front() != '"')) return std::nullopt;
  const char delimiter = rest.front();
  IncludeName include;
  std::size_t at = 1;
  for (;; ++at) {
    if (at >= rest.size()) return std::nullopt;  // the constant is not closed
    if (rest[at] != delimiter) {
      include.name += rest[at];
    } else if (at + 1 < rest.size() && rest[at + 1] == delimiter) {
      include.name += delimiter;
      ++at;
    } else {
      break;
    }
  }
  if (include.name.empty() || !skipBlanks(rest.substr(at + 1)).empty()) return std::nullopt;
  return include;
}

std::optional<IncludeName> readIncludeDirective(std::string_view line) {
  const Directive directive = classifyDirective(line);
  if (directive.kind != DirectiveKind::Include || directive.includeName.empty()) return std::nullopt;
  return IncludeName{std::string(directive.includeName), directive.angleBrackets};
}

bool isUnitHeader(std::string_view text) {
  if (hasAssignmentSign(text)) return false;
  Significant buffer;
  std::string_view words = significantPrefix(text, buffer);
  for (bool stripped = true; stripped;) {
    stripped = false;
    for (const std::string_view prefix : {"RECURSIVE", "PURE", "ELEMENTAL"}) {
      if (words.starts_with(prefix)) {
        words.remove_prefix(prefix.size());
        stripped = true;
      }
    }
  }
  if (words.starts_with("BLOCKDATA")) return true;
  for (const std::string_view keyword : {"PROGRAM", "SUBROUTINE"}) {
    if (words.starts_with(keyword))
      return words.size() > keyword.size() && isUpperCaseLetter(words[keyword.size()]);
  }
  if (isFunctionRest(words)) return true;
  for (const std::string_view type : {"INTEGER", "REAL", "DOUBLEPRECISION", "DOUBLECOMPLEX",
                                      "COMPLEX", "LOGICAL", "CHARACTER"}) {
    if (words.starts_with(type)) return isFunctionRest(skipLength(words.substr(type.size())));
  }
  return false;
}

void InputSurvey::addInclude(IncludeName include) {
  if (std::find(includes.begin(), includes.end(), include) == includes.end())
    includes.push_back(std::move(include));
}

void Converter::surveyLeadingStatement(StatementLead lead) {
  if (lead.upper == 'I' || lead.upper == '\t') {
    const std::string_view rest = statement.text.view(lead.position, statement.length - lead.position + 1);
    // IF and INTEGER go no further than the keyword.
    if (matchKeyword(rest, "INCLUDE")) {
      if (std::optional<IncludeName> include = readIncludeStatement(rest)) {
        survey.addInclude(std::move(*include));
        return;
      }
    }
  }
  noteFirstStatement();
}

void Converter::noteFirstStatement() {
  // A program unit opens with its first statement; an include file may
  // begin with INCLUDE lines of its own.
  if (survey.firstStatementSeen) return;
  survey.firstStatementSeen = true;
  if (isUnitHeader(statement.text.view(1, statement.length))) survey.opensUnits = true;
}

void Converter::surveyDirective() {
  if (std::optional<IncludeName> include = readIncludeDirective(sourceLine.raw))
    survey.addInclude(std::move(*include));
}

}  // namespace quorin::detail
