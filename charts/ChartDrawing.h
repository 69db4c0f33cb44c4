#pragma once
// The pictures of the bar and pie charts on the canvas. All sizes follow
// from the canvas's largest coordinates, in whole pixels.
#include <string>

#include "charts/Canvas.h"
#include "charts/ChartData.h"
#include "charts/StrokeFont.h"

namespace valdo {

enum class ChartForm { Bar, Pie };

struct ChartArea {
  int Left = 0;
  int Right = 0;
  int Bottom = 0;
  int Top = 0;
  int CentreX = 0;  // pies only
  int CentreY = 0;
};

ChartArea ChartAreaOf(const Canvas& canvas, const StrokeFont& font, ChartForm form);

inline constexpr const char* ChartTitle = "Analisis Estadistico de Frecuencias para Transcripción";
inline constexpr const char* ChartTitleLine = "VALDOMERICUS. Realizado por el equipo de desarrollo de valdo";

// The page: background (light grey, or black in monochrome), frame, title
// and the program's title line.
void DrawChartPage(Canvas& canvas, const StrokeFont& font, bool monochrome);
// The bar chart's axes, ticks and category labels (drawn once per chart).
void DrawBarAxes(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data);
// The left margin: the caption and the paging mark.
void DrawCaption(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data, ChartForm form);
// The fill of the n-th bar or slice (from 1): the palette's colours 1 to 15
// in turn, leaving out the canvas's background so that none vanishes.
int FillColour(const Canvas& canvas, int n);

void DrawBars(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data);
void DrawPieSlices(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data);

// The whole picture of one chart: page, axes, caption and bars or slices.
Canvas DrawWholeChart(const StrokeFont& font, ChartForm form, const ChartData& data, bool monochrome);
// Redraws what changes when the browsed entry changes.
void RedrawChart(Canvas& canvas, const StrokeFont& font, ChartForm form, const ChartData& data);

}  // namespace valdo
