/*
 * Turns a canvas into one screen of half-block text cells. The canvas is scaled to the screen's
 * columns and twice its rows, and each cell takes the pixel pair at rows 2·row and 2·row+1 of that
 * picture.
 */
#include "charts/windows/CellRendering.h"

#include "charts/ScaledPicture.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr std::uint8_t UpperHalf = 0xDF;
constexpr std::uint8_t LowerHalf = 0xDC;

}  // namespace

CellPicture RenderInCells(const Canvas& canvas) {
  const IndexedPicture halves = ScalePicture(canvas, ScreenColumns, 2 * ScreenRows);
  CellPicture cells;
  for (int row = 0; row < ScreenRows; ++row)
    for (int column = 0; column < ScreenColumns; ++column) {
      const int upper = halves.Pixels[static_cast<std::size_t>(2 * row) * ScreenColumns + column];
      const int lower = halves.Pixels[static_cast<std::size_t>(2 * row + 1) * ScreenColumns + column];
      Cell& cell = cells[static_cast<std::size_t>(row) * ScreenColumns + column];
      // Upper 3 and lower 12 give LowerHalf with Attribute(12, 3), so the bright 12 becomes the
      // foreground.
      if (lower >= 8 && upper < 8)
        cell = {LowerHalf, Attribute(lower, upper)};
      else
        cell = {UpperHalf, Attribute(upper, lower)};
    }
  return cells;
}

}  // namespace valdo
