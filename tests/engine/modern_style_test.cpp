// The modern style (--modern): relational symbols, keywords in lower case,
// no trailing blanks. The rewrite of the letter operators is tested by a
// table of its traps; whole conversions show what each option changes; and
// the whole corpus, converted with --modern, is read back: no line ends in
// a blank, no relational operator is written in letters outside constants
// and comments, and no keyword the conversion recognised or wrote is in
// upper case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "character_constants.h"
#include "conversion_helpers.h"
#include "keyword_recognition.h"
#include "keyword_table.h"
#include "modern_style.h"
#include "quorin/quorin.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using detail::OperatorStyle;
using detail::StatementText;
using test_support::linesOf;
using test_support::source;

std::string rewritten(std::string_view text, OperatorStyle style) {
  StatementText statement;
  statement.put(1, text);
  const int length = detail::rewriteLetterOperators(statement, static_cast<int>(text.size()), style);
  EXPECT_EQ(statement.view(length + 1, static_cast<int>(text.size()) - length),
            std::string(static_cast<std::size_t>(static_cast<int>(text.size()) - length), ' '))
      << "the freed positions are not blank";
  return std::string(statement.view(1, length));
}

struct OperatorCase {
  const char* text;
  const char* symbols;  // spaced symbols, keywords in lower case
  const char* exact;    // symbols in the statement's own spacing, case kept
};

TEST(LetterOperators, BecomeSymbolsOutsideConstantsAndNumbers) {
  const OperatorCase cases[] = {
      {"X.EQ.Y", "X == Y", "X==Y"},
      {"A.NE.B", "A /= B", "A/=B"},
      {"A.LT.B.AND.C.GE.D", "A < B.and.C >= D", "A<B.AND.C>=D"},
      {"A.le.B.Or.C.Gt.D", "A <= B.or.C > D", "A<=B.Or.C>D"},
      // A dot of a number stays with it, before and after the operator.
      {"1.GT.2.", "1 > 2.", "1>2."},
      {"X.LT..5", "X < .5", "X<.5"},
      {"1..GE.X", "1. >= X", "1.>=X"},
      {"X.LE.1.E5.AND.Y.GE..5E-1", "X <= 1.E5.and.Y >= .5E-1", "X<=1.E5.AND.Y>=.5E-1"},
      // Blanks inside the operator go with it.
      {"X . LT . Y", "X  <  Y", "X < Y"},
      // Letters that are no relational operator.
      {"A.EQV.B.NEQV..NOT.C", "A.eqv.B.neqv..not.C", "A.EQV.B.NEQV..NOT.C"},
      {"L=.TRUE..OR..FALSE.", "L=.true..or..false.", "L=.TRUE..OR..FALSE."},
      {"X.EQUAL.Y", "X.EQUAL.Y", "X.EQUAL.Y"},
      {"X=1.E5", "X=1.E5", "X=1.E5"},
      // Constants of every kind hide their letters.
      {"S.EQ.'A.NE.B'", "S == 'A.NE.B'", "S=='A.NE.B'"},
      {"S.EQ.\"A.NE.B\"", "S == \"A.NE.B\"", "S==\"A.NE.B\""},
      {"DATA H/4H.EQ.,4H.lt./", "DATA H/4H.EQ.,4H.lt./", "DATA H/4H.EQ.,4H.lt./"},
      {"X.EQ.6HA.LT.B", "X == 6HA.LT.B", "X==6HA.LT.B"},
      {"C.EQ.1H..OR.C.EQ.2H.)", "C == 1H..or.C == 2H.)", "C==1H..OR.C==2H.)"},
      {"S='IT''S .LT. 1'.AND.T.EQ.U", "S='IT''S .LT. 1'.and.T == U", "S='IT''S .LT. 1'.AND.T==U"},
  };
  for (const OperatorCase& c : cases) {
    EXPECT_EQ(rewritten(c.text, {.symbols = true, .lowerCase = true, .spaced = true}),
              c.symbols)
        << c.text;
    EXPECT_EQ(rewritten(c.text, {.symbols = true, .lowerCase = false, .spaced = false}), c.exact)
        << c.text;
  }
}

TEST(LetterOperators, StayLettersWithoutSymbols) {
  EXPECT_EQ(rewritten("X.EQ.Y.AND.Z", {.symbols = false, .lowerCase = true, .spaced = true}),
            "X.eq.Y.and.Z");
  EXPECT_EQ(rewritten("X.EQ.Y.AND.Z", {.symbols = false, .lowerCase = false, .spaced = true}),
            "X.EQ.Y.AND.Z");
}

