#include "charts/PngFile.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "charts/Palette.h"

namespace valdo {

namespace {

struct PngFault {
  char Text[200] = {};
};

void OnError(png_structp png, png_const_charp message) {
  auto* fault = static_cast<PngFault*>(png_get_error_ptr(png));
  std::snprintf(fault->Text, sizeof fault->Text, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng reports faults by a long jump back here, so nothing in this frame
// may need destroying: only plain data, owned by the caller.
bool WriteImage(png_structp png, png_infop info, std::FILE* file, const Canvas& canvas, png_color* palette,
                png_byte* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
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

std::string WritePng(const Canvas& canvas, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return path + ": " + std::strerror(errno);
  PngFault fault;
  std::array<png_color, PaletteSize> palette{};
  for (int i = 0; i < PaletteSize; ++i) palette[i] = {ChartPalette[i].Red, ChartPalette[i].Green, ChartPalette[i].Blue};
  std::array<png_byte, CanvasWidth / 2> row{};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::string failure;
  if (png == nullptr || info == nullptr)
    failure = path + ": no hay memoria para el PNG";
  else if (!WriteImage(png, info, file, canvas, palette.data(), row.data()))
    failure = path + ": " + fault.Text;
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(file) != 0 && failure.empty()) failure = path + ": " + std::strerror(errno);
  // A half-written picture is not left behind; a device such as a pipe is
  // never removed.
  std::error_code ignored;
  if (!failure.empty() && std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
  return failure;
}

}  // namespace valdo
