#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Shell.h"
#include "platform/Keys.h"
#include "session/StatusRows.h"
#include "support/FileBytes.h"
#include "support/Lines.h"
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
        while (!App.ExitRequested) MainLoopPass(App),
        ScriptExhausted);
  }
  test::TempDir HelpDirectory{"valdo-menus"};
};

// A pull-down as the user reaches it with the keys: a menu of the bar, or a
// sub-menu opened from an item of one.
struct PullDownPath {
  int Menu;
  int Opener;  // the item that opens the sub-menu; 0 for the bar's own pull-down
};

const PullDownPath PullDowns[] = {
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

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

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
  for (const PullDownPath& path : PullDowns) {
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
  for (const PullDownPath& path : PullDowns) {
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

}  // namespace
}  // namespace valdo
