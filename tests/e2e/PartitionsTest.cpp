// The real valdo in a pseudo-terminal: a word cut out of an observation of
// the example study, labelled, and read back in the label statistics.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PtyScreen.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;

const std::string Up(send::Up), Down(send::Down), Right(send::Right), Enter(send::Enter), Esc(send::Esc), Tab("\t");

struct PartitionsTest : ::testing::Test {
  void SetUp() override {
    fs::copy_file(fs::path(VALDO_SOURCE_DIR) / "examples" / "HABLA.TRN", Dir / "HABLA.TRN");
    ASSERT_TRUE(Pty.Start(VALDO_BINARY_DIR "/valdo", {}, {"VALDO_FREE_MEMORY=654321", "VALDO_PRINTER=/dev/null"},
                          Dir.string()));
    ASSERT_TRUE(Pty.WaitForText("VALDOMERICUS  v2.0")) << Pty.ScreenText();
    Pty.SendKeys({" "});
    ASSERT_TRUE(Pty.WaitUntilGone("VALDOMERICUS  v2.0")) << Pty.ScreenText();
  }

  void Keys(const std::vector<std::string>& keys) { Pty.SendKeys(keys); }
  void Expect(int column, int row, const std::string& text) {
    ASSERT_TRUE(Pty.WaitForTextAt(column, row, text)) << "at " << column << "," << row << "\n" << Pty.ScreenText();
  }
  void ExpectSomewhere(const std::string& text) {
    ASSERT_TRUE(Pty.WaitForText(text)) << text << "\n" << Pty.ScreenText();
  }

  test::TempDir Temp{"valdo-e2e-partitions"};
  const fs::path& Dir = Temp.Root;
  PtyScreen Pty;
};

}  // namespace

TEST_F(PartitionsTest, CutsAWordLabelsItAndReadsTheLabelStatistics) {
  Keys({Enter, Enter});  // " Ficheros ", " Abrir.. "
  Expect(23, 11, "HABLA.TRN");
  Keys({Tab, Enter});
  Expect(34, 6, "00:00:05.40│RESP│NINO│coche");
  Keys({Right, Right, Enter});  // the pull-down of " Otros "
  ExpectSomewhere(" Particiones        ► ");
  Keys({Down, Down, Down, Down, Enter});
  ExpectSomewhere(" Añadir        ");
  Keys({Down, Down, Down, Down, Enter});  // " Añadir ": the transcript picker
  Expect(3, 15, "Observaciones");
  Keys({Down, Enter});  // the record whose observation is "coche"
  Expect(2, 16, "coche");
  Keys({Enter, Right, Right, Right, Right, Enter});  // c to e, marked
  Expect(21, 9, "coche");
  Keys({Enter});
  Pty.Type("Nombre");
  Keys({Enter});
  ASSERT_TRUE(Pty.WaitUntilGone(" Etiqueta ")) << Pty.ScreenText();
  Keys({Esc});  // the cutter ends
  ASSERT_TRUE(Pty.WaitFor([&] { return Pty.Text(3, 15, 13) != "Observaciones"; })) << Pty.ScreenText();
  Keys({Esc});  // the partitions sub-menu
  ASSERT_TRUE(Pty.WaitUntilGone(" Añadir        ")) << Pty.ScreenText();
  Keys({Down, Enter});  // " Observaciones "
  ExpectSomewhere(" Estadística Etiquetas        ");
  Keys({Down, Enter});
  Expect(22, 5, "Estadística de Etiquetas en Particiones");
  Expect(12, 9, "coche                 Nombre                    1   100.00");
  Expect(12, 24, "───");
  Keys({Esc});
  ASSERT_TRUE(Pty.WaitUntilGone("Estadística de Etiquetas en Particiones")) << Pty.ScreenText();
}

}  // namespace valdo
