// The statistics windows on the headless screen: layout, keys, the export
// dialog and both t tests driven through their file dialogs.
#include "analysis/windows/StatisticsWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/StudentTable.h"
#include "files/StudyFixture.h"
#include "formats/TranscriptionFile.h"
#include "platform/Directory.h"
#include "support/InformeRun.h"

namespace valdo::test {
namespace {

using test::Informe;
using test::Outcome;

const ScreenGrid& Read(const EditorApp& t, std::size_t k) { return t.Keyboard.Screens.at(k); }

// The plain characters that act as the arrows where a result window waits.
constexpr int Up = 'H', Down = 'P', Left = 'K', Right = 'M';

// Codes A, B; subjects S1, S2 and the group *G of both; (A, *G), (A, S1)
// twice in one record, (B, S2).
void GroupStudy(EditorApp& t) {
  t.Code("A   ", "Aplaude con entusiasmo cuando el maestro entra en el aula");
  t.Code("B   ", "Bosteza");
  t.Subject("S1  ", "uno");
  t.Subject("S2  ", "dos");
  t.Subject("*G  ", "S1   S2  ");
  t.Record("00000100", "A   ", "*G  ");
  t.Record("00000200", "A   ", "S1  ", "", "A   ", "S1  ");
  t.Record("00000300", "B   ", "S2  ");
}

TEST(FrequencyWindow, LayoutValuesAndSubjectSteps) {
  EditorApp t;
  GroupStudy(t);
  const ScreenGrid before = t.Grid;
  t.Key(Right).Key(Right).Key(Right).Key(Left).Esc();
  ShowFrequencyAnalysis(t.App);
  EXPECT_TRUE(t.ScriptDone());
  const ColourScheme& c = t.App.Colours;
  const ScreenGrid& s1 = Read(t, 0);
  EXPECT_EQ(TextAt(s1, 22, 3, 35), "Análisis de Frecuencias por Códigos");
  EXPECT_EQ(TextAt(s1, 12, 4, 48), "Sujeto de referencia del análisis..   S1    <→> ");
  EXPECT_EQ(TextAt(s1, 12, 5, 59), "Moda...................   A        Rango.............     2");
  EXPECT_EQ(TextAt(s1, 12, 6, 29), "Total de ocurrencias...     2");
  EXPECT_EQ(TextAt(s1, 11, 7, 3), "───");
  EXPECT_EQ(TextAt(s1, 12, 8, 58), "Cod  Descripción                              Frec       %");
  EXPECT_EQ(TextAt(s1, 12, 9, 58), "A    Aplaude con entusiasmo cuando el mae       2   100.00");
  EXPECT_EQ(TextAt(s1, 12, 10, 58), "B    Bosteza                                    0     0.00");
  EXPECT_EQ(TextAt(s1, 12, 24, 3), "───");
  EXPECT_EQ(s1.At(12, 9).Attr, Attribute(c.ResultFrameFore, c.ResultFieldBack));
  EXPECT_EQ(s1.At(50, 4).Attr, Attribute(c.ResultValueFore, c.ResultBack));
  EXPECT_EQ(s1.At(12, 4).Attr, Attribute(c.ResultHeadFore, c.ResultBack));
  EXPECT_EQ(s1.At(56, 4).Attr, Attribute(c.ResultFrameFore, c.ResultBack));

  const ScreenGrid& s2 = Read(t, 1);
  EXPECT_EQ(TextAt(s2, 50, 4, 9), "S2    <↔>");
  EXPECT_EQ(TextAt(s2, 38, 5, 1), "B");
  EXPECT_EQ(TextAt(s2, 12, 9, 58), "A    Aplaude con entusiasmo cuando el mae       0     0.00");

  // The group: its own pair and its members' pairs; the total is their sum.
  for (std::size_t k : {2u, 3u}) {
    const ScreenGrid& g = Read(t, k);
    EXPECT_EQ(TextAt(g, 50, 4, 9), "*G    <←>");
    EXPECT_EQ(TextAt(g, 12, 6, 29), "Total de ocurrencias...     4");
    EXPECT_EQ(TextAt(g, 12, 9, 58), "A    Aplaude con entusiasmo cuando el mae       3    75.00");
    EXPECT_EQ(TextAt(g, 12, 10, 58), "B    Bosteza                                    1    25.00");
  }
  EXPECT_EQ(TextAt(Read(t, 4), 50, 4, 2), "S2");
  EXPECT_EQ(DumpGrid(t.Grid), DumpGrid(before));  // Esc restores the screen
}

TEST(FrequencyWindow, ScrollsOnlyWhenMoreThanFifteenCodesRemain) {
  for (int count : {15, 16}) {
    EditorApp t;
    for (int i = 0; i < count; ++i) t.Code("C" + std::to_string(100 + i), "c");
    t.Subject("S1  ");
    t.Key(Down).Key(Down).Key(Up).Esc();
    ShowFrequencyAnalysis(t.App);
    const bool scrolls = count > 15;
    EXPECT_EQ(TextAt(Read(t, 0), 12, 24, 3), scrolls ? "<↓>" : "───") << count;
    EXPECT_EQ(TextAt(Read(t, 1), 12, 9, 4), scrolls ? "C101" : "C100") << count;
    EXPECT_EQ(TextAt(Read(t, 1), 12, 24, 3), scrolls ? "<↑>" : "───") << count;
    EXPECT_EQ(TextAt(Read(t, 2), 12, 9, 4), scrolls ? "C101" : "C100") << count;
    EXPECT_EQ(TextAt(Read(t, 3), 12, 9, 4), "C100") << count;
  }
}

TEST(StatisticsWindows, EmptyListsShowMessage304) {
  for (void (*command)(Application&) : {ShowFrequencyAnalysis, ShowCodeStatistics, ExportFrequencies}) {
    EditorApp t;
    t.Code("A   ");
    t.Key(keys::Enter);
    command(t.App);
    EXPECT_TRUE(t.Showed(304));
    EXPECT_TRUE(t.ScriptDone());
  }
}

TEST(CodeStatisticsWindow, RowsOfTheWorkedExample) {
  EditorApp t;
  t.Code("A   ");
  t.Code("B   ");
  t.Subject("S1  ");
  t.Subject("S2  ");
  t.Subject("S3  ");
  for (const char* s : {"S1  ", "S1  ", "S1  ", "S1  ", "S3  ", "S3  "}) t.Record("00000100", "A   ", s);
  t.Key(Down).Esc();
  ShowCodeStatistics(t.App);
  const ScreenGrid& s = Read(t, 0);
  EXPECT_EQ(TextAt(s, 22, 3, 32), "Análisis Estadístico por Códigos");
  EXPECT_EQ(TextAt(s, 12, 4, 48), "NS: Número de Sujetos  Fr: Frecuencia del código");
  EXPECT_EQ(TextAt(s, 12, 8, 57), "Cod   NS     Fr     Me     Mo     Md     DM     Vr     DT");
  EXPECT_EQ(TextAt(s, 12, 9, 59), "A        2     6    3.00   S1     2.00   1.67   3.67   1.91");
  EXPECT_EQ(TextAt(s, 12, 10, 59), "B        0     0    0.00   S1     0.00   0.00   0.00   0.00");
  EXPECT_FALSE(t.Showed(323));  // the progress message is gone before the first key
  EXPECT_EQ(TextAt(Read(t, 1), 12, 9, 4), "A   ");  // two codes: Down moves nothing
  EXPECT_TRUE(t.ScriptDone());
}

// Halves away from zero (Me 9 / 8 = 1.125 shows 1.13) and a figure too wide
// for its column (Vr 888888.89) as asterisks, never touching its neighbours.
TEST(CodeStatisticsWindow, HalvesRoundUpAndWideFiguresShowAsterisks) {
  EditorApp t;
  t.Code("A   ");
  t.Code("B   ");
  for (int i = 1; i <= 9; ++i) t.Subject("S" + std::to_string(i) + "  ");
  t.Record("00000100", "A   ", "S1  ");
  for (int i = 1; i <= 8; ++i) t.Record("00000100", "A   ", "S" + std::to_string(i) + "  ");
  for (int i = 0; i < 1000; ++i) t.Record("00000200", "B   ", "S1  ");
  t.Esc();
  ShowCodeStatistics(t.App);
  const ScreenGrid& s = Read(t, 0);
  EXPECT_EQ(TextAt(s, 12, 9, 59), "A        8     9    1.13   S1     1.00   0.32   0.24   0.49");
  EXPECT_EQ(TextAt(s, 12, 10, 59), "B        1  1000 1000.00   S1     0.06 888.89 ****** 942.81");
  EXPECT_TRUE(t.ScriptDone());
}

class StatisticsFiles : public StudyTest {
 protected:
  // A study of one code A over four subjects with these counts.
  static void WriteSample(const std::string& name, const std::vector<int>& counts) {
    Model m;
    AppendEntry(m, m.Codes, "A   ", "a", MemoryCheck::None);
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const std::string key = "S" + std::to_string(i + 1) + "  ";
      AppendEntry(m, m.Subjects, key, "", MemoryCheck::None);
      for (int n = 0; n < counts[i]; ++n) {
        RecordValue v;
        v.Time = "00000100";
        v.Pairs[0] = {"A   ", key};
        InsertRecord(m, m.Transcript, v, MemoryCheck::None);
      }
    }
    ASSERT_EQ(WriteTranscription(name, m), 0);
  }
};

TEST_F(StatisticsFiles, ExportWritesTheTableAndAsksBeforeReplacing) {
  EditorApp t;
  GroupStudy(t);
  t.App.TranscriptionFileName = (Root / "ESTUDIO.TRN").string();
  t.Enter();
  ExportFrequencies(t.App);
  EXPECT_EQ(Bytes("ESTUDIO.FRC"),
            "\"\",\"A   \",\"B   \"\r\n\"S1  \",2,0,0,0\r\n\"S2  \",0,0,1,0\r\n\"*G  \",3,0,1,0\r\n");
  Touch("ESTUDIO.FRC");
  t.Enter().Key('n');
  ExportFrequencies(t.App);
  EXPECT_TRUE(t.Showed(315));
  EXPECT_EQ(Bytes("ESTUDIO.FRC"), "x");
  EXPECT_TRUE(t.ScriptDone());
}

// The CSV key writes the window's table beside the study, numbered the
// second time; it is the table valdo-informe writes for the same study, and
// the message names the file.
TEST_F(StatisticsFiles, TheCsvKeyWritesTheTableBesideTheStudy) {
  EditorApp t;
  GroupStudy(t);
  ASSERT_EQ(WriteTranscription("ESTUDIO.TRN", t.M), 0);
  t.App.TranscriptionFileName = (Root / "ESTUDIO.TRN").string();
  t.Key('c').Enter().Key('C').Enter().Esc();
  ShowCodeStatistics(t.App);
  EXPECT_TRUE(t.ScriptDone());
  const Outcome informe = Informe({"estadistica", "--csv", "ESTUDIO.TRN"});
  ASSERT_EQ(informe.Status, 0) << informe.Err;
  EXPECT_EQ(Bytes("ESTUDIO-estadistica.csv"), informe.Out);
  EXPECT_EQ(Bytes("ESTUDIO-estadistica-2.csv"), informe.Out);
  std::vector<std::string> messages;
  for (const ScreenGrid& screen : t.Keyboard.Screens) {
    const std::string row = TextAt(screen, 1, 18, ScreenColumns);
    if (row.find("Tabla CSV") != std::string::npos) messages.push_back(row.substr(row.find("Tabla CSV")));
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].rfind("Tabla CSV grabada en ESTUDIO-estadistica.csv │", 0), 0u) << messages[0];
  EXPECT_EQ(messages[1].rfind("Tabla CSV grabada en ESTUDIO-estadistica-2.csv │", 0), 0u) << messages[1];

