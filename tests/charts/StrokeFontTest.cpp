/*
 * Tests the stroked Hershey font and the text drawn with it. It covers loading the packaged file,
 * its metrics and its composed accented glyphs, checked against their base letters by stroke count
 * and edge. It also covers the result codes for a missing or damaged file, and the order in which
 * font directories are searched. The last test measures where WriteText puts text around its
 * anchor for each alignment and direction, using the pixel box from BoxOf.
 */
#include "charts/StrokeFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ChartFont.h"
#include "charts/StrokeText.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

using test::Box;
using test::BoxOf;
using test::ChartFont;

// Reads the whole packaged font file into a string, so that tests can write damaged or relocated
// copies of it.
std::string PackagedFontText() {
  std::ifstream in(FindChartFont({}));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StrokeFont, LoadsThePackagedFontWithItsCapitalsAndComposedAccents) {
  const StrokeFont& font = ChartFont();
  EXPECT_EQ(font.Glyphs['X'].Right - font.Glyphs['X'].Left, 20);
  // Baseline 9 and CapTop -12 make capitals 21 font units tall, one more than the 20-unit advance
  // of X.
  EXPECT_EQ(font.Baseline, 9);
  EXPECT_EQ(font.CapTop, -12);
  EXPECT_TRUE(font.Glyphs[' '].Strokes.empty());
  // Space has no strokes but must still move the pen forward.
  EXPECT_GT(font.Glyphs[' '].Right - font.Glyphs[' '].Left, 0);
  // á, ó, í and Ñ: the base letter and one more stroke; í loses its dot.
  EXPECT_EQ(font.Glyphs[0xA0].Strokes.size(), font.Glyphs['a'].Strokes.size() + 1);
  EXPECT_EQ(font.Glyphs[0xA2].Strokes.size(), font.Glyphs['o'].Strokes.size() + 1);
  EXPECT_EQ(font.Glyphs[0xA1].Strokes.size(), font.Glyphs['i'].Strokes.size());
  // The composed glyph keeps the right edge of N, so the added stroke does not widen it.
  EXPECT_EQ(font.Glyphs[0xA5].Right, font.Glyphs['N'].Right);
}

TEST(StrokeFont, MissingDamagedOrShortFilesGiveTheGraphicsResults) {
  test::TempDir dir("valdo-font");
  // With no file the result is -8; each damaged text below gives -13 instead.
  EXPECT_EQ(LoadHersheyFont(dir.Path("futural.jhf")).Result, -8);
  const std::string good = PackagedFontText();
  const struct {
    const char* What;
    std::string Text;
  } cases[] = {
      {"empty", ""},
      {"not a font", "hello world, this is not a Hershey font at all\n"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"count not a number", "12345 x9MWRFRT RRYQZR[SZRY\n" + good},
      {"vertex out of range", "12345  2MW\x01\x02\n" + good},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file name before it is loaded.
    std::ofstream(dir.Path("futural.jhf"), std::ios::binary) << c.Text;
    EXPECT_EQ(LoadHersheyFont(dir.Path("futural.jhf")).Result, -13) << c.What;
  }
  // A record wrapped over two lines is still one glyph.
  std::string wrapped = good;
  // Finds the first record starting at or after offset 200, then breaks its line ten bytes before
  // the line ends, so that one glyph record spans two lines.
  wrapped.insert(wrapped.find('\n', wrapped.find("12345 ", 200)) - 10, "\n");
  EXPECT_EQ(ParseHersheyFont(wrapped).Result, 0);
}

TEST(StrokeFont, FoundInTheDataDirectoriesBeforeThePackagedFonts) {
  test::TempDir dir("valdo-font");
  // An empty data directory has no font, so the search falls back to the packaged directory joined
  // with ChartFontFileName.
  EXPECT_EQ(FindChartFont({dir.Root.string()}), std::string(PackagedFontDirectory) + "/" + ChartFontFileName);
  std::ofstream(dir.Path(ChartFontFileName)) << PackagedFontText();
  // A directory that does not exist is skipped, and the next one that holds the file wins.
  EXPECT_EQ(FindChartFont({"/nonexistent", dir.Root.string()}), dir.Path(ChartFontFileName));
}

// Where text lands around its anchor, for every alignment and direction.
TEST(StrokeText, AlignmentsPlaceTheTextAroundItsAnchor) {
  const StrokeFont& font = ChartFont();
  const int w = TextWidth(font, 5, "XXXXXX");
  const int h = TextHeight(font, 5);
  // Width adds up: six X's measure exactly twice three X's.
  EXPECT_EQ(w, TextWidth(font, 5, "XXX") * 2);
  // At size 10 the text is nearly twice as wide as at size 5, allowing for rounding.
  EXPECT_GT(TextWidth(font, 10, "XXXXXX"), 2 * w - 2);
  EXPECT_GT(h, 4);
  using H = HorizontalAlign;
  using V = VerticalAlign;
  // The anchor sits at the canvas centre, so every placement stays on the canvas.
  const int ax = 320, ay = 240;
  const struct {
    TextDirection Direction;
    H Horizontal;
    V Vertical;
    Box Expected;  // within a pixel
  } cases[] = {
      {TextDirection::Horizontal, H::Left, V::Bottom, {ax, ay - h, ax + w, ay}},
      {TextDirection::Horizontal, H::Right, V::Top, {ax - w, ay, ax, ay + h}},
      {TextDirection::Horizontal, H::Centre, V::Centre, {ax - w / 2, ay - h / 2, ax + w / 2, ay + h / 2}},
      // Upwards: the end of the text at the anchor, hanging below it, its
      // top facing left, so top alignment puts the letters to the right.
      {TextDirection::Vertical, H::Right, V::Top, {ax, ay, ax + h, ay + w}},
      {TextDirection::Vertical, H::Left, V::Bottom, {ax - h, ay - w, ax, ay}},
  };
  for (const auto& c : cases) {
    Canvas canvas;
    WriteText(canvas, font, {c.Direction, 5, c.Horizontal, c.Vertical}, ax, ay, "XXXXXX");
    // Only pixels in DefaultDrawingColour are counted, since no other colour is set on this
    // canvas.
    const Box box = BoxOf(canvas, DefaultDrawingColour);
    ASSERT_FALSE(box.Empty());
    // Strokes round to whole pixels, so each edge may be one pixel off.
    EXPECT_NEAR(box.Left, c.Expected.Left, 1) << static_cast<int>(c.Direction);
    EXPECT_NEAR(box.Right, c.Expected.Right, 1) << static_cast<int>(c.Direction);
    EXPECT_NEAR(box.Top, c.Expected.Top, 1) << static_cast<int>(c.Direction);
    EXPECT_NEAR(box.Bottom, c.Expected.Bottom, 1) << static_cast<int>(c.Direction);
  }
}

}  // namespace
}  // namespace valdo
