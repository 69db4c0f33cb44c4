// valdo-informe secuencial: the bytes that Alt+P prints from the window for
// the same subject and lag, and the refused lags.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/SequentialAnalysis.h"
#include "analysis/windows/SequentialWindow.h"
#include "editing/EditingFixture.h"
#include "files/FileCommands.h"
#include "formats/TranscriptionFile.h"
#include "platform/Printer.h"
#include "reports/Utf8Report.h"
#include "support/CsvReading.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

// Codes A, B, C over subjects S1, S2, S3, S4 (who has no events) and the
// group *G of S1 and S2.
void WriteStudy(const std::string& name) {
  // Event i pairs codes[i] with subject S plus subjects[i]. That makes S1's events A B C B A, S2's
  // A A B A, S3's C C B, and S4 has none.
  Model m;
  for (const char* code : {"A   ", "B   ", "C   "}) AppendEntry(m, m.Codes, code, "", MemoryCheck::None);
  for (const char* subject : {"S1  ", "S2  ", "S3  ", "S4  "}) AppendEntry(m, m.Subjects, subject, "", MemoryCheck::None);
  AppendEntry(m, m.Subjects, "*G  ", "S1   S2  ", MemoryCheck::None);
  const std::string codes = "ABACABBACCAB", subjects = "112121213323";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    RecordValue v;
    // i from 0 to 11 gives the times 00000110 to 00000121. They rise with i, so the transcript
    // keeps this order.
    v.Time = "000001" + std::to_string(10 + i);
    // Keys are padded to four characters, as the catalogue entries above are.
    v.Pairs[0] = {std::string(1, codes[i]) + "   ", "S" + std::string(1, subjects[i]) + "  "};
    InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  }
  ASSERT_EQ(WriteTranscription(name, m), 0);
}

struct SequentialInformeTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    WriteStudy("SECUENCIA.TRN");
    Root = fs::canonical(Temp.Root).string();
  }
  void TearDown() override { fs::current_path(Previous); }

  // Each call builds a fresh editor, opens the study by its absolute path, queues the keys, and
  // runs the window. ScriptDone checks that every queued key was used.
  std::string Printed(const std::vector<int>& keys) {
    test::EditorApp t;
    MemoryPrinter printer;
    t.App.PrinterChannel = &printer;
    EXPECT_TRUE(OpenTranscriptionFile(t.App, Root + "/SECUENCIA.TRN"));
    for (const int key : keys) t.Key(key);
    ShowSequentialAnalysis(t.App);
    EXPECT_TRUE(t.ScriptDone());
    return printer.Bytes;
  }

  test::TempDir Temp{"valdo-informe-sequential"};
  fs::path Previous;
  std::string Root;
};

}  // namespace

TEST_F(SequentialInformeTest, TheReportIsWhatTheWindowPrints) {
  struct Case {
    std::vector<std::string> Arguments;
    std::vector<int> Keys;
  };
  // The plain Esc script prints the window's default subject and lag, and matches the tool's
  // defaults. Each 'M' raises the lag by one, so two presses give lag 3. Each 'P' moves one entry
  // down the subject list before Enter: one press reaches S2 and four reach *G.
  const Case cases[] = {
      {{"secuencial", "SECUENCIA.TRN"}, {keys::Esc, keys::Print, keys::Esc}},
      {{"secuencial", "--retardo", "3", "SECUENCIA.TRN"}, {keys::Esc, 'M', 'M', keys::Print, keys::Esc}},
      {{"secuencial", "--sujeto", "S2", "SECUENCIA.TRN"}, {'P', keys::Enter, keys::Print, keys::Esc}},
      {{"secuencial", "--sujeto", "*G", "--retardo", "2", "SECUENCIA.TRN"},
       {'P', 'P', 'P', 'P', keys::Enter, 'M', keys::Print, keys::Esc}},
  };
  for (const Case& c : cases) {
    const std::string printed = Printed(c.Keys);
    // The argument count serves as the case label in failure messages.
    ASSERT_FALSE(printed.empty()) << c.Arguments.size();
    std::vector<std::string> raw = c.Arguments;
    raw.push_back("--cp437");
    const Outcome cp437 = Informe(raw);
    EXPECT_EQ(cp437.Status, 0) << cp437.Err;
    EXPECT_EQ(cp437.Out, printed) << c.Arguments.size();
    const Outcome utf8 = Informe(c.Arguments);
    EXPECT_EQ(utf8.Out, Utf8Report(printed));
    EXPECT_EQ(utf8.Err, "");
  }
  // The group takes its members' events: S1's 5 and S2's 4.
  EXPECT_NE(Informe({"secuencial", "--sujeto", "*G", "SECUENCIA.TRN"}).Out.find("Sucesos: 9 "), std::string::npos);
}

