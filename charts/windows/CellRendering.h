#pragma once
// The canvas shown in the 80 x 25 text cells: each cell holds two stacked
// pixels of colour (a half block), each the summary of a block of the
// canvas.
#include <array>
#include <cstdint>

#include "charts/Canvas.h"
#include "platform/ScreenGrid.h"

namespace valdo {

using CellPicture = std::array<Cell, ScreenCells>;

// Each half cell is a pixel of the canvas scaled to 80 x 50 (ScalePicture).
// Text cells have only 8 background colours: the half with a bright colour
// becomes the foreground.
CellPicture RenderInCells(const Canvas& canvas);

}  // namespace valdo
