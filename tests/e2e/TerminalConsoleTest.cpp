// The terminal backend on a real pseudo-terminal: painting, colours, glyphs,
// cursor, keys, resizing and giving the terminal back.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <vterm.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "e2e/PtyScreen.h"
#include "platform/CodePage.h"
#include "platform/TerminalConsole.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;

void Put(ScreenGrid& grid, int column, int row, const std::string& cp437, std::uint8_t attr) {
  for (unsigned char c : cp437) {
    if (column > ScreenColumns) break;
    grid.At(column++, row) = Cell{c, attr};
  }
}

// The grid the child paints: a few coloured cells and all 256 bytes on rows
// 5 to 8, 64 to a row.
ScreenGrid SampleGrid() {
  ScreenGrid grid;
  Put(grid, 1, 1, "\x10" "A", 0x1E);      // yellow on blue
  Put(grid, 3, 1, "\xB1", 0x70);           // black on light grey
  Put(grid, 4, 1, "X", 0x08);              // dark grey on black
  Put(grid, 5, 1, "R", 0x64);              // red on brown
  Put(grid, 6, 1, "k", 0x00);              // black on black
  Put(grid, 80, 25, "Z", 0x4F);            // white on red, the last cell
  for (int b = 0; b < 256; ++b) grid.At(1 + b % 64, 5 + b / 64) = Cell{static_cast<std::uint8_t>(b), 0x07};
  grid.CursorColumn = 10;
  grid.CursorRow = 3;
  grid.Cursor = CursorShape::Block;
  return grid;
}

std::string AllGlyphs(int row) {
  std::string bytes;
  for (int b = (row - 5) * 64; b < (row - 4) * 64; ++b) bytes.push_back(static_cast<char>(b));
  return Utf8FromCp437(bytes);
}

// Child: shows the sample grid, then writes every key code it reads on row 2
// until it reads 'q'. A session ended by a signal gives the terminal back
// and ends with 128 + the signal, as valdo does.
int EchoKeys() {
  ScreenGrid grid = SampleGrid();
  TerminalConsole console(grid);
  std::string line;
  for (;;) {
    int key;
    try {
      key = console.ReadKey();
    } catch (const SessionEnding& ending) {
      console.Shutdown();
      return 128 + ending.Signal;
    }
    if (key == 'q') return 7;
    line += std::to_string(key) + " ";
    Put(grid, 1, 2, line, 0x07);
    if (key == 'u') grid.Cursor = CursorShape::Underline;
    if (key == 'h') grid.Cursor = CursorShape::Hidden;
    if (key == 'x') std::exit(3);  // leaves without Shutdown
    if (key == '#') std::abort();  // as a fatal error does
  }
}

void ExpectGivenBack(const PtyScreen& pty) {
  EXPECT_FALSE(pty.AltScreen());
  EXPECT_TRUE(pty.CursorVisible());
  termios now = pty.LineSettings();
  termios before = pty.InitialLineSettings();
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO | ISIG), before.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_EQ(now.c_iflag & (ICRNL | IXON), before.c_iflag & (ICRNL | IXON));
}

}  // namespace

TEST(TerminalConsole, PaintsGlyphsAndColoursAndGivesTheTerminalBack) {
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(EchoKeys));
  ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z")) << pty.ScreenText();
  EXPECT_TRUE(pty.AltScreen());

  EXPECT_EQ(pty.Text(1, 1, 5), "►A▒XR");
  for (int row = 5; row <= 8; ++row) EXPECT_EQ(pty.Text(1, row, 64), AllGlyphs(row)) << "row " << row;

  struct Case {
    int Column, Row, Fore, Back;
  };
  // PC colour order on the ANSI palette: blue 1 is 4, red 4 is 1, brown 6 is 3.
  const Case cases[] = {{1, 1, 11, 4}, {2, 1, 11, 4}, {3, 1, 0, 7}, {4, 1, 8, 0}, {5, 1, 1, 3}, {80, 25, 15, 1},
                        {6, 1, 0, 0}, {1, 5, 7, 0}};
  for (const auto& c : cases) {
    auto colours = pty.Colours(c.Column, c.Row);
    EXPECT_EQ(colours.Fore, c.Fore) << c.Column << "," << c.Row;
    EXPECT_EQ(colours.Back, c.Back) << c.Column << "," << c.Row;
  }

  EXPECT_EQ(pty.CursorColumn(), 10);
  EXPECT_EQ(pty.CursorRow(), 3);
  EXPECT_TRUE(pty.CursorVisible());
  EXPECT_EQ(pty.CursorShape(), VTERM_PROP_CURSORSHAPE_BLOCK);

  pty.SendKeys({"u"});
  ASSERT_TRUE(pty.WaitForTextAt(1, 2, "117 "));
  pty.WaitStable(100);
  EXPECT_EQ(pty.CursorShape(), VTERM_PROP_CURSORSHAPE_UNDERLINE);
  EXPECT_TRUE(pty.CursorVisible());
  pty.SendKeys({"h"});
  ASSERT_TRUE(pty.WaitForTextAt(1, 2, "117 104 "));
  pty.WaitStable(100);
  EXPECT_FALSE(pty.CursorVisible());

  pty.SendKeys({"q"});
  EXPECT_EQ(pty.WaitExit(), 7);
  ExpectGivenBack(pty);
}

