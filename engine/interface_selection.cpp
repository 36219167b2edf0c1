// Interface-block selection: which statements of a unit make its interface
// body, and the names its declarations must mention.
//
// An interface body needs the unit's header, its IMPLICIT statements and
// the declarations of its dummy arguments and function result; everything
// else of the unit is left out.
#include <algorithm>

#include "character_constants.h"
#include "characters.h"
#include "constant_free.h"
#include "converter.h"
#include "keyword_table.h"

namespace quorin::detail {
namespace {

// True when `name` stands in `text` from `at` on, in any mixture of cases
// (`Tol` and `TOL`).
bool holdsNameAt(std::string_view text, std::size_t at, std::string_view name) {
  if (at + name.size() > text.size()) return false;
  for (std::size_t k = 0; k < name.size(); ++k)
    if (toUpperCase(text[at + k]) != toUpperCase(name[k])) return false;
  return true;
}

// The header statement as the name collection reads it.
struct HeaderText {
  const StatementText& text;
  int length;

  // The first position from `from` on that holds `c`; 0 when none does.
  int find(char c, int from) const {
    for (int i = from; i <= length; ++i)
      if (text[i] == c) return i;
    return 0;
  }
  int blanksSkipped(int from) const {
    while (from <= length && text[from] == ' ') ++from;
    return from;
  }
};

// The function name comes first: positions 1-9 of the unit header hold
// FUNCTION and a blank.
void startWithFunctionName(InterfaceNames& list, const FixedText<kUnitHeaderLength>& unitHeader) {
  list.count = 1;
  list.overflowed = false;
  list.names[1].fill();
  list.names[1].put(1, unitHeader.view(10, kInterfaceNameLength));
  list.lengths[1] = list.names[1].trimmedLength(kInterfaceNameLength);
}

void addName(InterfaceNames& list, const HeaderText& header, int from, int length) {
  if (list.count == kInterfaceNameCapacity) {
    list.overflowed = true;
    return;
  }
  ++list.count;
  const int kept = std::min(length, kInterfaceNameLength);
  list.names[list.count].fill();
  list.names[list.count].put(1, header.text.view(from, kept));
  list.lengths[list.count] = kept;
}

// The `(` of the argument list, 0 when there is none. The list follows the
// name after FUNCTION: a `(` before it holds a length or kind
// (CHARACTER ( * ) FUNCTION F (X)).
int argumentListOpen(const HeaderText& header, bool function) {
  int after = 0;
  if (function)
    for (int p = 1; p + 7 <= header.length && after == 0; ++p)
      if (header.text.holds(p, "FUNCTION")) after = p;
  return header.find('(', std::max(after, 1));
}

// A `(` after the argument list holds the RESULT variable
// (FUNCTION F (N) RESULT (R)), whose declarations the body needs like the
// function name's.
void addResultVariable(InterfaceNames& list, const HeaderText& header, int open) {
  int depth = 0;
  int close = 0;
  for (int p = open; p <= header.length && close == 0; ++p) {
    depth += static_cast<int>(header.text[p] == '(') - static_cast<int>(header.text[p] == ')');
    if (depth == 0) close = p;
  }
  if (close == 0) return;
  int p = header.blanksSkipped(close + 1);
  if (!header.text.holdsIgnoringCase(p, "RESULT")) return;
  p = header.blanksSkipped(p + 6);
  if (p > header.length || header.text[p] != '(') return;
  int end = ++p;
  while (end <= header.length && header.text[end] != ')' && header.text[end] != ' ') ++end;
  if (end > p) addName(list, header, p, end - p);
}

// In the spaced layout each item begins two positions after its comma; an
// alternate-return `*` stands between two blanks.
void addDummyArguments(InterfaceNames& list, const HeaderText& header, int open) {
  const int length = header.length;
  if (open + 1 > length || header.text[open + 1] == ')') return;
  int item = open + 1;
  while (item <= length) {
    const int comma = header.find(',', item);
    const int close = header.find(')', item);
    const int end = (comma != 0 && (close == 0 || comma < close)) ? comma : close;
    const bool alternateReturn = item + 1 <= length && header.text[item + 1] == '*';
    if (end == 0) {
      // No closing parenthesis: the list ends with the statement.
      const int last = header.text.trimmedLength(length);
      if (last >= item && !alternateReturn) addName(list, header, item, last - item + 1);
      return;
    }
    if (!alternateReturn) addName(list, header, item, end - item);
    if (header.text[end] == ')') return;
    item = end + 2;
  }
}

}  // namespace

void Converter::selectInterfaceStatement() {
  const int number = values.keywordNumber;
  if (number < 1 || number > kKeywordCount) {
    values.dropStatement = true;
    return;
  }
  const KeywordRow& row = keywordRow(number);
  values.dropStatement = row.interface == InterfaceTreatment::Dropped;
  if (row.interface != InterfaceTreatment::Declaration) return;

  // The text after the keyword, before declaration rewriting.
  const std::string_view rest = statement.text.view(row.length + 1, statement.length - row.length);
  // A typed FUNCTION statement is the unit's header.
  if (findIgnoringCase(rest, "FUNCTION") != std::string_view::npos) return;
  values.dropStatement = !mentionsInterfaceName(rest);
}

bool Converter::mentionsInterfaceName(std::string_view text) const {
  const InterfaceNames& list = unit.interfaceNames;
  // Names that did not fit into the list could be the ones declared here.
  if (list.overflowed && list.count == kInterfaceNameCapacity) return true;
  // The names' first letters rule out nearly every position at once.
  std::uint32_t firstLetters = 0;
  for (int m = 1; m <= list.count; ++m) {
    if (list.lengths[m] == 0) return true;
    firstLetters |= characterBit(list.names[m][1]);
  }
  // A plain search: a dummy argument A keeps REAL ALPHA as well as REAL A.
  // The value of a named constant ('JANFEBMAR', 9HJANFEBMAR) names
  // nothing; without a constant in the text, none need be followed.
  const bool constantFree = !mayHoldConstant(text);
  ConstantScanner constants;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!constantFree && constants.step(text[i])) continue;
    if ((firstLetters & characterBit(text[i])) == 0) continue;
    for (int m = 1; m <= list.count; ++m)
      if (holdsNameAt(text, i, list.names[m].view(1, list.lengths[m]))) return true;
  }
  return false;
}

void Converter::collectInterfaceNames() {
  InterfaceNames& list = unit.interfaceNames;
  const bool function = values.keywordNumber == kFunction;
  if (function) startWithFunctionName(list, unit.header);
  const HeaderText header{statement.text, statement.length};
  const int open = argumentListOpen(header, function);
  if (open == 0) return;
  addResultVariable(list, header, open);
  addDummyArguments(list, header, open);
}

}  // namespace quorin::detail
