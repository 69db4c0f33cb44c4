/*
 * Shows a TimeTableResult in the panel area from column 34 to 79 and rows 5 to 21. It uses the
 * generic result-window loop with no box or title. Each row joins the record's time, its seconds,
 * the first code and subject and the difference, with bars between them. Rows whose figures match
 * are painted in the menu-cursor colours.
 */
#include "analysis/windows/TimeTable.h"

#include <cstdio>

#include "model/FixedDecimal.h"
#include "session/Application.h"
#include "platform/CodePage.h"
#include "ui/ResultWindow.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr int Left = 34, Top = 5, Right = 79, Bottom = 21;

std::string Fixed(double value, int width, int decimals) {
  return FixedDecimal(value, width, decimals, FixedOverflow::Asterisks);
}

void PaintRow(UiContext& ui, const TimeTableResult& result, std::size_t i, int row) {
  const ColourScheme& c = ui.Colours;
  const bool matches = RowFigures(result, i).Matches;
  PutText(ui, Left, row, TimeTableRowText(result, i), matches ? c.MenuCursorFore : c.PanelTextFore,
          matches ? c.MenuCursorBack : c.PanelBack);
}

}  // namespace

// Rows with no previous record end in nine blanks. Rows that have one but show no difference end
// right after the last bar, so they are shorter.
std::string TimeTableRowText(const TimeTableResult& result, std::size_t i) {
  const TimeRowFigures f = RowFigures(result, i);
  const TranscriptRecord& r = *result.Listed[i].Record;
  const std::string bar = "│"_cp;
  std::string text = DisplayForm(r.Time().View()) + bar + Fixed(f.Seconds, 9, 2) + bar;
  text += r.Pairs[0].Code.View();
  text += bar;
  text += r.Pairs[0].Subject.View();
  text += bar;
  if (!f.HasPrevious)
    text += std::string(9, ' ');
  else if (f.ShowsDifference)
    text += Fixed(f.Difference, 9, 2);
  return text;
}

void RunTimeTable(Application& app, const TimeTableResult& result, const std::function<void()>& print,
                  const std::function<void()>& csv) {
  const ColourScheme& c = app.Colours;
  // The heading sits on row 4, just above the first list row.
  PutText(app, Left, Top - 1, "h──m──s──ds──────segs──cod──suj───diferencia"_cp, c.PanelFrameFore, c.PanelBack);
  // The panel is the window's frame; its rows are the list, moved by one row.
  ResultWindow window;
  window.List = {Left, Top, Right, Bottom};
  window.ListBack = c.PanelBack;
  window.Pages = false;
  ResultView view;
  view.Count = [&] { return result.Listed.size(); };
  view.DrawRow = [&](UiContext& ui, std::size_t i, int row) { PaintRow(ui, result, i, row); };
  view.Print = print;
  view.Csv = csv;
  RunResultWindow(app, window, view);
}

}  // namespace valdo
