/*
 * Draws Hershey stroke glyphs on the canvas as lines. Glyph units scale by magnification/16, and a
 * text's width is the sum of its glyphs' advances. WriteText walks the text once and maps each
 * stroke point from the text frame to canvas pixels through the style's direction and alignment.
 */
#include "charts/StrokeText.h"

#include <cmath>

namespace valdo {

// E.g. magnification 5 gives 0.3125 pixel per unit, so a glyph advance of 20 becomes 6.25 pixels.
double TextScale(int magnification) { return magnification / 16.0; }

namespace {

double Units(const StrokeFont& font, std::string_view text) {
  double units = 0;
  for (char c : text) {
    const Glyph& g = font.Glyphs[static_cast<unsigned char>(c)];
    units += g.Right - g.Left;
  }
  return units;
}

}  // namespace

int TextWidth(const StrokeFont& font, int magnification, std::string_view text) {
  return static_cast<int>(std::lround(Units(font, text) * TextScale(magnification)));
}

int TextHeight(const StrokeFont& font, int magnification) {
  return static_cast<int>(std::lround((font.Baseline - font.CapTop) * TextScale(magnification)));
}

void WriteText(Canvas& canvas, const StrokeFont& font, const TextStyle& style, int x, int y, std::string_view text) {
  const double scale = TextScale(style.Magnification);
  const int width = TextWidth(font, style.Magnification, text);
  const int height = TextHeight(font, style.Magnification);
  // u runs along the text, v down across it, from the anchor.
  double u = style.Horizontal == HorizontalAlign::Left ? 0 : style.Horizontal == HorizontalAlign::Centre ? -width / 2.0 : -width;
  // This is the v of the font baseline. At 0 the baseline lies on the anchor; at height the
  // capitals' top does.
  const double baseline = style.Vertical == VerticalAlign::Bottom ? 0 : style.Vertical == VerticalAlign::Centre ? height / 2.0 : height;
  auto point = [&](double pu, double pv, int& px, int& py) {
    const int iu = static_cast<int>(std::lround(pu));
    const int iv = static_cast<int>(std::lround(pv));
    if (style.Direction == TextDirection::Horizontal) {
      px = x + iu;
      py = y + iv;
    } else {
      // A quarter turn left: u moves up (y falls) and v moves right.
      px = x + iv;
      py = y - iu;
    }
  };
  for (char c : text) {
    const Glyph& g = font.Glyphs[static_cast<unsigned char>(c)];
    for (const auto& stroke : g.Strokes) {
      int px = 0;
      int py = 0;
      // Points are measured from the glyph's left bound and the font baseline.
      point(u + (stroke[0].X - g.Left) * scale, baseline + (stroke[0].Y - font.Baseline) * scale, px, py);
      // A single-point stroke is drawn as a dot.
      if (stroke.size() == 1) PutPixel(canvas, px, py, canvas.DrawingColour);
      for (std::size_t i = 1; i < stroke.size(); ++i) {
        int qx = 0;
        int qy = 0;
        point(u + (stroke[i].X - g.Left) * scale, baseline + (stroke[i].Y - font.Baseline) * scale, qx, qy);
        DrawLine(canvas, px, py, qx, qy);
        px = qx;
        py = qy;
      }
    }
    // u stays a double, so each glyph is rounded once on its own and rounding errors do not add up
    // along the text.
    u += (g.Right - g.Left) * scale;
  }
}

}  // namespace valdo
