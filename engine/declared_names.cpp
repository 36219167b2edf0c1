// Reading the names of specification statements, unit headers, IMPLICIT
// statements and procedure uses. Every reader works on the tokens of the
// text: names, numbers, constants and the punctuation between them, each
// with its depth in parentheses.
#include "declared_names.h"

#include <algorithm>
#include <cstdint>

#include "character_constants.h"
#include "characters.h"
#include "word_bytes.h"

namespace quorin::detail {
namespace {

enum class TokenKind { Name, Number, Constant, Operator, DoubleColon, Symbol };

struct Token {
  TokenKind kind = TokenKind::Symbol;
  std::string_view text;  // a name as written; a symbol's one character
  std::size_t offset = 0;  // where it begins in the text
  int depth = 0;           // parentheses open around it; a parenthesis has the outer depth
};

bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '$'; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (toUpperCase(a[i]) != toUpperCase(b[i])) return false;
  return true;
}

// The tokens of a statement. Character constants of every kind are one
// token each; blanks separate tokens and are dropped; `.EQ.` and `.TRUE.`
// are operators, not names; an exponent belongs to its number, and the kind
// after a number's `_` is a name of its own.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) { markConstants(); }

  std::vector<Token> tokens() {
    std::vector<Token> result;
    // Room for a short statement's tokens at once, not grown one by one.
    result.reserve(std::min<std::size_t>(text_.size(), 32));
    int depth = 0;
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (inConstant(i)) {
        const std::size_t start = i;
        while (i < text_.size() && inConstant(i)) ++i;
        result.push_back({TokenKind::Constant, text_.substr(start, i - start), start, depth});
      } else if (c == ' ' || c == '\t') {
        ++i;
      } else if (isLetter(c)) {
        const std::size_t start = i;
        while (i < text_.size() && !inConstant(i) && isNameCharacter(text_[i])) ++i;
        result.push_back({TokenKind::Name, text_.substr(start, i - start), start, depth});
      } else if (isDigit(c) || (c == '.' && nextIsDigit(i))) {
        const std::size_t start = i;
        i = numberEnd(i);
        result.push_back({TokenKind::Number, text_.substr(start, i - start), start, depth});
        if (i + 1 < text_.size() && text_[i] == '_' && isLetter(text_[i + 1])) {
          const std::size_t kind = ++i;
          while (i < text_.size() && isNameCharacter(text_[i])) ++i;
          result.push_back({TokenKind::Name, text_.substr(kind, i - kind), kind, depth});
        }
      } else if (c == '.' && dotOperatorEnd(i) != 0) {
        const std::size_t end = dotOperatorEnd(i);
        result.push_back({TokenKind::Operator, text_.substr(i, end - i), i, depth});
        i = end;
      } else if (c == ':' && nextNonBlank(i + 1) == ':') {
        result.push_back({TokenKind::DoubleColon, text_.substr(i, 1), i, depth});
        i = text_.find(':', i + 1) + 1;
      } else {
        if (c == ')') depth = std::max(0, depth - 1);
        result.push_back({TokenKind::Symbol, text_.substr(i, 1), i, depth});
        if (c == '(') ++depth;
        ++i;
      }
    }
    return result;
  }

 private:
  void markConstants() {
    // Most statements hold no constant: the marks are left empty then.
    if (!mayHoldConstant(text_)) return;
    inConstant_.assign(text_.size(), false);
    ConstantScanner constants;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const bool wasInside = constants.insideConstant();
      // A Hollerith count is a number to the scanner until its H is seen.
      if (constants.step(text_[i]) || wasInside) inConstant_[i] = true;
    }
    // The count of a Hollerith constant belongs to it.
    for (std::size_t i = 1; i < text_.size(); ++i) {
      if (!inConstant_[i] || inConstant_[i - 1] || (text_[i] != 'H' && text_[i] != 'h')) continue;
      for (std::size_t d = i; d > 0 && isDigit(text_[d - 1]); --d) inConstant_[d - 1] = true;
    }
  }

  bool inConstant(std::size_t at) const { return !inConstant_.empty() && inConstant_[at]; }

  char nextNonBlank(std::size_t from) const {
    while (from < text_.size() && text_[from] == ' ') ++from;
    return from < text_.size() ? text_[from] : '\0';
  }
  bool nextIsDigit(std::size_t at) const { return at + 1 < text_.size() && isDigit(text_[at + 1]); }

  // The end of `.EQ.`, `.TRUE.` and the like at `at`; 0 when none stands there.
  std::size_t dotOperatorEnd(std::size_t at) const {
    std::size_t i = at + 1;
    while (i < text_.size() && isLetter(text_[i])) ++i;
    return i > at + 1 && i < text_.size() && text_[i] == '.' ? i + 1 : 0;
  }

  std::size_t numberEnd(std::size_t i) const {
    while (i < text_.size() && isDigit(text_[i])) ++i;
    // A decimal point, unless it begins an operator: 1.EQ.2 is 1 .EQ. 2.
    if (i < text_.size() && text_[i] == '.' && dotOperatorEnd(i) == 0) {
      ++i;
      while (i < text_.size() && isDigit(text_[i])) ++i;
    }
    if (i < text_.size() && std::string_view("EeDdQq").find(text_[i]) != std::string_view::npos) {
      std::size_t e = i + 1;
      if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
      if (e < text_.size() && isDigit(text_[e])) {
        i = e;
        while (i < text_.size() && isDigit(text_[i])) ++i;
      }
    }
    return i;
  }

  std::string_view text_;
  std::vector<bool> inConstant_;  // empty when no constant can stand in the text
};

