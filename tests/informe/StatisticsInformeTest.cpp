// valdo-informe's statistics reports: each the bytes that Alt+P prints from
// its window, and the spreadsheet text the bytes that the export writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/windows/StatisticsWindows.h"
#include "editing/EditingFixture.h"
#include "files/FileCommands.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "platform/Printer.h"
#include "reports/Utf8Report.h"
#include "support/FileBytes.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

// A study of codes A, B over subjects S1, S2 and the group *G; count[i] pairs
// of A with subject i.
void WriteStudy(const std::string& name, const std::vector<int>& counts, const std::string& firstCode = "A   ") {
  Model m;
  AppendEntry(m, m.Codes, firstCode, "Aplaude", MemoryCheck::None);
  AppendEntry(m, m.Codes, "B   ", "Bosteza", MemoryCheck::None);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Keys are padded to four characters, so i = 0 gives "S1  ", the form that group cells and
    // lookups compare whole.
    const std::string key = "S" + std::to_string(i + 1) + "  ";
    AppendEntry(m, m.Subjects, key, "", MemoryCheck::None);
    for (int n = 0; n < counts[i]; ++n) {
      RecordValue v;
      v.Time = "00000100";
      v.Pairs[0] = {firstCode, key};
      // The B pair gets the subject only on odd n: with a count of 4, n = 1 and 3 pair B with the
      // subject, and n = 0 and 2 leave its subject empty.
      v.Pairs[1] = {"B   ", n % 2 ? key : ""};
      InsertRecord(m, m.Transcript, v, MemoryCheck::None);
    }
  }
  // The group is appended after its members, and its description names S1 and S2 in five-character
  // cells however many subjects were written.
  AppendEntry(m, m.Subjects, "*G  ", "S1   S2  ", MemoryCheck::None);
  ASSERT_EQ(WriteTranscription(name, m), 0);
}

struct StatisticsInformeTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    // Moving into the temporary directory lets the bare names written here and passed to Informe
    // resolve there. TearDown restores Previous.
    fs::current_path(Temp.Root);
    WriteStudy("PRIMERA.TRN", {2, 4, 2, 4});
    // Both studies have four subjects, so the t tests compare counts 2 4 2 4 with 3 1 3 1.
    WriteStudy("SEGUNDA.TRN", {3, 1, 3, 1});
    Root = fs::canonical(Temp.Root).string();
  }
  void TearDown() override { fs::current_path(Previous); }

  // What the window prints after the keys, with the first study opened.
  std::string Printed(const std::function<void(Application&)>& command, const std::vector<int>& keys) {
    test::EditorApp t;
    MemoryPrinter printer;
    // The printer is installed before any key runs, so the print key's bytes land in printer.Bytes
    // instead of a device.
    t.App.PrinterChannel = &printer;
    EXPECT_TRUE(OpenTranscriptionFile(t.App, Root + "/PRIMERA.TRN"));
    // The keys are queued before the command runs, and the command reads them as its input.
    // ScriptDone then confirms that every queued key was consumed.
    for (const int key : keys) t.Key(key);
    command(t.App);
    EXPECT_TRUE(t.ScriptDone());
    return printer.Bytes;
  }

  test::TempDir Temp{"valdo-informe-statistics"};
  fs::path Previous;
  std::string Root;
};

void ExpectSame(const std::vector<std::string>& arguments, const std::string& printed) {
  // An empty print would let an empty report pass, so it stops the comparison.
  ASSERT_FALSE(printed.empty()) << arguments[0];
  std::vector<std::string> raw = arguments;
  // With --cp437 the report must equal the printer's raw bytes. Without it, the report must equal
  // Utf8Report of those same bytes, with nothing on standard error.
  raw.push_back("--cp437");
  Outcome cp437 = Informe(raw);
  EXPECT_EQ(cp437.Status, 0) << cp437.Err;
  EXPECT_EQ(cp437.Out, printed) << arguments[0];
  Outcome utf8 = Informe(arguments);
  EXPECT_EQ(utf8.Out, Utf8Report(printed)) << arguments[0];
  EXPECT_EQ(utf8.Err, "");
}

}  // namespace

