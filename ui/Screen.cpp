/*
 * Draws the text-mode screen into the ScreenGrid held by UiContext. PutText and the shape helpers
 * write at fixed positions and ignore the cursor. WriteText, WriteLine and NewLine follow the
 * cursor inside the output window and scroll it. ClearArea and DrawBox also reset the output
 * window and background, so the last box drawn becomes where later running text goes.
 */
#include "ui/Screen.h"

#include <algorithm>
#include <cstdio>

#include "ui/UiContext.h"
#include "platform/CodePage.h"

namespace valdo {

namespace {

constexpr char Shade = '\xB1';  // the desktop pattern

// Writes one cell; cells outside the grid are left alone.
void SetCell(UiContext& app, int column, int row, std::uint8_t character, std::uint8_t attr) {
  if (!ScreenGrid::Inside(column, row)) return;
  app.Screen.Grid.At(column, row) = Cell{character, attr};
}

// Inclusive bounds; ClampToScreen yields an inverted, empty rectangle for an area wholly off the
// grid.
struct Rect {
  int Left, Top, Right, Bottom;
  bool Empty() const { return Left > Right || Top > Bottom; }
};

// Clamps each edge without reordering, so a loop over an empty result does nothing.
Rect ClampToScreen(int left, int top, int right, int bottom) {
  return {std::max(left, 1), std::max(top, 1), std::min(right, ScreenColumns),
          std::min(bottom, ScreenRows)};
}

void BlankRow(UiContext& app, const Rect& area, int row, std::uint8_t attr) {
  for (int column = area.Left; column <= area.Right; ++column) SetCell(app, column, row, ' ', attr);
}

}  // namespace

// Uses one linear cell index, so text past the last column goes on at column 1 of the next row: on
// an 80-column grid (79, 1) is index 78 and the third character lands on index 80, row 2. Negative
// indices are skipped, and the loop stops at ScreenCells.
void PutText(UiContext& app, int column, int row, std::string_view text, int fore, int back) {
  const std::uint8_t attr = Attribute(fore, back);
  long index = static_cast<long>(row - 1) * ScreenColumns + (column - 1);
  for (unsigned char character : text) {
    if (index >= ScreenCells) break;
    if (index >= 0) app.Screen.Grid.Cells[static_cast<std::size_t>(index)] = Cell{character, attr};
    ++index;
  }
}

// The output window is set first, so clearing also redirects running text and homes the cursor;
// the fill uses the current TextFore.
void ClearArea(UiContext& app, int left, int top, int right, int bottom, int back) {
  SetOutputWindow(app, left, top, right, bottom);
  app.Screen.TextBack = back;
  const Rect area = ClampToScreen(left, top, right, bottom);
  const std::uint8_t attr = Attribute(app.Screen.TextFore, back);
  for (int row = area.Top; row <= area.Bottom; ++row) BlankRow(app, area, row, attr);
}

// Corners come last and overwrite the sides' ends. TextFore is set before ClearArea so the cleared
// inside gets the frame's foreground.
void DrawBox(UiContext& app, int left, int top, int right, int bottom, int fore, int back) {
  const std::uint8_t attr = Attribute(fore, back);
  for (int column = left + 1; column <= right - 1; ++column) {
    SetCell(app, column, top, 0xC4, attr);
    SetCell(app, column, bottom, 0xC4, attr);
  }
  for (int row = top + 1; row <= bottom - 1; ++row) {
    SetCell(app, left, row, 0xB3, attr);
    SetCell(app, right, row, 0xB3, attr);
  }
  SetCell(app, left, top, 0xDA, attr);
  SetCell(app, right, top, 0xBF, attr);
  SetCell(app, left, bottom, 0xC0, attr);
  SetCell(app, right, bottom, 0xD9, attr);
  app.Screen.TextFore = fore;
  ClearArea(app, left + 1, top + 1, right - 1, bottom - 1, back);
}

// The right column stops at bottom-1 because the bottom row already covers the corner.
void DrawShadow(UiContext& app, int left, int top, int right, int bottom) {
  const std::uint8_t attr = Attribute(app.Colours.ShadowFore, app.Colours.ShadowBack);
  auto darken = [&](int column, int row) {
    if (ScreenGrid::Inside(column, row)) app.Screen.Grid.At(column, row).Attr = attr;
  };
  for (int column = left; column <= right; ++column) darken(column, bottom);
  for (int row = top; row <= bottom - 1; ++row) darken(right, row);
}

// The cursor moves even for an outside cell, clamped to the grid; such a cell reads as a default
// Cell.
Cell ReadCell(UiContext& app, int column, int row) {
  MoveCursor(app, column, row);
  if (!ScreenGrid::Inside(column, row)) return Cell{};
  return app.Screen.Grid.At(column, row);
}

void ScrollAreaUp(UiContext& app, int left, int top, int right, int bottom, int lines, int back) {
  const Rect area = ClampToScreen(left, top, right, bottom);
  if (area.Empty() || lines <= 0) return;
  ScreenGrid& grid = app.Screen.Grid;
  for (int row = area.Top; row <= area.Bottom; ++row) {
    if (row + lines <= area.Bottom) {
      for (int column = area.Left; column <= area.Right; ++column)
        grid.At(column, row) = grid.At(column, row + lines);
    } else {
      BlankRow(app, area, row, Attribute(app.Screen.TextFore, back));
    }
  }
}

// Walks bottom to top for the same reason, blanking the first lines rows.
void ScrollAreaDown(UiContext& app, int left, int top, int right, int bottom, int lines,
                    int back) {
  const Rect area = ClampToScreen(left, top, right, bottom);
  if (area.Empty() || lines <= 0) return;
  ScreenGrid& grid = app.Screen.Grid;
  for (int row = area.Bottom; row >= area.Top; --row) {
    if (row - lines >= area.Top) {
      for (int column = area.Left; column <= area.Right; ++column)
        grid.At(column, row) = grid.At(column, row - lines);
    } else {
      BlankRow(app, area, row, Attribute(app.Screen.TextFore, back));
    }
  }
}

// Copies only the cells; the output window and text colours are not saved either.
ScreenSnapshot SaveScreen(const UiContext& app) { return ScreenSnapshot{app.Screen.Grid.Cells}; }

void RestoreScreen(UiContext& app, const ScreenSnapshot& snapshot) {
  app.Screen.Grid.Cells = snapshot.Cells;
}

void HideCursor(UiContext& app) { app.Screen.Grid.Cursor = CursorShape::Hidden; }
void LineCursor(UiContext& app) { app.Screen.Grid.Cursor = CursorShape::Underline; }
void BlockCursor(UiContext& app) { app.Screen.Grid.Cursor = CursorShape::Block; }

// Clamps to the whole grid, not to the output window.
void MoveCursor(UiContext& app, int column, int row) {
  app.Screen.Grid.CursorColumn = std::clamp(column, 1, ScreenColumns);
  app.Screen.Grid.CursorRow = std::clamp(row, 1, ScreenRows);
}

// An area wholly off the grid leaves the window and cursor unchanged.
void SetOutputWindow(UiContext& app, int left, int top, int right, int bottom) {
  const Rect area = ClampToScreen(left, top, right, bottom);
  if (area.Empty()) return;
  app.Screen.Window = OutputWindow{area.Left, area.Top, area.Right, area.Bottom};
  MoveCursor(app, area.Left, area.Top);
}

void SetTextColours(UiContext& app, int fore, int back) {
  app.Screen.TextFore = fore;
  app.Screen.TextBack = back;
}

// On or below the window's last row, the window scrolls one line in TextBack and the cursor stays
// on that row.
void NewLine(UiContext& app) {
  const OutputWindow& window = app.Screen.Window;
  ScreenGrid& grid = app.Screen.Grid;
  grid.CursorColumn = window.Left;
  if (grid.CursorRow >= window.Bottom) {
    ScrollAreaUp(app, window.Left, window.Top, window.Right, window.Bottom, 1, app.Screen.TextBack);
    grid.CursorRow = window.Bottom;
  } else {
    ++grid.CursorRow;
  }
}

void WriteText(UiContext& app, std::string_view text) {
  const OutputWindow& window = app.Screen.Window;
  ScreenGrid& grid = app.Screen.Grid;
  // A cursor left outside the window starts at its top-left cell.
  if (grid.CursorColumn < window.Left || grid.CursorColumn > window.Right ||
      grid.CursorRow < window.Top || grid.CursorRow > window.Bottom)
    MoveCursor(app, window.Left, window.Top);
  const std::uint8_t attr = Attribute(app.Screen.TextFore, app.Screen.TextBack);
  // Every byte, control characters included, becomes a cell. Writing the window's bottom-right
  // cell scrolls at once, leaving the cursor on a blank last row.
  for (unsigned char character : text) {
    grid.At(grid.CursorColumn, grid.CursorRow) = Cell{character, attr};
    if (grid.CursorColumn >= window.Right)
      NewLine(app);
    else
      ++grid.CursorColumn;
  }
}

void WriteLine(UiContext& app, std::string_view text) {
  WriteText(app, text);
  NewLine(app);
}

std::string Replicate(char character, int count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), character);
}

