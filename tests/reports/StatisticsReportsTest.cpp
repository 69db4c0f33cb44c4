// The frequency, statistics and Student reports against golden reports, and
// the frequency table's page breaks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/Counting.h"
#include "analysis/Study.h"
#include "platform/CodePage.h"
#include "reports/PageWriter.h"
#include "reports/StatisticsReports.h"
#include "reports/Utf8Report.h"
#include "support/FileBytes.h"

namespace valdo {

namespace {

// Same check as the partition tests, with the ESTUDIO.TRN path; VALDO_UPDATE_GOLDEN rewrites the
// golden file before comparing.
void ExpectGolden(const ReportDocument& doc, const std::string& name) {
  const std::string text = Utf8Report(RenderReport(doc, "/home/obs/ESTUDIO.TRN"));
  const std::filesystem::path path = std::filesystem::path(VALDO_TEST_SOURCE_DIR) / "reports/golden" / name;
  if (std::getenv("VALDO_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, text);
  EXPECT_EQ(text, test::ReadBytes(path)) << name;
}

// Codes with long and accented descriptions, a group, a subject that shows
// nothing, and a count large enough to widen a column.
Model StatisticsStudy() {
  Model m;
  test::AddCodes(m, {{"LLO ", "Llora"},
                     {"RIE ", "Ríe a carcajadas mientras mira a los demás niños del grupo de juego"_cp},
                     {"SAL ", "Saluda"},
                     {"GRI ", ""}});
  // "*NIN" is the group, its description naming ANA and LUIS; EVA has no records and shows
  // nothing.
  test::AddSubjects(m, {{"ANA ", "Ana"}, {"LUIS", "Luis"}, {"EVA ", "Eva"}, {"*NIN", "ANA  LUIS"}});
  // Four records make LLO the most frequent code for ANA.
  for (int i = 0; i < 4; ++i) test::AddRecord(m, {"LLO ", "ANA "});
  // A record with two pairs, one for each of two subjects.
  test::AddRecord(m, {"RIE ", "ANA ", "SAL ", "LUIS"});
  test::AddRecord(m, {"RIE ", "*NIN"});
  test::AddRecord(m, {"SAL ", "LUIS", "LLO ", "LUIS"});
  return m;
}

}  // namespace

TEST(StatisticsReportsTest, FrequencyTableOfAGroup) {
  Model m = StatisticsStudy();
  const PairCounts counts(m.Transcript);
  // Stats are cleared first so Stat1 holds only this group's frequencies.
  ClearStatistics(m.Codes);
  CodeFrequencies(counts, m.Codes, m.Subjects, "*NIN", counts.Count("", "*NIN"));
  const CatalogEntry* mode = MostFrequentEntry(m.Codes);
  // The range is the largest Stat1 minus the smallest, in whole counts.
  const auto range = static_cast<std::int64_t>(mode->Stat1 - LeastFrequentEntry(m.Codes)->Stat1);
  ExpectGolden(FrequencyReport(m.Codes, "*NIN", mode->Key(), range, static_cast<std::int64_t>(FindEntry(m.Subjects, "*NIN")->Stat1)),
               "frecuencias.txt");
}

TEST(StatisticsReportsTest, StatisticsTable) {
  Model m = StatisticsStudy();
  CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
  ExpectGolden(StatisticsReport(m.Codes), "estadistica.txt");
}

TEST(StatisticsReportsTest, StudentReports) {
  // Builds results that share the file names and first code and differ only in kind, second code
  // and figures.
  const auto result = [](StudentKind kind, const char* secondCode, double t, double df, double table, double p) {
    StudentResult r;
    r.Kind = kind;
    r.FirstFile = "/home/obs/PRIMERA.TRN";
    r.SecondFile = "/home/obs/SEGUNDA.TRN";
    r.FirstCode = "LLO ";
    r.SecondCode = secondCode;
    r.T = t;
    r.DegreesOfFreedom = df;
    r.TableValue = table;
    r.TwoSidedP = p;
    return r;
  };
  ExpectGolden(StudentReport(result(StudentKind::Independent, "RIE ", 1.41421356, 6, 0.7965, 0.20695)),
               "student-independientes.txt");
  // A large negative t and a small p exercise the number widths.
  ExpectGolden(StudentReport(result(StudentKind::Dependent, "LLO ", -12345.678912, 3, 0.95, 0.00004)),
               "student-dependientes.txt");
}

// First page: LineCounter 9 to 57 holds 49 codes; later pages 50, under the
// shorter title.
TEST(StatisticsReportsTest, FrequencyTablePages) {
  Model m;
  // 100 codes, C100 to C199: 49 on page one (C100 to C148), 50 on page two (C149 to C198) and C199
  // alone on page three.
  for (int i = 0; i < 49 + 50 + 1; ++i) AppendEntry(m, m.Codes, "C" + std::to_string(100 + i), "d", MemoryCheck::None);
  const std::string bytes = RenderReport(FrequencyReport(m.Codes, "ANA ", "C100", 0, 0), "E");
  const std::size_t second = bytes.find("\x0C\r\n");
  const std::size_t third = bytes.find("\x0C\r\n", second + 1);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(third, std::string::npos);
  // No form feed after the third page starts, so there are exactly three pages.
  EXPECT_EQ(bytes.find("\x0C", third + 1), std::string::npos);
  EXPECT_NE(bytes.find("  C148  "), std::string::npos);
  EXPECT_LT(bytes.find("  C148  "), second);
  EXPECT_GT(bytes.find("  C149  "), second);
  EXPECT_LT(bytes.find("  C198  "), third);
  EXPECT_GT(bytes.find("  C199  "), third);
  // Pages after the first omit the subject heading.
  EXPECT_EQ(bytes.substr(second).find("Sujeto de referencia"), std::string::npos);
}

}  // namespace valdo
