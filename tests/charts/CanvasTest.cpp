/*
 * Checks the canvas primitives: palette wrapping of colour numbers, viewports that offset and clip
 * drawing, 3D bars, and pie slices. Coordinates are pixels on a 640 by 480 canvas, with corners up
 * to 639 and 479, and y grows downward. PixelAt reads the colour at a point.
 */
#include "charts/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ChartFont.h"

namespace valdo {
namespace {

using test::CountColour;

// Colours 0 to 15 map to themselves. Larger numbers cycle through 1 to 15 and skip 0, so both 16
// and 31 give 1, and negative numbers give 0. Filling with 16 paints all 100 pixels of the 10 by
// 10 bar in colour 1.
TEST(Canvas, ColourNumbersBeyondThePaletteGoRoundTheColoursButNeverTheBackground) {
  const struct {
    int Number, Colour;
  } cases[] = {{0, 0}, {1, 1}, {15, 15}, {16, 1}, {17, 2}, {30, 15}, {31, 1}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(PaletteColour(c.Number), c.Colour) << c.Number;
  Canvas canvas;
  SetFillColour(canvas, 16);
  FillBar(canvas, 0, 0, 9, 9);
  EXPECT_EQ(CountColour(canvas, 1), 100);
}

// The line at viewport y 5 lands on canvas row 15 and is cut to columns 10 to 20, which is 11
// pixels. ClearViewport fills only the 11 by 11 viewport, 121 pixels.
TEST(Canvas, ViewportsOffsetClipAndClear) {
  Canvas canvas;
  ClearCanvas(canvas, 7);
  SetDrawingColour(canvas, 15);
  SetViewport(canvas, 10, 10, 20, 20);
  DrawLine(canvas, -5, 5, 30, 5);  // row 15, cut to the viewport
  EXPECT_EQ(PixelAt(canvas, 9, 15), 7);
  EXPECT_EQ(PixelAt(canvas, 10, 15), 15);
  EXPECT_EQ(PixelAt(canvas, 20, 15), 15);
  EXPECT_EQ(PixelAt(canvas, 21, 15), 7);
  EXPECT_EQ(CountColour(canvas, 15), 11);
  SetBackground(canvas, 0);
  ClearViewport(canvas);
  EXPECT_EQ(CountColour(canvas, 0), 121);
  ResetViewport(canvas);
  DrawRectangle(canvas, 0, 0, MaxX(canvas), MaxY(canvas));
  EXPECT_EQ(PixelAt(canvas, 639, 479), 15);
  EXPECT_EQ(PixelAt(canvas, 0, 240), 15);
  EXPECT_EQ(PixelAt(canvas, 1, 240), 7);
}

// A depth of 5 puts the back edges 5 right and 5 up, so the back top corner is at (145, 195). The
// top is outlined only when the flag is true, and only the front face is filled.
TEST(Canvas, ThreeDimensionalBarRecedesItsDepthRightAndUp) {
  Canvas canvas;
  SetDrawingColour(canvas, 15);
  SetFillColour(canvas, 3);
  DrawBar3D(canvas, 100, 200, 140, 300, 5, true);
  EXPECT_EQ(PixelAt(canvas, 120, 250), 3);   // front face
  EXPECT_EQ(PixelAt(canvas, 100, 250), 15);  // its outline
  EXPECT_EQ(PixelAt(canvas, 145, 195), 15);  // back top corner
  EXPECT_EQ(PixelAt(canvas, 145, 250), 15);  // back edge of the side
  EXPECT_EQ(PixelAt(canvas, 105, 195), 15);  // back edge of the top
  EXPECT_EQ(PixelAt(canvas, 146, 250), 0);
  EXPECT_EQ(PixelAt(canvas, 120, 194), 0);
  EXPECT_EQ(PixelAt(canvas, 143, 250), 0);  // the side is not filled
  Canvas flat;
  DrawBar3D(flat, 100, 200, 140, 300, 5, false);
  EXPECT_EQ(PixelAt(flat, 105, 195), 0);
}

// y is subtracted because rows grow downward, so 90 degrees points straight up.
int PixelAtAngle(const Canvas& canvas, int cx, int cy, double degrees, double r) {
  const double a = degrees * std::numbers::pi / 180;
  return PixelAt(canvas, cx + static_cast<int>(std::lround(std::cos(a) * r)),
                 cy - static_cast<int>(std::lround(std::sin(a) * r)));
}

// A slice from 0 to 90 fills the upper right quarter and outlines its arc at the radius. Equal
// start and end angles, even 360 and 360, change no pixel.
TEST(Canvas, PieSlicesRunCounterClockwiseFromThreeOClock) {
  Canvas canvas;
  SetDrawingColour(canvas, 15);
  SetFillColour(canvas, 2);
  FillPieSlice(canvas, 320, 240, 0, 90, 100);
  EXPECT_EQ(PixelAtAngle(canvas, 320, 240, 45, 50), 2);
  EXPECT_EQ(PixelAtAngle(canvas, 320, 240, 45, 100), 15);  // the arc
  EXPECT_EQ(PixelAtAngle(canvas, 320, 240, 45, 103), 0);
  EXPECT_EQ(PixelAtAngle(canvas, 320, 240, 135, 50), 0);
  EXPECT_EQ(PixelAtAngle(canvas, 320, 240, 315, 50), 0);
  const Canvas before = canvas;
  SetFillColour(canvas, 4);
  FillPieSlice(canvas, 320, 240, 90, 90, 100);
  FillPieSlice(canvas, 320, 240, 360, 360, 100);
  EXPECT_EQ(canvas.Pixels, before.Pixels) << "a slice of no width draws nothing";
}

}  // namespace
}  // namespace valdo
