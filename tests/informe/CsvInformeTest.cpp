/*
 * Checks the CSV output of the informe command against the study as the program reads it back from
 * its file. The catalogues give one row per entry and the transcript one row per table row. Usage
 * errors are checked through a small made-up report table passed to RunInformeTable, so each
 * refusal is met without a real report. An output stream that refuses writes must end with status
 * 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "model/KeyCell.h"
#include "reports/ListStudy.h"
#include "reports/ListTables.h"
#include "support/CsvReading.h"
#include "support/FileBytes.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

// The study is written and then read back, so expectations match what the program reads, not the
// in-memory ListStudy.
struct CsvInformeTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    ASSERT_EQ(WriteTranscription("ESTUDIO.TRN", test::ListStudy()), 0);
    ASSERT_EQ(ReadTranscription("ESTUDIO.TRN", Study), 0);
  }
  void TearDown() override { fs::current_path(Previous); }
  test::TempDir Temp{"valdo-informe-csv"};
  fs::path Previous;
  Model Study;  // the study as the program reads it
};

// Any text on standard error or any CSV fault fails the test, but the read is still returned, so
// the caller goes on with what was parsed.
test::CsvRead ReadOutput(const Outcome& run) {
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  test::CsvRead read = test::ReadCsv(run.Out);
  EXPECT_EQ(read.Fault, "");
  return read;
}

}  // namespace

// The catalogues as a script reads them: a header, then every entry's key
// without blanks and its description as stored, accents as UTF-8.
TEST_F(CsvInformeTest, CataloguesAreTheirEntries) {
  struct Case {
    std::string Report;
    const CatalogList& List;
  } cases[] = {{"codigos", Study.Codes}, {"sujetos", Study.Subjects}};
  for (const Case& c : cases) {
    const test::CsvRead read = ReadOutput(Informe({c.Report, "--csv", "ESTUDIO.TRN"}));
    // There is one row per catalogue entry, plus the header.
    ASSERT_EQ(read.Records.size(), CountEntries(c.List) + 1) << c.Report;
    EXPECT_EQ(read.Records[0], (std::vector<std::string>{"clave", "descripcion"}));
    std::size_t i = 1;
    for (const CatalogEntry* entry = First(c.List); entry != nullptr; entry = Next(entry), ++i) {
      // The CSV gives keys without blanks; PadKey restores the padded form so it can be compared
      // with the stored key.
      EXPECT_EQ(PadKey(read.Records[i][0]), entry->Key()) << c.Report << " row " << i;
      EXPECT_EQ(Cp437FromUtf8(read.Records[i][1]), entry->Description) << c.Report << " row " << i;
    }
  }
  // --csv may also come after the study's name.
  const test::CsvRead codes = ReadOutput(Informe({"codigos", "ESTUDIO.TRN", "--csv"}));
  EXPECT_EQ(codes.Records[6], (std::vector<std::string>{
                                  "ACEN", "Mira a su compañero mientras este canta una canción de cuna, y después se ríe"}));
}

// The transcript through the program: every record read from the file, in
// order, its time in both forms, its pairs and observation.
TEST_F(CsvInformeTest, TranscriptionIsEveryRecordOfTheFile) {
  const test::CsvRead read = ReadOutput(Informe({"transcripcion", "--csv", "ESTUDIO.TRN"}));
  // The expected rows come from TranscriptionTable over the study read back; the CSV rows are
  // offset by one for the header.
  const std::vector<CsvRow> expected = TranscriptionTable(Study.Transcript).Rows;
  ASSERT_EQ(read.Records.size(), expected.size() + 1);
  EXPECT_EQ(read.Records[0],
            (std::vector<std::string>{"registro", "tiempo", "tiempo_s", "par", "codigo", "sujeto", "observacion"}));
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(read.Records[i + 1], expected[i]) << "row " << i;
  // Every record of the file has its row (nothing is hidden once read).
  EXPECT_EQ(read.Records.back()[0], std::to_string(CountRecords(Study.Transcript)));
  // The time is given both as a clock and in seconds (00:00:01.50 and 1.5), with the pair number,
  // the unpadded keys and an empty observation.
  EXPECT_EQ(read.Records[1], (std::vector<std::string>{"1", "00:00:01.50", "1.5", "1", "SAL", "ANA", ""}));
  // A long observation comes back whole, in one field.
  EXPECT_EQ(read.Records[4][6],
            "Una observación de ciento veinte caracteres con blancos cada pocas palabras, para ver las líneas de "
            "continuación aquí");
}

TEST_F(CsvInformeTest, UsageErrorsEndWithStatusTwo) {
  // Three made-up reports: one with only a printed form, one with only a table, and a chart
  // (OptionPng) that has both.
  std::vector<InformeRow> table = {
      {"solo-informe", {InformeFile::Transcription}, 0, "sin tabla", [](InformeInput&) { return ReportDocument{}; }},
      {"solo-tabla", {InformeFile::Transcription}, 0, "solo tabla", nullptr, nullptr,
       [](InformeInput&) { return CsvTable{{"a"}, {{"1"}}}; }},
      {"grafico", {InformeFile::Transcription}, OptionPng, "datos", [](InformeInput&) { return ReportDocument{}; },
       nullptr, [](InformeInput&) { return CsvTable{{"a"}, {{"2"}}}; }},
  };
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  } cases[] = {
      {{"solo-tabla", "--csv", "--cp437", "ESTUDIO.TRN"},
       "valdo-informe: --csv y --cp437 no van juntas (la tabla CSV es UTF-8)\n"},
      {{"solo-informe", "--csv", "ESTUDIO.TRN"}, "valdo-informe: el informe solo-informe no tiene tabla CSV\n"},
      {{"solo-tabla", "ESTUDIO.TRN"}, "valdo-informe: el informe solo-tabla solo se escribe con --csv\n"},
      {{"grafico", "--csv", "--png", "G.PNG", "ESTUDIO.TRN"},
       "valdo-informe: --csv escribe los datos del gráfico: sobra --png\n"},
  };
  // Each usage error gives status 2, exactly the expected message and nothing on standard output.
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunInformeTable(table, c.Arguments, out, err), 2) << c.Message;
    EXPECT_EQ(err.str(), c.Message);
    EXPECT_EQ(out.str(), "");
  }
  // The same refusal for the real reports.
  const Outcome both = Informe({"codigos", "--cp437", "--csv", "ESTUDIO.TRN"});
  EXPECT_EQ(both.Status, 2);
  EXPECT_EQ(both.Out, "");

  // A chart with --csv needs no picture name: it writes its data.
  std::ostringstream out, err;
  // With --csv a chart writes its table (header "a", then "2", with LF line ends) and needs no
  // --png.
  EXPECT_EQ(RunInformeTable(table, {"grafico", "--csv", "ESTUDIO.TRN"}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "a\n2\n");
  // No run created G.PNG, including the one refused for giving --png.
  EXPECT_FALSE(fs::exists("G.PNG"));
}

TEST_F(CsvInformeTest, AnOutputThatRefusesEndsWithStatusOne) {
  std::ostringstream out, err;
  // With badbit set, every write to the output fails.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(RunInforme({"transcripcion", "--csv", "ESTUDIO.TRN"}, out, err), 1);
  EXPECT_EQ(err.str(), "valdo-informe: error de escritura en la salida\n");
}

}  // namespace valdo
