#include "analysis/windows/TimeTable.h"

#include <algorithm>
#include <cstdio>

#include "session/Application.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr int Left = 34, Top = 5, Right = 79, Bottom = 21;
constexpr std::size_t Rows = Bottom - Top + 1;

std::string Fixed(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

int ReadTableKey(Application& app) {
  const int key = ReadKey(app);
  return key == keys::Extended ? ReadKey(app) : key;
}

void PaintRow(Application& app, const TimeTableResult& result, std::size_t i, int row) {
  const ColourScheme& c = app.Colours;
  const bool matches = RowFigures(result, i).Matches;
  PutText(app, Left, row, TimeTableRowText(result, i), matches ? c.MenuCursorFore : c.PanelTextFore,
          matches ? c.MenuCursorBack : c.PanelBack);
}

}  // namespace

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

void RunTimeTable(Application& app, const TimeTableResult& result, const std::function<void()>& print) {
  const ColourScheme& c = app.Colours;
  HideCursor(app);
  PutText(app, Left, Top - 1, "h──m──s──ds──────segs──cod──suj───diferencia"_cp, c.PanelFrameFore, c.PanelBack);
  ClearArea(app, Left, Top, Right, Bottom, c.PanelBack);
  const std::size_t count = result.Listed.size();
  std::size_t top = 0;  // the listed row on the panel's top row
  for (std::size_t i = 0; i < std::min(count, Rows); ++i) PaintRow(app, result, i, Top + static_cast<int>(i));
  for (;;) {
    const int key = ReadTableKey(app);
    if (key == keys::Down && top + Rows < count) {
      ScrollAreaUp(app, Left, Top, Right, Bottom, 1, c.PanelBack);
      ++top;
      PaintRow(app, result, top + Rows - 1, Bottom);
    } else if (key == keys::Up && top > 0) {
      ScrollAreaDown(app, Left, Top, Right, Bottom, 1, c.PanelBack);
      --top;
      PaintRow(app, result, top, Top);
    } else if (key == keys::Print) {
      print();
    } else if (key == keys::Esc) {
      return;
    }
  }
}

}  // namespace valdo