// Width 10 and a 22-character path give "..." plus its last 7 characters; widths 1-3 give only
// dots.
std::string FitPath(std::string_view path, int width) {
  if (width <= 0) return {};
  if (static_cast<int>(path.size()) <= width) return std::string(path);
  if (width <= 3) return std::string(static_cast<std::size_t>(width), '.');
  return "..." + std::string(path.substr(path.size() - static_cast<std::size_t>(width - 3)));
}

void ShowFreeMemory(UiContext& app) {
  const ColourScheme& c = app.Colours;
  // The field reaches up to the clock, so that a shorter figure never leaves
  // digits of a longer one behind.
  constexpr int FieldWidth = 25;
  PutText(app, 35, 1, Replicate(Shade, FieldWidth), c.DesktopFore, c.DesktopBack);
  std::string text = std::to_string(app.Memory.FreeBytes()) + " Bytes Libres";
  PutText(app, 35, 1, text.substr(0, FieldWidth), c.StatusFore, c.StatusBack);
}

void ShowFileNames(UiContext& app, const std::string& transcription, const std::string& partitions) {
  const ColourScheme& c = app.Colours;

  PutText(app, 30, 2, Replicate(Shade, 50), c.DesktopFore, c.DesktopBack);
  // The row is placed by the lengths of the directory and the name, without
  // the "/" between them.
  const int separator = transcription.rfind('/') == 0 ? 0 : 1;
  const int n = static_cast<int>(transcription.size()) - separator;
  // Up to 28 cells, the text is centred near column 65: "/obs/a.txt" gives n 9, columns 61-70.
  // Longer ones are right-aligned: n 40 with a separator starts at 38 and ends at column 78.
  int start = n <= 28 ? 65 - n / 2 : 78 - n;
  std::string text = transcription;
  // Keeps the right end and cuts from the left: n 60 gives start 18 and end 78, so FitPath keeps
  // 49 cells from column 30.
  if (start < 30) {
    const int end = start + static_cast<int>(text.size()) - 1;
    text = FitPath(text, end - 30 + 1);
    start = 30;
  }
  PutText(app, start, 2, text, c.StatusFore, c.StatusBack);

  // The 13-character label leaves 31 cells for the path.
  constexpr int PartitionWidth = 44;
  const std::string label = "Particiones: ";
  PutText(app, 33, 24, Replicate(Shade, PartitionWidth), c.DesktopFore, c.DesktopBack);
  PutText(app, 33, 24,
          label + FitPath(partitions, PartitionWidth - static_cast<int>(label.size())),
          c.StatusFore, c.StatusBack);
}

