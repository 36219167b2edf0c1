// Control-structure analysis on statements as operator spacing leaves them.
#include <gtest/gtest.h>

#include "converter.h"

namespace quorin::detail {
namespace {

// Feeds single statements to classifyControl and checks the class returned, the text left behind
// and the DO label read, then drives controlBeforeWrite and controlAfterWrite over nesting state
// set by hand. The table rows share one parameterised body, while most loop-closing tests go
// through closingLoops, which fills the DO stack, classifies the statement and applies the step
// before the write. The steps communicate through the converter: its values hold the results for
// the current statement, and its unit.nesting holds what stays open between statements. Positions
// in the text count from 1, and a statement's length includes its trailing blanks.
struct ClassCase {
  const char* text;
  int label;
  ControlClass expected;
  const char* textAfter;  // nullptr: unchanged
};

// Rows reach the TEST_P body through this empty fixture. GoogleTest names that suite
// Statements/Classification, so the plain TESTs called Classification further down form a separate
// suite and need no parameter.
class Classification : public ::testing::TestWithParam<ClassCase> {};

// Blank separation is switched on because the insertion after a DO label depends on it. The final
// view is cut at the statement's own length, so an insertion must also lengthen the statement:
// "DO10I = 1, 10  " goes in with 15 characters and must come out with 16.
TEST_P(Classification, ClassifiesAndInsertsTheBlankAfterADoLabel) {
  const ClassCase& c = GetParam();
  Converter converter;
  converter.options.blankSeparation = true;
  converter.statement.text.put(1, c.text);
  converter.statement.length = static_cast<int>(std::string_view(c.text).size());
  converter.statement.label = c.label;
  EXPECT_EQ(converter.classifyControl(), c.expected) << c.text;
  const std::string_view after = c.textAfter ? c.textAfter : c.text;
  EXPECT_EQ(converter.statement.text.view(1, converter.statement.length), after);
}

// A DO with an equals sign needs a comma outside parentheses and constants to count as a loop: in
// 3HA,B the comma belongs to the constant, but in "1H,, 2" the second comma is free. After a
// label, the limits show in pairs: label 10 is accepted while 0 and the six digits of 123456 are
// not, and COUNTR with six letters passes while COUNTER with seven does not. The blank is added
// even where one stands already, but not before a comma, as in "DO 10, I". FORMAT counts only on a
// labelled statement.
INSTANTIATE_TEST_SUITE_P(
    Statements, Classification,
    ::testing::Values(
        ClassCase{"DO10I = 1, 10  ", 0, ControlClass::DoStart, "DO10 I = 1, 10  "},
        ClassCase{"DO 10 I = 1, 10  ", 0, ControlClass::DoStart, "DO 10  I = 1, 10  "},
        ClassCase{"DO 10 I = 1.10  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO 10 X = 'A,B'  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO 10 X = \"A,B\"  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO 10 X = 3HA,B  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO 10 X = 1H,, 2  ", 0, ControlClass::DoStart, "DO 10  X = 1H,, 2  "},
        ClassCase{"DO 10 X = \",\", 2  ", 0, ControlClass::DoStart, "DO 10  X = \",\", 2  "},
        ClassCase{"DO 10 K = F (1, 2) , 3  ", 0, ControlClass::DoStart, "DO 10  K = F (1, 2) , 3  "},
        ClassCase{"DO 10, I = 1, N  ", 0, ControlClass::DoStart, nullptr},
        ClassCase{"DO 10  ", 0, ControlClass::DoStart, nullptr},
        ClassCase{"DO I = 1, N  ", 0, ControlClass::DoStart, nullptr},
        ClassCase{"DO COUNTER_1 = 1, N  ", 0, ControlClass::DoStart, nullptr},
        ClassCase{"DO WHILE (X .GT. 0)  ", 0, ControlClass::DoStart, nullptr},
        ClassCase{"DO  ", 0, ControlClass::DoStart, nullptr},
        ClassCase{"DO I = 1.5  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO I  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO WHILE = 1  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"END DO  ", 0, ControlClass::EndDo, nullptr},
        ClassCase{"ENDDO  ", 0, ControlClass::EndDo, nullptr},
        ClassCase{"END DO X  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"ENDDOX = 1  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DOUBLE PRECISION X  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DOUBLE PRECISION :: X = 1  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DOUBLE = 1, 2  ", 0, ControlClass::DoStart, nullptr},
        ClassCase{"DOUBLE(1) = 2  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO 0 I = 1, 2  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO 10 WHILE (X)  ", 0, ControlClass::DoStart, "DO 10  WHILE (X)  "},
        ClassCase{"DO10WHILE(X)  ", 0, ControlClass::DoStart, "DO10 WHILE(X)  "},
        ClassCase{"DO 10 WHILEX = 1, 2  ", 0, ControlClass::DoStart, "DO 10  WHILEX = 1, 2  "},
        ClassCase{"DO 10 COUNTR = 1, 5  ", 0, ControlClass::DoStart, "DO 10  COUNTR = 1, 5  "},
        ClassCase{"DO 10 COUNTER = 1, 5  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"DO 123456 I = 1, 2  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"IF (X .GT. 0) THEN  ", 0, ControlClass::IfThen, nullptr},
        ClassCase{"IF(X)then  ", 0, ControlClass::IfThen, nullptr},
        ClassCase{"IF (X) T h E n  ", 0, ControlClass::IfThen, nullptr},
        ClassCase{"IF (X) GO TO 10  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"IF = 1  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"IF(1) = 3  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"IF (X) 10, 20, 30  ", 0, ControlClass::Plain, nullptr},
        // Keywords in any mixture of cases, also where keyword recognition
        // has not put them in upper case (without blank separation).
        ClassCase{"if (x) then  ", 0, ControlClass::IfThen, nullptr},
        ClassCase{"If (X .Gt. 0) Then  ", 0, ControlClass::IfThen, nullptr},
        ClassCase{"ElseIf (K.Eq.1) Then  ", 0, ControlClass::Else, nullptr},
        ClassCase{"Else  ", 0, ControlClass::Else, nullptr},
        ClassCase{"End If  ", 0, ControlClass::EndIf, nullptr},
        ClassCase{"EndIf  ", 0, ControlClass::EndIf, nullptr},
        ClassCase{"Do 10 I = 1, N  ", 0, ControlClass::DoStart, "Do 10  I = 1, N  "},
        ClassCase{"dO10i=1,n  ", 0, ControlClass::DoStart, "dO10 i=1,n  "},
        ClassCase{"Format (I5)  ", 10, ControlClass::Format, nullptr},
        ClassCase{"Endfile 10  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"ELSE  ", 0, ControlClass::Else, nullptr},
        ClassCase{"ELSEIF(K.EQ.1)THEN  ", 0, ControlClass::Else, nullptr},
        ClassCase{"ELSE IF (K .EQ. 1) THEN  ", 0, ControlClass::Else, nullptr},
        ClassCase{"ELSE = 1  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"ELSE IF (K) X = 1  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"ENDIF  ", 0, ControlClass::EndIf, nullptr},
        ClassCase{"END IF  ", 0, ControlClass::EndIf, nullptr},
        ClassCase{"ENDI  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"END IF X  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"ENDFILE 10  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"FORMAT(I5)  ", 0, ControlClass::Plain, nullptr},
        ClassCase{"FORMAT (I5)  ", 10, ControlClass::Format, nullptr},
        ClassCase{"F O R M A T(I5)  ", 10, ControlClass::Format, nullptr}));

// The same kind of DO is still recognised without blank separation, and its label still lands in
// values.doLabel. Only the insertion is left out, so the length stays at the 13 characters put in.
TEST(Classification, DoLabelIsReadAndTheBlankIsOnlyAddedWithBlankSeparation) {
  Converter converter;
  converter.options.blankSeparation = false;
  converter.statement.text.put(1, "DO 10 I=1,N  ");
  converter.statement.length = 13;
  EXPECT_EQ(converter.classifyControl(), ControlClass::DoStart);
  EXPECT_EQ(converter.values.doLabel, 10);
  EXPECT_EQ(converter.statement.length, 13);
}

// The DO stack is indexed from 1, with entry doDepth on top. The label is compared before the text
// is considered: by its words alone this statement would be an IfThen, but label 10 matches the
// top entry and makes it the end of the loop.
TEST(Classification, LabelOnTopOfTheDoStackEndsTheLoopWhateverTheText) {
  Converter converter;
  converter.unit.nesting.doDepth = 1;
  converter.unit.nesting.doLabelStack[1] = 10;
  converter.statement.label = 10;
  converter.statement.text.put(1, "IF (X) THEN  ");
  converter.statement.length = 13;
  EXPECT_EQ(converter.classifyControl(), ControlClass::DoEnd);
}

// Runs the before-write bookkeeping for a terminal statement with `label`.
Converter closingLoops(std::initializer_list<int> openLabels, int label, const char* text) {
  Converter converter;
  // The depth is raised before the label is stored, so the first label goes to entry 1 and the
  // last one listed is the innermost loop.
  for (const int open : openLabels) converter.unit.nesting.doLabelStack[++converter.unit.nesting.doDepth] = open;
  converter.statement.label = label;
  converter.statement.text.put(1, text);
  converter.statement.length = static_cast<int>(std::string_view(text).size());
  // The class has to come from this same converter, since classification compares the statement's
  // label with the stack just filled.
  converter.controlBeforeWrite(converter.classifyControl());
  return converter;
}

// Labels 5 and 10 are open here, so the CONTINUE labelled 10 closes one loop, and its text shrinks
// to the six characters of END DO without trailing blanks.
TEST(Bookkeeping, ContinueEndingOneLoopBecomesEndDoAndASharedOneStays) {
  Converter single = closingLoops({5, 10}, 10, "CONTINUE  ");
  EXPECT_EQ(single.unit.nesting.doDepth, 1);
  EXPECT_EQ(single.statement.text.view(1, single.statement.length), "END DO");
  // The replacement must not depend on how the keyword is capitalised.
  for (const char* written : {"continue  ", "Continue  "}) {
    Converter anyCase = closingLoops({10}, 10, written);
    EXPECT_EQ(anyCase.statement.text.view(1, anyCase.statement.length), "END DO") << written;
  }

  // Two entries hold label 10, so one statement takes the depth from 3 to 1. A single END DO could
  // not close both loops, which is why the CONTINUE has to stay.
  Converter shared = closingLoops({5, 10, 10}, 10, "CONTINUE  ");
  EXPECT_EQ(shared.unit.nesting.doDepth, 1);
  EXPECT_EQ(shared.statement.text.view(1, shared.statement.length), "CONTINUE  ");

  // An assignment can end a loop too. The depth drops to 0, but the text must survive because the
  // statement does work of its own.
  Converter assignment = closingLoops({10}, 10, "X = 1  ");
  EXPECT_EQ(assignment.unit.nesting.doDepth, 0);
  EXPECT_EQ(assignment.statement.text.view(1, assignment.statement.length), "X = 1  ");
}

// Opening takes two steps: doOpened and ifOpened are flags for the current statement, and
// controlAfterWrite turns them into depth. Each maximum in the report rises along with its depth.
TEST(Bookkeeping, BlocksOpenAfterTheWriteAndUnmatchedEndIfOrElseIsASyntaxError) {
  Converter converter;
  converter.values.doOpened = true;
  converter.values.ifOpened = true;
  converter.controlAfterWrite();
  EXPECT_EQ(converter.unit.nesting.doDepth, 1);
  EXPECT_EQ(converter.unit.nesting.ifDepth, 1);
  EXPECT_EQ(converter.report.maxDoDepth, 1);
  EXPECT_EQ(converter.report.maxIfDepth, 1);

  // ELSE sets its mark but leaves the block open, so the first END IF still finds a level to close
  // and takes ifDepth from 1 to 0 without an error.
  converter.controlBeforeWrite(ControlClass::Else);
  EXPECT_TRUE(converter.values.elseMark);
  converter.controlBeforeWrite(ControlClass::EndIf);
  EXPECT_EQ(converter.unit.nesting.ifDepth, 0);
  EXPECT_FALSE(converter.unit.errorMode);
  // Nothing is open any more: the depth must stop at 0 instead of going to -1, and the unit enters
  // error mode.
  converter.controlBeforeWrite(ControlClass::EndIf);
  EXPECT_EQ(converter.unit.nesting.ifDepth, 0);
  EXPECT_TRUE(converter.unit.errorMode);
}

// With the stack already full, the DO is not marked as opened, so controlAfterWrite gets no
// request for a level that has no entry.
TEST(Bookkeeping, TheThirtyThirdLoopIsNotTracked) {
  Converter converter;
  converter.unit.nesting.doDepth = kDoStackCapacity;
  converter.values.doLabel = 99;
  converter.controlBeforeWrite(ControlClass::DoStart);
  EXPECT_FALSE(converter.values.doOpened);
}

// The constant kUnlabelledLoop takes the place of a label on the stack. An END DO closes the top
// entry when it finds that value there, so the loop labelled 10 underneath stays open at depth 1.
TEST(Bookkeeping, EndDoClosesTheInnermostLoopOnlyWhenItHasNoLabel) {
  Converter inner = closingLoops({10, kUnlabelledLoop}, 0, "END DO  ");
  EXPECT_EQ(inner.unit.nesting.doDepth, 1);
  // A labelled loop ends at its label, not at an END DO without one.
  Converter labelled = closingLoops({kUnlabelledLoop, 10}, 0, "END DO  ");
  EXPECT_EQ(labelled.unit.nesting.doDepth, 2);
  // A label of its own on the END DO changes nothing.
  Converter ownLabel = closingLoops({kUnlabelledLoop}, 20, "END DO  ");
  EXPECT_EQ(ownLabel.unit.nesting.doDepth, 0);
  // An unlabelled statement is no terminal statement of the loop.
  Converter unlabelled = closingLoops({kUnlabelledLoop}, 0, "CONTINUE  ");
  EXPECT_EQ(unlabelled.unit.nesting.doDepth, 1);
  EXPECT_EQ(unlabelled.statement.text.view(1, unlabelled.statement.length), "CONTINUE  ");
  // Unlike an unmatched END IF, an END DO with no loop open is no error: the depth stays 0 and
  // error mode stays off.
  Converter none = closingLoops({}, 0, "END DO  ");
  EXPECT_EQ(none.unit.nesting.doDepth, 0);
  EXPECT_FALSE(none.unit.errorMode);
}

// The full stack cannot take one more unlabelled loop, yet that loop's END DO will still arrive.
// It has to be counted apart, or its END DO would close a loop that is still running.
TEST(Bookkeeping, UnlabelledLoopsPastTheStackAreCountedSoTheirEndDosCloseNoneOnIt) {
  Converter converter;
  Nesting& nesting = converter.unit.nesting;
  for (int entry = 1; entry <= kDoStackCapacity; ++entry) nesting.doLabelStack[entry] = kUnlabelledLoop;
  nesting.doDepth = kDoStackCapacity;
  converter.values.doLabel = kUnlabelledLoop;
  converter.controlBeforeWrite(ControlClass::DoStart);
  EXPECT_FALSE(converter.values.doOpened);
  // This END DO uses up the count of the loop that found no place, so the stack is untouched; the
  // next one closes the top entry.
  converter.controlBeforeWrite(ControlClass::EndDo);
  EXPECT_EQ(nesting.doDepth, kDoStackCapacity);
  converter.controlBeforeWrite(ControlClass::EndDo);
  EXPECT_EQ(nesting.doDepth, kDoStackCapacity - 1);
}

// With textFixed set, the DO is still classified as a loop, but its text keeps all 11 characters
// and the label stays joined to the variable.
TEST(Classification, StatementWrittenAsItStandsGetsNoBlankAfterItsDoLabel) {
  Converter converter;
  converter.values.textFixed = true;
  converter.statement.text.put(1, "DO10I=1,N  ");
  converter.statement.length = 11;
  EXPECT_EQ(converter.classifyControl(), ControlClass::DoStart);
  EXPECT_EQ(converter.statement.text.view(1, converter.statement.length), "DO10I=1,N  ");
}

}  // namespace
}  // namespace quorin::detail
