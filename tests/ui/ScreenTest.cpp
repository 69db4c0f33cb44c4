/*
 * Tests the screen primitives on the TestApp grid. They cover clipped and wrapping text, boxes
 * that set the output window, shadows, the clock, snapshots, scrolling, text written inside a
 * window, path shortening, and the status-row displays of file names and free memory. Coordinates
 * are 1-based column and row on an 80 by 25 grid. Attribute packs the foreground in the low four
 * bits and the background above it, so `>> 4` reads a cell's background.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Directory.h"
#include "session/StatusRows.h"
#include "support/TestApp.h"
#include "ui/Screen.h"

namespace valdo {
namespace {

using test::TestApp;

// Runs a test body in another current directory and comes back.
struct InDirectory {
  // The constructor expects ChangeDirectory to return 0 on success. The destructor goes back to
  // Previous even when an expectation in the body has failed.
  explicit InDirectory(const std::string& path) : Previous(CurrentDirectory()) {
    EXPECT_EQ(ChangeDirectory(path), 0);
  }
  ~InDirectory() { ChangeDirectory(Previous); }
  std::string Previous;
};

// The shade glyph takes several bytes in UTF-8, so it is appended once per cell instead of using
// std::string's count constructor.
std::string Shades(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "▒";
  return text;
}

TEST(PutText, RunsOnIntoTheNextRowAndStopsAtTheLastCell) {
  TestApp t;
  // Columns 78 to 80 of row 3 get "abc", and "de" continues at columns 1 and 2 of row 4.
  PutText(t.App, 78, 3, "abcde", 14, 1);
  EXPECT_EQ(t.At(78, 3, 5), "abcde");
  EXPECT_EQ(t.Attr(1, 4), Attribute(14, 1));
  EXPECT_EQ(Attribute(14, 1), 14 + 16);

  // On row 25, only columns 78 to 80 remain, so "-cut" is dropped.
  PutText(t.App, 78, 25, "xyz-cut", 7, 0);
  EXPECT_EQ(t.At(78, 25, 3), "xyz");
  // A start before the first cell writes only what falls inside.
  PutText(t.App, -1, 1, "1234", 7, 0);
  // Columns -1 and 0 are off screen, so "12" is lost and "34" lands at columns 1 and 2.
  EXPECT_EQ(t.At(1, 1, 2), "34");
}

TEST(DrawBox, DrawsTheFrameAndLeavesTheInsideAsOutputWindow) {
  TestApp t;
  // The inside of the frame, columns 3 to 29 and rows 5 to 15, becomes the output window with
  // background 1. DrawBox draws no shadow, so column 31 keeps the default attribute.
  DrawBox(t.App, 2, 4, 30, 16, 15, 1);
  EXPECT_EQ(t.At(2, 4, 3), "┌──");
  EXPECT_EQ(t.At(30, 4, 1), "┐");
  EXPECT_EQ(t.At(2, 16, 1), "└");
  EXPECT_EQ(t.At(30, 16, 1), "┘");
  EXPECT_EQ(t.At(2, 10, 1), "│");
  EXPECT_EQ(t.At(30, 10, 1), "│");
  const OutputWindow& w = t.App.Screen.Window;
  EXPECT_EQ(w.Left, 3);
  EXPECT_EQ(w.Right, 29);
  EXPECT_EQ(w.Top, 5);
  EXPECT_EQ(w.Bottom, 15);
  EXPECT_EQ(t.App.Screen.TextBack, 1);
  EXPECT_EQ(t.Grid.At(3, 5).Attr >> 4, 1);
  EXPECT_EQ(t.Grid.At(29, 15).Attr >> 4, 1);
  EXPECT_EQ(t.Grid.At(31, 15).Attr, 7) << t.Dump(4, 16);
}

TEST(DrawShadow, KeepsTheCharactersAndDarkensThem) {
  TestApp t;
  PutText(t.App, 1, 5, "shadow text", 14, 4);
  // Only the rectangle's right column from row 2 and its bottom row are darkened, so (10, 2) is
  // untouched. The characters underneath stay.
  DrawShadow(t.App, 1, 1, 11, 5);
  EXPECT_EQ(t.At(1, 5, 11), "shadow text");
  EXPECT_EQ(t.Attr(1, 5), Attribute(8, 0));
  EXPECT_EQ(t.Attr(11, 2), Attribute(8, 0));
  EXPECT_EQ(t.Attr(10, 2), 7);
  // Shadows reaching past the screen are cut.
  DrawShadow(t.App, 3, 20, 81, 26);
  EXPECT_EQ(t.Attr(80, 20), 7);
}

TEST(ShowClock, WritesTwoDigitsPerField) {
  TestApp t;
  // The clock starts at column 60 and its last character falls on column 70. Each field is padded
  // to two digits.
  ShowClock(t.App, 60, 1, 5, 7, 0, 9, 15, 0);
  EXPECT_EQ(t.At(60, 1, 11), "05:07:00.09");
  EXPECT_EQ(t.Attr(70, 1), Attribute(15, 0));
}

TEST(SaveScreen, RestoresEveryCell) {
  TestApp t;
  PutText(t.App, 1, 1, "before", 7, 0);
  const ScreenSnapshot saved = SaveScreen(t.App);
  DrawBox(t.App, 1, 1, 80, 25, 15, 4);
  RestoreScreen(t.App, saved);
  EXPECT_EQ(t.At(1, 1, 6), "before");
  EXPECT_EQ(t.Attr(80, 25), 7);
}

TEST(Scroll, MovesTheRectangleAndBlanksWhatItUncovers) {
  TestApp t;
  for (int row = 1; row <= 4; ++row) PutText(t.App, 1, row, std::string(3, char('0' + row)), 7, 0);
  // Columns 1 and 2 of rows 1 to 4 move up one line, and the line uncovered on row 4 is blanked
  // with background 2. Column 3 lies outside the area, so row 1 keeps its "1".
  ScrollAreaUp(t.App, 1, 1, 2, 4, 1, 2);
  EXPECT_EQ(t.At(1, 1, 3), "221");
  EXPECT_EQ(t.At(1, 4, 3), "  4");
  EXPECT_EQ(t.Grid.At(1, 4).Attr >> 4, 2);
  // Moving down by 2 blanks rows 1 and 2 and copies row 1's "22" to row 3.
  ScrollAreaDown(t.App, 1, 1, 2, 4, 2, 0);
  EXPECT_EQ(t.At(1, 1, 3), "  1");
  EXPECT_EQ(t.At(1, 3, 3), "223");
  // A count of 9, larger than the area's 4 rows, blanks the whole area.
  ScrollAreaUp(t.App, 1, 1, 3, 4, 9, 0);
  EXPECT_EQ(t.At(1, 2, 3), "   ");
}

TEST(WriteText, WrapsAtTheWindowEdgeAndScrollsAtItsBottom) {
  TestApp t;
  // The window is 4 columns by 2 rows, so "abcdef" wraps after "abcd".
  SetOutputWindow(t.App, 11, 4, 14, 5);
  SetTextColours(t.App, 14, 3);
  WriteText(t.App, "abcdef");
  EXPECT_EQ(t.At(11, 4, 4), "abcd");
  EXPECT_EQ(t.At(11, 5, 4), "ef  ");
  // The line break on the last row scrolls the window up, and "hi" starts on the freed row 5.
  // Column 15, outside the window, stays blank.
  WriteLine(t.App, "g");
  WriteText(t.App, "hi");
  EXPECT_EQ(t.At(11, 4, 4), "efg ");
  EXPECT_EQ(t.At(11, 5, 4), "hi  ");
  EXPECT_EQ(t.Attr(11, 5), Attribute(14, 3));
  EXPECT_EQ(t.At(15, 4, 1), " ");
}

TEST(FitPath, ShowsTheLastCharactersLedByDots) {
  EXPECT_EQ(FitPath("/tmp/a", 10), "/tmp/a");
  // The 31-character path is shown as "..." plus its last 11 characters. A width under 3 shows
  // only as many dots as fit.
  EXPECT_EQ(FitPath("/home/observer/datos/ensayo.trn", 14), ".../ensayo.trn");
  EXPECT_EQ(FitPath("abcdef", 2), "..");
  EXPECT_EQ(FitPath("abcdef", 0), "");
}

TEST(ShowFileNames, CentresShortNamesOnRowTwo) {
  TestApp t;
  InDirectory root("/");
  ShowFileNames(t.App);
  // n = 1 + 10 = 11, so the text starts at 65 - 5 = 60.
  EXPECT_EQ(t.At(60, 2, 11), "/NoName.TRN");
  EXPECT_EQ(t.At(59, 2, 1), "▒");
  EXPECT_EQ(t.Attr(60, 2), Attribute(15, 0));
  EXPECT_EQ(t.Attr(59, 2), Attribute(7, 0));
  EXPECT_EQ(t.At(33, 24, 24), "Particiones: /NoName.PRT");
  EXPECT_EQ(t.At(57, 24, 20), Shades(20));
}

TEST(ShowFileNames, LongNamesEndAtColumn78AndNeverLeaveTheirField) {
  TestApp t;
  InDirectory tmp("/tmp");
  // The 38-character shown name ends at column 41 + 38 - 1 = 78.
  t.App.TranscriptionFileName = std::string(29, 'a') + ".TRN";  // n = 37: starts at 41
  t.App.PartitionFileName = std::string(60, 'b') + ".PRT";
  ShowFileNames(t.App);
  EXPECT_EQ(t.At(41, 2, 38), "/tmp/" + std::string(29, 'a') + ".TRN");
  EXPECT_EQ(t.At(79, 2, 1), "▒");

  t.App.TranscriptionFileName = std::string(70, 'c') + ".TRN";
  ShowFileNames(t.App);
  // At 79 characters the name is too long. It is cut to "..." plus its last 46 characters, filling
  // the field from column 30 to 78.
  EXPECT_EQ(t.At(30, 2, 49), "..." + std::string(42, 'c') + ".TRN") << t.Dump(1, 2);
  EXPECT_EQ(t.At(79, 2, 1), "▒");
  // The partition name is fitted into 31 characters after the 13-character label, ending at column
  // 76 with column 77 blank.
  EXPECT_EQ(t.At(33, 24, 44), "Particiones: ..." + std::string(24, 'b') + ".PRT");
  EXPECT_EQ(t.At(77, 24, 1), " ");
}

TEST(ShowFreeMemory, WritesTheFigureOverTheDesktop) {
  // The TestApp reports 987654 free bytes, and the 19-character text runs from column 35 to 53.
  TestApp t(987654);
  ShowFreeMemory(t.App);
  EXPECT_EQ(t.At(35, 1, 19), "987654 Bytes Libres");
  EXPECT_EQ(t.Attr(35, 1), Attribute(15, 0));
  EXPECT_EQ(t.At(54, 1, 6), "▒▒▒▒▒▒");
  // A shorter figure leaves no digit of the longer one behind.
  t.Memory.Bytes = 12345678901;
  ShowFreeMemory(t.App);
  t.Memory.Bytes = 5;
  ShowFreeMemory(t.App);
  // The 14-character text ends at column 48, and the shading is redrawn through column 59.
  EXPECT_EQ(t.At(35, 1, 25), "5 Bytes Libres▒▒▒▒▒▒▒▒▒▒▒");
  EXPECT_EQ(t.At(60, 1, 1), " ");
}

TEST(Replicate, RepeatsTheCharacter) {
  EXPECT_EQ(Replicate('x', 3), "xxx");
  EXPECT_EQ(Replicate('x', 0), "");
  EXPECT_EQ(Replicate('x', -2), "");
}

}  // namespace
}  // namespace valdo