void ShowClock(UiContext& app, int column, int row, int hours, int minutes, int seconds,
               int hundredths, int fore, int back) {
  // %02d widens for values of 100 or more; snprintf cuts the text to the buffer. Arguments 9, 5,
  // 3, 7 give 09:05:03.07.
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hours, minutes, seconds, hundredths);
  PutText(app, column, row, text, fore, back);
}

void ShowObservationClock(UiContext& app, const ClockTime& clock) {
  ShowClock(app, 60, 1, clock.Hours, clock.Minutes, clock.Seconds, clock.Hundredths,
            app.Colours.StatusFore, app.Colours.StatusBack);
}

void DrawDesktop(UiContext& app, const MenuBar& menuBar) {
  const ColourScheme& c = app.Colours;
  SetTextColours(app, c.DesktopFore, c.DesktopBack);
  // Also makes the whole screen the output window before the pattern covers every row.
  ClearArea(app, 1, 1, ScreenColumns, ScreenRows, c.DesktopBack);
  for (int row = 1; row <= ScreenRows; ++row)
    PutText(app, 1, row, Replicate(Shade, ScreenColumns), c.DesktopFore, c.DesktopBack);
  DrawMenuTitles(app, menuBar);

  DrawBox(app, 2, 4, 30, 16, c.PanelFrameFore, c.PanelBack);
  // One cell right of and below the box, drawn after it, so it falls just outside the frame.
  DrawShadow(app, 3, 5, 31, 17);
  PutText(app, 3, 4, "Códigos"_cp, c.PanelFrameFore, c.PanelBack);

  DrawBox(app, 2, 19, 30, 24, c.PanelFrameFore, c.PanelBack);
  DrawShadow(app, 3, 20, 31, 25);
  PutText(app, 3, 19, "Sujetos", c.PanelFrameFore, c.PanelBack);

  // The shadow comes first here, so the box overwrites column 80 rows 5-22 and only row 23 stays
  // dark. This last DrawBox leaves the output window on (34, 5)-(79, 21) in the panel colours.
  DrawShadow(app, 34, 5, 80, 23);
  DrawBox(app, 33, 4, 80, 22, c.PanelFrameFore, c.PanelBack);
  PutText(app, 34, 4, "h──m──s──cs─cod──suj──observaciones"_cp, c.PanelFrameFore, c.PanelBack);
}

}  // namespace valdo
