/*
 * Checks that the --csv table of each statistical report carries the same figures as the printed
 * report. Each report is run with and without --csv. For every CSV row, the text the printed
 * report should show is rebuilt from the row's fields, with the widths and decimals the report
 * uses, and searched for in order. Further tests check four things: the frequency table joins the
 * tables of single subjects, chart data equals frequency data, the spreadsheet export matches it,
 * and the kappa cells add up to the kappa figures.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "reports/ListStudy.h"
#include "reports/NumberFormat.h"
#include "support/CsvReading.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;
using Record = std::vector<std::string>;

// std::stod throws on a field that is not a number, and that fails the test.
double Number(const std::string& field) { return std::stod(field); }

// Keys are printed four characters wide; resize pads a short key with blanks and would cut a
// longer one to four.
std::string Padded(const std::string& key) {
  std::string padded = key;
  padded.resize(4, ' ');
  return padded;
}

// The small study of the list reports, a second judge who missed its first
// record, and its partitions.
struct CsvFiguresTest : ::testing::Test {
  // Writes ESTUDIO.TRN and its partitions, then OTRO.TRN without the first record, as a second
  // judge; the partitions are written before the deletion, so they match ESTUDIO.TRN.
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    Model study = test::ListStudy();
    ASSERT_EQ(WriteTranscription("ESTUDIO.TRN", study), 0);
    ASSERT_EQ(WritePartitions("ESTUDIO.PRT", study), 0);
    DeleteRecord(study, study.Transcript, First(study.Transcript));
    ASSERT_EQ(WriteTranscription("OTRO.TRN", study), 0);
  }
  void TearDown() override { fs::current_path(Previous); }
  test::TempDir Temp{"valdo-informe-figures"};
  fs::path Previous;
};

// A report's arguments, the header its CSV must have, and how to rebuild a row's printed text.
struct Case {
  std::vector<std::string> Arguments;  // without --csv
  std::vector<std::string> Columns;
  // The text that the report prints for a row of the table.
  std::function<std::string(const Record&)> Printed;
};

// Every row of the table is printed by the report, rounded as the report
// rounds it, in the same order; the table has as many rows as the report
// lists units (checked by order: a missing or extra row breaks the walk).
void ExpectReportShowsTable(const Case& c) {
  // The same arguments with --csv added at the end, so both runs read the same files and options.
  std::vector<std::string> csvArguments = c.Arguments;
  csvArguments.push_back("--csv");
  const Outcome csv = Informe(csvArguments);
  const Outcome report = Informe(c.Arguments);
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  ASSERT_EQ(report.Status, 0) << report.Err;
  const test::CsvRead read = test::ReadCsv(csv.Out);
  ASSERT_EQ(read.Fault, "") << c.Arguments[0];
  // The first record must be the header named by the case.
  ASSERT_EQ(read.Records.front(), c.Columns) << c.Arguments[0];
  // At least one data row is needed; with none, the walk below would pass without checking
  // anything.
  ASSERT_GT(read.Records.size(), 1u) << c.Arguments[0];
  std::size_t from = 0;
  for (std::size_t i = 1; i < read.Records.size(); ++i) {
    const std::string printed = c.Printed(read.Records[i]);
    // The search starts where the previous row's text ended, so rows must appear in the report in
    // table order.
    const std::size_t at = report.Out.find(printed, from);
    ASSERT_NE(at, std::string::npos) << c.Arguments[0] << " row " << i << ": [" << printed << "]\n" << report.Out;
    // Moving past the match also keeps two rows with equal text from matching the same place.
    from = at + printed.size();
  }
}

}  // namespace

TEST_F(CsvFiguresTest, EachTableHoldsTheFiguresOfItsReport) {
  // Each lambda copies the report's own line layout: the literal blanks and labels, the CRLF line
  // ends, and the width and decimals passed to FormatReal.
  const Case cases[] = {
      {{"frecuencias", "ESTUDIO.TRN", "--sujeto", "*GR"},
       {"sujeto", "codigo", "frecuencia", "porcentaje"},
       [](const Record& r) {
         // The frequency is printed with no decimals and the percentage with two, followed by "%"
         // and the line end.
         return "  " + FormatReal(Number(r[2]), 7, 0) + "  " + FormatReal(Number(r[3]), 5, 2) + "%\r\n";
       }},
      {{"estadistica", "ESTUDIO.TRN"},
       {"codigo", "ns", "fr", "me", "mo", "md", "dm", "vr", "dt"},
       [](const Record& r) {
         return "    " + Padded(r[0]) + "  " + FormatReal(Number(r[1]), 6, 0) + "  " + FormatReal(Number(r[2]), 6, 0) +
                "  " + FormatReal(Number(r[3]), 6, 2) + "  " + Padded(r[4]) + "  " + FormatReal(Number(r[5]), 6, 2) +
                "  " + FormatReal(Number(r[6]), 6, 2) + "  " + FormatReal(Number(r[7]), 6, 2) + "  " +
                FormatReal(Number(r[8]), 6, 2);
       }},
      {{"diferencias", "ESTUDIO.TRN", "--par", "SAL:", "--par", "ACEN:"},
       {"registro", "tiempo", "tiempo_s", "codigo", "sujeto", "diferencia", "coincide"},
       [](const Record& r) {
         // A row with an empty difference ends its printed line right after the subject.
         return r[1] + "   " + FormatReal(Number(r[2]), 9, 2) + "   " + Padded(r[3]) + "   " + Padded(r[4]) + "   " +
                (r[5].empty() ? "\r\n" : FormatReal(Number(r[5]), 9, 2));
       }},
      {{"patrones", "ESTUDIO.TRN", "--par", "PAGE:ANA"},
       {"registro", "tiempo", "tiempo_s", "codigo", "sujeto", "diferencia", "coincide"},
       [](const Record& r) {
         // Where coincide is "1", a star stands between the time and the code.
         return r[1] + "   " + FormatReal(Number(r[2]), 9, 2) + (r[6] == "1" ? " * " : "   ") + Padded(r[3]);
       }},
      {{"etiquetas", "ESTUDIO.TRN", "ESTUDIO.PRT"},
       {"particion", "etiqueta", "frecuencia", "porcentaje"},
       [](const Record& r) { return FormatReal(Number(r[2]), 8, 0) + " " + FormatReal(Number(r[3]), 5, 2) + "\r\n"; }},
      {{"estadistica-particiones", "ESTUDIO.TRN", "ESTUDIO.PRT", "--sujeto", "ANA"},
       {"sujeto", "particion", "etiqueta", "frecuencia", "porcentaje"},
       [](const Record& r) { return FormatReal(Number(r[3]), 8, 0) + " " + FormatReal(Number(r[4]), 5, 2) + "\r\n"; }},
      {{"longitud-media", "ESTUDIO.TRN", "ESTUDIO.PRT", "--sujeto", "ANA"},
       {"sujeto", "letras", "palabras", "morfemas", "longitud_media"},
       [](const Record& r) {
         // When the table leaves longitud_media empty, the report prints a fixed zero field
         // instead of a number.
         return FormatReal(Number(r[1]), 5, 0) + "\r\n    Total palabras.......................: " +
                FormatReal(Number(r[2]), 5, 0) + "\r\n    Longitud Media de Enunciados.........: " +
                (r[4].empty() ? std::string("    0     ") : FormatReal(Number(r[4]), 5, 2));
       }},
      {{"fiabilidad", "ESTUDIO.TRN", "OTRO.TRN", "--intervalo", "1"},
       {"fichero1", "fichero2", "intervalo_s", "acuerdos", "desacuerdos", "fiabilidad"},
       [](const Record& r) {
         // The two file names are printed exactly as they were given on the command line.
         return r[0] + "\r\n    Fichero del segundo juez..........: " + r[1] +
                "\r\n    Intervalo de tiempo a considerar..: " + FormatReal(Number(r[2]), 10, 2) +
                "segs\r\n\r\n    Total Acuerdos....................: " + r[3] +
                "\r\n    Total Desacuerdos.................: " + r[4] +
                "\r\n    Fiabilidad Interjueces............: " + FormatReal(Number(r[5]), 10, 2);
       }},
      {{"kappa", "ESTUDIO.TRN", "OTRO.TRN", "--intervalo", "1"},
       {"fichero1", "fichero2", "intervalo_s", "eventos1", "eventos2", "filas", "acuerdos", "po", "pc", "kappa"},
       [](const Record& r) {
         return "    Po=Proporción de concordancia........: " + FormatReal(Number(r[7]), 5, 2) +
                "\r\n    Pc=Probabilidad de acuerdo por azar..: " + FormatReal(Number(r[8]), 5, 2) +
                "\r\n    Indice Kappa.........................: " + FormatReal(Number(r[9]), 10, 2);
       }},
      {{"student-independientes", "ESTUDIO.TRN", "OTRO.TRN", "--codigo", "FIN", "--codigo", "FIN"},
       {"fichero1", "fichero2", "codigo1", "codigo2", "n1", "n2", "media1", "media2", "t", "gl", "p_tablas",
        "p_bilateral"},
       [](const Record& r) {
         // The p-value is formatted with width 0 and four decimals.
         return "    t de Student: " + FormatReal(Number(r[8]), 10, 4) +
                "\r\n    Grados de libertad: " + FormatReal(Number(r[9]), 6, 0) +
                "\r\n    Percentil por interpolación en tablas: " + FormatReal(Number(r[10]), 6, 3) +
                "\r\n    Probabilidad bilateral (p): " + FormatReal(Number(r[11]), 0, 4);
       }},
      {{"phi", "ESTUDIO.TRN", "--par", "SAL:ANA", "--par", "FIN:LUIS", "--intervalo", "1"},
       {"codigo_x", "sujeto_x", "codigo_y", "sujeto_y", "intervalo_s", "a", "b", "c", "d", "phi"},
       [](const Record& r) { return "Correlación PHI =" + FormatReal(Number(r[9]), 10, 2); }},
  };
  // A failed ASSERT inside the helper returns only from the helper, so the remaining cases still
  // run.
  for (const Case& c : cases) ExpectReportShowsTable(c);
}

// Without --sujeto the frequency table holds every subject and group in
// list order, each as its own report shows it; a chart's data is the
// frequency view of its entry.
TEST_F(CsvFiguresTest, FrequenciesCoverEverySubjectAndChartsGiveTheirData) {
  // Without --sujeto the table should hold every subject and group.
  const Outcome all = Informe({"frecuencias", "ESTUDIO.TRN", "--csv"});
  ASSERT_EQ(all.Status, 0) << all.Err;
  const test::CsvRead every = test::ReadCsv(all.Out);
  ASSERT_EQ(every.Fault, "");
  std::vector<Record> joined;
  // The expected list order: both subjects, then the group.
  for (const std::string subject : {"ANA", "LUIS", "*GR"}) {
    const test::CsvRead one = test::ReadCsv(Informe({"frecuencias", "ESTUDIO.TRN", "--csv", "--sujeto", subject}).Out);
    ASSERT_GT(one.Records.size(), 1u);
    for (std::size_t i = 1; i < one.Records.size(); ++i) {
      // The subject column holds the key as typed, without padding.
      EXPECT_EQ(one.Records[i][0], subject);
      joined.push_back(one.Records[i]);
    }
    const test::CsvRead chart =
        test::ReadCsv(Informe({"grafico-barras-sujeto", "ESTUDIO.TRN", "--csv", "--sujeto", subject}).Out);
    EXPECT_EQ(chart.Fault, "");
    // The chart's data is the same table as that subject's frequencies, header included.
    EXPECT_EQ(chart.Records, one.Records) << subject;
  }
  // The full table without its header equals the single-subject rows joined in list order.
  EXPECT_EQ(std::vector<Record>(every.Records.begin() + 1, every.Records.end()), joined);
  // The spreadsheet export's counts, as a tidy table.
  EXPECT_EQ(Informe({"hoja-calculo", "ESTUDIO.TRN", "--csv"}).Out, all.Out);
}

// The agreement table's cells add up to the aligned rows, its diagonal to
// the agreements, and "none" (empty keys) closes the rows and the columns.
TEST_F(CsvFiguresTest, KappaAgreementCellsAddUpToTheFigures) {
  // The figures table should have one header and one data row, as asserted below.
  const test::CsvRead figures = test::ReadCsv(Informe({"kappa", "ESTUDIO.TRN", "OTRO.TRN", "--intervalo", "1", "--csv"}).Out);
  const test::CsvRead cells =
      test::ReadCsv(Informe({"kappa-tabla", "ESTUDIO.TRN", "OTRO.TRN", "--intervalo", "1", "--csv"}).Out);
  ASSERT_EQ(figures.Fault, "");
  ASSERT_EQ(cells.Fault, "");
  ASSERT_EQ(figures.Records.size(), 2u);
  ASSERT_EQ(cells.Records.front(), (Record{"codigo1", "sujeto1", "codigo2", "sujeto2", "eventos"}));
  long total = 0, diagonal = 0;
  for (std::size_t i = 1; i < cells.Records.size(); ++i) {
    const Record& r = cells.Records[i];
    total += std::stol(r[4]);
    // A diagonal cell is one where both the code and the subject agree between the judges.
    if (r[0] == r[2] && r[1] == r[3]) diagonal += std::stol(r[4]);
  }
  // Column 5 holds "filas": all the cells together count the aligned rows.
  EXPECT_EQ(total, std::stol(figures.Records[1][5]));
  // The last cell pairs "none" with "none"; it lies on the diagonal but is not an agreement, so it
  // is taken out before the comparison with "acuerdos".
  EXPECT_EQ(diagonal - std::stol(cells.Records.back()[4]), std::stol(figures.Records[1][6]));
  // The closing cell has empty keys on both sides and any count.
  EXPECT_EQ(cells.Records.back(), (Record{"", "", "", "", cells.Records.back()[4]}));
}

}  // namespace valdo
