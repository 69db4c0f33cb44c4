/*
 * Writes chart canvases as PNG files and reads them back, so every pixel must come back as its
 * palette colour for both the bar and the pie forms. It also checks that a path in a missing
 * directory gives result 2 and leaves no file, and that a device that refuses writes gives a
 * nonzero result.
 */
#include "charts/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ChartFont.h"
#include "charts/ChartDrawing.h"
#include "support/PngPixels.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

TEST(PngFile, ReadsBackAsTheCanvasInThePaletteColours) {
  test::TempDir dir("valdo-png");
  ChartData data;
  data.Caption = "S1";
  // Seventeen categories K0 to K16 with values 1 to 17 and equal shares of 100/17 each; Max of 17
  // matches the largest value.
  for (int i = 0; i < 17; ++i) data.Categories.push_back({"K" + std::to_string(i), i + 1.0, 100.0 / 17});
  data.Max = 17;
  for (ChartForm form : {ChartForm::Bar, ChartForm::Pie}) {
    const Canvas canvas = DrawWholeChart(test::ChartFont(), form, data, false);
    const std::string path = dir.Path("chart.png");
    ASSERT_EQ(WritePng(canvas, path, {}), 0);
    EXPECT_EQ(test::DifferingPixels(test::ReadPngPicture(path), canvas), 0);
  }
}

TEST(PngFile, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  test::TempDir dir("valdo-png");
  const std::string path = dir.Path("missing/chart.png");
  EXPECT_EQ(WritePng(Canvas{}, path, {}), 2);
  EXPECT_FALSE(std::filesystem::exists(path));
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_NE(WritePng(Canvas{}, "/dev/full", {}), 0);
  }
}

}  // namespace
}  // namespace valdo
