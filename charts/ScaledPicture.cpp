/*
 * Resizes the canvas into a picture of palette indices by box sampling. ScalePicture splits the
 * canvas into one block per output pixel by integer proportion. BlockColour then picks each
 * block's colour by a weighted vote.
 */
#include "charts/ScaledPicture.h"

#include <algorithm>
#include <array>

namespace valdo {

namespace {

int BlockColour(const Canvas& canvas, int left, int top, int right, int bottom) {
  std::array<int, PaletteSize> weight{};
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const int colour = PixelAt(canvas, x, y);
      // Example: a 2x2 block with one stroke pixel on three background pixels scores 10 to 3, so
      // the stroke wins.
      weight[colour] += colour == canvas.Background ? 1 : 10;
    }
  // Only a strictly larger weight replaces the current choice. A tie with the background keeps the
  // background, and among other tied colours the lowest number wins.
  int best = canvas.Background;
  for (int colour = 0; colour < PaletteSize; ++colour)
    if (weight[colour] > weight[best]) best = colour;
  return best;
}

}  // namespace

IndexedPicture ScalePicture(const Canvas& canvas, int width, int height) {
  IndexedPicture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const int top = y * CanvasHeight / height;
    // An enlargement gives blocks of less than one pixel: each takes the
    // pixel it starts on.
    const int bottom = std::max((y + 1) * CanvasHeight / height, top + 1);
    for (int x = 0; x < width; ++x) {
      const int left = x * CanvasWidth / width;
      const int right = std::max((x + 1) * CanvasWidth / width, left + 1);
      picture.Pixels[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>(BlockColour(canvas, left, top, right, bottom));
    }
  }
  return picture;
}

}  // namespace valdo
