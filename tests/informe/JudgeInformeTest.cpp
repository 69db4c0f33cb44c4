// valdo-informe fiabilidad, kappa and phi: the bytes that Alt+P prints from
// each window after the same files were chosen, and the options they need.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/JudgeStudies.h"
#include "analysis/windows/JudgeWindows.h"
#include "analysis/windows/PhiWindow.h"
#include "editing/EditingFixture.h"
#include "files/FileCommands.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "platform/Printer.h"
#include "support/FileBytes.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

void WriteJudge(const std::string& name, const std::vector<std::pair<std::string, std::string>>& records) {
  Model model;
  AppendEntry(model, model.Codes, "A   ", "Uno", MemoryCheck::None);
  AppendEntry(model, model.Codes, "B   ", "Dos", MemoryCheck::None);
  AppendEntry(model, model.Subjects, "S1  ", "Ana", MemoryCheck::None);
  for (const auto& [time, code] : records) test::AddRecord(model, time, {{code, "S1"}});
  ASSERT_EQ(WriteTranscription(name, model), 0);
}

struct JudgeInformeTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    WriteJudge("J1.TRN", {{"00000100", "A"}, {"00000250", "A"}, {"00000300", "B"}, {"00000900", "B"}});
    WriteJudge("J2.TRN", {{"00000100", "A"}, {"00000200", "A"}, {"00000300", "B"}, {"00000400", "A"}});
  }
  void TearDown() override { fs::current_path(Previous); }

  // The window's report through Alt+P, then the same report from valdo-informe.
  void ExpectSameBytes(test::EditorApp& t, const std::function<void(Application&)>& show,
                       const std::vector<std::string>& arguments) {
    MemoryPrinter printer;
    t.App.PrinterChannel = &printer;
    t.Keyboard.TypeExtended(keys::Print);
    t.Esc();
    show(t.App);
    ASSERT_TRUE(t.ScriptDone());
    ASSERT_FALSE(printer.Bytes.empty()) << arguments[0];
    std::vector<std::string> raw = arguments;
    raw.push_back("--cp437");
    const Outcome out = Informe(raw);
    EXPECT_EQ(out.Status, 0) << out.Err;
    EXPECT_EQ(out.Out, printer.Bytes) << arguments[0];
  }

  test::TempDir Temp{"valdo-informe-judges"};
  fs::path Previous;
};

}  // namespace

TEST_F(JudgeInformeTest, ReliabilityAndKappaAreWhatTheWindowsPrint) {
  for (const char* report : {"fiabilidad", "kappa"}) {
    SCOPED_TRACE(report);
    test::EditorApp t;
    t.Tab().Enter();                                       // J1.TRN
    t.Tab().Down().Enter();                                // J2.TRN
    t.Enter().Enter().Retype("01").Enter().Retype("5").Enter();  // 1.05 s
    ExpectSameBytes(t, std::string(report) == "fiabilidad" ? ShowReliability : ShowKappa,
                    {report, "J1.TRN", "J2.TRN", "--intervalo", "1.05"});
  }
}

TEST_F(JudgeInformeTest, PhiWithTheOptimalIntervalIsWhatTheWindowPrints) {
  test::EditorApp t;
  ASSERT_TRUE(OpenTranscriptionFile(t.App, fs::canonical(Temp.Root).string() + "/J1.TRN"));
  t.Keyboard.Delays.push_back(1000000000);  // typed ahead: not seen by the window counts' Esc polls
  t.Enter().Enter().Down().Enter().Enter();    // X = A S1, Y = B S1
  t.Enter().Enter().Enter().Enter();           // the proposed interval confirmed
  ExpectSameBytes(t, ShowPhi, {"phi", "J1.TRN", "--par", "A:S1", "--par", "B:S1"});
  const Outcome named = Informe({"phi", "J1.TRN", "--par", "A:S1", "--par", "B:S1", "--intervalo", "optimo", "--cp437"});
  EXPECT_EQ(named.Out, Informe({"phi", "J1.TRN", "--par", "A:S1", "--par", "B:S1", "--cp437"}).Out);
}

TEST_F(JudgeInformeTest, OptionsAndFilesTheyNeed) {
  struct Case {
    std::vector<std::string> Arguments;
    int Status;
  } cases[] = {
      {{"fiabilidad", "J1.TRN", "J2.TRN"}, 2},                             // no interval
      {{"kappa", "J1.TRN", "J2.TRN", "--intervalo", "optimo"}, 2},          // no optimal interval for Kappa
      {{"phi", "J1.TRN", "--par", "A:S1"}, 2},                              // one pair
      {{"phi", "J1.TRN", "--par", "A:", "--par", "B:S1"}, 2},               // a side left empty
      {{"kappa", "J1.TRN", "NADA.TRN", "--intervalo", "0"}, 1},            // no second file
      {{"fiabilidad", "J1.TRN", "J1.TRN", "--intervalo", "0"}, 0},         // the same file twice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments[0] + " " + c.Arguments.back());
    const Outcome out = Informe(c.Arguments);
    EXPECT_EQ(out.Status, c.Status) << out.Err;
    EXPECT_EQ(out.Err.empty(), c.Status == 0);
  }
  test::WriteBytes("OTRO.TRN", "no es un estudio\r\n");
  const Outcome foreign = Informe({"kappa", "J1.TRN", "OTRO.TRN", "--intervalo", "0"});
  EXPECT_EQ(foreign.Status, 1);
  EXPECT_NE(foreign.Err.find("El fichero no contiene una transcripción"), std::string::npos) << foreign.Err;
}

// A and B at 1.00 s, A alone at 1.01 s, interval 0: no window lacks them
// both (c 0) and no B is without an A (a 0), so the column a + c is empty
// while both rows are not (b 1, d 1): PHI is undefined, the message and
// status 1, no report.
TEST_F(JudgeInformeTest, PhiOfAnEmptyColumnIsItsMessage) {
  Model model;
  AppendEntry(model, model.Codes, "A   ", "Uno", MemoryCheck::None);
  AppendEntry(model, model.Codes, "B   ", "Dos", MemoryCheck::None);
  AppendEntry(model, model.Subjects, "S1  ", "Ana", MemoryCheck::None);
  test::AddRecord(model, "00000100", {{"A", "S1"}, {"B", "S1"}});
  test::AddRecord(model, "00000101", {{"A", "S1"}});
  ASSERT_EQ(WriteTranscription("JUNTOS.TRN", model), 0);
  const Outcome out = Informe({"phi", "JUNTOS.TRN", "--par", "A:S1", "--par", "B:S1", "--intervalo", "0"});
  EXPECT_EQ(out.Status, 1);
  EXPECT_EQ(out.Out, "");
  EXPECT_EQ(out.Err, "valdo-informe: Error: Denominador=0   (a+c=0 o b+d=0)\n");
}

}  // namespace valdo
