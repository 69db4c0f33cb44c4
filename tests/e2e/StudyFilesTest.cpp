// The real valdo in a pseudo-terminal on the example studies: open one
// through the dialog, save it under another name, and leave with unsaved
// work.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PtyScreen.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;

const std::string Up(send::Up), Down(send::Down), Left(send::Left), Right(send::Right), Enter(send::Enter),
    Esc(send::Esc), Tab("\t"), Del("\x1b[3~");

struct StudyFiles : ::testing::Test {
  void SetUp() override {
    for (const char* name : {"RECREO.TRN", "HABLA.TRN", "HABLA.PRT"})
      fs::copy_file(Examples / name, Dir / name);
    ASSERT_TRUE(Pty.Start(VALDO_BINARY_DIR "/valdo", {}, {"VALDO_FREE_MEMORY=654321", "VALDO_PRINTER=/dev/null"},
                          Dir.string()));
    ASSERT_TRUE(Pty.WaitForText("VALDOMERICUS  v2.0")) << Pty.ScreenText();
    Pty.SendKeys({" "});
    ASSERT_TRUE(Pty.WaitUntilGone("VALDOMERICUS  v2.0")) << Pty.ScreenText();
  }

  void Keys(const std::vector<std::string>& keys) { Pty.SendKeys(keys); }
  void ExpectText(int column, int row, const std::string& text) {
    EXPECT_TRUE(Pty.WaitForTextAt(column, row, text)) << "at " << column << "," << row << "\n" << Pty.ScreenText();
  }
  // Leaves the codes sub-menu with Esc and waits until it is gone, so that
  // the Esc is never read together with the next key as one escape sequence.
  void LeaveCodesMenu() {
    Keys({Esc});
    EXPECT_TRUE(Pty.WaitFor([&] { return Pty.Text(16, 8, 11) != " Cargar    "; })) << Pty.ScreenText();
  }
  // " Abrir..        " of " Ficheros ", through the dialog's file list.
  void OpenRecreo() {
    Keys({Enter, Enter});
    ExpectText(33, 7, " Abrir Archivo ");
    ExpectText(23, 11, "HABLA.TRN");
    ExpectText(23, 12, "RECREO.TRN");
    Keys({Tab, Down, Enter});
    ExpectText(3, 5, "JUEG│Juega: participa con o");
  }

  const fs::path Examples = fs::path(VALDO_SOURCE_DIR) / "examples";
  // Removed once the program running in it has gone.
  test::TempDir Temp{"valdo-e2e-study"};
  const fs::path& Dir = Temp.Root;
  PtyScreen Pty;
};

}  // namespace

TEST_F(StudyFiles, OpenedStudyFillsThePanels) {
  OpenRecreo();
  ExpectText(3, 6, "COOP│Coopera: comparte mat");
  ExpectText(3, 20, "ANA │Ana, 5 años, niña");
  ExpectText(3, 23, "PEDR│Pedro, 5 años, niño");
  ExpectText(34, 5, "00:00:05.00│OBSV│SOFI│Mira desde el banco cómo");
  ExpectText(34, 10, "00:01:20.00│AGRF│PEDR│Pedro empuja a Sofía en ");
  ExpectText(34, 21, "00:04:18.00│JUEG│PEDR│Pedro persigue a Sofía; ");
  ExpectText(60, 1, "00:10:00.00");
  ExpectText(69, 2, "RECREO.TRN");
  EXPECT_EQ(Pty.Text(78, 2, 1), "N");
  EXPECT_NE(Pty.RowText(2).find(Dir.filename().string()), std::string::npos) << Pty.RowText(2);
}

TEST_F(StudyFiles, SaveAsWritesTheSameStudyUnderTheNewName) {
  OpenRecreo();
  Keys({Enter, Down, Down, Down});
  ExpectText(5, 6, " Grabar como..  ");
  Keys({Enter});
  ExpectText(33, 7, " Grabar Como ");
  ExpectText(43, 8, "RECREO.TRN");
  std::vector<std::string> keys(10, Del);
  for (char c : std::string("COPIA.TRN")) keys.push_back(std::string(1, c));
  keys.push_back(Enter);
  Keys(keys);
  ExpectText(70, 2, "COPIA.TRN");
  EXPECT_EQ(test::ReadBytes(Dir / "COPIA.TRN"), test::ReadBytes(Examples / "RECREO.TRN"));
}

