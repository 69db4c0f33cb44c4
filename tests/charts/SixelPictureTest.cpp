#include "charts/SixelPicture.h"

#include <gtest/gtest.h>

#include "charts/ScaledPicture.h"
#include "support/SixelPixels.h"

namespace valdo {
namespace {

// Every colour, one-pixel lines and a height that is not a multiple of the
// six rows of a sixel band.
Canvas Sample() {
  Canvas canvas;
  ClearCanvas(canvas, 7);
  for (int colour = 0; colour < PaletteSize; ++colour) {
    SetFillColour(canvas, colour);
    FillBar(canvas, colour * 40, 100, colour * 40 + 30, 300 + colour * 7);
  }
  SetDrawingColour(canvas, 0);
  DrawLine(canvas, 0, 3, 639, 3);
  DrawLine(canvas, 5, 0, 5, 479);
  return canvas;
}

// ScalePicture at the canvas size gives back the same pixels; halving must not lose one-pixel
// lines; doubling repeats each pixel.
TEST(ScalePicture, ReductionKeepsThinLinesAndEnlargementRepeatsPixels) {
  const Canvas canvas = Sample();
  const IndexedPicture same = ScalePicture(canvas, CanvasWidth, CanvasHeight);
  EXPECT_EQ(same.Pixels, canvas.Pixels);
  const IndexedPicture small = ScalePicture(canvas, 320, 240);
  // Row 3 halves to row 1 and column 5 to column 2, indexed as y * 320 + x in the smaller picture.
  EXPECT_EQ(small.Pixels[1 * 320 + 100], 0) << "the one-pixel line at y 3 survives halving";
  EXPECT_EQ(small.Pixels[100 * 320 + 2], 0) << "and the one at x 5";
  EXPECT_EQ(small.Pixels[20 * 320 + 100], 7);
  const IndexedPicture large = ScalePicture(canvas, 2 * CanvasWidth, 2 * CanvasHeight);
  // Doubling maps output pixel (x, y) to canvas pixel (x / 2, y / 2); the samples reach the last
  // row, 959, and the last column, 1279.
  for (int y : {0, 7, 401, 959})
    for (int x : {0, 11, 640, 1279})
      EXPECT_EQ(large.Pixels[static_cast<std::size_t>(y) * large.Width + x], PixelAt(canvas, x / 2, y / 2));
}

TEST(SixelPicture, DecodesBackToThePictureInThePaletteColours) {
  const Canvas canvas = Sample();
  // 512 x 385 leaves one row in the last six-row band (385 = 64 * 6 + 1), and 7 x 13 is tiny and
  // uneven in the same way (13 = 2 * 6 + 1).
  for (auto [width, height] : {std::pair{640, 480}, std::pair{512, 385}, std::pair{7, 13}}) {
    const IndexedPicture picture = ScalePicture(canvas, width, height);
    const std::string sixel = SixelOf(picture);
    // A sixel string is framed by an ESC P opening and an ESC backslash closing.
    ASSERT_TRUE(sixel.starts_with("\x1bP")) << width;
    ASSERT_TRUE(sixel.ends_with("\x1b\\")) << width;
    EXPECT_EQ(test::DifferingPixels(test::DecodeSixel(sixel), picture), 0) << width << " x " << height;
  }
  // An empty picture encodes to an empty string, with no framing at all.
  EXPECT_EQ(SixelOf(IndexedPicture{}), "");
}

}  // namespace
}  // namespace valdo
