// The sequential analysis window on the headless screen: the subject
// picker, the layout, the lag and statistic keys, the column blocks, the
// marked cells and the messages.
#include "analysis/windows/SequentialWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editing/EditingFixture.h"

namespace valdo::test {
namespace {

const ScreenGrid& Read(const EditorApp& t, std::size_t k) { return t.Keyboard.Screens.at(k); }

constexpr int Left = 'K', Right = 'M', Down = 'P';

std::string Time(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%08d", 100 + i);
  return text;
}

// Codes A, B, C; S1 does A B A C A B B A, S2 does C between each of them.
void Study(EditorApp& t) {
  for (const char* code : {"A   ", "B   ", "C   "}) t.Code(code);
  t.Subject("S1  ");
  t.Subject("S2  ");
  const std::string events = "ABACABBA";
  for (std::size_t i = 0; i < events.size(); ++i) {
    t.Record(Time(static_cast<int>(2 * i)), std::string(1, events[i]) + "   ", "S1  ");
    if (i + 1 < events.size()) t.Record(Time(static_cast<int>(2 * i + 1)), "C   ", "S2  ");
  }
}

TEST(SequentialWindow, LayoutStatisticsAndLags) {
  EditorApp t;
  Study(t);
  const ScreenGrid before = t.Grid;
  // S1, the first subject, in the picker; three statistics on; lag 2 and
  // back; Left at lag 1.
  t.Enter().Key('e').Key('E').Key('e').Key(Right).Key(Left).Key(Left).Esc();
  ShowSequentialAnalysis(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Showed(325));
  const ColourScheme& c = t.App.Colours;

  const ScreenGrid& observed = Read(t, 1);
  EXPECT_EQ(TextAt(observed, 30, 3, 21), " Análisis Secuencial ");
  EXPECT_EQ(TextAt(observed, 4, 4, 49), "Sujeto.......: S1                 Retardo:  1 <→>");
  EXPECT_EQ(TextAt(observed, 55, 4, 22), "Sucesos.:            8");
  EXPECT_EQ(TextAt(observed, 4, 5, 41), "Estadístico..: Frecuencias observadas    ");
  EXPECT_EQ(TextAt(observed, 55, 5, 22), "gl......:            4");
  EXPECT_EQ(TextAt(observed, 4, 6, 74),
            "N..:            7   Chi²:         4.67  p: 0.3232  G²:      6.42 p: 0.1698");
  EXPECT_EQ(TextAt(observed, 4, 8, 30), "Dado     A       B       C    ");
  EXPECT_EQ(TextAt(observed, 4, 9, 30), "A           0*      2       1 ");
  EXPECT_EQ(TextAt(observed, 4, 10, 30), "B           2       1       0 ");
  EXPECT_EQ(TextAt(observed, 4, 11, 30), "C           1       0       0 ");
  EXPECT_EQ(TextAt(observed, 4, 12, 30), std::string(30, ' '));
  // A > A (adjusted residual -1.98) stands out; A > B does not.
  EXPECT_EQ(observed.At(10, 9).Attr, Attribute(c.ResultValueFore, c.ResultFieldBack));
  EXPECT_EQ(observed.At(18, 9).Attr, Attribute(c.ResultFrameFore, c.ResultFieldBack));

  EXPECT_EQ(TextAt(Read(t, 2), 19, 5, 21), "Frecuencias esperadas");
  EXPECT_EQ(TextAt(Read(t, 2), 4, 9, 30), "A        1.29*   1.29    0.43 ");
  EXPECT_EQ(TextAt(Read(t, 3), 19, 5, 28), "Probabilidades de transición");
  EXPECT_EQ(TextAt(Read(t, 3), 4, 11, 30), "C       1.000   0.000   0.000 ");
  const ScreenGrid& residual = Read(t, 4);
  EXPECT_EQ(TextAt(residual, 19, 5, 18), "Residuos ajustados");
  EXPECT_EQ(TextAt(residual, 4, 9, 30), "A       -1.98*   1.10    1.25 ");

  // Lag 2 of the same sequence: 6 transitions, both ways to move.
  const ScreenGrid& two = Read(t, 5);
  EXPECT_EQ(TextAt(two, 38, 4, 15), "Retardo:  2 <↔>");
  EXPECT_EQ(TextAt(two, 4, 6, 17), "N..:            6");
  EXPECT_EQ(TextAt(two, 4, 9, 30), "A        0.82    0.00   -1.10 ");
  for (std::size_t k : {6u, 7u}) EXPECT_EQ(TextAt(Read(t, k), 38, 4, 15), "Retardo:  1 <→>") << k;
  EXPECT_EQ(DumpGrid(t.Grid), DumpGrid(before));
}

TEST(SequentialWindow, EscInThePickerTakesEverySubjectAndTheLagStopsAtTen) {
  EditorApp t;
  Study(t);
  t.Esc();
  for (int i = 0; i < 10; ++i) t.Key(Right);
  t.Key('e').Key('e').Key('e').Key('e').Key('e').Esc();
  ShowSequentialAnalysis(t.App);
  EXPECT_TRUE(t.ScriptDone());
  const ScreenGrid& all = Read(t, 1);
  EXPECT_EQ(TextAt(all, 19, 4, 17), "todos los sujetos");
  EXPECT_EQ(TextAt(all, 55, 4, 22), "Sucesos.:           15");
  // S2's C comes between every two of S1's codes.
  EXPECT_EQ(TextAt(all, 4, 9, 30), "A           0       0       3 ");
  EXPECT_EQ(TextAt(all, 4, 11, 30), "C           3       3       2*");
  EXPECT_EQ(TextAt(Read(t, 10), 38, 4, 15), "Retardo: 10 <←>");
  EXPECT_EQ(TextAt(Read(t, 11), 38, 4, 15), "Retardo: 10 <←>");
  EXPECT_EQ(TextAt(Read(t, 15), 19, 5, 9), "Q de Yule");
  EXPECT_EQ(TextAt(Read(t, 16), 19, 5, 22), "Frecuencias observadas");
}

TEST(SequentialWindow, TabShowsTheNextColumns) {
  EditorApp t;
  const std::string codes = "ABCDEFGHIJ";
  for (char code : codes) t.Code(std::string(1, code) + "   ");
  t.Subject("S1  ");
  for (int i = 0; i < 30; ++i) t.Record(Time(i), std::string(1, codes[i % 10]) + "   ", "S1  ");
  t.Esc().Tab().Tab();
  t.Keyboard.TypeExtended(keys::ShiftTab);
  t.Keyboard.TypeExtended(keys::ShiftTab);
  t.Esc();
  ShowSequentialAnalysis(t.App);
  EXPECT_TRUE(t.ScriptDone());
  const std::string first = "Dado     A       B       C       D       E       F       G       H    ";
  const std::string last = "Dado     I       J                                                    ";
  EXPECT_EQ(TextAt(Read(t, 1), 4, 8, 70), first);
  EXPECT_EQ(TextAt(Read(t, 1), 55, 7, 22), "── columnas 1-8 de 10 ");
  EXPECT_EQ(TextAt(Read(t, 2), 4, 8, 70), last);
  EXPECT_EQ(TextAt(Read(t, 2), 55, 7, 22), "─ columnas 9-10 de 10 ");
  EXPECT_EQ(TextAt(Read(t, 2), 4, 17, 22), "I           0       3*");
  // An extended key is read in two: Shift+Tab acts at its second code.
  EXPECT_EQ(TextAt(Read(t, 4), 4, 8, 70), last);
  EXPECT_EQ(TextAt(Read(t, 5), 4, 8, 70), first);
  EXPECT_EQ(TextAt(Read(t, 7), 4, 8, 70), first);
}

TEST(SequentialWindow, MessagesWhenThereIsNothingToAnalyse) {
  struct Case {
    bool Subjects;
    int Message;
  };
  for (const Case& c : {Case{false, 304}, Case{true, 460}}) {
    EditorApp t;
    t.Code("A   ");
    if (c.Subjects) {
      t.Subject("S1  ");
      t.Subject("S2  ");
      t.Record(Time(0), "A   ", "S1  ");
      t.Key(Down).Enter();  // S2, who has no events
    }
    t.Enter();
    ShowSequentialAnalysis(t.App);
    EXPECT_TRUE(t.Showed(c.Message)) << c.Message;
    EXPECT_TRUE(t.ScriptDone()) << c.Message;
  }
}

}  // namespace
}  // namespace valdo::test