  // The frequency window writes the subject it shows.
  t.Key(Right).Key('c').Enter().Esc();
  ShowFrequencyAnalysis(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(Bytes("ESTUDIO-frecuencias.csv"), Informe({"frecuencias", "--csv", "--sujeto", "S2", "ESTUDIO.TRN"}).Out);
}

TEST_F(StatisticsFiles, IndependentSamplesThroughBothDialogs) {
  WriteSample("A.TRN", {2, 4, 2, 4});
  WriteSample("B.TRN", {1, 3, 1, 3});
  EditorApp t;
  t.Tab().Enter();           // first file: A.TRN
  t.Enter();                 // its code A
  t.Tab().Down().Enter();    // second file: B.TRN
  t.Enter();                 // its code A
  t.Key(Left).Key(keys::Enter);
  ShowIndependentT(t.App);
  EXPECT_TRUE(t.ScriptDone());
  const ScreenGrid& s = t.Keyboard.Screens.back();
  EXPECT_EQ(TextAt(s, 20, 6, 43), " t de Student para muestras independientes ");
  EXPECT_NE(TextAt(s, 20, 9, 47).find("A.TRN"), std::string::npos);
  EXPECT_NE(TextAt(s, 20, 11, 47).find("B.TRN"), std::string::npos);
  EXPECT_EQ(TextAt(s, 17, 12, 50), " Código de referencia de la primera muestra:  A   ");
  // scipy.stats.ttest_ind([2, 4, 2, 4], [1, 3, 1, 3]): t 1.2247, p 0.2666.
  EXPECT_EQ(TextAt(s, 19, 16, 23), "t de Student      1.225");
  EXPECT_EQ(TextAt(s, 19, 17, 24), "Grados de libertad     6");
  // Row 6 of the table: 1.134 at 0.70 and 1.440 at 0.80.
  EXPECT_EQ(TextAt(s, 19, 18, 46), "Valor según tablas  0.730   p bilateral 0.2666");
  EXPECT_NE(t.App.TranscriptionFileName.find("B.TRN"), std::string::npos);
}

TEST_F(StatisticsFiles, DependentSamplesAndTheSubjectsSetAside) {
  WriteSample("A.TRN", {2, 4, 2, 4});
  WriteSample("B.TRN", {3, 1, 3, 1});
  {
    EditorApp t;
    t.Tab().Enter().Enter().Tab().Down().Enter().Enter().Key(keys::Esc);
    ShowDependentT(t.App);
    EXPECT_TRUE(t.ScriptDone());
    const ScreenGrid& s = t.Keyboard.Screens.back();
    EXPECT_EQ(TextAt(s, 21, 6, 41), " t de Student para muestras dependientes ");
    EXPECT_EQ(TextAt(s, 32, 16, 10), "    0.8660");  // (3 - 2) / (2 / √3): r = -1
    EXPECT_EQ(TextAt(s, 37, 17, 6), "     3");
    EXPECT_EQ(Last(t.M.Subjects)->Stat2, 1);  // the second code's counts stay in Stat2
  }
  {  // The second dialog left without a file: the first study keeps its subjects.
    EditorApp t;
    t.Tab().Enter().Enter().Esc();
    ShowDependentT(t.App);
    EXPECT_TRUE(t.ScriptDone());
    EXPECT_EQ(CountEntries(t.M.Subjects), 4u);
    EXPECT_EQ(First(t.M.Subjects)->Stat2, 2);
    EXPECT_NE(t.App.TranscriptionFileName.find("A.TRN"), std::string::npos);
    EXPECT_FALSE(t.Showed(304));
  }
  {  // Five subjects against four: message 364.
    WriteSample("C.TRN", {1, 2, 3, 4, 5});
    EditorApp t;
    t.Tab().Enter().Enter().Tab().Down().Down().Enter().Enter().Enter();
    ShowDependentT(t.App);
    EXPECT_TRUE(t.Showed(364));
    EXPECT_TRUE(t.ScriptDone());
  }
}

}  // namespace
}  // namespace valdo::test