ConversionOptions modern(ConversionOptions options = {}) {
  options.setModernStyle();
  return options;
}

std::string converted(const std::string& text, const ConversionOptions& options) {
  const TextConversion result = convertText(text, options);
  EXPECT_EQ(result.status, kConverted) << result.report;
  return result.output;
}

TEST(ModernStyle, WritesKeywordsInLowerCaseAndNamesAsWritten) {
  const std::string input = source({
      "      SUBROUTINE SOLVE(A,N)",
      "      IMPLICIT DOUBLE PRECISION (A-H,O-Z), INTEGER (I-N)",
      "      REAL*8 A(N)",
      "      DO 10 I=1,N",
      "      IF (A(I).GT.0.AND..NOT.LFLAG) THEN",
      "         GO TO 20",
      "      ELSE IF (A(I).EQ.0) THEN",
      "         IF (I.GT.1) CALL SHOW(I)",
      "         IF (I.GT.2) WRITE (6,*) I",
      "      END IF",
      "   10 CONTINUE",
      "   20 ASSIGN 30 TO K",
      "   30 DO WHILE (N.GT.0)",
      "      N = N - 1",
      "      END DO",
      "      END",
      "      REAL FUNCTION F*8(X)",
      "      F = X",
      "      END",
  });
  EXPECT_EQ(converted(input, modern()), source({
                                            "      subroutine SOLVE (A, N)",
                                            "      implicit doubleprecision (A - H, O - Z), integer (I - N)",
                                            "      real(8) A (N)",
                                            "      do 10 I = 1, N",
                                            "         if (A (I) > 0.and..not.LFLAG) then",
                                            "            goto 20",
                                            "         elseif (A (I) == 0) then",
                                            "            if (I > 1) call SHOW (I)",
                                            "            if (I > 2) write (6, * ) I",
                                            "         endif",
                                            "   10 end do",
                                            "   20 assign 30 to K",
                                            "   30 do while (N > 0)",
                                            "         N = N - 1",
                                            "      end do",
                                            "      end subroutine SOLVE",
                                            "      real (8) function F (X)",
                                            "      F = X",
                                            "      end function F",
                                        }));
}

TEST(ModernStyle, EachOptionChangesOnlyWhatItNames) {
  const std::string input = source({"C     NOTE", "      IF(X.LT.1) Y=2", "      END"});
  ConversionOptions lower;
  lower.keywordCase = KeywordCase::Lower;
  EXPECT_EQ(converted(input, lower), source({test_support::padded("!     NOTE"), "      if (X.lt.1) Y = 2 ",
                                             test_support::padded("      end", 52)}));
  ConversionOptions symbols;
  symbols.relational = RelationalStyle::Symbols;
  EXPECT_EQ(converted(input, symbols), source({test_support::padded("!     NOTE"), "      IF (X < 1) Y = 2 ",
                                               test_support::plainEndLine()}));
  ConversionOptions trim;
  trim.trimTrailingBlanks = true;
  EXPECT_EQ(converted(input, trim), source({"!     NOTE", "      IF (X.LT.1) Y = 2", "      END"}));
}

TEST(ModernStyle, WithoutBlankSeparationKeepsTheStatementsOwnSpacing) {
  ConversionOptions options = modern();
  options.blankSeparation = false;
  const std::string input = source({"      IF (X .LT. 1.AND.Y.GE..5) Y=2", "   10 FORMAT(' X.LT.Y ')",
                                    "      END"});
  EXPECT_EQ(converted(input, options),
            source({"      IF (X < 1.AND.Y>=.5) Y=2", "   10 FORMAT(' X.LT.Y ')", "      end"}));
}

TEST(ModernStyle, InterfaceOnlyOutputFollowsIt) {
  const std::string input = source({"      SUBROUTINE S(X)", "      REAL X", "      X = 1", "      END"});
  EXPECT_EQ(converted(input, modern({.interfaceOnly = true})),
            source({"      interface", "      subroutine S (X)", "      real X", "      end subroutine S",
                    "      end interface"}));
}

TEST(ModernStyle, TrimLeavesNoBlanksOnALineWrittenBesideDirectives) {
  // A statement with a directive between its lines is written as its lines
  // stand; one whose first line holds no text leaves an empty line.
  const std::string input = source({"    0", "#elif", "     E"});
  EXPECT_EQ(converted(input, modern()), source({"", "#elif", "     &"}));
}

