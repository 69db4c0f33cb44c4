/*
 * Checks printing the list reports. Alt+P inside each picker sends the rendered report to the
 * printer channel, showing a status message while it writes and then restoring the screen.
 * SystemPrinter writes to a file in a directory or pipes to a command. Failures show an error that
 * waits for a key and leave the model as it was, and a null channel is also a failure. Each test
 * scripts its keys into t.Keyboard before calling the picker, which reads them; Keyboard.Screens
 * keeps the screen at each read, so tests can compare what was shown at each step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/MessageNumbers.h"
#include "reports/printing/ListReportCommands.h"
#include "editing/EditingFixture.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "formats/TextSink.h"
#include "formats/TranscriptionFile.h"
#include "platform/Printer.h"
#include "reports/ListReports.h"
#include "reports/PageWriter.h"
#include "reports/ListStudy.h"
#include "reports/printing/PrintReport.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

// A printer that keeps what it receives and the status row at each write.
class WatchingPrinter : public Printer {
 public:
  // Holds a reference to the grid, so the grid must outlive the printer.
  explicit WatchingPrinter(const ScreenGrid& grid) : Grid(grid) {}
  bool Write(std::string_view bytes) override {
    Bytes.append(bytes);
    // Reading row 18 at each write captures the status message while the report is being sent.
    StatusRows.push_back(test::TextAt(Grid, 1, 18, ScreenColumns));
    return true;
  }
  // Ending always succeeds, so only the bytes and status rows are observed.
  bool EndReport() override { return true; }
  std::string Bytes;
  std::vector<std::string> StatusRows;

 private:
  const ScreenGrid& Grid;
};

// Serialising the whole model to text lets the failure test compare it before and after printing.
std::string Saved(const Model& model) {
  std::string text;
  TextSink sink(text);
  WriteTranscriptionTo(sink, model);
  return text;
}

struct PrintReportTest : ::testing::Test {
  PrintReportTest() {
    t.M = test::ListStudy();
    t.App.TranscriptionFileName = "/home/obs/ESTUDIO.TRN";
    t.App.PartitionFileName = "/home/obs/ESTUDIO.PRT";
    // Each list report kind is wired to its print function; Alt+P in a picker reaches the report
    // through these.
    t.App.ListReports = {.CodeList = PrintCodeList,
                         .SubjectList = PrintSubjectList,
                         .TranscriptionSheet = PrintTranscriptionSheet,
                         .PartitionList = PrintPartitionList};
  }
  test::EditorApp t;
  // Its root serves as the printer directory and holds piped output.
  test::TempDir Temp{"valdo-print"};
};

}  // namespace

// Alt+P in each picker prints its report with the status message on screen,
// then the picker goes on with the screen as it was.
TEST_F(PrintReportTest, PrintKeyInEachPickerPrintsItsReport) {
  struct Case {
    const char* Name;
    std::function<void(Application&)> Pick;
    ReportDocument Expected;
    int Message;
  } cases[] = {
      {"codes", [](Application& app) { PickCatalogEntry(app, First(app.Model.Codes), CodePanel, CatalogKind::Codes); },
       CodeListReport(t.M.Codes), MessageNumber::PrintingCodeList},
      {"subjects",
       [](Application& app) {
         PickCatalogEntry(app, First(app.Model.Subjects), SubjectPanel, CatalogKind::Subjects);
       },
       SubjectListReport(t.M.Subjects), MessageNumber::PrintingSubjectList},
      {"records", [](Application& app) { PickRecord(app, First(app.Model.Transcript), TranscriptPanel); },
       TranscriptionSheetReport(t.M.Transcript), MessageNumber::PrintingTranscriptionSheet},
      {"partitions", [](Application& app) { PickPartition(app, First(app.Model.Partitions), TranscriptPanel); },
       PartitionListReport(t.M.Partitions, "/home/obs/ESTUDIO.PRT"), MessageNumber::PrintingPartitions},
  };
  // A fresh printer per case; Alt+P and then Esc are scripted before the picker runs.
  for (Case& c : cases) {
    WatchingPrinter printer(t.Grid);
    t.App.PrinterChannel = &printer;
    t.Keyboard.Screens.clear();
    t.Keyboard.TypeExtended(keys::Print);
    t.Esc();
    c.Pick(t.App);
    // Confirms the picker read every scripted key.
    EXPECT_TRUE(t.ScriptDone()) << c.Name;
    EXPECT_EQ(printer.Bytes, RenderReport(c.Expected, "/home/obs/ESTUDIO.TRN")) << c.Name;
    ASSERT_FALSE(printer.StatusRows.empty()) << c.Name;
    EXPECT_NE(printer.StatusRows.front().find(Utf8FromCp437(MessageText(c.Message))), std::string::npos) << c.Name;
    // The screen read for Esc after the report is the one read for Alt+P
    // (two reads: an extended key).
    ASSERT_EQ(t.Keyboard.Screens.size(), 3u) << c.Name;
    EXPECT_EQ(t.Keyboard.Screens[1].Cells, t.Keyboard.Screens[2].Cells) << c.Name;
  }
}

TEST_F(PrintReportTest, ReportsReachAFileAndACommand) {
  const std::filesystem::path file = Temp.Root / "LPT1.PRN";
  // An empty setting writes to LPT1.PRN in the given directory.
  SystemPrinter toFile("", Temp.Root.string());
  t.App.PrinterChannel = &toFile;
  EXPECT_TRUE(PrintReport(t.App, MessageNumber::PrintingCodeList, [&] { return CodeListReport(t.M.Codes); }));
  EXPECT_TRUE(PrintReport(t.App, MessageNumber::PrintingSubjectList, [&] { return SubjectListReport(t.M.Subjects); }));
  const std::string both = RenderReport(CodeListReport(t.M.Codes), "/home/obs/ESTUDIO.TRN") +
                           RenderReport(SubjectListReport(t.M.Subjects), "/home/obs/ESTUDIO.TRN");
  // Both reports appear in order, so the second print appends to the file instead of replacing it.
  EXPECT_EQ(test::ReadBytes(file), both);

  const std::filesystem::path piped = Temp.Root / "piped";
  // A setting starting with "|" pipes the bytes to the rest as a command; here cat appends them to
  // a file.
  SystemPrinter toCommand("|cat >> '" + piped.string() + "'", Temp.Root.string());
  t.App.PrinterChannel = &toCommand;
  EXPECT_TRUE(PrintReport(t.App, MessageNumber::PrintingTranscriptionSheet, [&] { return TranscriptionSheetReport(t.M.Transcript); }));
  EXPECT_EQ(test::ReadBytes(piped), RenderReport(TranscriptionSheetReport(t.M.Transcript), "/home/obs/ESTUDIO.TRN"));
}

// A printer that fails: a message says why and waits for a key, the screen
// comes back as it was, the picker goes on and the model is intact.
TEST_F(PrintReportTest, FailuresShowAMessageAndLoseNothing) {
  struct Case {
    std::string Setting;
    std::string Message;
  } cases[] = {
      {(Temp.Root / "no/such/dir/LPT1.PRN").string(), "Error de impresora: Fichero no encontrado"},
      {"|cat >/dev/null; exit 3", "Error de impresora: la orden terminó con estado 3"},
      {"|exit 1", "Error de impresora: la orden terminó con estado 1"},
      {"|no-such-printer-command-here", "Error de impresora: orden no encontrada"},
  };
  // A snapshot taken before any failure, compared after each case.
  const std::string before = Saved(t.M);
  for (const Case& c : cases) {
    SystemPrinter printer(c.Setting, Temp.Root.string());
    t.App.PrinterChannel = &printer;
    t.Keyboard.Screens.clear();
    t.Keyboard.TypeExtended(keys::Print);
    t.Key('x');  // the message's key
    t.Esc();
    // Esc cancels the picker, so it returns no record.
    EXPECT_EQ(PickRecord(t.App, First(t.M.Transcript), TranscriptPanel), nullptr) << c.Setting;
    EXPECT_TRUE(t.ScriptDone()) << c.Setting;
    // Four reads: two for the extended Alt+P, one for the message's key and one for Esc. Screen 2
    // shows the message, and screens 1 and 3 match once the screen is restored.
    ASSERT_EQ(t.Keyboard.Screens.size(), 4u) << c.Setting;
    EXPECT_NE(test::TextAt(t.Keyboard.Screens[2], 1, 18, ScreenColumns).find(c.Message), std::string::npos)
        << c.Setting << "\n" << test::DumpGrid(t.Keyboard.Screens[2], 16, 22);
    EXPECT_EQ(t.Keyboard.Screens[1].Cells, t.Keyboard.Screens[3].Cells) << c.Setting;
    EXPECT_EQ(Saved(t.M), before) << c.Setting;
  }
}

// With no channel, PrintReport returns false and shows its message, which reads the one scripted
// key.
TEST_F(PrintReportTest, NoPrinterIsAFailureToo) {
  t.App.PrinterChannel = nullptr;
  t.Key('x');
  EXPECT_FALSE(PrintReport(t.App, MessageNumber::PrintingCodeList, [&] { return CodeListReport(t.M.Codes); }));
  EXPECT_TRUE(t.ScriptDone());
  ASSERT_EQ(t.Keyboard.Screens.size(), 1u);
  EXPECT_NE(test::TextAt(t.Keyboard.Screens[0], 1, 18, ScreenColumns).find("Error de impresora: no hay impresora"),
            std::string::npos);
}

}  // namespace valdo
