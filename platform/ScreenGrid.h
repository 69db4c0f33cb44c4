#pragma once
// The 80 x 25 text screen as the program sees it: one code page 437 byte and
// one attribute byte per cell (foreground 0-15 + 16 x background 0-7).
#include <array>
#include <cstdint>

namespace valdo {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;
constexpr int ScreenCells = ScreenColumns * ScreenRows;

struct Cell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = 7;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

struct ScreenGrid {
  std::array<Cell, ScreenCells> Cells{};
  int CursorColumn = 1;  // 1-based, as the program addresses the screen
  int CursorRow = 1;
  CursorShape Cursor = CursorShape::Underline;

  static constexpr bool Inside(int column, int row) {
    return column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows;
  }
  // Cell of (column, row), both 1-based; the caller keeps them inside.
  Cell& At(int column, int row) { return Cells[(row - 1) * ScreenColumns + (column - 1)]; }
  const Cell& At(int column, int row) const { return Cells[(row - 1) * ScreenColumns + (column - 1)]; }
};

}  // namespace valdo