TEST(ModernStyle, TrimKeepsTheBlanksOfConstants) {
  // A constant continued to the next line keeps its blanks up to the "&"
  // in column 73; a Hollerith constant keeps the blank it ends in; blank
  // comment lines become empty lines.
  const std::string longText(57, 'A');
  const std::string input = source({
      "      S='" + longText + "   ",
      "     &B'",
      "",
      "C",
      "      DATA H/4HAB  /",
      "      PRINT *, 4HP=Q ",
      "      END",
  });
  const std::vector<std::string> lines = linesOf(converted(input, modern()));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "      S = '" + longText + "    &");
  EXPECT_EQ(lines[1], "     &  B'");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "!");
  EXPECT_EQ(lines[4], "      data H / 4HAB   /");
  EXPECT_EQ(lines[5], "      print * , 4HP=Q ");
}

TEST(ModernStyle, ContinuedLinesEndAtTheirTextThenTheAmpersand) {
  const std::string input = source({
      "      CALL SUBROUTINEWITHALONGNAME(ARGUMENTONE,ARGUMENTTWO,",
      "     &ARGUMENTTHREE)",
      "      END",
  });
  const std::vector<std::string> lines = linesOf(converted(input, modern()));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "      call SUBROUTINEWITHALONGNAME (ARGUMENTONE, ARGUMENTTWO, &");
  EXPECT_EQ(lines[1], "      ARGUMENTTHREE)");
}

// ---- The corpus, converted with --modern, read back ---------------------

std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// One statement of the output: its lines joined, each continuation
/// line's text from the "&" in column 6 on.
struct OutputStatement {
  int line = 0;  // its first line, 1-based
  std::string text;
};

std::vector<OutputStatement> statementsOf(const std::string& output) {
  std::vector<OutputStatement> statements;
  bool continues = false;
  int number = 0;
  for (const std::string& line : linesOf(output)) {
    ++number;
    const std::size_t first = line.find_first_not_of(' ');
    if (!continues && (first == std::string::npos || line[first] == '!' || line[first] == '#')) continue;
    std::string text = line.size() > 6 ? line.substr(6) : std::string{};
    if (!continues) {
      statements.push_back({number, text});
    } else {
      statements.back().text += text;
    }
    continues = !line.empty() && line.back() == '&';
    if (continues) statements.back().text.pop_back();
  }
  return statements;
}

/// The statement with its constants' characters replaced by underscores.
std::string withoutConstants(const std::string& text) {
  detail::ConstantScanner constants;
  std::string masked = text;
  for (char& c : masked)
    if (constants.step(c)) c = '_';
  return masked;
}

