// The sequential analysis report and long table: the hand-worked sequence
// A B A C A B B A read back line by line and as a golden page, column blocks
// of a wide table, and the long table's rows with their blank fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/SequentialAnalysis.h"
#include "platform/CodePage.h"
#include "reports/PageWriter.h"
#include "reports/SequentialReport.h"
#include "reports/Utf8Report.h"
#include "support/FileBytes.h"

namespace valdo {

namespace {

// A sequence over codes given by their letters, each its own code.
EventSequence Sequence(const std::string& events, const std::string& codes) {
  EventSequence s;
  for (char c : codes) s.Codes.push_back(PadKey(std::string(1, c)));
  for (char e : events) s.Events.push_back(static_cast<std::uint32_t>(codes.find(e)));
  return s;
}

std::vector<std::string> Lines(const ReportDocument& doc) {
  const std::string text = Utf8Report(RenderReport(doc, "/home/obs/SECUENCIA.TRN"));
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& line) {
  std::size_t n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

}  // namespace

TEST(SequentialReportTest, HandWorkedTablesLineByLine) {
  const EventSequence s = Sequence("ABACABBA", "ABC");
  const LagTable t = ComputeLagTable(s, 1);
  const ReportDocument doc = SequentialReport(SequenceSubjectText(""), s.Events.size(), t);
  const std::vector<std::string> lines = Lines(doc);
  // The header: title, subject, lag, events and transitions.
  EXPECT_EQ(lines.at(3), "      Análisis Secuencial");
  EXPECT_EQ(lines.at(4), "      Sujeto: todos los sujetos   Retardo: 1   Sucesos: 8   Transiciones: 7");
  EXPECT_EQ(doc.LineCounterStart, 7);
  // Each statistic's table once; A > A is the only marked cell (z -1.98).
  EXPECT_EQ(Count(lines, "      Dado     A       B       C    "), 5u);
  for (const char* row : {"      A           0*      2       1 ", "      B           2       1       0 ",
                          "      A        1.29*   1.29    0.43 ", "      C       1.000   0.000   0.000 ",
                          "      A       -1.98*   1.10    1.25 ", "      B       0.714  -0.333  -1.000 "})
    EXPECT_EQ(Count(lines, row), 1u) << row;
  // Observed, then expected, probability, residual and Q, then the whole table.
  std::vector<std::string> names;
  for (const std::string& l : lines)
    if (l.find("(filas: dado; columnas: siguiente)") != std::string::npos) names.push_back(l);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "      Frecuencias observadas (filas: dado; columnas: siguiente)",
                       "      Frecuencias esperadas (filas: dado; columnas: siguiente)",
                       "      Probabilidades de transición (filas: dado; columnas: siguiente)",
                       "      Residuos ajustados (filas: dado; columnas: siguiente)",
                       "      Q de Yule (filas: dado; columnas: siguiente)"}));
  EXPECT_EQ(Count(lines, "      Transiciones (N) ..............: 7"), 1u);
  EXPECT_EQ(Count(lines, "      Chi-cuadrado de Pearson .......: 4.67   gl: 4   p: 0.3232"), 1u);
  EXPECT_EQ(Count(lines, "      Razón de verosimilitud G² .....: 6.42   gl: 4   p: 0.1698"), 1u);
}

TEST(SequentialReportTest, GoldenPageWithBlankFigures) {
  // A B A B C: the row of C is empty at lag 1, so its figures print "-".
  const EventSequence s = Sequence("ABABC", "ABC");
  const ReportDocument doc = SequentialReport(SequenceSubjectText("S1  "), s.Events.size(), ComputeLagTable(s, 1));
  const std::string text = Utf8Report(RenderReport(doc, "/home/obs/SECUENCIA.TRN"));
  const std::filesystem::path path = std::filesystem::path(VALDO_TEST_SOURCE_DIR) / "reports/golden/secuencial.txt";
  if (std::getenv("VALDO_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, text);
  EXPECT_EQ(text, test::ReadBytes(path));
  EXPECT_EQ(Count(Lines(doc), "      C           -       -       - "), 3u);  // probability, residual, Q
}

TEST(SequentialReportTest, WideTablesPrintInBlocksOfEightColumnsAndBreakPages) {
  // Ten codes in a cycle: each statistic prints columns 1-8, then 9-10.
  const std::string codes = "ABCDEFGHIJ";
  std::string events;
  for (int i = 0; i < 5; ++i) events += codes;
  const EventSequence s = Sequence(events, codes);
  const ReportDocument doc = SequentialReport("S1  ", s.Events.size(), ComputeLagTable(s, 1));
  const std::vector<std::string> lines = Lines(doc);
  EXPECT_EQ(Count(lines, "      Dado     A       B       C       D       E       F       G       H    "), 5u);
  EXPECT_EQ(Count(lines, "      Dado     I       J    "), 5u);
  // Every step of the cycle is certain: A > B observed 5 times, marked.
  EXPECT_EQ(Count(lines, "      A           0       5*      0       0       0       0       0       0 "), 1u);
  // 5 tables of 2 blocks of 12 lines, with their headings: several pages,
  // each line within the page's 79 columns.
  const std::string bytes = RenderReport(doc, "X.TRN");
  EXPECT_GE(static_cast<int>(std::count(bytes.begin(), bytes.end(), '\f')), 2);
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    EXPECT_LE(end - at, 79u) << bytes.substr(at, end - at);
}

TEST(SequentialLongTableTest, OneRowPerPairWithEmptyBlankFields) {
  // A B A B C at lag 1: x(A,B) = 2 with e = 2 * 2 / 4 = 1, z = 1 / sqrt(1/4)
  // = 2 and Q = 1; the row of C is empty.
  const EventSequence s = Sequence("ABABC", "ABC");
  const CsvTable table = SequentialLongTable(ComputeLagTable(s, 1));
  EXPECT_EQ(table.Columns, (CsvRow{"retardo", "dado", "siguiente", "observada", "esperada", "probabilidad",
                                   "residuo_ajustado", "q_yule"}));
  ASSERT_EQ(table.Rows.size(), 9u);
  EXPECT_EQ(table.Rows[1], (CsvRow{"1", "A", "B", "2", "1", "1", "2", "1"}));
  EXPECT_EQ(table.Rows[8], (CsvRow{"1", "C", "C", "0", "0", "", "", ""}));
  // A > A: e 0.5, z = -0.5 / sqrt(0.5 * 1/2 * 3/4) = -2 / sqrt(3).
  EXPECT_EQ(table.Rows[0][4], "0.5");
  EXPECT_NEAR(std::stod(table.Rows[0][6]), -2 / std::sqrt(3.0), 1e-15);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(table.Rows[i][1], std::string(1, "ABC"[i / 3])) << i;
    EXPECT_EQ(table.Rows[i][2], std::string(1, "ABC"[i % 3])) << i;
  }
}

}  // namespace valdo