TEST_F(SequentialInformeTest, RefusedLagsAndSubjectsAreUsageErrors) {
  // Lags 0 and 11 fall outside the accepted range. The other refused lags are negative,
  // fractional, empty, given twice, or missing their value. An unknown subject and --retardo on a
  // report other than secuencial are refused too.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"secuencial", "--retardo", "0", "SECUENCIA.TRN"},
           {"secuencial", "--retardo", "11", "SECUENCIA.TRN"},
           {"secuencial", "--retardo", "-1", "SECUENCIA.TRN"},
           {"secuencial", "--retardo", "1.5", "SECUENCIA.TRN"},
           {"secuencial", "--retardo", "", "SECUENCIA.TRN"},
           {"secuencial", "--retardo", "2", "--retardo", "2", "SECUENCIA.TRN"},
           {"secuencial", "SECUENCIA.TRN", "--retardo"},
           {"secuencial", "--sujeto", "S9", "SECUENCIA.TRN"},
           {"frecuencias", "--retardo", "2", "SECUENCIA.TRN"}}) {
    const Outcome outcome = Informe(arguments);
    EXPECT_EQ(outcome.Status, 2) << arguments[2];
    EXPECT_EQ(outcome.Out, "") << arguments[2];
  }
  // 1 and 10 are the accepted bounds, and a leading zero is accepted.
  for (const char* lag : {"1", "10", "07"}) EXPECT_EQ(Informe({"secuencial", "--retardo", lag, "SECUENCIA.TRN"}).Status, 0) << lag;
  // A subject without events: the window's message.
  const Outcome empty = Informe({"secuencial", "--sujeto", "S4", "SECUENCIA.TRN"});
  // The arguments are valid here but the subject has no events, so the status is 1 rather than 2.
  EXPECT_EQ(empty.Status, 1);
  EXPECT_EQ(empty.Err, "valdo-informe: No hay sucesos codificados para el análisis secuencial\n");
}

TEST_F(SequentialInformeTest, CsvIsTheLongTableOfTheLag) {
  const Outcome outcome = Informe({"secuencial", "--csv", "--sujeto", "S1", "--retardo", "2", "SECUENCIA.TRN"});
  ASSERT_EQ(outcome.Status, 0) << outcome.Err;
  const test::CsvRead read = test::ReadCsv(outcome.Out);
  ASSERT_EQ(read.Fault, "");
  // S1 does A B C B A: every pair of its three codes, given then following,
  // with the figures of the analysis.
  Model m;
  ASSERT_EQ(ReadTranscription("SECUENCIA.TRN", m), 0);
  // The expected figures come from the analysis functions themselves, applied to S1 at lag 2.
  const LagTable table = ComputeLagTable(BuildEventSequence(m.Transcript, m.Codes, m.Subjects, KeyCell("S1  ")), 2);
  const std::size_t k = table.Codes.size();
  ASSERT_EQ(k, 3u);
  // One header record plus one row for each ordered pair of the k codes.
  ASSERT_EQ(read.Records.size(), 1 + k * k);
  EXPECT_EQ(read.Records[0], (std::vector<std::string>{"retardo", "dado", "siguiente", "observada", "esperada",
                                                       "probabilidad", "residuo_ajustado", "q_yule"}));
  for (std::size_t n = 0; n < k * k; ++n) {
    const std::vector<std::string>& row = read.Records[n + 1];
    // Row n holds given code n / k and following code n % k. For example, n 5 with k 3 gives B
    // followed by C.
    const LagCell& cell = table.At(n / k, n % k);
    EXPECT_EQ(row[0], "2");
    EXPECT_EQ(row[1] + ">" + row[2], std::string(1, "ABC"[n / k]) + ">" + std::string(1, "ABC"[n % k]));
    EXPECT_EQ(row[3], std::to_string(cell.Observed));
    EXPECT_DOUBLE_EQ(std::stod(row[4]), cell.Expected);
    for (const auto& [field, figure] : {std::pair{row[5], cell.Probability}, {row[6], cell.Residual}, {row[7], cell.YuleQ}}) {
      // An optional figure is printed as an empty field exactly when the analysis has no value for
      // it.
      ASSERT_EQ(field.empty(), !figure) << n;
      if (figure) {
        EXPECT_DOUBLE_EQ(std::stod(field), *figure) << n;
      }
    }
  }
  // At lag 2, C (third of five) is followed by A, and B's row holds B > B.
  EXPECT_EQ(read.Records[1 + 2 * k + 0][3], "1");
  // In A B C B A at lag 2, the pairs are A>C, B>B and C>A, so B>B sits at row 1 + k + 1 with a
  // count of 1.
  EXPECT_EQ(read.Records[1 + 1 * k + 1][3], "1");
  // CSV output cannot be combined with --cp437, so that combination is a usage error.
  EXPECT_EQ(Informe({"secuencial", "--csv", "--cp437", "SECUENCIA.TRN"}).Status, 2);
}

}  // namespace valdo
