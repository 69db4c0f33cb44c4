/*
 * Encodes an indexed picture as sixel graphics with libsixel. The output callback appends each
 * encoded chunk to a string. A dither object carries the fixed 16-colour chart palette, so the
 * pixel indices pass straight through as PAL8. Any failure, or an empty picture, gives an empty
 * string.
 */
#include "charts/SixelPicture.h"

#include <sixel/sixel.h>

#include <array>

#include "charts/Palette.h"

namespace valdo {

namespace {

int Append(char* data, int size, void* sink) {
  static_cast<std::string*>(sink)->append(data, static_cast<std::size_t>(size));
  // Returning the full size tells the encoder that every byte was taken.
  return size;
}

}  // namespace

std::string SixelOf(const IndexedPicture& picture) {
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  std::string bytes;
  sixel_output_t* output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, Append, &bytes, nullptr))) return {};
  sixel_output_set_palette_type(output, SIXEL_PALETTETYPE_RGB);
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&dither, PaletteSize, nullptr))) {
    sixel_output_unref(output);
    return {};
  }
  std::array<unsigned char, 3 * PaletteSize> palette{};
  for (int i = 0; i < PaletteSize; ++i) {
    palette[3 * i] = ChartPalette[i].Red;
    palette[3 * i + 1] = ChartPalette[i].Green;
    palette[3 * i + 2] = ChartPalette[i].Blue;
  }
  sixel_dither_set_palette(dither, palette.data());
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  // The encoder takes the pixels as non-const; it does not change them.
  std::vector<unsigned char> pixels(picture.Pixels.begin(), picture.Pixels.end());
  const SIXELSTATUS status = sixel_encode(pixels.data(), picture.Width, picture.Height, 0, dither, output);
  // Both objects are released whatever the encode returned.
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  return SIXEL_SUCCEEDED(status) ? bytes : std::string();
}

}  // namespace valdo