bool isSymbol(const Token& token, char c) {
  return token.kind == TokenKind::Symbol && token.text.front() == c;
}

// Reads the tokens of one statement and collects what it declares and uses.
class DeclarationReader {
 public:
  DeclarationReader(std::string_view text, SpecificationNames& names)
      : tokens_(Tokenizer(text).tokens()), names_(names) {}

  bool at(std::size_t i, char c) const { return i < tokens_.size() && isSymbol(tokens_[i], c); }
  bool nameAt(std::size_t i) const { return i < tokens_.size() && tokens_[i].kind == TokenKind::Name; }
  std::size_t size() const { return tokens_.size(); }
  const Token& token(std::size_t i) const { return tokens_[i]; }

  // The position after the parenthesis that closes the one at `open`.
  std::size_t afterGroup(std::size_t open) const {
    const int depth = tokens_[open].depth;
    for (std::size_t i = open + 1; i < tokens_.size(); ++i)
      if (isSymbol(tokens_[i], ')') && tokens_[i].depth == depth) return i + 1;
    return tokens_.size();
  }

  // The first token at depth `depth` from `from` on that is `c`.
  std::size_t find(char c, std::size_t from, int depth) const {
    for (std::size_t i = from; i < tokens_.size(); ++i)
      if (isSymbol(tokens_[i], c) && tokens_[i].depth == depth) return i;
    return tokens_.size();
  }

  std::size_t doubleColon() const {
    for (std::size_t i = 0; i < tokens_.size(); ++i)
      if (tokens_[i].kind == TokenKind::DoubleColon && tokens_[i].depth == 0) return i;
    return tokens_.size();
  }

