#include "reports/TimeTableReport.h"

#include <cstdio>
#include <string>

#include "platform/CodePage.h"

namespace valdo {

namespace {

// x:w:d: rounded to d decimals, right-aligned in at least w characters.
std::string Fixed(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

// Where the "*" of a matching row goes: column 37, the middle blank between
// the seconds and the code.
constexpr std::size_t MatchMark = 36;

std::string RowText(const TimeTableResult& result, std::size_t i) {
  const TimeRowFigures f = RowFigures(result, i);
  const TranscriptRecord& r = *result.Listed[i].Record;
  std::string line(12, ' ');
  line += DisplayForm(r.Time().View());
  line += "   ";
  line += Fixed(f.Seconds, 9, 2);
  line += "   ";
  line += r.Pairs[0].Code.View();
  line += "   ";
  line += r.Pairs[0].Subject.View();
  line += "   ";
  if (f.ShowsDifference) line += Fixed(f.Difference, 9, 2);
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
    AddLine(doc, "            Media: " + Fixed(result.Mean, 7, 2));
  return doc;
}

}  // namespace valdo
