#pragma once
// Stroked text on the canvas: horizontal or vertical (reading upwards), at a
// magnification, aligned to an anchor point in the text's own frame.
#include <string_view>

#include "charts/Canvas.h"
#include "charts/StrokeFont.h"

namespace valdo {

enum class TextDirection { Horizontal, Vertical };
enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Bottom, Centre, Top };

struct TextStyle {
  TextDirection Direction = TextDirection::Horizontal;
  int Magnification = 1;
  HorizontalAlign Horizontal = HorizontalAlign::Left;
  VerticalAlign Vertical = VerticalAlign::Top;
};

// Pixels per glyph unit at a magnification.
double TextScale(int magnification);

// The length of the text along its direction, and its height (a capital's,
// the same for every text), in pixels.
int TextWidth(const StrokeFont& font, int magnification, std::string_view text);
int TextHeight(const StrokeFont& font, int magnification);

// Writes code page 437 text in the drawing colour. Horizontal text: the
// anchor's left/centre/right is its start/middle/end, its bottom/centre/top
// the baseline/middle/top of the capitals. Vertical text is the same text
// turned a quarter to the left: it reads upwards and its top faces left.
void WriteText(Canvas& canvas, const StrokeFont& font, const TextStyle& style, int x, int y, std::string_view text);

}  // namespace valdo
