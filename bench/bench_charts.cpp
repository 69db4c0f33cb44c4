// What one chart costs on a large study, step by step: counting the study
// (once per window), counting one subject's chart, drawing the canvas, and
// showing it, as a sixel picture at three terminal sizes or in the text
// cells, and saving it as PNG. A step of Left or Right in the window is one
// chart count, one drawing and one showing.
//
//   valdo-bench-charts STUDY.TRN
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "analysis/Counting.h"
#include "charts/ChartDrawing.h"
#include "charts/PngFile.h"
#include "charts/ScaledPicture.h"
#include "charts/SixelPicture.h"
#include "charts/StrokeFont.h"
#include "charts/windows/CellRendering.h"
#include "formats/TranscriptionFile.h"

using namespace valdo;
using Steady = std::chrono::steady_clock;

namespace {

// The mean of `runs` runs of `work`, in milliseconds.
template <typename Work>
double MeanMs(int runs, Work work) {
  const auto start = Steady::now();
  for (int i = 0; i < runs; ++i) work();
  return std::chrono::duration<double, std::milli>(Steady::now() - start).count() / runs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: valdo-bench-charts STUDY.TRN\n");
    return 2;
  }
  Model model;
  const auto read = Steady::now();
  if (ReadTranscription(argv[1], model) != 0) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::printf("reading the study              %10.1f ms (%zu records)\n",
              std::chrono::duration<double, std::milli>(Steady::now() - read).count(),
              static_cast<std::size_t>(CountVisible(model.Transcript)));
  const FontLoad font = LoadHersheyFont(FindChartFont({}));
  if (font.Result != 0 || First(model.Subjects) == nullptr) {
    std::fprintf(stderr, "no chart font, or no subjects\n");
    return 1;
  }
  std::optional<PairCounts> counts;
  std::printf("counting the study (PairCounts) %9.1f ms\n", MeanMs(1, [&] { counts.emplace(model.Transcript); }));
  ChartData data;
  std::printf("one subject's chart data       %10.3f ms\n",
              MeanMs(20, [&] { data = CountChart(model, *counts, ChartFamily::Subject, *First(model.Subjects)); }));
  Canvas canvas;
  std::printf("drawing the bar chart          %10.3f ms\n",
              MeanMs(20, [&] { canvas = DrawWholeChart(font.Font, ChartForm::Bar, data, false); }));
  for (auto [width, height] : {std::pair{416, 312}, std::pair{640, 480}, std::pair{1280, 960}}) {
    std::string sixel;
    const double ms = MeanMs(20, [&] { sixel = SixelOf(ScalePicture(canvas, width, height)); });
    std::printf("sixel picture %4d x %-4d        %10.3f ms (%zu bytes)\n", width, height, ms, sixel.size());
  }
  std::printf("half blocks in the text cells  %10.3f ms\n", MeanMs(20, [&] { RenderInCells(canvas); }));
  const std::string png = (std::filesystem::temp_directory_path() / "valdo-bench-chart.png").string();
  std::printf("PNG file                       %10.3f ms\n", MeanMs(20, [&] { WritePng(canvas, png); }));
  std::filesystem::remove(png);
  return 0;
}
