/*
 * Draws and runs result windows. DrawResultFrame draws the static parts once; RunResultWindow then
 * loops, redrawing the values, the scroll mark and the rows through DrawResultView and sending
 * each key to the view's callbacks or to ScrollResultList. The only state kept between keys is
 * top, the first list row shown. ShowResultWindow wraps both in a save and restore of the screen.
 */
#include "ui/ResultWindow.h"

#include "platform/Keys.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Frame and Row share ResultFrameFore; they differ only in the background DrawField picks.
int InkFore(const ColourScheme& c, ResultInk ink) {
  switch (ink) {
    case ResultInk::Head:
      return c.ResultHeadFore;
    case ResultInk::Value:
      return c.ResultValueFore;
    case ResultInk::Label:
      return c.ResultLabelFore;
    case ResultInk::Frame:
    case ResultInk::Row:
      break;
  }
  return c.ResultFrameFore;
}

void DrawField(UiContext& ui, const ResultField& field) {
  const int back = field.Ink == ResultInk::Row ? ui.Colours.ResultFieldBack : ui.Colours.ResultBack;
  PutText(ui, field.Column, field.Row, field.Text, InkFore(ui.Colours, field.Ink), back);
}

std::size_t RowsOf(const ResultWindow& window) {
  // No list area means no rows, so scrolling stays at 0.
  return window.List.Empty() ? 0 : static_cast<std::size_t>(window.List.Bottom - window.List.Top + 1);
}

// A view without Count has no rows.
std::size_t CountOf(const ResultView& view) { return view.Count ? view.Count() : 0; }

// The last one written stays: "<↑>" or the border, then "<↓>", then "<↕>".
void DrawMark(UiContext& ui, const ResultWindow& window, std::size_t top, std::size_t count) {
  if (window.Mark.Empty()) return;
  // Example: top 0, 15 rows, count 20: up is false and down true, so the border is written and
  // then the down mark over it.
  const bool up = top > 0, down = top + RowsOf(window) < count;
  const auto put = [&](std::string_view text) {
    PutText(ui, window.Mark.Column, window.Mark.Row, text, ui.Colours.ResultFrameFore, ui.Colours.ResultBack);
  };
  put(up ? "<\x18>" : "\xC4\xC4\xC4");
  if (down) put("<\x19>");
  if (up && down) put("<\x12>");
}

void ClearList(UiContext& ui, const ResultWindow& window) {
  const ResultArea& l = window.List;
  // The blanks take the rows' ink, whatever a message drawn since left as
  // the text colour; ClearArea moves the output window, and running text
  // elsewhere keeps its own.
  ui.Screen.TextFore = ui.Colours.ResultFrameFore;
  const OutputWindow kept = ui.Screen.Window;
  // ListBack -1 selects ResultFieldBack.
  ClearArea(ui, l.Left, l.Top, l.Right, l.Bottom, window.ListBack < 0 ? ui.Colours.ResultFieldBack : window.ListBack);
  ui.Screen.Window = kept;
}

void Call(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace

std::size_t ScrollResultList(std::size_t top, std::size_t count, std::size_t rows, int key, bool extended) {
  // last is the largest top; top is clamped first so that a Count that shrank cannot leave it past
  // the end. Example: count 20, rows 15 gives last 5, and PgDn from 0 goes to 5.
  const std::size_t last = count > rows ? count - rows : 0;
  if (top > last) top = last;
  switch (key) {
    case keys::Up:
      // Up and Down act whether the key was extended or not.
      return top > 0 ? top - 1 : 0;
    case keys::Down:
      return top < last ? top + 1 : top;
  }
  if (!extended) return top;
  switch (key) {
    case keys::PgUp:
      // Example: top 3, rows 15 goes to 0, not below it.
      return top > rows ? top - rows : 0;
    case keys::PgDn:
      return top + rows < last ? top + rows : last;
    case keys::Home:
      return 0;
    case keys::End:
      return last;
  }
  return top;
}

void DrawResultFrame(UiContext& ui, const ResultWindow& window) {
  const ColourScheme& c = ui.Colours;
  if (!window.Box.Empty()) {
    const ResultArea& b = window.Box;
    DrawBox(ui, b.Left, b.Top, b.Right, b.Bottom, c.ResultFrameFore, c.ResultBack);
    DrawShadow(ui, b.Left + 1, b.Top + 1, b.Right + 1, b.Bottom + 1);
  }
  // The list area is blank already while the window computes its rows.
  if (!window.List.Empty()) ClearList(ui, window);
  if (!window.Title.Text.empty()) DrawField(ui, window.Title);
  for (const ResultField& field : window.Fixed) DrawField(ui, field);
}

void DrawResultView(UiContext& ui, const ResultWindow& window, const ResultView& view, std::size_t top) {
  if (view.Values) {
    for (const ResultField& field : view.Values()) DrawField(ui, field);
  }
  const std::size_t count = CountOf(view);
  DrawMark(ui, window, top, count);
  if (window.List.Empty()) return;
  // Cleared on every redraw so rows from an earlier, longer page do not stay.
  ClearList(ui, window);
  if (!view.DrawRow) return;
  // Stops at the area's last row or the list's last element, whichever comes first.
  for (std::size_t i = 0; i < RowsOf(window) && top + i < count; ++i)
    view.DrawRow(ui, top + i, window.List.Top + static_cast<int>(i));
}

int RunResultWindow(UiContext& ui, const ResultWindow& window, const ResultView& view) {
  HideCursor(ui);
  std::size_t top = 0;
  for (;;) {
    DrawResultView(ui, window, view, top);
    int key = ReadKey(ui);
    const bool extended = key == keys::Extended;
    if (extended) key = ReadKey(ui);
    // Esc and Enter count only as plain keys; Enter without EnterLeaves goes on to the other
    // tests.
    if (!extended && (key == keys::Esc || (key == keys::Enter && window.EnterLeaves))) return key;
    // The print code matches whether the key was extended or not.
    if (key == keys::Print) {
      Call(view.Print);
    } else if (!extended && (key == 'C' || key == 'c')) {
      Call(view.Csv);
    } else if (key == keys::Left) {
      Call(view.Left);
    } else if (key == keys::Right) {
      Call(view.Right);
    } else if (view.Key && view.Key(key, extended)) {
      continue;
    } else {
      // The paging keys act only as extended keys, and only where the window pages.
      top = ScrollResultList(top, CountOf(view), RowsOf(window), key, extended && window.Pages);
    }
  }
}

int ShowResultWindow(UiContext& ui, const ResultWindow& window, const ResultView& view) {
  // Saved before the frame is drawn, so the restore removes the box and its shadow.
  const ScreenSnapshot saved = SaveScreen(ui);
  DrawResultFrame(ui, window);
  const int key = RunResultWindow(ui, window, view);
  RestoreScreen(ui, saved);
  return key;
}

}  // namespace valdo