  // Names in tokens [from, to) are used, except keyword arguments such as
  // the LEN of LEN = 8.
  void use(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < tokens_.size(); ++i) {
      if (!nameAt(i)) continue;
      if (at(i + 1, '=') && !at(i + 2, '=') && !at(i + 2, '>')) continue;
      names_.used.push_back(upperCased(tokens_[i].text));
    }
  }

  // A length after `*` at `star`: digits or a parenthesised expression.
  std::size_t afterLength(std::size_t star) {
    std::size_t i = star + 1;
    if (at(i, '(')) {
      const std::size_t end = afterGroup(i);
      use(i + 1, end);
      return end;
    }
    return i < tokens_.size() && tokens_[i].kind != TokenKind::Symbol ? i + 1 : i;
  }

  // An initial value after `=` or between slashes: used up to the next
  // comma (or slash) outside parentheses.
  std::size_t afterValue(std::size_t from, char end) {
    std::size_t i = from;
    while (i < tokens_.size() && !(tokens_[i].depth == 0 && isSymbol(tokens_[i], end))) ++i;
    use(from, i);
    return end == '/' && i < tokens_.size() ? i + 1 : i;
  }

  // A list of entities from `i` on: name, bounds, length, initial value.
  void readEntities(std::size_t i, bool arrays) {
    while (i < tokens_.size()) {
      if (!nameAt(i) || tokens_[i].depth != 0) {
        ++i;
        continue;
      }
      DeclaredEntity entity{upperCased(tokens_[i].text), arrays};
      ++i;
      for (bool more = true; more && i < tokens_.size();) {
        if (at(i, '(')) {
          entity.array = true;
          const std::size_t end = afterGroup(i);
          use(i + 1, end);
          i = end;
        } else if (at(i, '*')) {
          i = afterLength(i);
        } else if (at(i, '=')) {
          i = afterValue(i + 1, ',');
        } else if (at(i, '/')) {
          i = afterValue(i + 1, '/');
        } else {
          more = false;
        }
      }
      names_.declared.push_back(std::move(entity));
    }
  }

 private:
  std::vector<Token> tokens_;
  SpecificationNames& names_;
};

void readTypeDeclaration(DeclarationReader& reader) {
  std::size_t i = 0;
  // The kind or length after the type: (8), (LEN = N), * 8, * (N).
  if (reader.at(i, '(')) {
    const std::size_t end = reader.afterGroup(i);
    reader.use(i + 1, end);
    i = end;
  } else if (reader.at(i, '*')) {
    i = reader.afterLength(i);
  }
  bool arrays = false;
  const std::size_t colons = reader.doubleColon();
  if (colons < reader.size()) {
    // Attributes: DIMENSION's bounds are used; EXTERNAL declares procedures.
    for (std::size_t a = i; a < colons; ++a) {
      if (!reader.nameAt(a) || reader.token(a).depth != 0) continue;
      const std::string attribute = upperCased(reader.token(a).text);
      const bool group = reader.at(a + 1, '(');
      if (attribute == "DIMENSION" && group) {
        arrays = true;
        reader.use(a + 2, reader.afterGroup(a + 1));
      }
    }
    i = colons + 1;
  } else if (reader.at(i, ',')) {
    ++i;  // CHARACTER * 8, A
  }
  reader.readEntities(i, arrays);
}

void readCommon(DeclarationReader& reader, SpecificationNames& names) {
  std::size_t i = 0;
  if (!reader.at(0, '/')) names.commonBlocks.emplace_back();
  while (i < reader.size()) {
    if (reader.at(i, '/') && reader.token(i).depth == 0) {
      const std::size_t close = reader.find('/', i + 1, 0);
      names.commonBlocks.push_back(
          close == i + 2 && reader.nameAt(i + 1) ? upperCased(reader.token(i + 1).text) : "");
      i = close + 1;
      continue;
    }
    if (!reader.nameAt(i)) {
      ++i;
      continue;
    }
    // One member, up to the next comma or slash.
    std::size_t end = i + 1;
    while (end < reader.size() && !(reader.token(end).depth == 0 &&
                                    (reader.at(end, ',') || reader.at(end, '/'))))
      ++end;
    DeclaredEntity member{upperCased(reader.token(i).text), reader.at(i + 1, '(')};
    if (member.array) reader.use(i + 2, reader.afterGroup(i + 1));
    names.declared.push_back(std::move(member));
    i = end;
  }
}

void readParameter(DeclarationReader& reader, SpecificationNames& names) {
  // PARAMETER (N = 8, M = N * 2), or the older PARAMETER N = 8.
  const bool parenthesised = reader.at(0, '(');
  const int depth = parenthesised ? 1 : 0;
  const std::size_t end = parenthesised ? reader.afterGroup(0) - 1 : reader.size();
  std::size_t i = parenthesised ? 1 : 0;
  while (i < end) {
    if (!reader.nameAt(i) || !reader.at(i + 1, '=')) {
      ++i;
      continue;
    }
    names.declared.push_back({upperCased(reader.token(i).text), false});
    const std::size_t comma = std::min(reader.find(',', i + 2, depth), end);
    reader.use(i + 2, comma);
    i = comma + 1;
  }
}

