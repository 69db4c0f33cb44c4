/*
 * Checks the partition reports in two ways: golden comparisons of the label statistics, partition
 * statistics and mean length reports built from a small study, and page breaks of the two
 * statistics reports over many partitions. ExpectGolden renders a document, converts it to UTF-8
 * and compares it with a stored file. Figures are stored into the partitions with
 * StorePartitionFigures before each report that prints them. Pages and Rows split the rendered
 * bytes at form feeds and count row marks, so page sizes can be checked without golden files.
 */
#include "reports/PartitionReports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/LabelStatistics.h"
#include "analysis/PartitionStatistics.h"
#include "platform/CodePage.h"
#include "reports/PageWriter.h"
#include "reports/Utf8Report.h"
#include "support/FileBytes.h"

namespace valdo {

namespace {

void ExpectGolden(const ReportDocument& doc, const std::string& name) {
  // A fixed transcription path keeps the rendered text the same on every machine.
  const std::string text = Utf8Report(RenderReport(doc, "/home/obs/HABLA.TRN"));
  const std::filesystem::path path = std::filesystem::path(VALDO_TEST_SOURCE_DIR) / "reports/golden" / name;
  // With VALDO_UPDATE_GOLDEN set, the file is rewritten before the comparison, so the check then
  // only confirms the write; unset, the stored file is only read.
  if (std::getenv("VALDO_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, text);
  EXPECT_EQ(text, test::ReadBytes(path)) << name;
}

// Texts and labels at and past the report's widths (23 and 22), a label
// shared by two partitions, and frequencies and percentages of several widths.
Model PartitionStudy() {
  Model m;
  AppendEntry(m, m.Subjects, "NINO", "Daniel, 24 meses", MemoryCheck::None);
  // MUDO has an empty description and no records, so its totals are zero; it feeds the report
  // without words.
  AppendEntry(m, m.Subjects, "MUDO", "", MemoryCheck::None);
  auto record = [&](const char* time, const char* subject, const char* utf8) {
    RecordValue v;
    v.Time = time;
    v.Pairs[0].Subject = subject;
    // Observations are held in CP437, so the accented UTF-8 literals are converted first.
    v.Observation = Cp437FromUtf8(utf8);
    InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  };
  record("00000100", "NINO", "la pelota se cayó");
  record("00000200", "NINO", "mamá, la pelota; la mesa");
  auto partition = [&](const char* text, const char* label) {
    InsertPartition(m, m.Partitions, Cp437FromUtf8(text), Cp437FromUtf8(label), MemoryCheck::None);
  };
  partition("la", "Determinante");
  partition("pelota", "Nombre");
  partition("mamá", "Nombre");
  partition("una partición de veintitrés o más", "una etiqueta de veintidós o más");
  partition("a", "Morfema de género femenino");
  return m;
}

std::vector<std::string> Pages(const std::string& bytes) {
  std::vector<std::string> pages;
  // Each page is the text up to the next form feed, CR and LF, and the last piece runs to the end;
  // "a\x0C\r\nb" gives {"a", "b"}, and text without a feed gives one page.
  for (std::size_t from = 0;;) {
    const std::size_t feed = bytes.find("\x0C\r\n", from);
    pages.push_back(bytes.substr(from, feed == std::string::npos ? std::string::npos : feed - from));
    if (feed == std::string::npos) return pages;
    // Skips the three separator bytes.
    from = feed + 3;
  }
}

std::size_t Rows(const std::string& page, const std::string& mark) {
  std::size_t rows = 0;
  // Searching again from at + 1 also counts marks that overlap.
  for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) ++rows;
  return rows;
}

}  // namespace

TEST(PartitionReportsTest, GoldenReports) {
  Model m = PartitionStudy();
  StorePartitionFigures(m.Partitions, ComputeLabelStatistics(m.Partitions));
  ExpectGolden(LabelStatisticsReport(m.Partitions, "/home/obs/HABLA.PRT"), "etiquetas.txt");

  const PartitionStatistics nino = ComputePartitionStatistics(m, "NINO");
  // NINO's rows replace the label figures stored above, so this report must come after the label
  // report.
  StorePartitionFigures(m.Partitions, nino.Rows);
  ExpectGolden(PartitionStatisticsReport(m.Partitions, "/home/obs/HABLA.PRT", "NINO", nino.Totals.TotalWords),
               "estadistica-particiones.txt");
  ExpectGolden(MeanLengthReport("/home/obs/HABLA.PRT", "NINO", "Daniel, 24 meses", nino.Totals.TotalLetters,
                                nino.Totals.TotalWords, MeanLengthText(nino)),
               "longitud-media.txt");

  // No record belongs to MUDO, so the mean length is taken over zero words.
  const PartitionStatistics mudo = ComputePartitionStatistics(m, "MUDO");
  ExpectGolden(MeanLengthReport("/home/obs/HABLA.PRT", "MUDO", "", mudo.Totals.TotalLetters, mudo.Totals.TotalWords,
                                MeanLengthText(mudo)),
               "longitud-media-sin-palabras.txt");
}

// A page check before each entry, one count per entry: the first page holds
// the rows from the title's start value to 57, every later page 50.
TEST(PartitionReportsTest, StatisticsRowsPerPage) {
  Model m;
  // 120 partitions over one label: 49 + 50 + 21 rows in the label report.
  for (int i = 0; i < 120; ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "p%03d", i);
    InsertPartition(m, m.Partitions, text, "L", MemoryCheck::None);
  }
  StorePartitionFigures(m.Partitions, ComputeLabelStatistics(m.Partitions));
  const std::vector<std::string> labels = Pages(RenderReport(LabelStatisticsReport(m.Partitions, "P.PRT"), "E"));
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(Rows(labels[0], "      p"), 49u);
  EXPECT_EQ(Rows(labels[1], "      p"), 50u);
  EXPECT_EQ(Rows(labels[2], "      p"), 21u);
  // Later pages repeat the title but drop the file header line.
  EXPECT_EQ(labels[1].find("Fichero de particiones"), std::string::npos);
  EXPECT_NE(labels[1].find("      Estadística de Etiquetas en Partición"_cp), std::string::npos);

  const std::vector<std::string> partitions =
      Pages(RenderReport(PartitionStatisticsReport(m.Partitions, "P.PRT", "NINO", 0), "E"));
  ASSERT_EQ(partitions.size(), 3u);
  EXPECT_EQ(Rows(partitions[0], "      p"), 48u);
  EXPECT_EQ(Rows(partitions[1], "      p"), 50u);
  EXPECT_EQ(partitions[1].find("Sujeto de referencia"), std::string::npos);
}

}  // namespace valdo
