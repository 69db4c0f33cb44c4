/*
 * Encodes the canvas as an in-memory PNG with libpng and writes it out. PngBytes owns every libpng
 * object and buffer and hands plain pointers to WriteImage. On any encoder fault OnError
 * long-jumps back to the setjmp in WriteImage. A failure yields empty bytes, which WritePng
 * reports as a graphics error.
 */
#include "charts/PngFile.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "charts/Palette.h"
#include "model/MessageNumbers.h"
#include "platform/FileIo.h"

namespace valdo {

namespace {

struct PngFault {
  char Text[200] = {};
};

void OnError(png_structp png, png_const_charp message) {
  auto* fault = static_cast<PngFault*>(png_get_error_ptr(png));
  std::snprintf(fault->Text, sizeof fault->Text, "%s", message);
  // The jump returns to the setjmp in WriteImage, which then returns false.
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// No exception may cross libpng's C frames: a failed append is its error.
void Append(png_structp png, png_bytep data, png_size_t length) {
  try {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
  } catch (...) {
    png_error(png, "no memory");
  }
}

void NoFlush(png_structp) {}

// libpng reports faults by a long jump back here, so nothing in this frame
// may need destroying: only plain data, owned by the caller.
bool WriteImage(png_structp png, png_infop info, std::string* bytes, const Canvas& canvas, png_color* palette,
                png_byte* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, Append, NoFlush);
  // Each pixel is 4 bits, enough for a palette index from 0 to 15.
  png_set_IHDR(png, info, CanvasWidth, CanvasHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, PaletteSize);
  png_write_info(png, info);
  for (int y = 0; y < CanvasHeight; ++y) {
    for (int x = 0; x < CanvasWidth; x += 2)
      row[x / 2] = static_cast<png_byte>((PixelAt(canvas, x, y) << 4) | PixelAt(canvas, x + 1, y));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string PngBytes(const Canvas& canvas) {
  std::string bytes;
  PngFault fault;
  std::array<png_color, PaletteSize> palette{};
  for (int i = 0; i < PaletteSize; ++i) palette[i] = {ChartPalette[i].Red, ChartPalette[i].Green, ChartPalette[i].Blue};
  // The palette and row live in this frame, not in WriteImage, so a long jump leaves nothing there
  // to destroy.
  std::array<png_byte, CanvasWidth / 2> row{};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool done = png != nullptr && info != nullptr && WriteImage(png, info, &bytes, canvas, palette.data(), row.data());
  // Null is passed for any struct that was never created.
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // Any partial output from a failed encode is discarded.
  if (!done) bytes.clear();
  return bytes;
}

int WritePng(const Canvas& canvas, const std::string& path, const std::vector<std::string>& inputs) {
  const std::string bytes = PngBytes(canvas);
  if (bytes.empty()) return MessageNumber::GraphicsError;
  return WriteWholeFile(path, bytes, OutputRules{false, inputs});
}

}  // namespace valdo