void readNameList(DeclarationReader& reader, SpecificationNames& names, std::size_t from) {
  for (std::size_t i = from; i < reader.size(); ++i) {
    if (reader.nameAt(i) && reader.token(i).depth == 0 &&
        (i == from || reader.at(i - 1, ',') ||
         reader.token(i - 1).kind == TokenKind::DoubleColon))
      names.declared.push_back({upperCased(reader.token(i).text), false});
  }
}

void readProcedureDeclaration(DeclarationReader& reader, SpecificationNames& names) {
  // PROCEDURE (interface) [, attributes] :: names
  std::size_t i = 0;
  if (reader.at(0, '(')) {
    i = reader.afterGroup(0);
    reader.use(1, i - 1);
  }
  const std::size_t colons = reader.doubleColon();
  readNameList(reader, names, colons < reader.size() ? colons + 1 : i);
}

}  // namespace

std::string upperCased(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = toUpperCase(c);
  return upper;
}

SpecificationNames readSpecificationNames(SpecificationForm form, std::string_view afterKeyword,
                                          bool character) {
  SpecificationNames names;
  DeclarationReader reader(afterKeyword, names);
  switch (form) {
    case SpecificationForm::TypeDeclaration:
      names.typed = true;
      names.character = character;
      readTypeDeclaration(reader);
      // The EXTERNAL attribute makes the entities procedures.
      if (const std::size_t colons = reader.doubleColon(); colons < reader.size())
        for (std::size_t i = 0; i < colons; ++i)
          if (reader.nameAt(i) && reader.token(i).depth == 0 &&
              sameName(reader.token(i).text, "EXTERNAL"))
            names.external = true;
      break;
    case SpecificationForm::Dimension:
      reader.readEntities(reader.doubleColon() < reader.size() ? reader.doubleColon() + 1 : 0, true);
      break;
    case SpecificationForm::Common:
      readCommon(reader, names);
      break;
    case SpecificationForm::Parameter:
      readParameter(reader, names);
      break;
    case SpecificationForm::External:
      names.external = true;
      readNameList(reader, names, reader.doubleColon() < reader.size() ? reader.doubleColon() + 1 : 0);
      break;
    case SpecificationForm::ProcedureDeclaration:
      names.external = true;
      readProcedureDeclaration(reader, names);
      break;
  }
  return names;
}

std::vector<std::string> readDummyArguments(std::string_view header) {
  std::vector<std::string> dummies;
  SpecificationNames unused;
  DeclarationReader reader(header, unused);
  // The unit keyword, possibly after a type or prefixes, then the name, a
  // length that did not move (F * 8), the argument list.
  // A name run into the keyword (SUBROUTINESOLVE, when the statement had
  // no room for a blank) makes one token with it.
  std::size_t i = 0;
  bool runTogether = false;
  for (; i < reader.size(); ++i) {
    if (!reader.nameAt(i) || reader.token(i).depth != 0) continue;
    const std::string word = upperCased(reader.token(i).text);
    if (word == "SUBROUTINE" || word == "FUNCTION") break;
    if (word.starts_with("SUBROUTINE") || word.starts_with("FUNCTION")) {
      runTogether = true;
      break;
    }
  }
  i += runTogether ? 1 : 2;
  if (reader.at(i, '*')) i = reader.afterLength(i);
  if (!reader.at(i, '(')) return dummies;
  const std::size_t end = reader.afterGroup(i);
  for (std::size_t a = i + 1; a < end; ++a)
    if (reader.nameAt(a) && reader.token(a).depth == 1) dummies.emplace_back(reader.token(a).text);
  return dummies;
}

