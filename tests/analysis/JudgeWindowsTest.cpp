// The reliability, Kappa and PHI windows on the headless screen: the files
// chosen through the dialogs, the interval dialog, the result windows cell by
// cell, and the ways out.
#include <gtest/gtest.h>

#include "analysis/windows/IntervalDialog.h"
#include "analysis/windows/JudgeWindows.h"
#include "analysis/windows/PhiWindow.h"
#include "analysis/windows/ResultText.h"
#include "analysis/Phi.h"
#include "analysis/StudyIndex.h"
#include "analysis/JudgeStudies.h"
#include "files/StudyFixture.h"
#include "model/MessageNumbers.h"
#include "support/FileBytes.h"

namespace valdo::test {
namespace {

class JudgeWindows : public StudyTest {
 protected:
  // Judge files: one code list A, B and one subject S1; records as given.
  static void WriteJudge(const std::string& name, const std::vector<std::pair<std::string, std::string>>& records) {
    Model model;
    AppendEntry(model, model.Codes, "A   ", "Uno", MemoryCheck::None);
    AppendEntry(model, model.Codes, "B   ", "Dos", MemoryCheck::None);
    AppendEntry(model, model.Subjects, "S1  ", "Ana", MemoryCheck::None);
    for (const auto& [time, code] : records) AddRecord(model, time, {{code, "S1"}});
    ASSERT_EQ(WriteTranscription(name, model), 0);
  }

  // Keys: the first file of the list, then the second one, then an interval
  // of the given seconds (two digits) confirmed.
  static void ChooseFilesAndInterval(EditorApp& t, const std::string& seconds) {
    t.Tab().Enter();           // J1.TRN, the first of the list
    t.Tab().Down().Enter();    // J2.TRN
    t.Enter().Enter().Retype(seconds).Enter().Enter();
  }

