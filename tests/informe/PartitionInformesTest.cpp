/*
 * Checks that valdo-informe's partition reports give the bytes the partition windows print with
 * Alt+P. The fixture copies the example study HABLA.TRN and HABLA.PRT into a temporary directory
 * and makes it current. The main test opens both files in the editor, presses Right to move
 * through the subjects, prints, and compares the printout with the tool's --cp437 output. A second
 * test checks that a partition file holding only its header gives status 1 with the windows'
 * message. It also checks that an unknown subject, or --sujeto given to etiquetas, gives status 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/windows/PartitionWindows.h"
#include "editing/EditingFixture.h"
#include "files/FileCommands.h"
#include "informe/Informe.h"
#include "platform/Printer.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

// The example study in a temporary directory that is the current directory.
struct PartitionInformes : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    // The examples folder lies two directories above VALDO_TEST_DATA_DIR.
    for (const char* name : {"HABLA.TRN", "HABLA.PRT"})
      fs::copy_file(fs::path(VALDO_TEST_DATA_DIR).parent_path().parent_path() / "examples" / name, Temp.Root / name);
    fs::current_path(Temp.Root);
  }
  void TearDown() override { fs::current_path(Previous); }
  test::TempDir Temp{"valdo-informe-partitions"};
  fs::path Previous;
};

}  // namespace

// Each report gives the bytes that Alt+P sends from its window, with the
// subject stepped to as --sujeto names it (the first one by default).
TEST_F(PartitionInformes, EachReportIsWhatTheWindowPrints) {
  test::EditorApp t;
  const std::string root = fs::canonical(Temp.Root).string();
  ASSERT_TRUE(OpenTranscriptionFile(t.App, root + "/HABLA.TRN"));
  ASSERT_TRUE(OpenPartitionFile(t.App, root + "/HABLA.PRT"));
  // The key code that the partition windows take as a step to the right, to the next subject.
  const int right = 'M';
  struct Case {
    std::vector<std::string> Arguments;
    int Steps;  // Right before the print key
    void (*Window)(Application&);
  } cases[] = {
      {{"etiquetas", "HABLA.TRN", "HABLA.PRT"}, 0, ShowLabelStatistics},
      {{"estadistica-particiones", "HABLA.TRN", "HABLA.PRT"}, 0, ShowPartitionStatistics},
      {{"estadistica-particiones", "--sujeto", "NINO", "HABLA.TRN", "HABLA.PRT"}, 1, ShowPartitionStatistics},
      {{"estadistica-particiones", "HABLA.TRN", "HABLA.PRT", "--sujeto", "*DIA"}, 2, ShowPartitionStatistics},
      {{"longitud-media", "HABLA.TRN", "HABLA.PRT"}, 0, ShowMeanLength},
      {{"longitud-media", "--sujeto", "NINO", "HABLA.TRN", "HABLA.PRT"}, 1, ShowMeanLength},
  };
  for (Case& c : cases) {
    MemoryPrinter printer;
    t.App.PrinterChannel = &printer;
    // The Right presses and the print key are queued before the window opens. Starting from the
    // first subject, one step reaches NINO and two reach *DIA, the subjects that --sujeto names in
    // those cases.
    for (int i = 0; i < c.Steps; ++i) t.Key(right);
    t.Keyboard.TypeExtended(keys::Print);
    t.Esc();
    c.Window(t.App);
    ASSERT_FALSE(printer.Bytes.empty()) << c.Arguments[0];

    std::vector<std::string> raw = c.Arguments;
    raw.push_back("--cp437");
    const Outcome cp437 = Informe(raw);
    EXPECT_EQ(cp437.Status, 0) << cp437.Err;
    EXPECT_EQ(cp437.Out, printer.Bytes) << c.Arguments[0] << " " << c.Steps;
  }
}

TEST_F(PartitionInformes, StudiesTheWindowsRefuse) {
  { std::ofstream("VACIO.PRT", std::ios::binary) << "#{VALDOMERICUS ver. 2.0.}#\r\n#{Fichero de particiones}#\r\n"; }
  for (const char* name : {"etiquetas", "estadistica-particiones", "longitud-media"}) {
    const Outcome none = Informe({name, "HABLA.TRN", "VACIO.PRT"});
    EXPECT_EQ(none.Status, 1) << name;
    EXPECT_NE(none.Err.find("No hay particiones hechas"), std::string::npos) << none.Err;
    EXPECT_EQ(none.Out, "");
  }
  const Outcome unknown = Informe({"longitud-media", "--sujeto", "NADA", "HABLA.TRN", "HABLA.PRT"});
  EXPECT_EQ(unknown.Status, 2);
  // etiquetas does not take --sujeto, so naming even a known subject is a usage error.
  const Outcome refused = Informe({"etiquetas", "--sujeto", "NINO", "HABLA.TRN", "HABLA.PRT"});
  EXPECT_EQ(refused.Status, 2);
}

}  // namespace valdo
