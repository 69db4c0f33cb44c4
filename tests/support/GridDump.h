#pragma once
// Screen grids as readable text for test failures: per screen row one line of
// characters and one line of colours, each cell shown as its foreground and
// background digits (hex) so that columns line up in pairs.
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/CodePage.h"
#include "platform/ScreenGrid.h"

namespace valdo::test {

// UTF-8 text of count cells from (column, row), going on into the next rows.
inline std::string TextAt(const ScreenGrid& grid, int column, int row, int count) {
  std::string cp437;
  int index = (row - 1) * ScreenColumns + (column - 1);
  for (int i = 0; i < count && index + i < ScreenCells; ++i)
    cp437.push_back(static_cast<char>(grid.Cells[static_cast<std::size_t>(index + i)].Char));
  return Utf8FromCp437(cp437);
}

inline std::string DumpGrid(const ScreenGrid& grid, int fromRow = 1, int toRow = ScreenRows) {
  static const char hex[] = "0123456789ABCDEF";
  std::ostringstream out;
  out << "\n";
  for (int row = fromRow; row <= toRow; ++row) {
    std::string text, colours;
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& cell = grid.At(column, row);
      std::string glyph = Utf8FromCp437(std::string(1, static_cast<char>(cell.Char)));
      text += glyph + " ";
      colours.push_back(hex[cell.Attr & 15]);
      colours.push_back(hex[(cell.Attr >> 4) & 15]);
    }
    out << (row < 10 ? " " : "") << row << " " << text << "\n   " << colours << "\n";
  }
  return out.str();
}

}  // namespace valdo::test
