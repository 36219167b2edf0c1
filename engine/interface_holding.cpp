// Interface bodies in interface-only mode: from a subprogram's header to
// its END, the converted lines of the statements the body may need are
// held (see interface_body.h), and at the END the body is written with what
// it needs: the kept declarations, the named constants, COMMON blocks and
// declarations their bounds, lengths and kinds depend on, the INTERFACE
// blocks and PROCEDURE declarations of dummy procedures, and an EXTERNAL
// statement, typed for a function, for each dummy argument that the unit
// calls or references as a function without declaring it a procedure.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "characters.h"
#include "converter.h"
#include "input_survey.h"
#include "keyword_table.h"

namespace quorin::detail {
namespace {

constexpr int rowNumbered(std::string_view upper) {
  for (int number = 1; number <= kKeywordCount; ++number)
    if (keywordRow(number).upper == upper) return number;
  return kNoKeyword;
}

constexpr int kCommon = rowNumbered("COMMON");
constexpr int kDimension = rowNumbered("DIMENSION");
constexpr int kExternal = rowNumbered("EXTERNAL");
constexpr int kParameter = rowNumbered("PARAMETER");
static_assert(kCommon != kNoKeyword && kDimension != kNoKeyword && kExternal != kNoKeyword &&
              kParameter != kNoKeyword);

constexpr std::string_view kDoubleComplex = "DOUBLECOMPLEX";

// Statements of the executable part; the others may stand among the
// specification statements (DATA, FORMAT, ENTRY, SAVE and the declarations).
// A table by keyword number, since every statement of a held body asks.
constexpr auto kExecutableKeywords = [] {
  constexpr std::string_view kExecutable[] = {
      "ASSIGN", "BACKSPACE", "CALL",  "CLOSE", "CONTINUE", "DO",     "ELSEIF",
      "ELSE",   "ENDFILE",   "ENDIF", "GOTO",  "IF",       "INQUIRE", "OPEN",
      "PAUSE",  "PRINT",     "READ",  "RETURN", "REWIND",  "STOP",   "WRITE"};
  std::array<bool, kKeywordCount + 1> executable{};
  for (int number = 1; number <= kKeywordCount; ++number)
    for (const std::string_view upper : kExecutable)
      if (keywordRow(number).upper == upper) executable[static_cast<std::size_t>(number)] = true;
  return executable;
}();

bool isExecutableKeyword(int number) {
  return number >= 1 && number <= kKeywordCount && kExecutableKeywords[static_cast<std::size_t>(number)];
}

// The first word of a statement in upper case, blanks skipped.
std::string firstWord(std::string_view text) {
  std::string word;
  for (const char c : text) {
    if (c == ' ') {
      if (word.empty()) continue;
      break;
    }
    if (!isLetter(c)) break;
    word.push_back(toUpperCase(c));
  }
  return word;
}

// Fortran 90 statements outside the keyword table that belong to the
// executable part.
bool isExecutableConstruct(std::string_view text) {
  static constexpr std::string_view kWords[] = {
      "SELECT", "SELECTCASE", "CASE", "WHERE", "ELSEWHERE", "FORALL", "ALLOCATE", "DEALLOCATE",
      "NULLIFY", "CYCLE", "EXIT", "END", "ENDDO", "ENDSELECT", "ENDWHERE", "ENDFORALL"};
  const std::string word = firstWord(text);
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// PROCEDURE (interface) :: names, in any case and spacing.
bool isProcedureDeclaration(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    if (c == ' ') continue;
    letters.push_back(toUpperCase(c));
    if (letters.size() == 10) break;
  }
  return letters == "PROCEDURE(";
}

std::string_view afterLetters(std::string_view text, std::size_t letters) {
  std::size_t found = 0;
  std::size_t i = 0;
  for (; i < text.size() && found < letters; ++i)
    if (text[i] != ' ') ++found;
  return text.substr(i);
}

// Writes a statement the body adds as an unlabelled statement is written
// when it is not broken at a break point: pieces of 66 columns, the first
// after six blanks, each continued by "&" in column 73 and in column 6.
template <typename WriteLine>
void writeAddedStatement(std::string_view text, const WriteLine& writeLine) {
  constexpr std::size_t kPiece = kTextColumns;
  std::string line = "      ";
  line.append(text.substr(0, kPiece));
  line.push_back(text.size() > kPiece ? '&' : ' ');
  writeLine(line);
  for (std::size_t from = kPiece; from < text.size(); from += kPiece) {
    line = "     &";
    line.append(text.substr(from, kPiece));
    line.resize(6 + kPiece, ' ');
    if (from + kPiece < text.size()) line.push_back('&');
    writeLine(line);
  }
}

// The keyword's letters in lower case, up to what follows them (a length
// or kind in parentheses keeps its names as written).
std::string lowerCasedKeyword(std::string_view keyword) {
  std::string text(keyword);
  for (char& c : text) {
    if (!isLetter(c)) break;
    if (isUpperCaseLetter(c)) c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// DOUBLE COMPLEX, the extension outside the keyword table, in either case
// the conversion writes it.
bool beginsWithDoubleComplex(const StatementText& text) {
  return text.holds(1, kDoubleComplex) || text.holds(1, "doublecomplex");
}

// How the names of a statement that may declare what a kept declaration
// needs are read: no form for any other statement.
struct DeclarationShape {
  std::optional<SpecificationForm> form;
  int keywordLength = 0;
  bool character = false;  // CHARACTER: a length may follow each name
};

DeclarationShape declarationShapeOf(int number, bool doubleComplex) {
  static constexpr std::pair<int, SpecificationForm> kForms[] = {
      {kCharacter, SpecificationForm::TypeDeclaration}, {kComplex, SpecificationForm::TypeDeclaration},
      {kDoublePrecision, SpecificationForm::TypeDeclaration}, {kInteger, SpecificationForm::TypeDeclaration},
      {kLogical, SpecificationForm::TypeDeclaration},   {kReal, SpecificationForm::TypeDeclaration},
      {kDimension, SpecificationForm::Dimension},       {kCommon, SpecificationForm::Common},
      {kParameter, SpecificationForm::Parameter},       {kExternal, SpecificationForm::External}};
  if (doubleComplex)
    return DeclarationShape{SpecificationForm::TypeDeclaration, static_cast<int>(kDoubleComplex.size()), false};
  DeclarationShape shape;
  shape.keywordLength = number >= 1 && number <= kKeywordCount ? keywordRow(number).length : 0;
  shape.character = number == kCharacter;
  const auto* found = std::find_if(std::begin(kForms), std::end(kForms),
                                   [number](const auto& entry) { return entry.first == number; });
  if (found != std::end(kForms)) shape.form = found->second;
  return shape;
}

// Two names in upper case are the same; the first letter rules out most
// pairs before the whole names are compared.
bool sameUpperCaseName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

// A header without the END of the unit before it completes that body; the
// header's dummy arguments begin the new one.
void beginInterfaceBody(Converter& c, std::string_view header) {
  InterfaceBody& body = c.interfaceBody;
  if (body.holding) c.writeInterfaceBody();
  body.clear();
  body.holding = true;
  body.serial = ++c.heldConditionals.bodiesBegun;
  for (std::string& name : readDummyArguments(header)) {
    DummyUse use;
    use.name = upperCased(name);
    body.uses.push_back(std::move(use));
    DummyArgument dummy;
    dummy.written = std::move(name);
    body.dummies.push_back(std::move(dummy));
  }
}

// The statement about to be written goes into the held body.
void holdStatement(Converter& c, HeldRole role, SpecificationNames names = {}) {
  InterfaceBody& body = c.interfaceBody;
  HeldStatement held;
  held.role = role;
  held.firstLine = body.lines.count();
  held.names = std::move(names);
  // Kept after the choice was made: a declaration out of its place.
  held.chosen = body.decided && role == HeldRole::Kept;
  body.statements.push_back(std::move(held));
  c.values.heldForInterfaceBody = true;
}

// The names of the statement as it now stands, rewritten.
SpecificationNames namesAfterKeyword(const Converter& c, const DeclarationShape& shape) {
  if (!shape.form) return SpecificationNames{};
  const std::string_view afterKeyword =
      c.statement.text.view(shape.keywordLength + 1, c.statement.length - shape.keywordLength);
  return readSpecificationNames(*shape.form, afterKeyword, shape.character);
}

// A declaration that a kept one may need: converted as in a whole
// conversion, on trial, since it may never be written.
void holdCandidate(Converter& c, const DeclarationShape& shape, bool doubleComplex) {
  InterfaceBody& body = c.interfaceBody;
  body.trial = c.diagnostics().records();
  if (!doubleComplex && keywordRow(c.values.keywordNumber).rewritten) {
    // The rewriting reads the keyword in upper case, as recognition hands
    // it over before putting it in the case the options ask for.
    const KeywordRow& row = keywordRow(c.values.keywordNumber);
    c.statement.text.put(1, row.upper);
    c.rewriteByKeyword();
    c.putInKeywordCase(1, row.length);
  }
  if (c.diagnostics().records().syntaxError) {
    c.diagnostics().restore(*body.trial);
    body.trial.reset();
    return;
  }
  c.values.dropStatement = false;
  holdStatement(c, HeldRole::Candidate, namesAfterKeyword(c, shape));
}

// A statement of the body after its header, the include lines aside.
void holdBodyStatement(Converter& c, std::string_view text) {
  InterfaceBody& body = c.interfaceBody;
  const int number = c.values.keywordNumber;
  // Once the body is decided, a statement left out is only read for the
  // dummies it uses: its shape as a declaration no longer matters.
  if (!c.values.dropStatement || !body.decided) {
    const bool doubleComplex = number == kNoKeyword && beginsWithDoubleComplex(c.statement.text);
    const DeclarationShape shape = declarationShapeOf(number, doubleComplex);
    if (!c.values.dropStatement) {
      if (number == kImplicit) body.implicitTyping.read(text.substr(keywordRow(kImplicit).length));
      holdStatement(c, HeldRole::Kept, namesAfterKeyword(c, shape));
      return;
    }
    if (shape.form) {
      holdCandidate(c, shape, doubleComplex);
      return;
    }
  }
  if (!body.decided && number == kNoKeyword && isProcedureDeclaration(text)) {
    c.values.dropStatement = false;
    holdStatement(c, HeldRole::ProcedureDeclaration,
                  readSpecificationNames(SpecificationForm::ProcedureDeclaration, afterLetters(text, 9)));
    return;
  }
  const bool executable = c.values.isAssignment || isExecutableKeyword(number) ||
                          (number == kNoKeyword && (body.decided || isExecutableConstruct(text)));
  if (!executable) return;
  if (!body.decided) c.decideInterfaceBody();
  if (!body.openBits) body.openBits = openDummyBits(body.uses);
  if (findProcedureUses(text, c.values.isAssignment || c.values.ifAssignmentMark, body.uses,
                        *body.openBits))
    body.openBits.reset();
}

}  // namespace

void Converter::holdForInterfaceBody() {
  // Only subprograms have interface bodies: a main program or BLOCK DATA
  // cannot stand in an INTERFACE block.
  if (!unit.hasInterfaceBody()) {
    // A PROGRAM or BLOCK DATA statement without the END of a subprogram
    // before it: that body is complete.
    writeInterfaceBody();
    values.dropStatement = true;
    return;
  }
  if (unit.errorMode) return;
  const int number = values.keywordNumber;
  const std::string_view text = statement.text.view(1, statement.length);
  if (number == kFunction || number == kSubroutine) {
    beginInterfaceBody(*this, text);
    return;  // the header itself is written at once
  }
  if (!interfaceBody.holding) return;
  if (!interfaceBody.decided && number == kNoKeyword && readIncludeStatement(text)) {
    // Kept only when the file may declare what a kept bound names.
    values.dropStatement = false;
    holdStatement(*this, HeldRole::Include);
    return;
  }
  holdBodyStatement(*this, text);
}

void Converter::holdInterfaceBlockStatement() {
  values.dropStatement = true;
  InterfaceBody& body = interfaceBody;
  if (!body.holding || body.decided || unit.errorMode) return;

  if (!body.blockOpen) {
    HeldStatement block;
    block.role = HeldRole::InterfaceBlock;
    block.firstLine = body.lines.count();
    block.endLine = block.firstLine;
    body.statements.push_back(std::move(block));
    body.blockOpen = true;
    body.blockBroken = false;
  }
  // Converted as in a whole conversion, on trial: the block is written only
  // when it declares a dummy procedure. Its bodies' headers are not the unit's.
  const Diagnostics::Records before = diagnostics().records();
  const FixedText<kUnitHeaderLength> unitHeader = unit.header;
  options.interfaceOnly = false;
  recogniseKeyword();
  options.interfaceOnly = true;
  const FixedText<kUnitHeaderLength> bodyHeader = unit.header;
  unit.header = unitHeader;
  if (diagnostics().records().syntaxError) {
    // A block that cannot be converted whole is left out.
    diagnostics().restore(before);
    body.blockBroken = true;
    values.dropStatement = true;
    closeHeldBlock();
    return;
  }
  if (values.keywordNumber == kFunction || values.keywordNumber == kSubroutine) {
    // The header holds the keyword, a blank and the name.
    const std::string_view header = bodyHeader.view(1, kUnitHeaderLength);
    const std::size_t blank = header.find(' ');
    std::string_view name = header.substr(blank == std::string_view::npos ? 0 : blank + 1);
    name = name.substr(0, name.find(' '));
    if (!name.empty()) body.statements.back().names.declared.push_back({upperCased(name), false});
  }
  body.trial = before;
  values.dropStatement = false;
  values.heldForInterfaceBody = true;
}

void Converter::finishHeldStatement() {
  InterfaceBody& body = interfaceBody;
  HeldStatement& held = body.statements.back();
  if (body.trial) {
    const Diagnostics::Records before = *body.trial;
    const Diagnostics::Records after = diagnostics().records();
    diagnostics().restore(before);
    body.trial.reset();
    if (after.syntaxError && !before.syntaxError) {
      // It cannot be written converted: the body goes on without it.
      if (held.role == HeldRole::InterfaceBlock) {
        body.blockBroken = true;
      } else {
        body.lines.truncate(held.firstLine);
        body.statements.pop_back();
        return;
      }
    }
    held.notes.statementTooLong |= after.statementTooLong && !before.statementTooLong;
    held.notes.nonStandardKeyword |= after.nonStandardKeyword && !before.nonStandardKeyword;
  }
  held.endLine = body.lines.count();
  if (held.role == HeldRole::InterfaceBlock) closeHeldBlock();
}

void Converter::closeHeldBlock() {
  InterfaceBody& body = interfaceBody;
  if (!body.blockOpen || unit.nesting.interfaceBlockDepth > 0) return;
  body.blockOpen = false;
  if (!body.blockBroken) return;
  body.lines.truncate(body.statements.back().firstLine);
  body.statements.pop_back();
}

void Converter::decideInterfaceBody() {
  InterfaceBody& body = interfaceBody;
  body.decided = true;
  if (body.blockOpen) {
    // An INTERFACE block without its END INTERFACE is not written.
    body.lines.truncate(body.statements.back().firstLine);
    body.statements.pop_back();
    body.blockOpen = false;
  }
  chooseHeldStatements(body.statements, body.uses, body.implicitTyping.none());
  // The declarations read show which dummies are arrays.
  body.openBits.reset();
  for (std::size_t number = 0; number < body.dummies.size(); ++number) {
    DummyArgument& dummy = body.dummies[number];
    DummyUse& use = body.uses[number];
    for (const HeldStatement& held : body.statements) {
      if (!held.chosen) continue;
      for (const DeclaredEntity& entity : held.names.declared) {
        if (!sameUpperCaseName(entity.name, use.name)) continue;
        use.array = use.array || entity.array;
        dummy.procedure = dummy.procedure || held.names.external ||
                          held.role == HeldRole::InterfaceBlock;
        if (held.names.typed) {
          dummy.typed = true;
          use.character = held.names.character;
        }
      }
    }
    if (!dummy.typed)
      use.character = upperCased(body.implicitTyping.typeOf(use.name)).starts_with("CHARACTER");
  }
}

void Converter::writeInterfaceBody() {
  InterfaceBody& body = interfaceBody;
  if (!body.holding) return;
  if (!body.decided) decideInterfaceBody();
  chooseHeldDirectives(body.statements, body.uses);
  for (HeldStatement& held : body.statements) {
    if (!held.chosen || held.written) continue;
    for (int line = held.firstLine; line < held.endLine; ++line)
      files.output->writeLine(body.lines.line(line));
    if (held.notes.statementTooLong) diagnostics().statementTooLong();
    if (held.notes.nonStandardKeyword) diagnostics().nonStandardKeyword();
    held.written = true;
  }
  noteWrittenInBranches(body);
  // A dummy procedure that only the executable part shows to be one.
  // They follow the keyword case and the trimming the other lines have.
  const auto writeDeclaration = [this](std::string_view keyword, std::string_view name) {
    std::string text = options.lowerCaseKeywords ? lowerCasedKeyword(keyword) : std::string(keyword);
    text.push_back(' ');
    text.append(name);
    writeAddedStatement(text, [this](std::string_view line) { writeOutputLine(line); });
  };
  for (std::size_t number = 0; number < body.dummies.size(); ++number) {
    const DummyArgument& dummy = body.dummies[number];
    const DummyUse& use = body.uses[number];
    if (dummy.procedure || !(use.called || use.referenced)) continue;
    if (use.referenced && !dummy.typed) {
      const std::string type = body.implicitTyping.typeOf(use.name);
      if (!type.empty()) writeDeclaration(type, dummy.written);
    }
    writeDeclaration("EXTERNAL", dummy.written);
  }
  body.clear();
}

void Converter::releaseInterfaceBody() {
  // Error mode copies the rest of the unit as it stands; the body keeps only
  // what it held from the start.
  if (!interfaceBody.holding) return;
  // Nothing is held any more while the lines are written.
  InterfaceBody body = std::move(interfaceBody);
  interfaceBody.clear();
  for (HeldStatement& held : body.statements) {
    // The directives stay whole, as the rest of the unit's are copied.
    const bool directive = held.role == HeldRole::Directive && held.directive != DirectiveKind::Include;
    if (held.written || !(held.role == HeldRole::Kept || directive)) continue;
    for (int line = held.firstLine; line < held.endLine; ++line)
      files.output->writeLine(body.lines.line(line));
    held.written = true;
  }
  // A later branch of a conditional that takes the body up again from its
  // #if must not write these lines twice.
  noteWrittenInBranches(body);
}

}  // namespace quorin::detail