bool hasUpperCase(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

/// The upper-case letters of a statement's recognised words: the keyword
/// it begins with (or that follows a logical IF condition), the words the
/// conversion writes (END, END DO, INTERFACE), FUNCTION after a type, the
/// type words of IMPLICIT, a closing THEN, and letter operators. Empty when
/// there is none.
std::string upperCaseKeywords(const std::string& statementText) {
  const std::string masked = withoutConstants(statementText);
  std::string found;
  const auto note = [&](std::string_view word) {
    if (hasUpperCase(word)) found += std::string(word) + " ";
  };
  // Letter operators outside constants.
  for (std::size_t dot = masked.find('.'); dot != std::string::npos; dot = masked.find('.', dot + 1)) {
    std::size_t end = dot + 1;
    while (end < masked.size() && std::isalpha(static_cast<unsigned char>(masked[end]))) ++end;
    if (end < masked.size() && masked[end] == '.' && end > dot + 1) {
      std::string word = masked.substr(dot + 1, end - dot - 1);
      std::string upper = word;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (const char* name : {"EQ", "NE", "LT", "LE", "GT", "GE"})
        if (upper == name) found += "." + word + ". (a relation in letters) ";
      for (const char* name : {"AND", "OR", "NOT", "EQV", "NEQV", "TRUE", "FALSE"})
        if (upper == name) note("." + word + ".");
      dot = end - 1;
    }
  }
  // The first word and what the keyword steps recognise after it.
  detail::StatementText text;
  text.put(1, statementText);
  const int length = static_cast<int>(std::min<std::size_t>(statementText.size(), 2000));
  const std::size_t start = masked.find_first_not_of(' ');
  if (start == std::string::npos) return found;
  std::size_t wordEnd = start;
  while (wordEnd < masked.size() && std::isalpha(static_cast<unsigned char>(masked[wordEnd]))) ++wordEnd;
  const std::string firstWord = masked.substr(start, wordEnd - start);
  std::string upperFirst = firstWord;
  for (char& c : upperFirst) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const detail::AssignmentTest test = detail::testAssignment(text, length);
  const detail::KeywordMatch match = detail::lookUpKeyword(text, length, test.loopComma);
  const bool written = upperFirst == "END" || upperFirst == "ENDDO" || upperFirst == "INTERFACE" ||
                       upperFirst == "INCLUDE";
  if (!test.isAssignment && (match.number != detail::kNoKeyword || written)) {
    note(firstWord);
    if (upperFirst == "END" || match.number == detail::kImplicit || match.number == detail::kDo) {
      // end subroutine NAME, end do; implicit real (A - H), integer (I - N);
      // do while.
      std::size_t at = wordEnd;
      while (at < masked.size() && masked[at] == ' ') ++at;
      std::size_t end = at;
      while (end < masked.size() && std::isalpha(static_cast<unsigned char>(masked[end]))) ++end;
      const std::string second = masked.substr(at, end - at);
      std::string upperSecond = second;
      for (char& c : upperSecond) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (upperFirst == "END" || match.number == detail::kImplicit || upperSecond == "WHILE")
        note(second);
    }
    for (const std::string_view word : {"FUNCTION", "THEN"}) {
      for (std::size_t at = masked.find(word); at != std::string::npos; at = masked.find(word, at + 1)) {
        const bool alone = (at == 0 || !std::isalnum(static_cast<unsigned char>(masked[at - 1]))) &&
                           (at + word.size() >= masked.size() ||
                            !std::isalnum(static_cast<unsigned char>(masked[at + word.size()])));
        if (alone) note(word);
      }
    }
  }
  return found;
}

/// Corpus statements whose upper-case words are no keyword the conversion
/// recognised, each with the reason.
struct Exemption {
  const char* file;
  const char* statementStart;
  const char* reason;
};

const std::vector<Exemption>& exemptions() {
  static const std::vector<Exemption> list{
      {"keyword_names.f", "THEN", "variables named IF, READ, THEN and GOTO"},
      {"directives_ext.f", "CALL REPORT", "a statement broken by directive lines is written as its "
                                          "lines stand, since no rewrite is right for every branch"},
  };
  return list;
}

bool exempt(const std::string& file, const std::string& statement) {
  return std::any_of(exemptions().begin(), exemptions().end(), [&](const Exemption& e) {
    return file == e.file && statement.find(e.statementStart) != std::string::npos;
  });
}

TEST(ModernCorpus, EveryLineEndsInTextAndEveryKeywordIsInLowerCase) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(QUORIN_CORPUS_DIR)) {
    if (entry.path().extension() != ".f") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    const std::string input = contentsOf(entry.path());
    ConversionOptions options = modern();
    if (name.find("132col") != std::string::npos) options.lineLength = 132;
    const TextConversion result = convertText(input, options);
    ASSERT_EQ(result.status, kConverted) << name;

    int number = 0;
    for (const std::string& line : linesOf(result.output)) {
      ++number;
      // A blank may end a line only as part of a constant (`4HP=Q `).
      EXPECT_TRUE(line.empty() || line.back() != ' ' || withoutConstants(line).back() == '_')
          << name << ":" << number << ": [" << line << "]";
    }
    for (const OutputStatement& statement : statementsOf(result.output)) {
      if (exempt(name, statement.text)) continue;
      const std::string masked = withoutConstants(statement.text);
      std::string upperFirst = masked.substr(0, masked.find_first_of(" (", masked.find_first_not_of(' ')));
      if (upperFirst.find("format") != std::string::npos) continue;  // edit descriptors stay
      EXPECT_EQ(upperCaseKeywords(statement.text), "")
          << name << ":" << statement.line << ": " << statement.text;
    }

    // Only the case of the keywords differs from the same conversion with
    // keywords in upper case.
    ConversionOptions upper = options;
    upper.keywordCase = KeywordCase::Upper;
    const std::string upperOutput = convertText(input, upper).output;
    ASSERT_EQ(upperOutput.size(), result.output.size()) << name;
    EXPECT_TRUE(std::equal(upperOutput.begin(), upperOutput.end(), result.output.begin(), [](char a, char b) {
      return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    })) << name;
  }
  EXPECT_GE(files, 40);
}

}  // namespace
}  // namespace quorin
