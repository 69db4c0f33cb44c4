/*
 * Tests the menu bars and RunMenu against a scripted keyboard. Each test queues keys on the
 * TestApp, runs a bar with a MenuSelection that RunMenu reads as the start and writes back, then
 * checks the returned code (MenuChosen, MenuHelp or MenuPrint), the selection, and the screen
 * cells and attributes by column and row. Leaving a bar with Esc sets the selection to {0, 0}.
 * Tests that need the menu still on screen let it run out of keys, which raises ScriptExhausted,
 * and inspect what it last drew.
 */
#include <gtest/gtest.h>

#include "app/Shell.h"
#include "platform/Keys.h"
#include "session/StatusRows.h"
#include "support/TestApp.h"
#include "ui/Menu.h"

namespace valdo {
namespace {

using test::TestApp;

// An application with its menu bars built and the main screen drawn.
struct MenuFixture : TestApp {
  // The bars are built before the main screen is drawn, so every test starts from the same
  // definitions and the same screen.
  MenuFixture() {
    BuildMenuBars(App);
    DrawMainScreen(App);
  }
  int Run(const MenuBar& bar, MenuSelection& position, bool startPulled = false) {
    // The ScriptDone check fails a test whose menu returned before reading every queued key.
    const int result = RunMenu(App, bar, position, startPulled);
    EXPECT_TRUE(Keyboard.ScriptDone());
    return result;
  }
  // Runs the menu until the script is used up and leaves it shown.
  void RunUntilWaiting(const MenuBar& bar, MenuSelection& position) {
    // RunMenu asks for a key past the end of the script and throws ScriptExhausted, so the screen
    // stays as the menu last drew it.
    EXPECT_THROW(RunMenu(App, bar, position, false), ScriptExhausted);
  }
};

// Every menu's items must be as wide as its first item, since that width sizes the box. Each
// sub-bar holds exactly one menu whose ItemCount matches its Items.
TEST(Menu, DefinitionsMatchTheirBoxes) {
  MenuFixture t;
  const MenuBar& bar = t.App.MainMenuBar;
  ASSERT_EQ(bar.MenuCount, 4);
  EXPECT_EQ(bar.Menus[0].Items.size(), 5u);
  for (const Menu& menu : bar.Menus)
    for (const std::string& item : menu.Items) EXPECT_EQ(item.size(), menu.Items.front().size());
  for (const MenuBar& sub : t.App.SubMenuBars) {
    ASSERT_EQ(sub.MenuCount, 1);
    EXPECT_EQ(sub.Menus[0].ItemCount, static_cast<int>(sub.Menus[0].Items.size()));
    for (const std::string& item : sub.Menus[0].Items)
      EXPECT_EQ(item.size(), sub.Menus[0].Items.front().size()) << sub.Menus[0].Title;
  }
  // The Statistics separator is 38 characters: 36 fill characters between two spaces.
  EXPECT_EQ(t.App.SubMenuBars[static_cast<int>(SubMenu::Statistics)].Menus[0].Items[8],
            " " + std::string(36, '\xC4') + " ");
  EXPECT_EQ(bar.Menus[1].Items[0].size(), 17u);
  EXPECT_EQ(bar.Menus[1].Items[0][15], '\x10');  // the triangle
  EXPECT_EQ(bar.Menus[3].Title, " \xF0 ");
}

// From the default selection, Down opens the first menu. Its 18-wide frame spans columns 4 to 21
// and rows 2 to 8. Item 1 sits on row 3 in cursor colours and the others in item colours. The
// shadow takes column 22 and row 9.
TEST(Menu, DownOpensFicherosWithItsBoxAndHighlight) {
  MenuFixture t;
  MenuSelection position;
  t.Extended(keys::Down);
  t.RunUntilWaiting(t.App.MainMenuBar, position);
  const ColourScheme& c = t.App.Colours;
  EXPECT_EQ(t.At(4, 1, 10), " Ficheros ");
  EXPECT_EQ(t.Attr(4, 1), Attribute(c.SelectFore, c.SelectBack));
  EXPECT_EQ(t.At(4, 2, 18), "┌────────────────┐") << t.Dump(1, 9);
  EXPECT_EQ(t.At(4, 8, 18), "└────────────────┘");
  EXPECT_EQ(t.At(5, 3, 16), " Abrir..        ");
  EXPECT_EQ(t.Attr(5, 3), Attribute(c.MenuCursorFore, c.MenuCursorBack));
  EXPECT_EQ(t.At(5, 7, 16), " Salir          ");
  EXPECT_EQ(t.Attr(5, 7), Attribute(c.MenuItemFore, c.MenuItemBack));
  EXPECT_EQ(t.Attr(4, 2), Attribute(c.MenuFrameFore, c.MenuFrameBack));
  EXPECT_EQ(t.Attr(22, 3), Attribute(c.ShadowFore, c.ShadowBack));  // shadow column
  EXPECT_EQ(t.Attr(5, 9), Attribute(c.ShadowFore, c.ShadowBack));   // shadow row
  EXPECT_EQ(t.At(22, 3, 1), "▒");
}

// Up from item 1 wraps to item 5, the last of the first menu's 5 items. The second run starts from
// the stored {1, 5}, and Down wraps it back to 1.
TEST(Menu, ItemsWrapBothWays) {
  MenuFixture t;
  MenuSelection position;
  t.Key(keys::Enter).Extended(keys::Up).Key(keys::Enter);
  EXPECT_EQ(t.Run(t.App.MainMenuBar, position), MenuChosen);
  EXPECT_EQ(position, (MenuSelection{1, 5}));

  t.Key(keys::Enter).Extended(keys::Down).Key(keys::Enter);
  EXPECT_EQ(t.Run(t.App.MainMenuBar, position), MenuChosen);
  EXPECT_EQ(position, (MenuSelection{1, 1}));
}

// From {3, 4}, Right moves to menu 4 and resets the item to 1. Menu 3's box is erased and its
// title goes back to bar colours.
TEST(Menu, LeftAndRightWrapOverTheMenusAndLandOnItemOne) {
  MenuFixture t;
  MenuSelection position{3, 4};
  t.Extended(keys::Down).Extended(keys::Right);
  t.RunUntilWaiting(t.App.MainMenuBar, position);
  EXPECT_EQ(position, (MenuSelection{4, 1}));
  EXPECT_EQ(t.At(2, 3, 20), " Sobre VALDOMERICUS ") << t.Dump(1, 5);
  EXPECT_EQ(t.At(24, 2, 7), "▒▒▒▒▒▒▒");  // the box of " Otros " is gone
  EXPECT_EQ(t.Attr(24, 1), Attribute(t.App.Colours.MenuBarFore, t.App.Colours.MenuBarBack));

  // Left from menu 4 lands on menu 3, item 1.
  MenuSelection fresh{4, 1};
  t.Extended(keys::Down).Extended(keys::Left).Key(keys::Enter);
  EXPECT_EQ(t.Run(t.App.MainMenuBar, fresh), MenuChosen);
  EXPECT_EQ(fresh, (MenuSelection{3, 1}));
  position = fresh;

  // Moving with the pull-down closed keeps it closed; capitals act as arrows.
  t.Key('M').Key('M').Key('P').Key(keys::Enter);
  EXPECT_EQ(t.Run(t.App.MainMenuBar, position), MenuChosen);
  EXPECT_EQ(position, (MenuSelection{1, 1}));
}

// With the pull-down shown, the first Esc only closes it. The selection is kept and the title
// stays highlighted. A second Esc leaves the bar.
TEST(Menu, EscClosesThePullDownThenLeavesTheBar) {
  MenuFixture t;
  const ScreenSnapshot before = SaveScreen(t.App);
  MenuSelection position{1, 3};
  t.Key(keys::Enter).Key(keys::Esc);
  t.RunUntilWaiting(t.App.MainMenuBar, position);
  EXPECT_EQ(position, (MenuSelection{1, 3}));
  EXPECT_EQ(t.Attr(4, 1), Attribute(t.App.Colours.SelectFore, t.App.Colours.SelectBack));
  EXPECT_EQ(t.At(4, 2, 3), "▒▒▒");

  t.Key(keys::Esc);
  MenuSelection again{1, 3};
  EXPECT_EQ(t.Run(t.App.MainMenuBar, again), MenuChosen);
  EXPECT_EQ(again, (MenuSelection{0, 0}));
  // Everything but the title of row 1 is as before.
  for (int row = 2; row <= ScreenRows; ++row)
    for (int column = 1; column <= ScreenColumns; ++column)
      ASSERT_EQ(t.Grid.At(column, row), before.Cells[(row - 1) * 80 + column - 1]) << column << "," << row;
}

// F1 and ';' return MenuHelp, and Ctrl+Y and Alt+P return MenuPrint. None of them moves the
// selection, and Ctrl+Y also closes an open pull-down, leaving menu 2's box area at column 14
// blank.
TEST(Menu, PrintAndHelpKeysKeepThePosition) {
  MenuFixture t;
  MenuSelection position{2, 3};
  t.Extended(keys::F1);
  EXPECT_EQ(t.Run(t.App.MainMenuBar, position), MenuHelp);
  EXPECT_EQ(position, (MenuSelection{2, 3}));
  t.Key(';');
  EXPECT_EQ(t.Run(t.App.MainMenuBar, position), MenuHelp);

  t.Key(keys::Enter).Key(keys::CtrlY);
  EXPECT_EQ(t.Run(t.App.MainMenuBar, position), MenuPrint);
  EXPECT_EQ(t.At(14, 2, 3), "▒▒▒");  // the pull-down was closed
  t.Extended(keys::AltP);
  EXPECT_EQ(t.Run(t.App.MainMenuBar, position), MenuPrint);
  EXPECT_EQ(position, (MenuSelection{2, 3}));
}

// For every key, the box of menu 2 is gone and the selection stays at {2, 2}. The title at column
// 14 stays highlighted only if the pull-down was closed, and returns to bar colours if it was
// shown.
TEST(Menu, PrintAndHelpCloseAShownPullDownButLeaveAClosedTitleHighlighted) {
  struct Case {
    const char* Name;
    bool Extended;
    int Code;
    bool PulledFirst;
    int Result;
  };
  const Case cases[] = {
      {"F1, closed", true, keys::F1, false, MenuHelp},
      {"';', closed", false, ';', false, MenuHelp},
      {"Ctrl+Y, closed", false, keys::CtrlY, false, MenuPrint},
      {"Alt+P, closed", true, keys::AltP, false, MenuPrint},
      {"F1, shown", true, keys::F1, true, MenuHelp},
      {"Alt+P, shown", true, keys::AltP, true, MenuPrint},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one case's screen from leaking into the next.
    MenuFixture t;
    const ColourScheme& colours = t.App.Colours;
    MenuSelection position{2, 2};
    if (c.PulledFirst) t.Extended(keys::Down);
    if (c.Extended) t.Extended(c.Code); else t.Key(c.Code);
    EXPECT_EQ(t.Run(t.App.MainMenuBar, position), c.Result) << c.Name;
    EXPECT_EQ(position, (MenuSelection{2, 2})) << c.Name;
    EXPECT_EQ(t.At(14, 2, 3), "▒▒▒") << c.Name;
    EXPECT_EQ(t.Attr(14, 1), c.PulledFirst ? Attribute(colours.MenuBarFore, colours.MenuBarBack)
                                           : Attribute(colours.SelectFore, colours.SelectBack))
        << c.Name;
  }
}

TEST(Menu, SubMenuBarStartedPulledDown) {
  MenuFixture t;
  const MenuBar& codes = t.App.SubMenuBars[static_cast<int>(SubMenu::Codes)];
  const ScreenSnapshot before = SaveScreen(t.App);
  // The parent's menu 2 box is drawn first, then the Codes sub-bar is run already pulled down.
  OpenPullDown(t.App, t.App.MainMenuBar, 2, true, false);
  MenuSelection position{1, 1};
  // Left and Right do nothing in a one-menu bar; Esc leaves at once.
  t.Extended(keys::Left).Extended(keys::Right).Extended(keys::Down).Key(keys::Esc);
  // Unlike the main bar, one Esc is enough to leave while the pull-down is shown.
  EXPECT_EQ(t.Run(codes, position, true), MenuChosen);
  EXPECT_EQ(position, (MenuSelection{0, 0}));
  // The screen from before the parent's pull-down, its title highlighted.
  for (int row = 2; row <= ScreenRows; ++row)
    for (int column = 1; column <= ScreenColumns; ++column)
      ASSERT_EQ(t.Grid.At(column, row), before.Cells[(row - 1) * 80 + column - 1]) << column << "," << row;
  EXPECT_EQ(t.Attr(14, 1), Attribute(t.App.Colours.SelectFore, t.App.Colours.SelectBack));
}

TEST(Menu, SubMenuTitleCoversTheParentItem) {
  MenuFixture t;
  const MenuBar& statistics = t.App.SubMenuBars[static_cast<int>(SubMenu::Statistics)];
  // The Statistics sub-bar is opened over the box of the parent's menu 3.
  OpenPullDown(t.App, t.App.MainMenuBar, 3, true, false);
  MenuSelection position{1, 1};
  EXPECT_THROW(RunMenu(t.App, statistics, position, true), ScriptExhausted);
  const ColourScheme& c = t.App.Colours;
  // The sub-menu's title covers the parent's item row: row 3, columns 25 to 46. Its box runs from
  // (25, 4) to (64, 16), and items start at column 26, row 5.
  EXPECT_EQ(t.At(25, 3, 22), " Estadísticas       ► ");
  EXPECT_EQ(t.Attr(25, 3), Attribute(c.SelectFore, c.SelectBack));
  EXPECT_EQ(t.At(25, 4, 1), "┌");
  EXPECT_EQ(t.At(64, 16, 1), "┘") << t.Dump(3, 17);
  EXPECT_EQ(t.At(26, 5, 38), " Análisis de Frecuencias              ");
  std::string separator = " ";
  for (int i = 0; i < 36; ++i) separator += "─";
  // Items[8] is drawn on row 5 + 8 = 13, and the last item on row 15.
  EXPECT_EQ(t.At(26, 13, 38), separator + " ");
  EXPECT_EQ(t.At(26, 15, 38), " Borrar matriz de interaccion         ");
}

// A 38-character item needs a 40-wide frame. It is drawn from column 39 to 78, one to the left of
// the title at 40, so its one-column shadow fits at 79. Column 80 keeps the default attribute 7.
TEST(Menu, WideMenuNearTheRightEdgeMovesItsBoxLeft) {
  TestApp t;
  MenuBar bar;
  AddMenu(bar, 1, " T ", 1, 40, 1);
  AddMenuItem(bar, 1, std::string(38, 'x'));
  OpenPullDown(t.App, bar, 1, true, false);
  EXPECT_EQ(t.At(40, 1, 3), " T ");
  EXPECT_EQ(t.At(39, 2, 1), "┌");
  EXPECT_EQ(t.At(78, 2, 1), "┐");
  EXPECT_EQ(t.Attr(79, 3), Attribute(8, 0));
  EXPECT_EQ(t.Attr(80, 3), 7);
  EXPECT_EQ(t.At(40, 3, 38), std::string(38, 'x'));
}

// AddMenuItem keeps the first 40 of the 50 characters.
TEST(Menu, ItemTextsAreCutAtFortyCharacters) {
  MenuBar bar;
  AddMenu(bar, 1, "t", 1, 1, 1);
  AddMenuItem(bar, 1, std::string(50, 'y'));
  EXPECT_EQ(bar.Menus[0].Items[0].size(), 40u);
}

TEST(Menu, MonochromeColours) {
  MenuFixture t;
  // The scheme is swapped after the fixture has drawn, so the titles are redrawn to take the
  // monochrome bar colours, 15 on 0.
  t.App.Colours = MakeColourScheme(true);
  MenuSelection position;
  DrawMenuTitles(t.App, t.App.MainMenuBar);
  EXPECT_EQ(t.Attr(4, 1), Attribute(15, 0));
  t.Extended(keys::Down);
  t.RunUntilWaiting(t.App.MainMenuBar, position);
  // The monochrome cursor is 0 on 7, and the other items are 15 on 0.
  EXPECT_EQ(t.Attr(5, 3), Attribute(0, 7));
  EXPECT_EQ(t.Attr(5, 4), Attribute(15, 0));
}

}  // namespace
}  // namespace valdo
