#pragma once
// Screen primitives: every window is drawn with these. Columns 1-80 and rows
// 1-25; nothing is ever written outside the grid (a text is cut at the last
// cell).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/TimeStamp.h"
#include "platform/ScreenGrid.h"

namespace valdo {

struct UiContext;
struct MenuBar;

// The rectangle that running text (WriteText) goes to.
struct OutputWindow {
  int Left = 1, Top = 1, Right = ScreenColumns, Bottom = ScreenRows;
};

// The screen as the program draws it: the grid the console shows, the output
// window and the current text colours.
struct TextScreen {
  explicit TextScreen(ScreenGrid& grid) : Grid(grid) {}
  ScreenGrid& Grid;
  OutputWindow Window;
  int TextFore = 7;
  int TextBack = 0;
};

// A copy of all cells; cursor position and shape are not part of it.
struct ScreenSnapshot {
  std::array<Cell, ScreenCells> Cells;
};

constexpr std::uint8_t Attribute(int fore, int back) {
  return static_cast<std::uint8_t>((fore & 15) + 16 * (back & 7));
}

// Writes the text into consecutive cells from (column, row); past column 80
// it goes on at column 1 of the next row. Does not move the cursor.
void PutText(UiContext& app, int column, int row, std::string_view text, int fore, int back);
// Sets the output window to the rectangle, selects the background and clears
// the rectangle; the cursor goes to its top-left cell.
void ClearArea(UiContext& app, int left, int top, int right, int bottom, int back);
// Single-line frame, then ClearArea of the inside.
void DrawBox(UiContext& app, int left, int top, int right, int bottom, int fore, int back);
// Darkens the bottom row and the right column of the rectangle, keeping the
// characters there. A box (l, t, r, b) casts DrawShadow(l+1, t+1, r+1, b+1).
void DrawShadow(UiContext& app, int left, int top, int right, int bottom);
// The cell; moves the cursor to it.
Cell ReadCell(UiContext& app, int column, int row);
void ScrollAreaUp(UiContext& app, int left, int top, int right, int bottom, int lines, int back);
void ScrollAreaDown(UiContext& app, int left, int top, int right, int bottom, int lines, int back);

ScreenSnapshot SaveScreen(const UiContext& app);
void RestoreScreen(UiContext& app, const ScreenSnapshot& snapshot);

void HideCursor(UiContext& app);
void LineCursor(UiContext& app);
void BlockCursor(UiContext& app);
// Absolute screen position of the cursor.
void MoveCursor(UiContext& app, int column, int row);

// Running text: the output window, its colours, and writes at the cursor that
// wrap at the window's right edge and scroll it when they pass its last row.
void SetOutputWindow(UiContext& app, int left, int top, int right, int bottom);
void SetTextColours(UiContext& app, int fore, int back);
void WriteText(UiContext& app, std::string_view text);
void WriteLine(UiContext& app, std::string_view text);  // the text, then a line break
void NewLine(UiContext& app);

std::string Replicate(char character, int count);
// The path as it fits in width cells: whole, or "..." and its last characters.
std::string FitPath(std::string_view path, int width);

// Status fields: free memory (row 1 from column 35), the absolute paths of
// the names in use (rows 2 and 24) and a clock hh:mm:ss.cc.
void ShowFreeMemory(UiContext& app);
void ShowFileNames(UiContext& app, const std::string& transcription, const std::string& partitions);
void ShowClock(UiContext& app, int column, int row, int hours, int minutes, int seconds,
               int hundredths, int fore, int back);
// The observation clock at (60, 1) in the status colours.
void ShowObservationClock(UiContext& app, const ClockTime& clock);

// The main screen without its status values: desktop, menu titles and the
// three panels.
void DrawDesktop(UiContext& app, const MenuBar& menuBar);

}  // namespace valdo