  static std::string Cells(const ScreenGrid& screen, int column, int row, int count) {
    return TextAt(screen, column, row, count);
  }
};

std::string Rule52() {
  std::string line;
  for (int i = 0; i < 52; ++i) line += "─";
  return line;
}

// A label at its column and a value at its own, blanks between.
std::string Row(const std::string& label, int labelColumn, const std::string& value, int valueColumn) {
  return label + std::string(valueColumn - labelColumn - Cp437FromUtf8(label).size(), ' ') + value;
}

TEST_F(JudgeWindows, ReliabilityWindowAfterBothDialogs) {
  WriteJudge("J1.TRN", {{"00001000", "A"}, {"00001100", "A"}, {"00002000", "B"}});
  WriteJudge("J2.TRN", {{"00001000", "A"}, {"00001101", "A"}, {"00002000", "A"}});
  EditorApp t;
  ChooseFilesAndInterval(t, "02");
  t.Esc();
  ShowReliability(t.App);
  ASSERT_TRUE(t.ScriptDone());
  const ScreenGrid& window = t.Keyboard.Screens.back();
  EXPECT_EQ(Cells(window, 30, 6, 24), " Fiabilidad Interjueces ");
  EXPECT_EQ(Cells(window, 17, 9, 25), " Fichero del primer juez ");
  EXPECT_EQ(Cells(window, 44, 10, 6), "J2.TRN");
  EXPECT_EQ(Cells(window, 54, 12, 12), "      2.00 s");
  // 00:00:11.01 finds 00:00:11.00 within 10.01 to 12.01; nothing holds A at 20.00.
  EXPECT_EQ(Cells(window, 19, 15, 36), Row("Total Acuerdos...........", 19, "         2", 45));
  EXPECT_EQ(Cells(window, 19, 16, 36), Row("Total Desacuerdos........", 19, "         2", 45));
  EXPECT_EQ(Cells(window, 19, 17, 36), Row("Fiabilidad Interjueces...", 19, "      0.50", 45));
  EXPECT_EQ(Cells(window, 16, 13, 52), Rule52());
  EXPECT_EQ(window.At(45, 15).Attr, Attribute(t.App.Colours.ResultValueFore, t.App.Colours.ResultBack));
  EXPECT_EQ(window.At(19, 15).Attr, Attribute(t.App.Colours.ResultHeadFore, t.App.Colours.ResultBack));
  // The first judge stays the study, unmodified, with its matched records.
  EXPECT_NE(t.App.TranscriptionFileName.find("J1.TRN"), std::string::npos);
  EXPECT_FALSE(t.M.TranscriptionModified);
  EXPECT_EQ(CountVisible(t.M.Transcript), 2u);
  EXPECT_EQ(t.App.TimeInterval, 2.0);
}

TEST_F(JudgeWindows, KappaWindowShowsZeroWhenPcIsOne) {
  WriteJudge("J1.TRN", {{"00000100", "A"}, {"00000200", "A"}});
  WriteJudge("J2.TRN", {{"00000100", "A"}, {"00000200", "A"}});
  EditorApp t;
  ChooseFilesAndInterval(t, "00");
  t.Esc();
  ShowKappa(t.App);
  ASSERT_TRUE(t.ScriptDone());
  const ScreenGrid& window = t.Keyboard.Screens.back();
  EXPECT_EQ(Cells(window, 36, 6, 14), " Indice Kappa ");
  EXPECT_EQ(Cells(window, 17, 9, 17), " Primer ficherio ");
  EXPECT_EQ(Cells(window, 50, 12, 12), "      0.00 s");
  EXPECT_EQ(Cells(window, 19, 15, 46), Row("Po=Proporción de concordancia.........", 19, " 1.00", 60));
  EXPECT_EQ(Cells(window, 19, 16, 46), Row("Pc=Probabilidad de acuerdo pos azar...", 19, " 1.00", 60));
  EXPECT_EQ(Cells(window, 19, 17, 46), Row("Indice Kappa..........................", 19, " 0.00", 60));
  for (const TranscriptRecord* r = First(t.M.Transcript); r; r = Next(r)) EXPECT_FALSE(r->Hidden());
  EXPECT_EQ(First(t.M.Transcript)->KappaCount, 1u);  // its one event agreed
}

TEST_F(JudgeWindows, KappaTableKeyShowsTheAgreementTable) {
  WriteJudge("J1.TRN", {{"00000100", "A"}, {"00000200", "A"}, {"00000300", "B"}});
  WriteJudge("J2.TRN", {{"00000100", "A"}, {"00000200", "B"}});
  EditorApp t;
  ChooseFilesAndInterval(t, "00");
  t.Key('t').Esc().Esc();
  ShowKappa(t.App);
  ASSERT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Saw(30, 3, " Tabla de acuerdos "));
  EXPECT_TRUE(t.Saw(5, 4, "Tabla de acuerdos (filas: primer juez; columnas: segundo juez)"));
  // Rows A, B and none against columns A, B, none and the totals.
  EXPECT_TRUE(t.Saw(5, 7, "A    S1           1         1         0         2"));
  EXPECT_TRUE(t.Saw(5, 8, "B    S1           0         0         1         1"));
  EXPECT_TRUE(t.Saw(5, 12, "Desacuerdos: 2"));
}

TEST_F(JudgeWindows, LeavingTheSecondDialogEndsTheAnalysis) {
  WriteJudge("J1.TRN", {{"00000100", "A"}});
  WriteJudge("J2.TRN", {{"00000100", "A"}});
  EditorApp t;
  t.App.SecondFileName = "J2.TRN";  // chosen by an earlier analysis
  t.Tab().Enter();                  // J1.TRN
  t.Esc();                          // no second file
  ShowReliability(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_FALSE(t.Saw(30, 10, " Intervalo de Tiempo "));
  EXPECT_FALSE(t.Saw(30, 6, " Fiabilidad Interjueces "));
  EXPECT_EQ(t.App.SecondFileName, "J2.TRN");
}

TEST_F(JudgeWindows, SecondFileThatIsNoTranscription) {
  WriteJudge("J1.TRN", {{"00000100", "A"}});
  WriteBytes("J2.TRN", "not a study\r\n");
  EditorApp t;
  t.Tab().Enter().Tab().Down().Enter();
  t.Key(' ');  // message 320 waits
  ShowKappa(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Showed(320));
  EXPECT_FALSE(t.Saw(30, 10, " Intervalo de Tiempo "));
}

TEST_F(JudgeWindows, EmptyCataloguesStopBeforeTheSecondDialog) {
  Model empty;
  ASSERT_EQ(WriteTranscription("J1.TRN", empty), 0);
  EditorApp t;
  t.Tab().Enter().Key(' ');
  ShowReliability(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Showed(304));
}

TEST_F(JudgeWindows, AskIntervalLeavesClockAndMarkAsTheyWere) {
  EditorApp t;
  t.M.ObservationClock = ClockTime{0, 1, 30, 0};
  t.M.TranscriptionModified = true;
  const std::string clockRow = t.At(60, 1, 11);
  t.Esc();
  EXPECT_EQ(AskInterval(t.App, MessageNumber::EnterInterval, 3723.04), std::nullopt);
  EXPECT_TRUE(t.Saw(38, 13, "01 02 03 04"));
  EXPECT_TRUE(t.Showed(369));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 1, 30, 0}));
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(60, 1, 11), clockRow);  // the interval never shows as the clock

  t.Enter().Enter().Retype("10").Enter().Retype("5").Enter();
  EXPECT_EQ(AskInterval(t.App, MessageNumber::ConfirmInterval, 3723.04), 3730.05);
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 1, 30, 0}));
}