TEST(TerminalConsole, AltKeysAskedForAsEscPrefixAndTheSettingRestored) {
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(EchoKeys));
  ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z"));
  const std::string& out = pty.Output();
  EXPECT_NE(out.find("\x1b[?1036s\x1b[?1036h"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[?1034h"), std::string::npos);  // eight-bit Alt would clash with "á"
  const std::size_t before = out.size();
  pty.SendKeys({"q"});
  EXPECT_EQ(pty.WaitExit(), 7);
  EXPECT_NE(pty.Output().find("\x1b[?1036r", before), std::string::npos);

  PtyScreen killed;
  ASSERT_TRUE(killed.StartFunction(EchoKeys));
  ASSERT_TRUE(killed.WaitForTextAt(80, 25, "Z"));
  const std::size_t shown = killed.Output().size();
  killed.Signal(SIGTERM);
  EXPECT_EQ(killed.WaitExit(), 128 + SIGTERM);
  EXPECT_NE(killed.Output().find("\x1b[?1036r", shown), std::string::npos);
}

TEST(TerminalConsole, DecodesKeysAsATerminalSendsThem) {
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(EchoKeys));
  ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z"));
  pty.SendKeys({std::string(send::Up), std::string(send::F1), send::Alt('p'), std::string(send::Esc), "ñ",
                std::string(send::Backspace), std::string(send::Enter), "\x19", "\x1b[15~", std::string(send::ShiftTab)});
  const std::string expected = "0 72 0 59 0 25 27 164 8 13 25 0 63 0 15 ";
  EXPECT_TRUE(pty.WaitForTextAt(1, 2, expected)) << pty.RowText(2);
  pty.Type("Año ¿€?");
  EXPECT_TRUE(pty.WaitForTextAt(1, 2, expected + "65 164 111 32 168 63 ")) << pty.RowText(2);
  pty.SendKeys({"q"});
  EXPECT_EQ(pty.WaitExit(), 7);
}

// Child: polls the keyboard without blocking, counting the polls on row 3,
// and writes every key it reads on row 2 until it reads 'q'.
int PollKeys() {
  ScreenGrid grid = SampleGrid();
  TerminalConsole console(grid);
  std::string line;
  for (long polls = 1;; ++polls) {
    if (console.KeyWaiting()) {
      int key = console.ReadKey();
      if (key == 'q') return 7;
      line += std::to_string(key) + " ";
      Put(grid, 1, 2, line, 0x07);
    }
    if (polls % 100 == 0) Put(grid, 1, 3, std::to_string(polls / 100), 0x07);
    usleep(1000);
  }
}

TEST(TerminalConsole, KeyWaitingDoesNotBlock) {
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(PollKeys));
  ASSERT_TRUE(pty.WaitForTextAt(1, 3, "2"));
  ASSERT_TRUE(pty.WaitForTextAt(1, 3, "3"));  // polls go on with no key typed
  pty.SendKeys({std::string(send::Esc), std::string(send::Up), "a"});
  EXPECT_TRUE(pty.WaitForTextAt(1, 2, "27 0 72 97 ")) << pty.RowText(2);

  // Only what changed is sent again: one key adds a few cells, not a screen.
  const std::size_t before = pty.Output().size();
  pty.SendKeys({"b"});
  ASSERT_TRUE(pty.WaitForTextAt(1, 2, "27 0 72 97 98 "));
  EXPECT_LT(pty.Output().size() - before, 400u) ;
  pty.SendKeys({"q"});
  EXPECT_EQ(pty.WaitExit(), 7);
}