void ImplicitTyping::read(std::string_view afterKeyword) {
  read_ = true;
  SpecificationNames unused;
  DeclarationReader reader(afterKeyword, unused);
  if (reader.nameAt(0) && sameName(reader.token(0).text, "NONE")) {
    none_ = true;
    return;
  }
  // Items "type (letters)", separated by commas; a kind or length in
  // parentheses may stand between the type and its letters.
  std::size_t item = 0;
  while (item < reader.size()) {
    std::size_t end = reader.find(',', item, 0);
    std::size_t letters = end;  // the last parenthesis of the item
    for (std::size_t i = item; i < end; ++i)
      if (reader.at(i, '(') && reader.token(i).depth == 0) letters = i;
    if (letters == end) break;
    std::string type;
    const std::size_t from = reader.token(item).offset;
    for (const char c : afterKeyword.substr(from, reader.token(letters).offset - from))
      if (c != ' ') type.push_back(c);
    const std::size_t close = reader.afterGroup(letters) - 1;
    for (std::size_t i = letters + 1; i < close; ++i) {
      if (!reader.nameAt(i)) continue;
      char first = toUpperCase(reader.token(i).text.front());
      char last = first;
      if (reader.at(i + 1, '-') && reader.nameAt(i + 2)) {
        last = toUpperCase(reader.token(i + 2).text.front());
        i += 2;
      }
      for (char c = first; c <= last && isUpperCaseLetter(c); ++c)
        types_[static_cast<std::size_t>(c - 'A')] = type;
    }
    item = end + 1;
  }
}

std::string ImplicitTyping::typeOf(std::string_view name) const {
  if (name.empty() || !isLetter(name.front())) return {};
  const char letter = toUpperCase(name.front());
  const std::string& type = types_[static_cast<std::size_t>(letter - 'A')];
  if (!type.empty() || none_) return type;
  return letter >= 'I' && letter <= 'N' ? "INTEGER" : "REAL";
}

namespace {

// One of 64 bits for the last character of a name and the one before it
// (0 for a name of one character), the same in either case.
std::uint64_t endingBit(char last, char beforeLast) {
  const auto low = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) & 31U); };
  return std::uint64_t{1} << ((low(last) + 5 * low(beforeLast)) & 63U);
}

// One of 64 bits for a name, from its last two characters, the same in any
// mixture of cases: a clear bit in a set of such bits means that no name of
// the set is the same name. The characters before a name's end tell its
// bit before the name's start is found.
std::uint64_t nameBit(std::string_view name) {
  if (name.empty()) return 1;
  return endingBit(name.back(), name.size() > 1 ? name[name.size() - 2] : '\0');
}

// A dummy that the unit has not yet shown to be an array or a procedure.
bool isOpen(const DummyUse& dummy) { return !dummy.array && !dummy.called && !dummy.referenced; }

// True when a dummy that `open` accepts stands in `text` as a whole name
// before "(", or after CALL (also run into it): only then can the statement
// use it as a procedure. Constants are not told apart here; the full
// reading does that.
template <typename Open>
bool mayUseAsProcedure(std::string_view text, std::uint64_t openBits, const Open& open) {
  const auto wordEndingAt = [&](std::size_t end) {
    std::size_t start = end;
    while (start > 0 && isNameCharacter(text[start - 1])) --start;
    while (start < end && !isLetter(text[start])) ++start;
    return text.substr(start, end - start);
  };
  const auto callsOpen = [&](std::string_view word) {
    return word.size() > 4 && sameName(word.substr(0, 4), "CALL") && open(word.substr(4));
  };
  const auto namesBefore = [&](std::size_t at) {
    std::size_t end = at;
    while (end > 0 && text[end - 1] == ' ') --end;
    if (end == 0) return false;
    // The name that ends here, or the one after a CALL run into it, ends
    // in this character and, unless it has only one, in the one before:
    // most names are ruled out by their ending before their start is
    // looked for.
    const char last = text[end - 1];
    const char beforeLast = end > 1 ? text[end - 2] : '\0';
    if ((openBits & (endingBit(last, beforeLast) | endingBit(last, '\0'))) == 0) return false;
    const std::string_view word = wordEndingAt(end);
    return !word.empty() && (open(word) || callsOpen(word));
  };
  const auto callsAt = [&](std::size_t at) {
    if (at + 4 > text.size() || !sameName(text.substr(at, 4), "CALL")) return false;
    if (at > 0 && isNameCharacter(text[at - 1])) return false;
    std::size_t start = at + 4;
    while (start < text.size() && text[start] == ' ') ++start;
    std::size_t end = start;
    while (end < text.size() && isNameCharacter(text[end])) ++end;
    return end > start && open(text.substr(start, end - start));
  };
  // Each `(` and each C that may begin CALL, eight characters at a time
  // (C and c differ in one bit only).
  for (std::size_t at = 0; at < text.size(); at += 8) {
    const word_bytes::Word eight = word_bytes::eightOf(text, at);
    word_bytes::Word marks =
        word_bytes::bytesEqual(eight, '(') | word_bytes::bytesEqual(eight | (word_bytes::kOnes * 0x20), 'c');
    for (; marks != 0; marks &= marks - 1) {
      const std::size_t p = at + static_cast<std::size_t>(word_bytes::firstMarkedByte(marks));
      if (text[p] == '(' ? namesBefore(p) : callsAt(p)) return true;
    }
  }
  return false;
}

}  // namespace