TEST_F(StatisticsInformeTest, EachReportIsWhatItsWindowPrints) {
  // The frequency window on its first subject, then on the group.
  ExpectSame({"frecuencias", "PRIMERA.TRN"}, Printed(ShowFrequencyAnalysis, {keys::Print, keys::Esc}));
  ExpectSame({"frecuencias", "--sujeto", "*G", "PRIMERA.TRN"},
             Printed(ShowFrequencyAnalysis, {'M', 'M', 'M', 'M', keys::Print, keys::Esc}));
  ExpectSame({"estadistica", "PRIMERA.TRN"}, Printed(ShowCodeStatistics, {keys::Print, keys::Esc}));
  // Both t tests: the first file opened, code A in each (Tab Enter in the
  // dialogs chooses the first file listed, Tab Down Enter the second).
  for (const auto& [name, command] : std::vector<std::pair<std::string, void (*)(Application&)>>{
           {"student-independientes", ShowIndependentT}, {"student-dependientes", ShowDependentT}}) {
    // 'P' acts as Down here, so the second file dialog takes the second file listed. This keeps
    // the window's choice in the same order as the report's file arguments.
    const std::string printed = Printed(command, {keys::Tab, keys::Enter, keys::Enter, keys::Tab, 'P', keys::Enter,
                                                  keys::Enter, keys::Print, keys::Esc});
    // Each --codigo applies to the file in the same position, so A is chosen in both PRIMERA.TRN
    // and SEGUNDA.TRN.
    ExpectSame({name, "--codigo", "A", "--codigo", "A", "PRIMERA.TRN", "SEGUNDA.TRN"}, printed);
  }
}

TEST_F(StatisticsInformeTest, SpreadsheetTextIsWhatTheExportWrites) {
  test::EditorApp t;
  ASSERT_TRUE(OpenTranscriptionFile(t.App, Root + "/PRIMERA.TRN"));
  t.Key(keys::Enter);
  ExportFrequencies(t.App);
  // The export writes PRIMERA.FRC next to the study in the working directory, and the report with
  // --cp437 must match it byte for byte.
  const std::string written = test::ReadBytes("PRIMERA.FRC");
  ASSERT_FALSE(written.empty());
  const Outcome cp437 = Informe({"hoja-calculo", "--cp437", "PRIMERA.TRN"});
  EXPECT_EQ(cp437.Status, 0) << cp437.Err;
  EXPECT_EQ(cp437.Out, written);
}

TEST_F(StatisticsInformeTest, StudentFailuresAreMessages) {
  WriteStudy("UNO.TRN", {1});
  const Outcome tooFew = Informe({"student-independientes", "--codigo", "A", "--codigo", "A", "UNO.TRN", "UNO.TRN"});
  // Status 1 is a failure found in the data, reported with a message. Status 2 below is a refused
  // command line, which prints nothing on standard output.
  EXPECT_EQ(tooFew.Status, 1);
  EXPECT_EQ(tooFew.Err, "valdo-informe: No hay suficientes datos para calcular la t de Student\n");
  const Outcome oneCode = Informe({"student-dependientes", "--codigo", "A", "PRIMERA.TRN", "SEGUNDA.TRN"});
  // student-dependientes needs one --codigo per file, so a single one for two files is refused.
  EXPECT_EQ(oneCode.Status, 2);
  EXPECT_EQ(oneCode.Out, "");
}

TEST_F(StatisticsInformeTest, SecondCodeIsTheSecondFiles) {
  WriteStudy("OTRA.TRN", {1, 5, 2, 0}, "C   ");
  const Outcome found = Informe({"student-independientes", "--codigo", "A", "--codigo", "C", "PRIMERA.TRN", "OTRA.TRN"});
  EXPECT_EQ(found.Status, 0) << found.Err;
  // Counts 2 4 2 4 against 1 5 2 0: scipy.stats.ttest_ind gives t 0.8164965809277261, p 0.44541555534797017.
  EXPECT_NE(found.Out.find("t de Student:     0.8165"), std::string::npos) << found.Out;
  EXPECT_NE(found.Out.find("Probabilidad bilateral (p): 0.4454"), std::string::npos) << found.Out;
  const Outcome unknown = Informe({"student-independientes", "--codigo", "A", "--codigo", "A", "PRIMERA.TRN", "OTRA.TRN"});
  // OTRA.TRN's codes are C and B, so asking for A in it is refused, and the message names that
  // file.
  EXPECT_EQ(unknown.Status, 2);
  EXPECT_NE(unknown.Err.find("OTRA.TRN"), std::string::npos);
}

}  // namespace valdo
