/*
 * Draws on the palette-indexed canvas: every colour is passed through PaletteColour before it is
 * stored, and every drawing operation ends in PutPixel, which turns viewport-relative coordinates
 * into absolute ones and drops any pixel outside the viewport. Lines are stepped with integer
 * error terms; rectangles, 3D bar edges and pie outlines are made of lines, and fills are pixel
 * loops over PutPixel. ClearCanvas resets the viewport before painting the background, so an
 * earlier viewport does not survive a clear.
 */
#include "charts/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace valdo {

int PaletteColour(int colour) {
  if (colour >= 0 && colour < PaletteSize) return colour;
  if (colour < 0) return 0;
  // Numbers past 15 cycle through 1 to 15: 16 gives 1, 17 gives 2, 30 gives 15, 31 gives 1 again.
  return 1 + (colour - 1) % (PaletteSize - 1);
}

int PixelAt(const Canvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= CanvasWidth || y >= CanvasHeight) return 0;
  return canvas.Pixels[static_cast<std::size_t>(y) * CanvasWidth + x];
}

void ClearCanvas(Canvas& canvas, int background) {
  canvas.Background = PaletteColour(background);
  ResetViewport(canvas);
  std::fill(canvas.Pixels.begin(), canvas.Pixels.end(), static_cast<std::uint8_t>(canvas.Background));
}

void SetBackground(Canvas& canvas, int colour) { canvas.Background = PaletteColour(colour); }
void SetDrawingColour(Canvas& canvas, int colour) { canvas.DrawingColour = PaletteColour(colour); }
void SetFillColour(Canvas& canvas, int colour) { canvas.FillColour = PaletteColour(colour); }

void SetViewport(Canvas& canvas, int left, int top, int right, int bottom) {
  // Each corner is clamped on its own and never swapped, so left beyond right makes a viewport
  // that clips every pixel and that ClearViewport leaves untouched.
  canvas.View = {std::clamp(left, 0, CanvasWidth - 1), std::clamp(top, 0, CanvasHeight - 1),
                 std::clamp(right, 0, CanvasWidth - 1), std::clamp(bottom, 0, CanvasHeight - 1)};
}

void ResetViewport(Canvas& canvas) { canvas.View = Viewport{}; }

void ClearViewport(Canvas& canvas) {
  const Viewport& v = canvas.View;
  // Writes absolute indices directly; the corners were already clamped to the canvas by
  // SetViewport.
  for (int y = v.Top; y <= v.Bottom; ++y)
    for (int x = v.Left; x <= v.Right; ++x)
      canvas.Pixels[static_cast<std::size_t>(y) * CanvasWidth + x] = static_cast<std::uint8_t>(canvas.Background);
}

void PutPixel(Canvas& canvas, int x, int y, int colour) {
  const Viewport& v = canvas.View;
  const int ax = x + v.Left;
  const int ay = y + v.Top;
  // A negative coordinate lands left of or above the viewport: with Left 100, x = -1 gives 99 and
  // is dropped.
  if (ax < v.Left || ax > v.Right || ay < v.Top || ay > v.Bottom) return;
  canvas.Pixels[static_cast<std::size_t>(ay) * CanvasWidth + ax] = static_cast<std::uint8_t>(PaletteColour(colour));
}

namespace {

// The error term adds dx or the negative dy at each step to decide whether x, y or both advance;
// both ends are drawn. Example (0,0) to (3,1): pixels (0,0), (1,0), (2,1), (3,1).
void Line(Canvas& canvas, int x1, int y1, int x2, int y2, int colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    PutPixel(canvas, x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Fill(Canvas& canvas, int left, int top, int right, int bottom, int colour) {
  // Corners may come in either order.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) PutPixel(canvas, x, y, colour);
}

}  // namespace

void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) { Line(canvas, x1, y1, x2, y2, canvas.DrawingColour); }

void DrawRectangle(Canvas& canvas, int left, int top, int right, int bottom) {
  DrawLine(canvas, left, top, right, top);
  DrawLine(canvas, right, top, right, bottom);
  DrawLine(canvas, right, bottom, left, bottom);
  DrawLine(canvas, left, bottom, left, top);
}

void FillBar(Canvas& canvas, int left, int top, int right, int bottom) {
  Fill(canvas, left, top, right, bottom, canvas.FillColour);
}

void DrawBar3D(Canvas& canvas, int left, int top, int right, int bottom, int depth, bool withTop) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  FillBar(canvas, left, top, right, bottom);
  DrawRectangle(canvas, left, top, right, bottom);
  if (depth <= 0) return;
  // The side face recedes depth pixels right and up, so y shrinks by depth while x grows.
  DrawLine(canvas, right, bottom, right + depth, bottom - depth);
  DrawLine(canvas, right + depth, bottom - depth, right + depth, top - depth);
  if (withTop) {
    DrawLine(canvas, right, top, right + depth, top - depth);
    DrawLine(canvas, left, top, left + depth, top - depth);
    DrawLine(canvas, left + depth, top - depth, right + depth, top - depth);
  }
}

void FillPieSlice(Canvas& canvas, int centreX, int centreY, int startAngle, int endAngle, int radius) {
  // Equal angles also draw nothing, as does a radius of zero.
  if (endAngle <= startAngle || radius <= 0) return;
  const int colour = canvas.FillColour;
  const double r2 = static_cast<double>(radius) * radius;
  auto inside = [&](int dx, int dy) {
    if (dx == 0 && dy == 0) return true;
    // dy is negated because screen y grows downward while the angles run counter-clockwise.
    double angle = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
    if (angle < 0) angle += 360.0;
    // Angles past a full turn wrap so a slice may cross three o'clock.
    return (angle >= startAngle && angle <= endAngle) || (angle + 360.0 >= startAngle && angle + 360.0 <= endAngle);
  };
  // Scans the bounding square and keeps points inside the circle and within the angle range.
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= r2 && inside(dx, dy)) PutPixel(canvas, centreX + dx, centreY + dy, colour);
  // The outline: the two radii and the arc between them.
  auto edge = [&](double degrees, int& x, int& y) {
    const double a = degrees * std::numbers::pi / 180.0;
    x = centreX + static_cast<int>(std::lround(std::cos(a) * radius));
    y = centreY - static_cast<int>(std::lround(std::sin(a) * radius));
  };
  int x = 0;
  int y = 0;
  edge(startAngle, x, y);
  DrawLine(canvas, centreX, centreY, x, y);
  edge(endAngle, x, y);
  DrawLine(canvas, centreX, centreY, x, y);
  // About one arc segment per 20 degree-pixels: 90 degrees at radius 40 gives 180 segments, never
  // fewer than 1.
  const int steps = std::max(1, (endAngle - startAngle) * std::max(1, radius) / 20);
  int px = 0;
  int py = 0;
  edge(startAngle, px, py);
  for (int i = 1; i <= steps; ++i) {
    // Each arc point is computed from the start angle, so rounding does not accumulate along the
    // arc.
    edge(startAngle + (endAngle - startAngle) * static_cast<double>(i) / steps, x, y);
    DrawLine(canvas, px, py, x, y);
    px = x;
    py = y;
  }
}

}  // namespace valdo
