/*
 * Tests the result window: ShowResultWindow and RunResultWindow driven by scripted keys,
 * DrawResultFrame on its own, and ScrollResultList as a pure function. NumberedWindow pairs a
 * fixed layout with a ResultView of callbacks that draw rows as "fila N". Its Print callback
 * appends what the screen shows at that moment to Seen: the first and last list rows, the
 * three-cell mark and the subject value. Each queued Print key therefore records the window's
 * state at that point in the script. Left and Right change Subject, which Values reports at column
 * 23, row 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Keys.h"
#include "support/TestApp.h"
#include "ui/ResultWindow.h"
#include "ui/Screen.h"

namespace valdo {
namespace {

using test::TestApp;

// A window of the analyses' usual shape over numbered rows; the print key
// notes what the window shows at that moment.
struct NumberedWindow {
  // The list runs from row 9 to row 23, so 15 rows are visible, and the scroll mark sits at (12,
  // 24) on the bottom frame. The lambdas capture this, so a NumberedWindow must not be copied or
  // moved once built.
  explicit NumberedWindow(std::size_t count) : Count(count) {
    Window.Box = {10, 3, 71, 24};
    Window.Title = {22, 3, "Resultado", ResultInk::Frame};
    Window.Fixed = {{12, 4, "Sujeto....", ResultInk::Head}, {11, 7, std::string(60, '\xC4'), ResultInk::Frame}};
    Window.List = {11, 9, 70, 23};
    Window.Mark = {12, 24};
    View.Count = [this] { return Count; };
    View.DrawRow = [](UiContext& ui, std::size_t index, int row) {
      PutText(ui, 12, row, "fila " + std::to_string(index), ui.Colours.ResultFrameFore, ui.Colours.ResultFieldBack);
    };
    View.Values = [this] { return std::vector<ResultField>{{23, 4, "S" + std::to_string(Subject), ResultInk::Value}}; };
    View.Left = [this] { --Subject; };
    View.Right = [this] { ++Subject; };
    View.Print = [this] {
      // Each record reads 7 cells of the first list row, 7 of the last, 3 of the mark and 2 of the
      // value, joined by "|".
      Seen.push_back(T.At(12, 9, 7) + "|" + T.At(12, 23, 7) + "|" + T.At(12, 24, 3) + "|" + T.At(23, 4, 2));
    };
  }

  int Run() { return ShowResultWindow(T.App, Window, View); }

  TestApp T;
  std::size_t Count;
  int Subject = 5;
  ResultWindow Window;
  ResultView View;
  std::vector<std::string> Seen;
};

// With 3 rows, the last list row is blank and the mark shows plain frame line, because nothing can
// scroll. Esc returns keys::Esc and restores the screen exactly.
TEST(ResultWindow, DrawsBoxTitleFieldsValuesRowsAndRestoresTheScreenOnEsc) {
  NumberedWindow w(3);
  const std::string before = w.T.Dump();
  w.T.Key(keys::Print).Key(keys::Esc);
  EXPECT_EQ(w.Run(), keys::Esc);
  ASSERT_EQ(w.Seen.size(), 1u);
  EXPECT_EQ(w.Seen[0], "fila 0 |       |───|S5");
  EXPECT_EQ(w.T.Dump(), before);

  NumberedWindow shown(3);
  // This Print callback runs its checks while the window is drawn. Alt+P triggers it just as the
  // Print key does.
  shown.View.Print = [&] {
    const ColourScheme& c = shown.T.App.Colours;
    EXPECT_EQ(shown.T.At(10, 3, 1), "┌");
    EXPECT_EQ(shown.T.At(22, 3, 9), "Resultado");
    EXPECT_EQ(shown.T.Attr(22, 3), Attribute(c.ResultFrameFore, c.ResultBack));
    EXPECT_EQ(shown.T.At(12, 4, 10), "Sujeto....");
    EXPECT_EQ(shown.T.Attr(12, 4), Attribute(c.ResultHeadFore, c.ResultBack));
    EXPECT_EQ(shown.T.Attr(23, 4), Attribute(c.ResultValueFore, c.ResultBack));
    EXPECT_EQ(shown.T.At(11, 7, 2), "──");
    // Row index 2 is drawn on row 9 + 2 = 11.
    EXPECT_EQ(shown.T.At(12, 11, 6), "fila 2");
    // Row 12 holds no row, yet its right edge at column 70 still has the field background.
    EXPECT_EQ(shown.T.Attr(70, 12) >> 4, c.ResultFieldBack);
  };
  shown.T.Extended(keys::AltP).Key(keys::Esc);
  shown.Run();
}

TEST(ResultWindow, ScrollsOnlyWhileRowsRemainAndMarksTheWay) {
  // With 17 rows and 15 shown, the top index ranges from 0 to 2. The mark shows a down arrow at
  // the top, an up-and-down arrow in between and an up arrow at the bottom.
  NumberedWindow w(17);  // 15 rows shown
  w.T.Key(keys::Print);
  w.T.Extended(keys::Up).Key(keys::Print);                         // at the top: nothing
  w.T.Extended(keys::Down).Key(keys::Print);                       // 1..15
  w.T.Extended(keys::Down).Extended(keys::Down).Key(keys::Print);  // stops at 2..16
  w.T.Key('H').Key(keys::Print);                                   // a plain H is Up
  w.T.Extended(keys::Home).Key(keys::Print).Extended(keys::End).Key(keys::Print);
  w.T.Key('G').Key(keys::Print);  // a plain G is not Home
  w.T.Key(keys::Esc);
  w.Run();
  const std::vector<std::string> expected = {"fila 0 |fila 14|<\x19>|S5", "fila 0 |fila 14|<\x19>|S5",
                                             "fila 1 |fila 15|<\x12>|S5", "fila 2 |fila 16|<\x18>|S5",
                                             "fila 1 |fila 15|<\x12>|S5", "fila 0 |fila 14|<\x19>|S5",
                                             "fila 2 |fila 16|<\x18>|S5", "fila 2 |fila 16|<\x18>|S5"};
  ASSERT_EQ(w.Seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    std::string utf8 = expected[i];
    // The marks' arrows as the screen shows them.
    const std::pair<char, const char*> arrows[] = {{'\x18', "↑"}, {'\x19', "↓"}, {'\x12', "↕"}};
    for (const auto& [cp, glyph] : arrows) {
      const auto at = utf8.find(cp);
      if (at != std::string::npos) utf8.replace(at, 1, glyph);
    }
    EXPECT_EQ(w.Seen[i], utf8) << i;
  }
}

TEST(ResultWindow, LeftAndRightStepTheViewAndEnterLeavesOnlyWhenAsked) {
  NumberedWindow w(2);
  // Right twice takes Subject from 5 to 7, and the plain K then steps it back to 6.
  w.T.Extended(keys::Right).Extended(keys::Right).Key(keys::Print).Key('K').Key(keys::Print);
  // Enter does not leave a window unless EnterLeaves is set.
  w.T.Key(keys::Enter).Key(keys::Print).Key(keys::Esc);
  EXPECT_EQ(w.Run(), keys::Esc);
  EXPECT_EQ(w.Seen,
            (std::vector<std::string>{"fila 0 |       |───|S7", "fila 0 |       |───|S6", "fila 0 |       |───|S6"}));

  // With no rows and no list area, EnterLeaves makes Enter end the window and be returned.
  NumberedWindow leaves(0);
  leaves.Window.List = {};
  leaves.Window.EnterLeaves = true;
  leaves.T.Key(keys::Enter);
  EXPECT_EQ(leaves.Run(), keys::Enter);
}

// "C" and "c" write the result's table and the window stays as it was; the
// extended key of the same code (F9) does not, nor does a view without a
// table.
TEST(ResultWindow, TheCsvKeyCallsTheViewsTableAndStays) {
  // With 40 rows, PgDn moves the top from 0 to 15, one full page.
  NumberedWindow w(40);
  int tables = 0;
  // The Csv callback reuses Print, so each call records the window. Two identical records show the
  // table writes left the page where it was.
  w.View.Csv = [&] {
    ++tables;
    w.View.Print();
  };
  w.T.Extended(keys::PgDn).Key('C').Extended('C').Key('c').Key(keys::Esc);
  EXPECT_EQ(w.Run(), keys::Esc);
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(w.Seen, (std::vector<std::string>{"fila 15|fila 29|<↕>|S5", "fila 15|fila 29|<↕>|S5"}));

  // Without a Csv callback, C and c do nothing, and only the Print key leaves a record.
  NumberedWindow none(3);
  none.T.Key('C').Key('c').Key(keys::Print).Key(keys::Esc);
  EXPECT_EQ(none.Run(), keys::Esc);
  EXPECT_EQ(none.Seen, (std::vector<std::string>{"fila 0 |       |───|S5"}));
}

// The older analysis windows move their lists by one row only.
TEST(ResultWindow, AWindowThatDoesNotPageIgnoresThePagingKeys) {
  // With Pages off, PgDn, End, Home and PgUp are ignored, while Down still moves by one. The top
  // ends at 1.
  NumberedWindow w(40);
  w.Window.Pages = false;
  w.T.Extended(keys::PgDn).Extended(keys::End).Key(keys::Print);
  w.T.Extended(keys::Down).Extended(keys::Home).Extended(keys::PgUp).Key(keys::Print).Key(keys::Esc);
  w.Run();
  EXPECT_EQ(w.Seen, (std::vector<std::string>{"fila 0 |fila 14|<↓>|S5", "fila 1 |fila 15|<↕>|S5"}));
}

// A window that computes its rows after drawing its frame shows the list
// area blank meanwhile; a message drawn over it changes the text colour, and
// the blanks of the list still take the rows' ink afterwards.
TEST(ResultWindow, TheFrameClearsTheListAndItsBlanksKeepTheRowsInk) {
  NumberedWindow w(1);
  const ColourScheme& c = w.T.App.Colours;
  // rowInk is the ink the list's blank cells should keep: the row foreground on the field
  // background.
  const std::uint8_t rowInk = Attribute(c.ResultFrameFore, c.ResultFieldBack);
  w.T.Key(keys::Print).Key(keys::Esc);
  int checked = 0;
  w.View.Print = [&] {
    EXPECT_EQ(w.T.Attr(40, 20), rowInk);
    ++checked;
  };
  // DrawResultFrame alone already blanks the list area in the row ink.
  DrawResultFrame(w.T.App, w.Window);
  EXPECT_EQ(w.T.At(40, 20, 1), " ");
  EXPECT_EQ(w.T.Attr(40, 20), rowInk);
  // The new foreground is chosen to differ from ResultFrameFore, so a blank that took the current
  // text colours would fail the check.
  SetTextColours(w.T.App, c.ResultFrameFore == 15 ? 14 : 15, c.ResultBack);
  RunResultWindow(w.T.App, w.Window, w.View);
  // checked being 1 proves the Print callback, and so the check inside it, actually ran.
  EXPECT_EQ(checked, 1);
}

TEST(ScrollResultList, KeysOverCountsAroundTheWindowHeight) {
  struct Case {
    std::size_t Top, Count;
    int Key;
    bool Extended;
    std::size_t Expected;
  };
  const Case cases[] = {
      {0, 10, keys::Down, true, 0},  {0, 16, keys::Down, true, 1},  {1, 16, keys::Down, true, 1},
      {0, 16, keys::Up, true, 0},    {5, 40, keys::PgDn, true, 20}, {20, 40, keys::PgDn, true, 25},
      {20, 40, keys::PgUp, true, 5}, {5, 40, keys::PgUp, true, 0},  {7, 40, keys::Home, true, 0},
      {0, 40, keys::End, true, 25},  {0, 3, keys::End, true, 0},    {0, 40, keys::PgDn, false, 0},
      {0, 40, keys::Down, false, 1}, {30, 20, keys::Up, true, 4},
  };
  // The page height is 15. Down scrolls only while Count > Top + 15. PgDn adds 15, capped at Count
  // - 15, so 20 goes to 25. PgUp subtracts 15 and stops at 0. End gives Count - 15, or 0 when
  // every row fits. A non-extended PgDn is ignored, but a non-extended Down still moves. A Top of
  // 30 over 20 rows comes back as 4, one above the last page's top of 5.
  for (const Case& c : cases)
    EXPECT_EQ(ScrollResultList(c.Top, c.Count, 15, c.Key, c.Extended), c.Expected)
        << c.Top << " " << c.Count << " " << c.Key << " " << c.Extended;
}

}  // namespace
}  // namespace valdo
