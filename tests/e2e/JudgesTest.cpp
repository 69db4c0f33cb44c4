// The real valdo in a pseudo-terminal: two judges' files opened through the
// Kappa dialogs, the interval confirmed, and the Kappa window read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PtyScreen.h"
#include "formats/TranscriptionFile.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;

const std::string Down(send::Down), Right(send::Right), Enter(send::Enter), Esc(send::Esc), Tab("\t");

// A judge's file: codes A and B, subject S1, one record per (time, code).
void WriteJudge(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& records) {
  Model model;
  AppendEntry(model, model.Codes, "A   ", "Uno", MemoryCheck::None);
  AppendEntry(model, model.Codes, "B   ", "Dos", MemoryCheck::None);
  AppendEntry(model, model.Subjects, "S1  ", "Ana", MemoryCheck::None);
  for (const auto& [time, code] : records) {
    RecordValue value;
    value.Time = time;
    value.Pairs[0] = {PadKey(code), PadKey("S1")};
    InsertRecord(model, model.Transcript, value, MemoryCheck::None);
  }
  ASSERT_EQ(WriteTranscription(path.string(), model), 0);
}

struct Judges : ::testing::Test {
  void SetUp() override {
    WriteJudge(Dir / "J1.TRN", {{"00000100", "A"}, {"00000200", "A"}, {"00000300", "B"}, {"00000400", "B"}});
    WriteJudge(Dir / "J2.TRN", {{"00000100", "A"}, {"00000200", "A"}, {"00000300", "B"}, {"00000400", "A"}});
    ASSERT_TRUE(Pty.Start(VALDO_BINARY_DIR "/valdo", {}, {"VALDO_FREE_MEMORY=654321", "VALDO_PRINTER=/dev/null"},
                          Dir.string()));
    ASSERT_TRUE(Pty.WaitForText("VALDOMERICUS  v2.0")) << Pty.ScreenText();
    Pty.SendKeys({" "});
    ASSERT_TRUE(Pty.WaitUntilGone("VALDOMERICUS  v2.0")) << Pty.ScreenText();
  }
  void ExpectText(int column, int row, const std::string& text) {
    EXPECT_TRUE(Pty.WaitForTextAt(column, row, text)) << "at " << column << "," << row << "\n" << Pty.ScreenText();
  }

  test::TempDir Temp{"valdo-e2e-judges"};
  const fs::path& Dir = Temp.Root;
  PtyScreen Pty;
};

}  // namespace

TEST_F(Judges, KappaOfTwoFilesChosenThroughTheDialogs) {
  Pty.SendKeys({Right, Right, Enter, Enter});  // " Otros ", " Estadísticas       ► "
  ExpectText(26, 12, " Indice Kappa ");
  Pty.SendKeys({Down, Down, Down, Down, Down, Down, Down, Enter});
  ExpectText(27, 7, " Primer fichero para Kappa ");
  ExpectText(23, 11, "J1.TRN");
  Pty.SendKeys({Tab, Enter});
  ExpectText(3, 5, "A   │Uno");
  ExpectText(27, 7, " Segundo fichero para Kappa ");
  Pty.SendKeys({Tab, Down, Enter});
  ExpectText(30, 10, " Intervalo de Tiempo ");
  Pty.SendKeys({Enter, Enter, Enter, Enter});
  ExpectText(36, 6, " Indice Kappa ");
  // A 3 of 4; S = 2 x 3 (A) + 2 x 1 (B) = 8 over 16: Pc 0.50; Kappa (0.75 - 0.5) / 0.5.
  ExpectText(19, 15, "Po=Proporción de concordancia.........    0.75");
  ExpectText(19, 16, "Pc=Probabilidad de acuerdo pos azar...    0.50");
  ExpectText(19, 17, "Indice Kappa..........................    0.50");
  ExpectText(44, 10, "J2.TRN");
  ExpectText(50, 12, "      0.00 s");
  Pty.SendKeys({Esc});
  // Back in the statistics sub-menu, on the item that ran.
  EXPECT_TRUE(Pty.WaitFor([&] { return Pty.Text(36, 6, 14) != " Indice Kappa "; })) << Pty.ScreenText();
  ExpectText(26, 12, " Indice Kappa ");
}

}  // namespace valdo
