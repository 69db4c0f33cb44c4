// The printed time table: golden reports of the four analyses and of an
// empty result, and the report checked against its literal steps (a page
// check before every record of the Transcript, listed or not, and again
// before each printed row; the difference to PreviousVisible) on random
// studies long enough to break pages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "analysis/TimeAnalyses.h"
#include "analysis/TimeStudy.h"
#include "platform/CodePage.h"
#include "reports/PageWriter.h"
#include "reports/TimeTableReport.h"
#include "reports/Utf8Report.h"
#include "support/FileBytes.h"

namespace valdo {
namespace {

using test::At;

void ExpectGolden(const ReportDocument& doc, const std::string& name) {
  const std::string text = Utf8Report(RenderReport(doc, "/home/obs/ESTUDIO.TRN"));
  const std::filesystem::path path = std::filesystem::path(VALDO_TEST_SOURCE_DIR) / "reports/golden" / name;
  if (std::getenv("VALDO_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, text);
  EXPECT_EQ(text, test::ReadBytes(path)) << name;
}

EventPair Pair(const char* code, const char* subject) {
  return {*code ? PadKey(code) : KeyCell(), *subject ? PadKey(subject) : KeyCell()};
}

// A at 1 s, A at 2 s, B at 5 s, an unrelated record, B at 6 s, A at 9 s, and
// a record in the second pair.
Model TimeStudy() {
  Model m;
  test::AddEvents(m, {{At(1), "A", "S1"},
                      {At(2), "A", "S1"},
                      {At(5), "B", "S1"},
                      {At(5, 50), "C", "S2"},
                      {At(6), "B", "S1"},
                      {At(9), "A", "S1"},
                      {At(15, 25), "C", "S2", "A", "S1"}});
  return m;
}

TEST(TimeTableReport, GoldenReports) {
  const Model m = TimeStudy();
  ExpectGolden(TimeTableReport(TimesOfOneCode(m.Transcript, Pair("A", "S1"))), "tiempos.txt");
  ExpectGolden(TimeTableReport(DifferencesBetweenCodes(m.Transcript, Pair("A", "S1"), Pair("B", ""))),
               "diferencias.txt");
  ExpectGolden(TimeTableReport(OrderedDifferences(m.Transcript, Pair("A", "S1"), Pair("B", ""))),
               "diferencias-orden.txt");
  ExpectGolden(TimeTableReport(PatternSearch(m.Transcript, Pair("C", ""))), "patrones.txt");
  ExpectGolden(TimeTableReport(TimesOfOneCode(m.Transcript, Pair("Z", ""))), "tiempos-vacio.txt");
}

TEST(TimeTableReport, ClosingLines) {
  const Model m = TimeStudy();
  const std::string mean = RenderReport(TimeTableReport(TimesOfOneCode(m.Transcript, Pair("A", "S1"))), "E");
  EXPECT_NE(mean.find("\r\n            Media:    4.75\r\n"), std::string::npos);
  const std::string patterns = RenderReport(TimeTableReport(PatternSearch(m.Transcript, Pair("B", ""))), "E");
  EXPECT_EQ(patterns.find("Media"), std::string::npos);
  EXPECT_EQ(patterns.find("No se encontraron"), std::string::npos);
  const std::string none = RenderReport(TimeTableReport(PatternSearch(m.Transcript, Pair("Z", ""))), "E");
  EXPECT_NE(none.find("\r\n           No se encontraron ocurrencias\r\n"), std::string::npos);
  EXPECT_EQ(none.find("Media"), std::string::npos);
}

// The report as its steps read the Transcript's marks.
ReportDocument LiteralTimeTable(const TranscriptList& list, const TimeTableResult& result) {
  ReportDocument doc;
  doc.Title = "      " + result.Title;
  doc.Subtitle = "            h  m  s  ds   ─>  segs   codigo sujeto   diferencia    "_cp;
  doc.LineCounterStart = 8;
  bool printed = false;
  for (const TranscriptRecord* r = First(list); r; r = Next(r)) {
    AddPageCheck(doc);
    if (r->Hidden()) continue;
    AddPageCheck(doc);
    const double seconds = TimeToSeconds(r->Time().View());
    char number[64];
    std::snprintf(number, sizeof number, "%9.2f", seconds);
    std::string row = std::string(12, ' ') + DisplayForm(r->Time().View()) + "   " + number + "   " +
                      r->Pairs[0].Code.Str() + "   " + r->Pairs[0].Subject.Str() + "   ";
    const TranscriptRecord* p = PreviousVisible(r);
    if (p && (result.Mode == DifferenceMode::AllRows || r->IntervalEnd)) {
      std::snprintf(number, sizeof number, "%9.2f", std::fabs(seconds - TimeToSeconds(p->Time().View())));
      row += number;
    }
    if (RecordMatches(r, result.MatchCode.View(), result.MatchSubject.View())) row[12 + 24] = '*';
    AddLine(doc, row);
    printed = true;
  }
  if (!printed) {
    AddLine(doc, "           No se encontraron ocurrencias");
  } else if (result.Title != "Búsqueda de patrones"_cp) {
    // The mean of whole hundredths in hundredths, halves away from zero.
    const std::int64_t hundredths =
        result.Count == 0 ? 0 : (2 * result.SumHundredths + result.Count) / (2 * result.Count);
    char number[64];
    std::snprintf(number, sizeof number, "%4lld.%02lld", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    AddLine(doc, std::string("            Media: ") + number);
  }
  return doc;
}

TEST(TimeTableReport, EqualsTheLiteralStepsOnRandomStudies) {
  std::mt19937 rnd(12);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd); };
  const char* codes[] = {"A", "B", "C"};
  for (int study = 0; study < 60; ++study) {
    Model m;
    const int records = below(4) == 0 ? 50 + below(8) : below(180);
    for (int i = 0; i < records; ++i) {
      RecordValue v;
      char time[9];
      std::snprintf(time, sizeof time, "00%02d%02d%02d", below(10), below(60), below(4) * 25);
      v.Time = time;
      v.Pairs[0].Code = codes[below(3)];
      v.Pairs[0].Subject = below(2) ? "S1" : "S2";
      InsertRecord(m, m.Transcript, v, MemoryCheck::None);
    }
    const EventPair a = Pair(codes[below(3)], below(3) == 0 ? "" : "S1");
    const EventPair b = Pair(codes[below(3)], "");
    TimeTableResult result;
    switch (below(4)) {
      case 0: result = TimesOfOneCode(m.Transcript, a); break;
      case 1: result = DifferencesBetweenCodes(m.Transcript, a, b); break;
      case 2: result = OrderedDifferences(m.Transcript, a, b); break;
      default: result = PatternSearch(m.Transcript, a); break;
    }
    StoreTimeMarks(m.Transcript, result);
    EXPECT_EQ(RenderReport(TimeTableReport(result), "E"), RenderReport(LiteralTimeTable(m.Transcript, result), "E"))
        << "study " << study;
  }
}

// Fifty rows fill the first page (counter 8 to 57); the records after the
// last row still check the page, so the closing line starts a new one.
TEST(TimeTableReport, AFullPageFollowedByUnlistedRecords) {
  for (const bool trailing : {false, true}) {
    Model m;
    for (int i = 0; i < 50; ++i) test::AddEvents(m, {{At(i), "A", "S1"}});
    if (trailing) test::AddEvents(m, {{At(59), "B", "S1"}});
    const TimeTableResult result = TimesOfOneCode(m.Transcript, Pair("A", ""));
    StoreTimeMarks(m.Transcript, result);
    const std::string bytes = RenderReport(TimeTableReport(result), "E");
    EXPECT_EQ(bytes, RenderReport(LiteralTimeTable(m.Transcript, result), "E"));
    const std::size_t feed = bytes.find('\x0C');
    EXPECT_EQ(feed != std::string::npos, trailing);
    EXPECT_GT(bytes.find("Media:"), trailing ? feed : 0);
  }
}

}  // namespace
}  // namespace valdo
