/*
 * Rebuilds every menu bar from the pull-down list and the menu table, so item counts and texts
 * come only from the table rows, passed through Cp437FromUtf8.
 */
#include <string>

#include "session/Application.h"
#include "app/MenuTable.h"
#include "app/Shell.h"
#include "platform/CodePage.h"

namespace valdo {

namespace {

// The pull-down with its rows, as menu `menu` of the bar.
void Define(MenuBar& bar, int menu, const PullDown& pullDown, const MenuTable& table) {
  int items = 0;
  // AddMenu takes the item count before any item is added, so this pull-down's rows are counted
  // first.
  for (const MenuRow& row : table) items += row.Menu == pullDown.Id;
  AddMenu(bar, menu, Cp437FromUtf8(pullDown.Title), items, pullDown.Column, pullDown.Row);
  for (const MenuRow& row : table)
    if (row.Menu == pullDown.Id) AddMenuItem(bar, menu, Cp437FromUtf8(row.Text));
}

}  // namespace

void BuildMenuBars(Application& app) {
  app.MainMenuBar = MenuBar{};
  for (MenuBar& bar : app.SubMenuBars) bar = MenuBar{};
  for (const PullDown& pullDown : PullDowns()) {
    // A main pull-down goes on the main bar at its enum number, so Files is menu 1. Each sub-menu
    // gets its own bar, indexed by its SubMenu value, and is always menu 1 on that bar.
    if (const MainMenu* menu = std::get_if<MainMenu>(&pullDown.Id))
      Define(app.MainMenuBar, static_cast<int>(*menu), pullDown, Menus());
    else
      Define(app.SubMenuBars[static_cast<std::size_t>(std::get<SubMenu>(pullDown.Id))], 1, pullDown, Menus());
  }
}

}  // namespace valdo
