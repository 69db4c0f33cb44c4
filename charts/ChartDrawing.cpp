/*
 * Lays out and draws the bar and pie charts on a canvas. ChartAreaOf derives the plotting
 * rectangle from the canvas size and the font. DrawWholeChart paints the page and, for bars, the
 * axes and labels, then calls RedrawChart. RedrawChart clears and repaints only the caption margin
 * and the bars or slices inside viewports, so a later call with another entry's data reuses the
 * same page and axes. Bars and slices take their fills from the same FillColour sequence.
 */
#include "charts/ChartDrawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "model/FixedDecimal.h"
#include "platform/CodePage.h"
#include "charts/StrokeText.h"

namespace valdo {

namespace {

constexpr int LightGrey = 7;
constexpr int White = 15;

int Round(double value) { return static_cast<int>(Nearest(value)); }

TextStyle Style(TextDirection direction, int magnification, HorizontalAlign h, VerticalAlign v) {
  return {direction, magnification, h, v};
}

}  // namespace

ChartArea ChartAreaOf(const Canvas& canvas, const StrokeFont& font, ChartForm form) {
  const int maxX = MaxX(canvas);
  const int maxY = MaxY(canvas);
  ChartArea area;
  area.Left = maxX / 10;
  area.Right = maxX - maxX / 20;
  // The bottom margin is the width of six characters at magnification 5, which leaves room for the
  // vertical category labels below the axis.
  area.Bottom = maxY - TextWidth(font, 5, "XXXXXX");
  area.Top = form == ChartForm::Bar ? maxY / 5 : maxY / 5 + 3;
  if (form == ChartForm::Pie) {
    area.CentreX = (area.Right - area.Left) / 2 + area.Left;
    area.CentreY = (area.Bottom - area.Top) / 2 + area.Top;
  }
  return area;
}

int FillColour(const Canvas& canvas, int n) {
  std::vector<int> colours;
  for (int c = 1; c < PaletteSize; ++c) {
    if (c != canvas.Background) colours.push_back(c);
  }
  // n counts from 1. With 16 palette colours and a background of 7, 14 colours remain, so n = 15
  // gives the same fill as n = 1.
  return colours[static_cast<std::size_t>(n - 1) % colours.size()];
}

void DrawChartPage(Canvas& canvas, const StrokeFont& font, bool monochrome) {
  ClearCanvas(canvas, monochrome ? 0 : LightGrey);
  SetDrawingColour(canvas, DefaultDrawingColour);
  const int maxX = MaxX(canvas);
  const int maxY = MaxY(canvas);
  DrawRectangle(canvas, 0, 0, maxX, maxY);
  WriteText(canvas, font, Style(TextDirection::Horizontal, 7, HorizontalAlign::Centre, VerticalAlign::Centre), maxX / 2,
            maxY / 10, Cp437FromUtf8(ChartTitle));
  WriteText(canvas, font, Style(TextDirection::Horizontal, 5, HorizontalAlign::Centre, VerticalAlign::Centre), maxX / 2,
            maxY / 20, Cp437FromUtf8(ChartTitleLine));
}

void DrawBarAxes(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data) {
  SetDrawingColour(canvas, White);
  DrawLine(canvas, area.Left, area.Top, area.Left, area.Bottom);
  DrawLine(canvas, area.Left, area.Bottom, area.Right, area.Bottom);
  const int n = static_cast<int>(data.Categories.size());
  // n categories sit at n equal steps, with one step of margin left over; e.g. a width of 545 and
  // 4 categories give step 109 and ticks at Left+109 to Left+436.
  const int step = (area.Right - area.Left) / (n + 1);
  const TextStyle label = Style(TextDirection::Vertical, 5, HorizontalAlign::Right, VerticalAlign::Top);
  for (int i = 1; i <= n; ++i) {
    const int x = i * step + area.Left;
    DrawLine(canvas, x, area.Bottom, x, area.Bottom + MaxX(canvas) / 70);
    // Right-aligned vertical text ends at the anchor and runs down from it. The trailing space
    // keeps the label's last letter clear of the axis.
    WriteText(canvas, font, label, x, area.Bottom, data.Categories[i - 1].Key + " ");
  }
}

void DrawCaption(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data, ChartForm form) {
  SetViewport(canvas, 1, area.Top, area.Left - 1, area.Bottom);
  ClearViewport(canvas);
  ResetViewport(canvas);
  const TextStyle style = Style(TextDirection::Horizontal, 5, HorizontalAlign::Right, VerticalAlign::Top);
  WriteText(canvas, font, style, area.Left, area.Top, data.Caption);
  if (data.Paging)
    WriteText(canvas, font, style, area.Left, area.Top + MaxY(canvas) / 20,
              form == ChartForm::Bar ? std::string("<Mas>") : Cp437FromUtf8("<Más>"));
}

void DrawBars(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data) {
  // The viewport stops one pixel inside the axes, so clearing it keeps the axes that were drawn
  // once.
  SetViewport(canvas, area.Left + 1, area.Top + 1, area.Right - 1, area.Bottom - 1);
  ClearViewport(canvas);
  ResetViewport(canvas);
  const int n = static_cast<int>(data.Categories.size());
  const int step = (area.Right - area.Left) / (n + 1);
  const int max = static_cast<int>(data.Max);
  const int textHeight = TextHeight(font, 5);
  const TextStyle value = Style(TextDirection::Horizontal, 5, HorizontalAlign::Right, VerticalAlign::Top);
  for (int i = 1; i <= n; ++i) {
    const ChartCategory& e = data.Categories[i - 1];
    SetFillColour(canvas, FillColour(canvas, i));
    const int x = i * step + area.Left;
    const int x1 = x - step / 3;
    const int x2 = x + step / 3;
    int y2 = area.Bottom;
    if (max != 0) {
      // Bars share the area's height less a ninth of the canvas, which leaves room for the value
      // above the tallest bar; e.g. a usable height of 300, Stat1 5 and Max 10 give 150.
      const int height = ((area.Bottom - area.Top - MaxY(canvas) / 9) * Round(e.Stat1)) / max;
      y2 = area.Bottom - height;
    }
    // The bar stops one pixel above the axis line. Its 3D depth is step/13.
    DrawBar3D(canvas, x1, y2, x2, area.Bottom - 1, step / 13, true);
    // x1 + 2*step/3 equals x + step/3, the bar's right edge. The value ends there, two text
    // heights above the bar's top.
    WriteText(canvas, font, value, x1 + (2 * step) / 3, y2 - 2 * textHeight, FixedDecimal(e.Stat1, 3, 0));
  }
}

void DrawPieSlices(Canvas& canvas, const StrokeFont& font, const ChartArea& area, const ChartData& data) {
  const int textHeight = TextHeight(font, 5);
  // The cleared region starts one text height above the area and reaches the canvas corner, so it
  // also erases labels outside the circle.
  SetViewport(canvas, area.Left, area.Top - textHeight, MaxX(canvas) - 1, MaxY(canvas) - 1);
  ClearViewport(canvas);
  ResetViewport(canvas);
  SetDrawingColour(canvas, DefaultDrawingColour);
  const int reach = area.CentreY - area.Top;
  // Labels sit at the full reach and the circle at reach/1.1, so the labels fall just outside it;
  // e.g. a reach of 110 gives radius 100.
  const int radius = Round(std::abs(reach) / 1.1);
  int start = 0;
  int colour = 1;
  for (const ChartCategory& e : PieCategories(data)) {
    // A slice with a zero share gets no wedge, no label and no colour.
    if (e.Stat2 == 0) continue;
    SetFillColour(canvas, FillColour(canvas, colour));
    // Angles are whole degrees, so 25% spans 90. Rounding can carry the running end past 360, and
    // the cap stops it there.
    int end = start + Round(e.Stat2 * 360 / 100);
    if (end > 360) end = 360;
    FillPieSlice(canvas, area.CentreX, area.CentreY, start, end, radius);
    const int mid = (end - start) / 2 + start;
    const double a = mid * std::numbers::pi / 180;
    const int x = area.CentreX + Round(std::cos(a) * reach);
    const int y = area.CentreY - Round(std::sin(a) * reach);
    // On the right half a label starts at its anchor and sits above it; on the left half it ends
    // at the anchor and hangs below. Either way the text stays away from the circle.
    const bool right = (mid >= 0 && mid <= 90) || (mid >= 270 && mid <= 360);
    const TextStyle style = right ? Style(TextDirection::Horizontal, 5, HorizontalAlign::Left, VerticalAlign::Bottom)
                                  : Style(TextDirection::Horizontal, 5, HorizontalAlign::Right, VerticalAlign::Top);
    WriteText(canvas, font, style, x, y, e.Key + " " + FixedDecimal(e.Stat2, 5, 2) + "%");
    start = end;
    ++colour;
  }
}

void RedrawChart(Canvas& canvas, const StrokeFont& font, ChartForm form, const ChartData& data) {
  const ChartArea area = ChartAreaOf(canvas, font, form);
  DrawCaption(canvas, font, area, data, form);
  if (form == ChartForm::Bar)
    DrawBars(canvas, font, area, data);
  else
    DrawPieSlices(canvas, font, area, data);
}

Canvas DrawWholeChart(const StrokeFont& font, ChartForm form, const ChartData& data, bool monochrome) {
  Canvas canvas;
  DrawChartPage(canvas, font, monochrome);
  // The axes are drawn only here, because DrawBars in RedrawChart clears just the inside of them.
  if (form == ChartForm::Bar) DrawBarAxes(canvas, font, ChartAreaOf(canvas, font, form), data);
  RedrawChart(canvas, font, form, data);
  return canvas;
}

}  // namespace valdo