TEST_F(StudyFiles, LeavingWithUnsavedWorkAsksAndObeys) {
  // Load the codes of HABLA.TRN: " Ventanas ", " Codigos ", its last item.
  Keys({Right, Enter, Enter, Up});
  ExpectText(16, 8, " Cargar    ");
  Keys({Enter});
  ExpectText(32, 7, " Cargar Códigos ");
  Keys({Tab, Enter});
  ExpectText(3, 5, "PREG│Pregun");
  LeaveCodesMenu();
  Keys({Left, Up});
  ExpectText(5, 7, " Salir          ");
  Keys({Enter});
  ExpectText(4, 18, "El fichero de transcripciones ha sido modificado. Quiere grabarlo? (S/N)");
  Keys({Esc});  // stay
  EXPECT_TRUE(Pty.WaitUntilGone("Quiere grabarlo")) << Pty.ScreenText();
  EXPECT_FALSE(Pty.WaitExit(300));

  Keys({Enter, Enter});  // the bar remembers " Salir          "
  ExpectText(4, 18, "El fichero de transcripciones ha sido modificado. Quiere grabarlo? (S/N)");
  Keys({"S"});  // NoName.TRN: the Save-As dialog
  ExpectText(33, 7, " Grabar Como ");
  std::vector<std::string> keys(10, Del);
  for (char c : std::string("CODIGOS.TRN")) keys.push_back(std::string(1, c));
  keys.push_back(Enter);
  Keys(keys);
  EXPECT_EQ(Pty.WaitExit(), 0);
  const std::string saved = test::ReadBytes(Dir / "CODIGOS.TRN");
  EXPECT_NE(saved.find("PREGPregunta"), std::string::npos);
}

TEST_F(StudyFiles, LeavingWithoutSavingWritesNothing) {
  Keys({Right, Enter, Enter, Up, Enter});
  ExpectText(32, 7, " Cargar Códigos ");
  Keys({Tab, Enter});
  ExpectText(3, 5, "PREG│Pregun");
  LeaveCodesMenu();
  Keys({Left, Up, Enter});
  ExpectText(4, 18, "El fichero de transcripciones ha sido modificado.");
  Keys({"n"});
  EXPECT_EQ(Pty.WaitExit(), 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Dir)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), 3u);
}

// A hang-up with unsaved work: the study goes to RECREO-rescate.TRN beside
// RECREO.TRN, which stays as it was; the terminal is given back and the
// status tells the signal.
TEST_F(StudyFiles, HangUpKeepsUnsavedWorkInARescueFile) {
  OpenRecreo();
  Keys({Right, Enter, Enter, Up});
  ExpectText(16, 8, " Cargar    ");
  Keys({Enter});
  ExpectText(32, 7, " Cargar Códigos ");
  Keys({Tab, Enter});
  EXPECT_TRUE(Pty.WaitUntilGone(" Cargar Códigos ")) << Pty.ScreenText();
  Pty.Signal(SIGHUP);
  EXPECT_EQ(Pty.WaitExit(), 128 + SIGHUP);
  EXPECT_FALSE(Pty.AltScreen());
  EXPECT_EQ(test::ReadBytes(Dir / "RECREO.TRN"), test::ReadBytes(Examples / "RECREO.TRN"));
  const std::string rescued = test::ReadBytes(Dir / "RECREO-rescate.TRN");
  EXPECT_NE(rescued.find("PREGPregunta"), std::string::npos);
  EXPECT_NE(rescued.find("JUEGJuega"), std::string::npos);
}

// Without unsaved work, SIGTERM writes nothing and still ends as told.
TEST_F(StudyFiles, EndingWithoutUnsavedWorkWritesNothing) {
  OpenRecreo();
  Pty.Signal(SIGTERM);
  EXPECT_EQ(Pty.WaitExit(), 128 + SIGTERM);
  EXPECT_FALSE(Pty.AltScreen());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Dir)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), 3u);
}

// SIGTERM while the PHI interval waits to be confirmed: the rescue keeps the
// study's own clock (00:10:00.00), never the interval shown in the dialog.
TEST_F(StudyFiles, EndingAtTheIntervalPromptKeepsTheStudyClock) {
  OpenRecreo();
  Keys({Right, Enter, Enter, Up});
  ExpectText(16, 8, " Cargar    ");
  Keys({Enter});
  ExpectText(32, 7, " Cargar Códigos ");
  Keys({Tab, Enter});
  EXPECT_TRUE(Pty.WaitUntilGone(" Cargar Códigos ")) << Pty.ScreenText();
  LeaveCodesMenu();
  Keys({Esc});
  EXPECT_TRUE(Pty.WaitStable(300)) << Pty.ScreenText();
  Keys({Right, Right, Enter, Enter});  // " Otros ", " Estadísticas       ► "
  ExpectText(26, 12, " Indice Kappa ");
  Keys({Down, Down, Down, Down, Down, Down, Enter});
  Keys({Enter, Enter, Down, Enter, Enter});  // X = JUEG ANA, Y = COOP ANA
  ExpectText(30, 10, " Intervalo de Tiempo ");
  Pty.Signal(SIGTERM);
  EXPECT_EQ(Pty.WaitExit(), 128 + SIGTERM);
  const std::string rescued = test::ReadBytes(Dir / "RECREO-rescate.TRN");
  ASSERT_GE(rescued.size(), 10u);
  EXPECT_EQ(rescued.substr(rescued.size() - 10), "00100000\r\n");
  EXPECT_EQ(test::ReadBytes(Dir / "RECREO.TRN"), test::ReadBytes(Examples / "RECREO.TRN"));
}

}  // namespace valdo