TEST(TerminalConsole, SmallTerminalShowsANoticeUntilResized) {
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(EchoKeys));
  ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z"));
  pty.SendKeys({"a"});
  ASSERT_TRUE(pty.WaitForTextAt(1, 2, "97 "));

  // A resize repaints at once, while the program waits for a key.
  pty.Resize(20, 70);
  ASSERT_TRUE(pty.WaitForText("80 x 25")) << pty.ScreenText();
  EXPECT_EQ(pty.ScreenText().find("►A▒"), std::string::npos);
  EXPECT_FALSE(pty.CursorVisible());

  pty.Resize(30, 100);
  ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z")) << pty.ScreenText();
  EXPECT_EQ(pty.Text(1, 1, 5), "►A▒XR");
  EXPECT_EQ(pty.Text(1, 2, 3), "97 ");
  EXPECT_EQ(pty.ScreenText().find("80 x 25"), std::string::npos);
  EXPECT_EQ(pty.Text(81, 1, 20), std::string(20, ' '));
  EXPECT_EQ(pty.Text(1, 26, 20), std::string(20, ' '));
  EXPECT_TRUE(pty.CursorVisible());

  pty.SendKeys({"b"});  // keys still arrive after all that
  ASSERT_TRUE(pty.WaitForTextAt(1, 2, "97 98 "));
  pty.SendKeys({"q"});
  EXPECT_EQ(pty.WaitExit(), 7);
}

// Keys typed while only the notice is shown would act on a screen nobody
// sees: they are read and dropped, whole escape sequences included, and the
// program goes on where it was once the size is back.
TEST(TerminalConsole, KeysTypedWhileTooSmallAreDropped) {
  for (int (*child)() : {EchoKeys, PollKeys}) {
    PtyScreen pty;
    ASSERT_TRUE(pty.StartFunction(child));
    ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z"));
    pty.SendKeys({"a"});
    ASSERT_TRUE(pty.WaitForTextAt(1, 2, "97 "));

    pty.Resize(24, 80);
    ASSERT_TRUE(pty.WaitForText("80 x 25")) << pty.ScreenText();
    pty.SendKeys({std::string(send::Enter), std::string(send::Up), std::string(send::Esc), "q", "n"});
    pty.WaitStable(300);
    pty.Resize(25, 80);
    ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z")) << pty.ScreenText();
    EXPECT_EQ(pty.Text(1, 2, 8), "97      ") << pty.ScreenText();

    pty.SendKeys({std::string(send::Up), "b"});
    ASSERT_TRUE(pty.WaitForTextAt(1, 2, "97 0 72 98 ")) << pty.RowText(2);
    pty.SendKeys({"q"});
    EXPECT_EQ(pty.WaitExit(), 7);
  }
}

TEST(TerminalConsole, UnknownTerminalIsReportedAndLeavesTheLineAlone) {
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(
      [] {
        ScreenGrid grid;
        try {
          TerminalConsole console(grid);
        } catch (const std::runtime_error&) {
          _exit(5);  // ncurses keeps a little memory of the failed attempt; no leak check
        }
        return 0;
      },
      {"TERM=no-such-terminal"}));
  EXPECT_EQ(pty.WaitExit(), 5);
  termios now = pty.LineSettings();
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO | ISIG), pty.InitialLineSettings().c_lflag & (ICANON | ECHO | ISIG));
}

TEST(TerminalConsole, TerminalGivenBackOnSignalsAndExit) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGSEGV}) {
    PtyScreen pty;
    ASSERT_TRUE(pty.StartFunction(EchoKeys));
    ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z"));
    pty.Signal(sig);
    EXPECT_EQ(pty.WaitExit(), 128 + sig) << "signal " << sig;
    ExpectGivenBack(pty);
  }
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(EchoKeys));
  ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z"));
  pty.SendKeys({"x"});
  EXPECT_EQ(pty.WaitExit(), 3);
  ExpectGivenBack(pty);

  PtyScreen aborted;
  ASSERT_TRUE(aborted.StartFunction(EchoKeys));
  ASSERT_TRUE(aborted.WaitForTextAt(80, 25, "Z"));
  aborted.SendKeys({"#"});
  EXPECT_EQ(aborted.WaitExit(), 128 + SIGABRT);
  ExpectGivenBack(aborted);
}

TEST(TerminalConsole, EightColourTerminalShowsBrightForegroundsBold) {
  PtyScreen pty;
  ASSERT_TRUE(pty.StartFunction(EchoKeys, {"TERM=xterm"}));
  ASSERT_TRUE(pty.WaitForTextAt(80, 25, "Z"));
  auto yellow = pty.Colours(1, 1);
  EXPECT_EQ(yellow.Fore, 3);
  EXPECT_TRUE(yellow.Bold);
  EXPECT_EQ(yellow.Back, 4);
  auto red = pty.Colours(5, 1);
  EXPECT_EQ(red.Fore, 1);
  EXPECT_FALSE(red.Bold);
  pty.SendKeys({"q"});
  EXPECT_EQ(pty.WaitExit(), 7);
}

}  // namespace valdo
