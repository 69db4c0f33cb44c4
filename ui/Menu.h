#pragma once
// Pull-down menus: a bar of titles and, under each, a box of items.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/Screen.h"

namespace valdo {

struct UiContext;

constexpr int MaxMenus = 10;
constexpr int MaxMenuItemLength = 40;

struct Menu {
  std::string Title;
  std::vector<std::string> Items;  // all of one length: the pull-down's width
  int TitleColumn = 0;
  int TitleRow = 0;
  int ItemCount = 0;
};

struct MenuBar {
  int MenuCount = 0;
  std::array<Menu, MaxMenus> Menus;  // menu m is Menus[m - 1]
};

// A (menu, item) pair; (0, 0) after the user left with Esc.
struct MenuSelection {
  int Menu = 1;
  int Item = 1;
  bool operator==(const MenuSelection&) const = default;
};

// How RunMenu ended.
enum MenuResultCode { MenuChosen = 0, MenuPrint = 1, MenuHelp = 2 };

// The one pull-down shown at a time and the screen from before it.
struct MenuState {
  std::optional<ScreenSnapshot> Snapshot;
  bool PullDownShown = false;
  const MenuBar* Bar = nullptr;
  int Current = 0;
};

void AddMenu(MenuBar& bar, int menu, std::string title, int itemCount, int titleColumn,
             int titleRow);
void AddMenuItem(MenuBar& bar, int menu, std::string text);

void DrawMenuTitles(UiContext& app, const MenuBar& bar);
// Highlights the title of menu m and, when pulled, draws its pull-down; the
// menu snapshot is taken first unless the caller has just taken it.
void OpenPullDown(UiContext& app, const MenuBar& bar, int menu, bool pulled, bool taken);
void HighlightItem(UiContext& app, int menu, int item, bool on);
void ClosePullDown(UiContext& app, bool showTitle);

// One menu interaction; updates menu and item and returns a MenuResultCode.
int RunMenu(UiContext& app, const MenuBar& bar, int& menu, int& item, bool startPulled);
inline int RunMenu(UiContext& app, const MenuBar& bar, MenuSelection& position,
                   bool startPulled) {
  return RunMenu(app, bar, position.Menu, position.Item, startPulled);
}

}  // namespace valdo
