#pragma once
// The canvas at another size, still in palette colours: what a terminal
// shows, in pixels or in half cells.
#include <cstdint>
#include <vector>

#include "charts/Canvas.h"

namespace valdo {

struct IndexedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // colour numbers 0..15, row by row
};

// Each pixel of the picture takes the colour most present in its block of
// the canvas, where any colour but the background counts ten times, so that
// one-pixel lines and text strokes survive a reduction.
IndexedPicture ScalePicture(const Canvas& canvas, int width, int height);

}  // namespace valdo
