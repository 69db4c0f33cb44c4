#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/MenuTable.h"
#include "app/Shell.h"
#include "files/HelpViewer.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "session/StatusRows.h"
#include "support/FileBytes.h"
#include "support/Lines.h"
#include "support/MenuRows.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace valdo {
namespace {

using test::TestApp;

// Every help key the menus could ask for, each topic saying its own key, so
// that the help window shows which topic F1 found.
std::vector<std::string> EveryTopic() {
  std::vector<std::string> lines;
  for (char letter : std::string("MCSTEGIQO"))
    for (int menu = 1; menu <= 4; ++menu)
      for (int item = 1; item <= 11; ++item) {
        const std::string key = std::string(1, letter) + ":" + std::to_string(menu) + ":" + std::to_string(item);
        lines.push_back(">>" + key + "<<");
        lines.push_back("tema " + key);
      }
  return lines;
}

// The program past start-up, its help file holding every topic.
struct Started : TestApp {
  Started() {
    test::WriteBytes(HelpDirectory.Root / "VALDO.HLP", test::Lines(EveryTopic()));
    Key(' ');
    StartUp(App, false);
    App.DataDirectories = {HelpDirectory.Root.string()};
    // A name of its own, so that the screen does not depend on the
    // directory the tests run in.
    App.TranscriptionFileName = "/obs/ESTUDIO.TRN";
    ShowFileNames(App);
  }
  void RunUntilWaiting() {
    EXPECT_THROW(
        while (!App.ExitRequested) MainLoopPass(App, Rows),
        ScriptExhausted);
  }
  test::TempDir HelpDirectory{"valdo-menus"};
  MenuTable Rows = Menus();
};

// A pull-down as the user reaches it with the keys: a menu of the bar, or a
// sub-menu opened from an item of one.
struct PullDownPath {
  int Menu;
  int Opener;  // the item that opens the sub-menu; 0 for the bar's own pull-down
};

const PullDownPath Paths[] = {
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}, {2, 2}, {2, 3},
    {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6},
};

void Open(Started& t, const PullDownPath& path) {
  switch (path.Menu) {
    case 2: t.Extended(keys::Right); break;
    case 3: t.Extended(keys::Left).Extended(keys::Left); break;
    case 4: t.Extended(keys::Left); break;
    default: break;
  }
  t.Key(keys::Enter);
  if (path.Opener == 0) return;
  for (int i = 1; i < path.Opener; ++i) t.Extended(keys::Down);
  t.Key(keys::Enter);
}

std::string Trimmed(const std::string& text) { return std::string(test::TrimmedText(text)); }

