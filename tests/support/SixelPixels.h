#pragma once
// Sixel bytes decoded back to RGB pixels through libsixel's decoder, as a
// terminal would draw them, for comparing with the picture they came from.
#include <sixel/sixel.h>

#include <cstdint>
#include <string>
#include <vector>

#include "charts/Palette.h"
#include "charts/ScaledPicture.h"
#include "support/PngPixels.h"

namespace valdo::test {

// Width 0 when the bytes are not a sixel picture.
inline RgbPicture DecodeSixel(const std::string& bytes) {
  RgbPicture picture;
  sixel_allocator_t* allocator = nullptr;
  if (SIXEL_FAILED(sixel_allocator_new(&allocator, nullptr, nullptr, nullptr, nullptr))) return picture;
  std::string copy = bytes;
  unsigned char* indexes = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  if (SIXEL_SUCCEEDED(sixel_decode_raw(reinterpret_cast<unsigned char*>(copy.data()), static_cast<int>(copy.size()),
                                       &indexes, &width, &height, &palette, &colours, allocator))) {
    picture.Width = width;
    picture.Height = height;
    for (int i = 0; i < width * height; ++i) {
      const int index = indexes[i] < colours ? indexes[i] : 0;
      for (int c = 0; c < 3; ++c) picture.Pixels.push_back(palette[3 * index + c]);
    }
  }
  sixel_allocator_free(allocator, indexes);
  sixel_allocator_free(allocator, palette);
  sixel_allocator_unref(allocator);
  return picture;
}

// The palette colour nearest to a drawn one: sixel colours are given in
// percent, so 170 comes back as 171.
inline int NearestPaletteColour(const std::uint8_t* rgb) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (int i = 0; i < PaletteSize; ++i) {
    const int r = rgb[0] - ChartPalette[i].Red;
    const int g = rgb[1] - ChartPalette[i].Green;
    const int b = rgb[2] - ChartPalette[i].Blue;
    const int distance = r * r + g * g + b * b;
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

// The pixels drawn in another palette colour than the picture's; -1 when
// the sizes differ.
inline int DifferingPixels(const RgbPicture& decoded, const IndexedPicture& picture) {
  if (decoded.Width != picture.Width || decoded.Height != picture.Height) return -1;
  int differing = 0;
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i)
    if (NearestPaletteColour(&decoded.Pixels[3 * i]) != picture.Pixels[i]) ++differing;
  return differing;
}

}  // namespace valdo::test
