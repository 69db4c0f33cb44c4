#include "charts/windows/CellRendering.h"

#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr std::uint8_t UpperHalf = 0xDF;
constexpr std::uint8_t LowerHalf = 0xDC;

int BlockColour(const Canvas& canvas, int left, int top, int right, int bottom) {
  std::array<int, PaletteSize> weight{};
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const int colour = PixelAt(canvas, x, y);
      weight[colour] += colour == canvas.Background ? 1 : 10;
    }
  int best = canvas.Background;
  for (int colour = 0; colour < PaletteSize; ++colour)
    if (weight[colour] > weight[best]) best = colour;
  return best;
}

}  // namespace

CellPicture RenderInCells(const Canvas& canvas) {
  CellPicture cells;
  const int halves = 2 * ScreenRows;
  for (int row = 0; row < ScreenRows; ++row)
    for (int column = 0; column < ScreenColumns; ++column) {
      const int left = column * CanvasWidth / ScreenColumns;
      const int right = (column + 1) * CanvasWidth / ScreenColumns;
      auto half = [&](int h) {
        return BlockColour(canvas, left, h * CanvasHeight / halves, right, (h + 1) * CanvasHeight / halves);
      };
      const int upper = half(2 * row);
      const int lower = half(2 * row + 1);
      Cell& cell = cells[static_cast<std::size_t>(row) * ScreenColumns + column];
      if (lower >= 8 && upper < 8)
        cell = {LowerHalf, Attribute(lower, upper)};
      else
        cell = {UpperHalf, Attribute(upper, lower)};
    }
  return cells;
}

}  // namespace valdo