// The golden files are UTF-8 in tests/app/golden; VALDO_UPDATE_GOLDEN=1
// writes them afresh, to be read over before they are committed.
void ExpectGolden(const std::string& text, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(VALDO_TEST_SOURCE_DIR) / "app/golden" / name;
  if (std::getenv("VALDO_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, text);
  EXPECT_EQ(text, test::ReadBytes(path)) << name;
}

// Each pull-down as the shell draws it, characters and colours, from the bar
// down to the shadow of the longest one.
TEST(MenuTable, PullDownsDrawnAsBefore) {
  std::string golden;
  for (const PullDownPath& path : Paths) {
    Started t;
    Open(t, path);
    t.RunUntilWaiting();
    golden += "== menu " + std::to_string(path.Menu) + " item " + std::to_string(path.Opener) + t.Dump(1, 17);
  }
  ExpectGolden(golden, "pulldowns.txt");
}

// F1 on each item of each pull-down (its text on the left): the help topic
// it shows.
TEST(MenuTable, F1OnEachItemShowsItsTopic) {
  std::string golden;
  int subMenu = 0;
  for (const PullDownPath& path : Paths) {
    Started probe;
    const Menu& menu = path.Opener == 0 ? probe.App.MainMenuBar.Menus[path.Menu - 1]
                                        : probe.App.SubMenuBars[subMenu++].Menus[0];
    for (int item = 1; item <= menu.ItemCount; ++item) {
      Started t;
      Open(t, path);
      for (int i = 1; i < item; ++i) t.Extended(keys::Down);
      t.Extended(keys::F1);
      t.RunUntilWaiting();
      golden += Utf8FromCp437(Trimmed(menu.Items[item - 1])) + " -> " + Trimmed(t.At(11, 4, 20)) + "\n";
    }
  }
  ExpectGolden(golden, "help.txt");
}

// The separator of a pull-down: a line across it between two spaces.
bool IsSeparator(const MenuRow& row) {
  const std::string text = Cp437FromUtf8(row.Text);
  return text.size() > 2 && text.front() == ' ' && text.back() == ' ' &&
         text.find_first_not_of('\xC4', 1) == text.size() - 1;
}

std::string KeyLine(const HelpTopic& topic) { return HelpKeyLine(topic.Letter, topic.Menu, topic.Item); }

// Every row does something when chosen (a command, or a sub-menu to open),
// except the separator; every sub-menu is opened from exactly one row of the
// main bar, and every pull-down has rows that fit its box.
TEST(MenuTable, EveryRowRunsACommandOrOpensASubMenu) {
  const MenuTable& table = Menus();
  std::map<SubMenu, int> openers;
  int separators = 0;
  for (const MenuRow& row : table) {
    const std::string text = Cp437FromUtf8(row.Text);
    EXPECT_LE(text.size(), static_cast<std::size_t>(MaxMenuItemLength)) << row.Text;
    if (IsSeparator(row)) {
      ++separators;
      EXPECT_FALSE(row.Run || row.Opens) << row.Text;
      continue;
    }
    EXPECT_NE(static_cast<bool>(row.Run), row.Opens.has_value()) << row.Text;
    if (row.Opens) {
      ++openers[*row.Opens];
      EXPECT_TRUE(std::holds_alternative<MainMenu>(row.Menu)) << row.Text;
      EXPECT_EQ(text.substr(text.size() - 2), "\x10 ") << row.Text;  // the triangle
    }
  }
  EXPECT_EQ(separators, 1);
  EXPECT_EQ(openers.size(), static_cast<std::size_t>(SubMenuCount));
  for (const auto& [subMenu, count] : openers) EXPECT_EQ(count, 1);

  std::set<MenuId> pullDowns;
  for (const PullDown& pullDown : PullDowns()) {
    EXPECT_TRUE(pullDowns.insert(pullDown.Id).second) << pullDown.Title;
    ASSERT_TRUE(RowAt(table, pullDown.Id, 1)) << pullDown.Title;
    const std::size_t width = Cp437FromUtf8(table[*RowAt(table, pullDown.Id, 1)].Text).size();
    for (int item = 1; RowAt(table, pullDown.Id, item); ++item)
      EXPECT_EQ(Cp437FromUtf8(table[*RowAt(table, pullDown.Id, item)].Text).size(), width) << pullDown.Title;
  }
  EXPECT_EQ(pullDowns.size(), 4u + SubMenuCount);
  for (const MenuRow& row : table) EXPECT_TRUE(pullDowns.count(row.Menu)) << row.Text;
}

// The shipped help file has a topic for every row, and every topic in it is
// some row's; rows share a topic only when they say the same thing (the two
// chart sub-menus).
TEST(MenuTable, HelpTopicsAreThoseOfTheHelpFile) {
  const std::string help =
      test::ReadBytes(std::filesystem::path(VALDO_TEST_SOURCE_DIR) / ".." / "data" / HelpFileName);
  // A topic starts at a line that starts with ">>".
  std::set<std::string> inFile;
  for (std::size_t at = 0; at < help.size(); at = help.find('\n', at) + 1) {
    const std::size_t end = help.find_first_of("\r\n", at);
    if (help.compare(at, 2, ">>") == 0) inFile.insert(help.substr(at, end - at));
    if (end == std::string::npos) break;
  }
  ASSERT_FALSE(inFile.empty());

  std::map<std::string, std::string> textOfTopic;
  std::set<std::string> reached;
  for (const MenuRow& row : Menus()) {
    const std::string key = KeyLine(row.Help);
    EXPECT_TRUE(inFile.count(key)) << row.Text << " " << key;
    reached.insert(key);
    const auto [at, added] = textOfTopic.emplace(key, row.Text);
    if (!added) {
      EXPECT_EQ(at->second, row.Text) << key;
    }
  }
  EXPECT_EQ(reached, inFile);
}

// The bars show each pull-down's rows, in table order, under its title.
TEST(MenuTable, BarsShowTheRows) {
  TestApp t;
  BuildMenuBars(t.App);
  const MenuTable& table = Menus();
  for (const PullDown& pullDown : PullDowns()) {
    const MainMenu* main = std::get_if<MainMenu>(&pullDown.Id);
    const Menu& menu = main ? t.App.MainMenuBar.Menus[static_cast<std::size_t>(*main) - 1]
                            : t.App.SubMenuBars[static_cast<std::size_t>(std::get<SubMenu>(pullDown.Id))].Menus[0];
    EXPECT_EQ(menu.Title, Cp437FromUtf8(pullDown.Title));
    EXPECT_EQ(menu.TitleColumn, pullDown.Column);
    EXPECT_EQ(menu.TitleRow, pullDown.Row);
    ASSERT_EQ(menu.ItemCount, static_cast<int>(menu.Items.size())) << pullDown.Title;
    for (int item = 1; item <= menu.ItemCount; ++item) {
      const std::optional<std::size_t> row = RowAt(table, pullDown.Id, item);
      ASSERT_TRUE(row) << pullDown.Title << " " << item;
      EXPECT_EQ(menu.Items[static_cast<std::size_t>(item - 1)], Cp437FromUtf8(table[*row].Text));
    }
    EXPECT_FALSE(RowAt(table, pullDown.Id, menu.ItemCount + 1)) << pullDown.Title;
  }
}

// Choosing the separator does nothing, and leaves the screen as it was.
TEST(MenuTable, TheSeparatorRowDoesNothing) {
  TestApp t;
  const MenuTable& table = Menus();
  std::size_t separator = table.size();
  for (std::size_t row = 0; row < table.size(); ++row)
    if (IsSeparator(table[row])) separator = row;
  ASSERT_LT(separator, table.size());
  const ScreenSnapshot before = SaveScreen(t.App);
  EXPECT_FALSE(RunMenuRow(t.App, table, separator));
  EXPECT_EQ(t.Grid.Cells, before.Cells);
}

// F1 shows the topic of the row it is pressed on, whatever the row's place:
// a row's topic moves with the row.
TEST(MenuTable, F1ShowsTheTopicOfTheRowItIsPressedOn) {
  Started t;
  MenuTable& rows = t.Rows;
  const std::size_t kappa = test::RowNamed(rows, SubMenu::Statistics, "Indice Kappa");
  rows[kappa].Help = {'O', 1, 3};
  t.Extended(keys::Left).Extended(keys::Left).Key(keys::Enter).Key(keys::Enter);  // Otros, Estadísticas
  for (int i = 1; i < 8; ++i) t.Extended(keys::Down);
  t.Extended(keys::F1);
  t.RunUntilWaiting();
  EXPECT_EQ(Trimmed(t.At(11, 4, 20)), "tema O:1:3") << t.Dump(1, 24);
}

}  // namespace
}  // namespace valdo
