/*
 * Checks how bar and pie charts are laid out and drawn, and how chart data is built from a study's
 * counts. Bars and Slices build ChartData with categories C1, C2 and so on. DrawWholeChart draws
 * from scratch on a grey page, or a black one when its last argument is true, and ChartAreaOf
 * gives the region for the axes or the pie. Text is located by the box of white pixels BoxOf finds
 * in a rectangle, measured against TextWidth and TextHeight at size 5.
 */
#include "charts/ChartDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ChartFont.h"
#include "analysis/Study.h"
#include "charts/StrokeText.h"

namespace valdo {
namespace {

using test::BoxOf;
using test::ChartFont;
using test::CountColour;

constexpr int Grey = 7, White = 15;

ChartData Bars(std::initializer_list<double> frequencies) {
  ChartData data;
  data.Caption = "S1";
  int i = 0;
  for (double f : frequencies) {
    data.Categories.push_back({"C" + std::to_string(++i), f, 0});
    // Max follows the rounded frequency, so 2.5 counts as 3.
    data.Max = std::max(data.Max, Nearest(f));
  }
  return data;
}

ChartData Slices(std::initializer_list<double> percentages) {
  ChartData data;
  data.Caption = "S1";
  int i = 0;
  for (double p : percentages) data.Categories.push_back({"C" + std::to_string(++i), 0, p});
  return data;
}

// Both areas span 63 to 608 across. The bar area stops above room for six characters set on their
// side. The pie's centre is the middle of its area; for example, x = (608 - 63) / 2 + 63 = 335.
TEST(ChartArea, FollowsFromTheLargestCoordinates) {
  const StrokeFont& font = ChartFont();
  const Canvas canvas;
  const ChartArea bar = ChartAreaOf(canvas, font, ChartForm::Bar);
  EXPECT_EQ(bar.Left, 63);
  EXPECT_EQ(bar.Right, 608);
  EXPECT_EQ(bar.Top, 95);
  EXPECT_EQ(bar.Bottom, 479 - TextWidth(font, 5, "XXXXXX"));
  const ChartArea pie = ChartAreaOf(canvas, font, ChartForm::Pie);
  EXPECT_EQ(pie.Top, 98);
  EXPECT_EQ(pie.CentreX, (608 - 63) / 2 + 63);
  EXPECT_EQ(pie.CentreY, (pie.Bottom - 98) / 2 + 98);
}

// Three categories split the axis into four steps, with category i at i * step. Each tick reaches
// 639 / 70 = 9 pixels below the axis. Each label is drawn upward with the blank of "Ci " next to
// the axis, so its box starts about one blank below the axis and ends about the width of "Ci "
// below it.
TEST(BarChart, AxesTicksAndLabelsHangBelowTheAxis) {
  const StrokeFont& font = ChartFont();
  const Canvas canvas = DrawWholeChart(font, ChartForm::Bar, Bars({1, 2, 3}), false);
  const ChartArea a = ChartAreaOf(canvas, font, ChartForm::Bar);
  for (int y = a.Top; y <= a.Bottom; ++y) ASSERT_EQ(PixelAt(canvas, a.Left, y), White) << y;
  for (int x = a.Left; x <= a.Right; ++x) ASSERT_EQ(PixelAt(canvas, x, a.Bottom), White) << x;
  EXPECT_EQ(PixelAt(canvas, a.Right + 1, a.Bottom), Grey);
  const int step = (a.Right - a.Left) / 4;
  for (int i = 1; i <= 3; ++i) {
    const int x = i * step + a.Left;
    EXPECT_EQ(PixelAt(canvas, x, a.Bottom + 639 / 70), White);
    // "Ci " upwards, its blank at the axis: letters to the right of the tick.
    const test::Box label = BoxOf(canvas, White, x + 1, a.Bottom + 1, x + 20, 478);
    ASSERT_FALSE(label.Empty());
    EXPECT_GE(label.Top, a.Bottom + TextWidth(font, 5, " ") - 2);
    EXPECT_NEAR(label.Bottom, a.Bottom + TextWidth(font, 5, "C1 "), 2);
    EXPECT_LE(label.Right, x + TextHeight(font, 5) + 1);
  }
}

TEST(BarChart, HeightsScaleNearestFrequenciesToTheLargest) {
  const StrokeFont& font = ChartFont();
  // 2.5 is drawn as 3, the largest (6) reaches maxY div 9 below Top.
  const ChartData data = Bars({2.5, 6, 0, 6});
  const Canvas canvas = DrawWholeChart(font, ChartForm::Bar, data, false);
  const ChartArea a = ChartAreaOf(canvas, font, ChartForm::Bar);
  // Four bars give five steps, a depth of step / 13, and a full height of the area's height less
  // 479 / 9 = 53. The bar of 3 is therefore half the full height, and the 0 bar has none.
  const int step = (a.Right - a.Left) / 5;
  const int depth = step / 13;
  const int full = a.Bottom - a.Top - 479 / 9;
  const int heights[] = {full * 3 / 6, full, 0, full};
  for (int i = 1; i <= 4; ++i) {
    const int x = i * step + a.Left;
    const int y2 = a.Bottom - heights[i - 1];
    EXPECT_EQ(PixelAt(canvas, x, y2), White) << i;  // top edge of the front face
    // Only bars taller than one pixel have a fill and a depth to check. Bar i is filled with
    // colour i and spans step / 3 on each side of its tick.
    if (heights[i - 1] > 1) {
      EXPECT_EQ(PixelAt(canvas, x, y2 + 1), i) << i;
      EXPECT_EQ(PixelAt(canvas, x - step / 3 + 1, a.Bottom - 2), i) << i;
      EXPECT_EQ(PixelAt(canvas, x + step / 3 + depth, y2 - depth), White) << i;  // the depth
      EXPECT_EQ(PixelAt(canvas, x, y2 - depth - 1), Grey) << i;
    }
    // The value, three characters right-aligned, two text heights above.
    const int right = x - step / 3 + (2 * step) / 3;
    const int top = y2 - 2 * TextHeight(font, 5);
    const test::Box value = BoxOf(canvas, White, right - TextWidth(font, 5, "  0") - 1, top - 1, right + 1,
                                  top + TextHeight(font, 5) / 2);
    ASSERT_FALSE(value.Empty()) << i;
    EXPECT_GE(value.Left, right - TextWidth(font, 5, "0") - 1) << "one digit, right-aligned";
  }
  EXPECT_EQ(CountColour(canvas, 3), 0) << "a frequency of 0 is a flat bar on the axis";
}

// All-zero frequencies fill nothing in colours 1 to 6. With 17 bars the axis is cut into 18 steps,
// and bar i takes colours 1 to 15 in turn, skipping the page's 7. So bar 7 takes 8, bar 14 takes
// 15, and bar 15 wraps to 1.
TEST(BarChart, NoOccurrencesDrawFlatBarsAndNoBarTakesTheBackground) {
  const StrokeFont& font = ChartFont();
  const Canvas none = DrawWholeChart(font, ChartForm::Bar, Bars({0, 0, 0}), false);
  for (int colour = 1; colour <= 6; ++colour) EXPECT_EQ(CountColour(none, colour), 0);
  ChartData many = Bars({});
  for (int i = 0; i < 17; ++i) many.Categories.push_back({"K", 5, 0});
  many.Max = 5;
  const Canvas canvas = DrawWholeChart(font, ChartForm::Bar, many, false);
  const ChartArea a = ChartAreaOf(canvas, font, ChartForm::Bar);
  const int step = (a.Right - a.Left) / 18;
  // The colours 1 to 15 in turn, the page's grey left out: the seventh bar
  // is not drawn in the background's colour.
  struct Bar {
    int Index, Colour;
  };
  for (const Bar& b : std::vector<Bar>{{1, 1}, {6, 6}, {7, 8}, {8, 9}, {14, 15}, {15, 1}, {16, 2}, {17, 3}}) {
    EXPECT_EQ(PixelAt(canvas, b.Index * step + a.Left, a.Bottom - 5), b.Colour) << b.Index;
  }
  // A black page (monochrome) leaves out black only.
  const Canvas black = DrawWholeChart(font, ChartForm::Bar, many, true);
  EXPECT_EQ(PixelAt(black, 7 * step + a.Left, a.Bottom - 5), 7);
  EXPECT_EQ(PixelAt(black, 16 * step + a.Left, a.Bottom - 5), 1);
  // One category stands in the middle of the axis.
  const Canvas one = DrawWholeChart(font, ChartForm::Bar, Bars({4}), false);
  // A single category sits at half the axis width, one step out of two.
  EXPECT_EQ(PixelAt(one, (a.Right - a.Left) / 2 + a.Left, a.Bottom - 5), 1);
}

int AtAngle(const Canvas& canvas, const ChartArea& a, double degrees, double r) {
  const double rad = degrees * std::numbers::pi / 180;
  return PixelAt(canvas, a.CentreX + static_cast<int>(std::lround(std::cos(rad) * r)),
                 a.CentreY - static_cast<int>(std::lround(std::sin(rad) * r)));
}

// Slices run counter-clockwise from three o'clock. Here 0 to 180 degrees is colour 1 and 180 to
// 270 is colour 2, and the empty third entry takes no colour, so 270 to 360 is colour 3. The
// radius is the distance from the centre to Top divided by 1.1 and rounded, so labels placed at
// that full distance sit 1.1 radii out.
TEST(PieChart, SlicesFollowThePercentagesAndSkipEmptyEntries) {
  const StrokeFont& font = ChartFont();
  const Canvas canvas = DrawWholeChart(font, ChartForm::Pie, Slices({50, 25, 0, 25}), false);
  const ChartArea a = ChartAreaOf(canvas, font, ChartForm::Pie);
  const int radius = static_cast<int>(Nearest(std::abs(a.CentreY - a.Top) / 1.1));
  EXPECT_EQ(AtAngle(canvas, a, 60, radius / 2.0), 1);
  EXPECT_EQ(AtAngle(canvas, a, 225, radius / 2.0), 2);
  EXPECT_EQ(AtAngle(canvas, a, 315, radius / 2.0), 3) << "the empty entry takes no colour";
  EXPECT_EQ(AtAngle(canvas, a, 315, radius + 2.0), Grey);
  EXPECT_EQ(CountColour(canvas, 4), 0);
  // Labels on the circle 1.1 times the radius: left-bottom on the right
  // half, right-top on the left half.
  const int reach = a.CentreY - a.Top;
  const int h = TextHeight(font, 5);
  const int x3 = a.CentreX + static_cast<int>(Nearest(std::cos(315 * std::numbers::pi / 180) * reach));
  const int y3 = a.CentreY - static_cast<int>(Nearest(std::sin(315 * std::numbers::pi / 180) * reach));
  const test::Box right = BoxOf(canvas, White, x3, y3 - h - 1, x3 + TextWidth(font, 5, "C4 25.00%") + 1, y3);
  EXPECT_NEAR(right.Left, x3, 2);
  EXPECT_NEAR(right.Right, x3 + TextWidth(font, 5, "C4 25.00%"), 2);
  const int x2 = a.CentreX + static_cast<int>(Nearest(std::cos(225 * std::numbers::pi / 180) * reach));
  const int y2 = a.CentreY - static_cast<int>(Nearest(std::sin(225 * std::numbers::pi / 180) * reach));
  const test::Box left = BoxOf(canvas, White, x2 - TextWidth(font, 5, "C2 25.00%") - 1, y2, x2, y2 + h + 1);
  EXPECT_NEAR(left.Right, x2, 2);
  EXPECT_NEAR(left.Top, y2, 2);
}

// Sixty percent sweeps 216 degrees, so the slices run 0 to 216 and 216 to 360, the second cut at
// the full turn. The 10 percent slice is then left with no colour 3 but still gets its label at
// 360 degrees. Two slices of 40 end at 288, so 320 stays page grey.
TEST(PieChart, SweepsPastAFullTurnAreCutAndLaterSlicesHaveNoWidthButALabel) {
  const StrokeFont& font = ChartFont();
  const Canvas canvas = DrawWholeChart(font, ChartForm::Pie, Slices({60, 60, 10}), false);
  const ChartArea a = ChartAreaOf(canvas, font, ChartForm::Pie);
  const int radius = static_cast<int>(Nearest(std::abs(a.CentreY - a.Top) / 1.1));
  EXPECT_EQ(AtAngle(canvas, a, 200, radius / 2.0), 1);
  EXPECT_EQ(AtAngle(canvas, a, 350, radius / 2.0), 2);
  EXPECT_EQ(AtAngle(canvas, a, 10, radius / 2.0), 1);
  EXPECT_EQ(CountColour(canvas, 3), 0);
  // The third label at 360 degrees: right of the pie on the horizontal.
  const int reach = a.CentreY - a.Top;
  const test::Box label = BoxOf(canvas, White, a.CentreX + reach, a.CentreY - TextHeight(font, 5) - 1,
                                a.CentreX + reach + TextWidth(font, 5, "C3 10.00%") + 1, a.CentreY);
  EXPECT_FALSE(label.Empty());
  // Less than a full turn leaves a gap before three o'clock.
  const Canvas gap = DrawWholeChart(font, ChartForm::Pie, Slices({40, 40}), false);
  EXPECT_EQ(AtAngle(gap, a, 320, radius / 2.0), Grey);
  EXPECT_EQ(AtAngle(gap, a, 250, radius / 2.0), 2);
}

// The caption sits left of the area, its right end near Left and its top at Top. With Paging on, a
// mark extends it past Top + 479 / 20 = 23. The corner pixel is white, and (5, 5) shows the page
// colour. RedrawChart over a paged chart must match a fresh unpaged drawing pixel for pixel.
TEST(Chart, CaptionPagingMarkAndPage) {
  const StrokeFont& font = ChartFont();
  ChartData data = Bars({1});
  data.Caption = "GENERAL";
  const Canvas alone = DrawWholeChart(font, ChartForm::Bar, data, false);
  const ChartArea a = ChartAreaOf(alone, font, ChartForm::Bar);
  const test::Box caption = BoxOf(alone, White, 1, a.Top, a.Left - 1, a.Bottom);
  EXPECT_NEAR(caption.Right, a.Left, 2);
  EXPECT_NEAR(caption.Top, a.Top, 1);
  EXPECT_LE(caption.Bottom, a.Top + TextHeight(font, 5)) << "no paging mark";
  data.Paging = true;
  const Canvas paged = DrawWholeChart(font, ChartForm::Bar, data, false);
  EXPECT_GT(BoxOf(paged, White, 1, a.Top, a.Left - 1, a.Bottom).Bottom, a.Top + 479 / 20);
  EXPECT_EQ(PixelAt(alone, 0, 0), White);
  EXPECT_EQ(PixelAt(alone, 5, 5), Grey);
  EXPECT_EQ(PixelAt(DrawWholeChart(font, ChartForm::Bar, data, true), 5, 5), 0);
  // Redrawing for another entry leaves nothing of the previous one.
  Canvas redrawn = paged;
  data.Paging = false;
  RedrawChart(redrawn, font, ChartForm::Bar, data);
  EXPECT_EQ(redrawn.Pixels, alone.Pixels);
}

// S1 pairs with A twice and with B once, 3 in all, so A's share is 2 * 100 / 3, and code A's own
// Stat1 also becomes 2. Paging is on for this two-subject model but off for the model with one
// code and one subject.
TEST(ChartData, CountsTheCurrentEntryAndReadsTheCategories) {
  Model m;
  test::AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
  test::AddSubjects(m, {{"S1  ", "s1"}, {"S2  ", "s2"}});
  test::AddRecord(m, {"A   ", "S1  ", "B   ", "S1  "});
  test::AddRecord(m, {"A   ", "S1  ", "A   ", "S2  "});
  const PairCounts counts(m.Transcript);
  const ChartData s1 = CountChart(m, counts, ChartFamily::Subject, *First(m.Subjects));
  EXPECT_EQ(s1.Caption, First(m.Subjects)->Key().Str());
  EXPECT_TRUE(s1.Paging);
  ASSERT_EQ(s1.Categories.size(), 2u);
  EXPECT_EQ(s1.Categories[0].Stat1, 2);
  EXPECT_EQ(s1.Categories[1].Stat1, 1);
  EXPECT_DOUBLE_EQ(s1.Categories[0].Stat2, 2 * 100.0 / 3);
  EXPECT_EQ(s1.Max, 2);
  EXPECT_EQ(First(m.Codes)->Stat1, 2) << "the counts stay in the entries";
  const ChartData a = CountChart(m, counts, ChartFamily::Code, *First(m.Codes));
  ASSERT_EQ(a.Categories.size(), 2u);
  EXPECT_EQ(a.Categories[0].Stat1, 2);
  EXPECT_EQ(a.Categories[1].Stat1, 1);
  Model single;
  test::AddCodes(single, {{"A   ", "a"}});
  test::AddSubjects(single, {{"S1  ", "s1"}});
  EXPECT_FALSE(CountChart(single, PairCounts(single.Transcript), ChartFamily::Code, *First(single.Codes)).Paging);
}

// The pie of a code is a whole over the individual subjects: the group *G
// of S1 and S2 (and its own pair) stays on the bars only.
TEST(ChartData, PieOfACodeIsTheIndividualSubjectsAndAddsUpTo100) {
  // Code A meets S1 twice, and S2, S3 and the group *G once each, giving four bar categories.
  // PieCategories drops the group, leaving S1 at 2 of 4 = 50% and S2 and S3 at 25% each, a total
  // of 100.
  Model m;
  test::AddCodes(m, {{"A   ", "a"}});
  test::AddSubjects(m, {{"S1  ", "s1"}, {"S2  ", "s2"}, {"S3  ", "s3"}, {"*G  ", "S1   S2  "}});
  test::AddRecord(m, {"A   ", "S1  ", "A   ", "S2  "});
  test::AddRecord(m, {"A   ", "S1  ", "A   ", "S3  "});
  test::AddRecord(m, {"A   ", "*G  "});
  const ChartData a = CountChart(m, PairCounts(m.Transcript), ChartFamily::Code, *First(m.Codes));
  ASSERT_EQ(a.Categories.size(), 4u);  // the bars keep the group
  const std::vector<ChartCategory> pie = PieCategories(a);
  ASSERT_EQ(pie.size(), 3u);
  double sum = 0;
  for (const ChartCategory& slice : pie) sum += slice.Stat2;
  EXPECT_DOUBLE_EQ(sum, 100);
  EXPECT_EQ(pie[0].Key, "S1  ");
  EXPECT_DOUBLE_EQ(pie[0].Stat2, 50);
  EXPECT_DOUBLE_EQ(pie[1].Stat2, 25);
  // The pie of a subject is its codes as counted.
  const ChartData s1 = CountChart(m, PairCounts(m.Transcript), ChartFamily::Subject, *First(m.Subjects));
  EXPECT_EQ(PieCategories(s1).size(), s1.Categories.size());
  EXPECT_DOUBLE_EQ(PieCategories(s1)[0].Stat2, 100);
}

}  // namespace
}  // namespace valdo
