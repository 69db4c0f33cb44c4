#include "reports/TimeTableReport.h"

#include <string>

#include "platform/CodePage.h"
#include "reports/NumberFormat.h"

namespace valdo {

namespace {

// Where the "*" of a matching row goes: column 37, the middle blank between
// the seconds and the code.
constexpr std::size_t MatchMark = 36;

std::string RowText(const TimeTableResult& result, std::size_t i) {
  const TimeRowFigures f = RowFigures(result, i);
  const TranscriptRecord& r = *result.Listed[i].Record;
  std::string line(12, ' ');
  line += DisplayForm(r.Time().View());
  line += "   ";
  line += FormatReal(f.Seconds, 9, 2);
  line += "   ";
  line += r.Pairs[0].Code.View();
  line += "   ";
  line += r.Pairs[0].Subject.View();
  line += "   ";
  if (f.ShowsDifference) line += FormatReal(f.Difference, 9, 2);
  if (f.Matches && line.size() > MatchMark) line[MatchMark] = '*';
  return line;
}

}  // namespace

ReportDocument TimeTableReport(const TimeTableResult& result) {
  ReportDocument doc;
  doc.Title = "      " + result.Title;
  doc.Subtitle = "            h  m  s  ds   ─>  segs   codigo sujeto   diferencia    "_cp;
  doc.LineCounterStart = 8;
  // Every record of the Transcript is preceded by a page check, listed or
  // not. Checks with no row printed between them act as one, so one before
  // each row stands for all of them, and one more after the last row when
  // hidden records follow it: that one can still start a page before the
  // closing line.
  for (std::size_t i = 0; i < result.Listed.size(); ++i) {
    AddPageCheck(doc);
    AddLine(doc, RowText(result, i));
  }
  if (!result.Listed.empty() && Next(result.Listed.back().Record) != nullptr) AddPageCheck(doc);
  if (result.Listed.empty())
    AddLine(doc, "           No se encontraron ocurrencias");
  else if (!IsPatternTitle(result.Title))
    AddLine(doc, "            Media: " + FormatReal(result.Mean, 7, 2));
  return doc;
}

}  // namespace valdo
