#pragma once
// The packaged stroked font, loaded once for the chart tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "charts/Canvas.h"
#include "charts/StrokeFont.h"

namespace valdo::test {

inline const StrokeFont& ChartFont() {
  static const FontLoad load = LoadHersheyFont(FindChartFont({}));
  EXPECT_EQ(load.Result, 0) << "the packaged Hershey fonts (hershey-fonts-data) are needed";
  return load.Font;
}

// The bounding box of the pixels of one colour inside a region.
struct Box {
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
  bool Empty() const { return Right < 0; }
};

inline Box BoxOf(const Canvas& canvas, int colour, int left = 0, int top = 0, int right = CanvasWidth - 1,
                 int bottom = CanvasHeight - 1) {
  Box box;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (PixelAt(canvas, x, y) == colour) {
        box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

inline int CountColour(const Canvas& canvas, int colour) {
  int n = 0;
  for (std::uint8_t p : canvas.Pixels) n += p == colour;
  return n;
}

}  // namespace valdo::test
