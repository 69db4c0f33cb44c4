#pragma once
// The charts' drawing surface: a 640 x 480 picture of 16-colour palette
// indices with the drawing operations the charts need. Pixels are colour
// numbers 0..15 (0 is the background); what a number looks like is up to
// whoever shows or saves the canvas (see Palette.h).
#include <cstdint>
#include <vector>

namespace valdo {

inline constexpr int CanvasWidth = 640;
inline constexpr int CanvasHeight = 480;
inline constexpr int PaletteSize = 16;
// The default drawing colour: the palette's highest colour.
inline constexpr int DefaultDrawingColour = PaletteSize - 1;

// A rectangle of the canvas in absolute pixels, both corners included. The
// drawing operations take coordinates relative to its top left corner and
// never touch a pixel outside it.
struct Viewport {
  int Left = 0;
  int Top = 0;
  int Right = CanvasWidth - 1;
  int Bottom = CanvasHeight - 1;
};

struct Canvas {
  std::vector<std::uint8_t> Pixels = std::vector<std::uint8_t>(CanvasWidth * CanvasHeight, 0);
  int Background = 0;
  int DrawingColour = DefaultDrawingColour;
  int FillColour = DefaultDrawingColour;
  Viewport View;
};

// The largest coordinates.
inline constexpr int MaxX(const Canvas&) { return CanvasWidth - 1; }
inline constexpr int MaxY(const Canvas&) { return CanvasHeight - 1; }

// The colour a colour number stands for. Numbers beyond the palette go round
// the colours 1..15, so a bar or slice past the fifteenth never takes the
// background's colour 0 and vanishes.
int PaletteColour(int colour);

// The pixel at absolute (x, y); 0 outside the canvas.
int PixelAt(const Canvas& canvas, int x, int y);

// Fills the whole canvas with the background colour and resets the viewport.
void ClearCanvas(Canvas& canvas, int background);
void SetBackground(Canvas& canvas, int colour);
void SetDrawingColour(Canvas& canvas, int colour);
// Solid fills in this colour from now on.
void SetFillColour(Canvas& canvas, int colour);

// Absolute corners; clipped to the canvas.
void SetViewport(Canvas& canvas, int left, int top, int right, int bottom);
void ResetViewport(Canvas& canvas);
// The viewport filled with the background colour.
void ClearViewport(Canvas& canvas);

// The operations below take viewport-relative coordinates.
void PutPixel(Canvas& canvas, int x, int y, int colour);
// A line of normal width in the drawing colour, both ends included.
void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2);
// The outline of a rectangle in the drawing colour.
void DrawRectangle(Canvas& canvas, int left, int top, int right, int bottom);
// A solid rectangle in the fill colour, without outline.
void FillBar(Canvas& canvas, int left, int top, int right, int bottom);
// A three-dimensional bar: the front face filled and outlined, and the side
// (and, with top, the top) face outlined, receding depth pixels to the right
// and depth pixels up.
void DrawBar3D(Canvas& canvas, int left, int top, int right, int bottom, int depth, bool withTop);
// A filled pie slice outlined in the drawing colour: angles in whole
// degrees, 0 at three o'clock, counter-clockwise. A slice whose end is not
// beyond its start has no width and draws nothing.
void FillPieSlice(Canvas& canvas, int centreX, int centreY, int startAngle, int endAngle, int radius);

}  // namespace valdo