std::uint64_t openDummyBits(std::span<const DummyUse> dummies) {
  std::uint64_t bits = 0;
  for (const DummyUse& dummy : dummies)
    if (isOpen(dummy)) bits |= nameBit(dummy.name);
  return bits;
}

void findProcedureUses(std::string_view statement, bool assignment, std::span<DummyUse> dummies) {
  findProcedureUses(statement, assignment, dummies, openDummyBits(dummies));
}

bool findProcedureUses(std::string_view statement, bool assignment, std::span<DummyUse> dummies,
                       std::uint64_t openBits) {
  // Most statements use no dummy that could still turn out to be a
  // procedure: those are passed without reading the statement's tokens.
  // Most names before "(" are arrays or intrinsic functions, ruled out by
  // one bit test before any comparison.
  const auto open = [&](std::string_view word) {
    if (word.empty() || (openBits & nameBit(word)) == 0) return false;
    return std::any_of(dummies.begin(), dummies.end(),
                       [&](const DummyUse& dummy) { return isOpen(dummy) && sameName(dummy.name, word); });
  };
  if (openBits == 0 || !mayUseAsProcedure(statement, openBits, open)) return false;
  SpecificationNames unused;
  const DeclarationReader reader(statement, unused);
  const auto dummyNamed = [&](std::string_view name) -> DummyUse* {
    for (DummyUse& dummy : dummies)
      if (sameName(dummy.name, name)) return &dummy;
    return nullptr;
  };
  // The statement proper begins after the condition of a logical IF.
  const std::size_t start =
      reader.nameAt(0) && sameName(reader.token(0).text, "IF") && reader.at(1, '(') ? reader.afterGroup(1)
                                                                                   : 0;
  for (std::size_t i = 0; i < reader.size(); ++i) {
    if (!reader.nameAt(i)) continue;
    const std::string_view name = reader.token(i).text;
    // Two names side by side only follow a keyword: CALL and its subroutine.
    if (sameName(name, "CALL") && reader.nameAt(i + 1)) {
      if (DummyUse* dummy = dummyNamed(reader.token(i + 1).text)) dummy->called = true;
      ++i;
      continue;
    }
    // A CALL after a logical IF condition stands run into its name when
    // the blanks were squeezed out: IF (N .GT. 0) CALLFCN (X).
    if (i == start && !assignment && name.size() > 4 && sameName(name.substr(0, 4), "CALL")) {
      if (DummyUse* dummy = dummyNamed(name.substr(4))) {
        dummy->called = true;
        continue;
      }
    }
    if (!reader.at(i + 1, '(') || (assignment && i == start)) continue;
    DummyUse* dummy = dummyNamed(reader.token(i).text);
    if (dummy == nullptr || dummy->array) continue;
    if (dummy->character) {
      // A colon inside the parentheses makes them a substring.
      const std::size_t end = reader.afterGroup(i + 1);
      const int depth = reader.token(i + 1).depth + 1;
      bool substring = false;
      for (std::size_t k = i + 2; k < end; ++k)
        substring = substring || (reader.at(k, ':') && reader.token(k).depth == depth);
      if (substring) continue;
    }
    dummy->referenced = true;
  }
  return true;
}

}  // namespace quorin::detail
