#include "charts/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "ChartFont.h"
#include "charts/ChartDrawing.h"
#include "charts/Palette.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

// The picture read back through libpng as RGB.
std::vector<std::uint8_t> ReadRgb(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

TEST(PngFile, ReadsBackAsTheCanvasInThePaletteColours) {
  test::TempDir dir("valdo-png");
  ChartData data;
  data.Caption = "S1";
  for (int i = 0; i < 17; ++i) data.Categories.push_back({"K" + std::to_string(i), i + 1.0, 100.0 / 17});
  data.Max = 17;
  for (ChartForm form : {ChartForm::Bar, ChartForm::Pie}) {
    const Canvas canvas = DrawWholeChart(test::ChartFont(), form, data, false);
    const std::string path = dir.Path("chart.png");
    ASSERT_EQ(WritePng(canvas, path), "");
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgb = ReadRgb(path, width, height);
    ASSERT_EQ(width, CanvasWidth);
    ASSERT_EQ(height, CanvasHeight);
    int differing = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgb& c = ChartPalette[PixelAt(canvas, x, y)];
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        differing += p[0] != c.Red || p[1] != c.Green || p[2] != c.Blue;
      }
    EXPECT_EQ(differing, 0);
  }
}

TEST(PngFile, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  test::TempDir dir("valdo-png");
  const std::string path = dir.Path("missing/chart.png");
  const std::string error = WritePng(Canvas{}, path);
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_NE(WritePng(Canvas{}, "/dev/full"), "");
  }
}

}  // namespace
}  // namespace valdo
