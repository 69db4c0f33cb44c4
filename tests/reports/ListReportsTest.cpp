/*
 * Renders the four list reports of the shared test study and compares them with stored UTF-8
 * files. It also checks that empty lists give only the header and that the transcription sheet
 * splits into pages of the stated sizes with plain page numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "reports/ListReports.h"
#include "reports/PageWriter.h"
#include "reports/Utf8Report.h"
#include "reports/ListStudy.h"
#include "support/FileBytes.h"

namespace valdo {

namespace {

// The golden reports are UTF-8 files (reports/Utf8Report.h) in
// tests/reports/golden. VALDO_UPDATE_GOLDEN=1 writes them afresh, to be read
// over before they are committed.
void ExpectGolden(const ReportDocument& doc, const std::string& name) {
  const std::string text = Utf8Report(RenderReport(doc, "/home/obs/ESTUDIO.TRN"));
  const std::filesystem::path path = std::filesystem::path(VALDO_TEST_SOURCE_DIR) / "reports/golden" / name;
  // Any value of the variable rewrites the stored file before it is read back, so the comparison
  // then passes.
  if (std::getenv("VALDO_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, text);
  EXPECT_EQ(text, test::ReadBytes(path)) << name;
}

}  // namespace

TEST(ListReportsTest, GoldenReports) {
  const Model model = test::ListStudy();
  ExpectGolden(CodeListReport(model.Codes), "codigos.txt");
  ExpectGolden(SubjectListReport(model.Subjects), "sujetos.txt");
  ExpectGolden(TranscriptionSheetReport(model.Transcript), "transcripcion.txt");
  ExpectGolden(PartitionListReport(model.Partitions, "/home/obs/ESTUDIO.PRT"), "particiones.txt");
}

TEST(ListReportsTest, EmptyListsPrintTheHeaderOnly) {
  const Model model;
  for (const ReportDocument& doc : {CodeListReport(model.Codes), TranscriptionSheetReport(model.Transcript),
                                    PartitionListReport(model.Partitions, "P")}) {
    // An empty list adds no steps, so the rendered document is the header alone.
    EXPECT_TRUE(doc.Steps.empty());
    // With no form feed, the header is not followed by a second page.
    EXPECT_EQ(RenderReport(doc, "E").find("\x0C"), std::string::npos);
  }
}

// Page 1 of the sheet holds 52 lines (counter 6 to 57), every later page 50;
// page numbers take two digits from page 10 on.
TEST(ListReportsTest, TranscriptionSheetPagesAndTwoDigitPageNumbers) {
  Model model;
  // 555 records fill page 1 with 52, ten pages with 50 each, and leave 3 for a twelfth page.
  const int recordCount = 52 + 50 * 10 + 3;
  for (int i = 0; i < recordCount; ++i) {
    char time[9];
    // Each time is the record's index as eight digits (the ninth byte holds the terminator), so
    // every record has its own time.
    std::snprintf(time, sizeof time, "%08d", i);
    test::AddRecord(model, time, "SAL ", "ANA ", "o");
  }
  const std::string bytes = RenderReport(TranscriptionSheetReport(model.Transcript), "E");
  std::vector<std::string> pages;
  for (std::size_t from = 0;;) {
    const std::size_t feed = bytes.find("\x0C\r\n", from);
    pages.push_back(bytes.substr(from, feed == std::string::npos ? std::string::npos : feed - from));
    if (feed == std::string::npos) break;
    // Adding 3 skips the form feed and its line end, so each later page starts at its first header
    // line.
    from = feed + 3;
  }
  ASSERT_EQ(pages.size(), 12u);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    std::size_t lines = 0, records = 0;
    for (std::size_t at = pages[page].find("\r\n"); at != std::string::npos; at = pages[page].find("\r\n", at + 2)) {
      ++lines;
    }
    // Each record line carries "  SAL " once, so the number of matches is the number of records on
    // the page.
    for (std::size_t at = pages[page].find("  SAL "); at != std::string::npos; at = pages[page].find("  SAL ", at + 1)) {
      ++records;
    }
    // Apart from its records, each page holds seven more line ends.
    EXPECT_EQ(lines, records + 7) << "page " << page + 1;
    EXPECT_EQ(records, page == 0 ? 52u : page == 11 ? 3u : 50u) << "page " << page + 1;
    // The number is written with only the digits it needs, in code page 437 bytes, so pages 10 to
    // 12 show two digits.
    EXPECT_NE(pages[page].find("      P\xA0gina n\xA7 " + std::to_string(page + 1) + "\r\n"), std::string::npos);
  }
}

}  // namespace valdo
