#pragma once
// A PNG file read back through libpng, as RGB triples, for comparing with
// the canvas it was written from.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "charts/Canvas.h"
#include "charts/Palette.h"

namespace valdo::test {

struct RgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // empty when the file is not a PNG
};

inline RgbPicture ReadPngPicture(const std::string& path) {
  RgbPicture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return picture;
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  picture.Pixels = std::move(pixels);
  return picture;
}

// The pixels of the picture that differ from the canvas's palette colours;
// -1 when the sizes differ.
inline int DifferingPixels(const RgbPicture& picture, const Canvas& canvas) {
  if (picture.Width != CanvasWidth || picture.Height != CanvasHeight) return -1;
  int differing = 0;
  for (int y = 0; y < CanvasHeight; ++y)
    for (int x = 0; x < CanvasWidth; ++x) {
      const Rgb& c = ChartPalette[PixelAt(canvas, x, y)];
      const std::uint8_t* p = &picture.Pixels[(static_cast<std::size_t>(y) * CanvasWidth + x) * 3];
      differing += p[0] != c.Red || p[1] != c.Green || p[2] != c.Blue;
    }
  return differing;
}

}  // namespace valdo::test