class PhiWindowTest : public ::testing::Test {
 protected:
  // Codes X, Y and subject S1 in the catalogues.
  void SetUp() override {
    t.Code("X   ");
    t.Code("Y   ");
    t.Subject("S1  ");
  }
  // X and S1, then Y and S1 on the panels; then the proposed interval
  // confirmed, or hundredths typed over it.
  void ChoosePairs() { t.Enter().Enter().Down().Enter().Enter(); }
  EditorApp t;
};

TEST_F(PhiWindowTest, TableAndCoefficient) {
  t.Record("00000000", "X   ", "S1  ");
  t.Record("00000050", "Y   ", "S1  ");
  t.Record("00000300", "Y   ", "S1  ");
  t.M.TranscriptionModified = false;
  // The window counts poll the keyboard for Esc: the keys typed ahead here
  // are held back from those polls.
  t.Keyboard.Delays.push_back(1000000000);
  ChoosePairs();
  t.Enter().Enter().Retype("01").Enter().Retype("00").Enter();  // interval 1 s
  t.Esc();
  ShowPhi(t.App);
  ASSERT_TRUE(t.ScriptDone());
  ASSERT_FALSE(t.Keyboard.Screens.empty());
  EXPECT_TRUE(t.Showed(379));
  EXPECT_TRUE(t.Saw(38, 13, "00 00 01 50"));  // proposed: 3 s over 2 codes
  const ScreenGrid& window = t.Keyboard.Screens.back();
  EXPECT_EQ(TextAt(window, 33, 6, 17), " Correlación PHI ");
  EXPECT_EQ(TextAt(window, 43, 9, 10), "      1.00");
  EXPECT_EQ(TextAt(window, 41, 10, 9), "X    S1  ");
  EXPECT_EQ(TextAt(window, 22, 15, 4), "Y   ");
  EXPECT_EQ(TextAt(window, 22, 16, 4), "S1  ");
  // a: the Y at 3.00 has no X near; b: the X has the Y at 0.50; d 0.
  const PhiCells cells = CountPhiCells(BuildStudyIndex(t.M.Transcript), {PadKey("X"), PadKey("S1")},
                                       {PadKey("Y"), PadKey("S1")}, 1.0);
  ASSERT_EQ(cells.A, 1);
  ASSERT_EQ(cells.B, 1);
  ASSERT_EQ(cells.D, 0);
  EXPECT_EQ(TextAt(window, 28, 14, 35), "│ 1  │a       1│b       1│        2");
  EXPECT_EQ(TextAt(window, 28, 16, 35), "│ 0  │c" + CountText(cells.C, 8) + "│d       0│" + CountText(cells.C, 9));
  EXPECT_EQ(TextAt(window, 35, 18, 18), CountText(cells.A + cells.C, 8) + "         1");
  EXPECT_EQ(TextAt(window, 28, 20, 24), "Correlación PHI = " + FixedText(ComputePhi(cells).Phi, 6, 2));
  EXPECT_EQ(TextAt(window, 16, 19, 52), Rule52());
  EXPECT_FALSE(t.M.TranscriptionModified);
}

TEST_F(PhiWindowTest, EscInAPickerEndsIt) {
  t.Record("00000000", "X   ", "S1  ");
  t.Enter().Esc();
  ShowPhi(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_FALSE(t.Showed(378));
}

TEST_F(PhiWindowTest, PairNeverUsed) {
  t.Record("00000000", "X   ", "S1  ");
  ChoosePairs();
  t.Key(' ');
  ShowPhi(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Showed(370));
  EXPECT_FALSE(t.Showed(378));
}

}  // namespace
}  // namespace valdo::test
