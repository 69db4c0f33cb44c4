/*
 * Builds a bar of pull-down menus and runs one menu interaction over it. AddMenu and AddMenuItem
 * fill a MenuBar numbered from 1; RunMenu reads keys and draws through OpenPullDown, HighlightItem
 * and ClosePullDown. These share app.Menus: the bar, the current menu, whether a pull-down is
 * shown, and the screen snapshot taken before the box is drawn and restored when it closes.
 * HighlightItem draws nothing until OpenPullDown has shown a pull-down.
 */
#include "ui/Menu.h"

#include "ui/UiContext.h"
#include "platform/Keys.h"

namespace valdo {

namespace {

// No range check; callers keep menu within 1 to MenuCount.
const Menu& MenuOf(const MenuBar& bar, int menu) { return bar.Menus[static_cast<std::size_t>(menu - 1)]; }

int PullDownWidth(const Menu& menu) {
  // The first item's length stands for all items; a menu without items has width 0.
  return menu.Items.empty() ? 0 : static_cast<int>(menu.Items.front().size());
}

// Column of the pull-down box: under the title, or moved left so that the
// frame ends at column 78 at the latest.
int BoxColumn(const Menu& menu) {
  const int width = PullDownWidth(menu);
  // Example: width 20, title column 60; 80 exceeds 77, so the box starts at 57 and its right frame
  // x + w + 1 falls on 78.
  return width + menu.TitleColumn > 77 ? 77 - width : menu.TitleColumn;
}

bool ValidMenu(const MenuBar& bar, int menu) { return menu >= 1 && menu <= bar.MenuCount; }

}  // namespace

void AddMenu(MenuBar& bar, int menu, std::string title, int itemCount, int titleColumn,
             int titleRow) {
  // Numbers outside 1 to MaxMenus are ignored; MenuCount becomes the highest number added, so a
  // skipped number leaves a blank menu counted.
  if (menu < 1 || menu > MaxMenus) return;
  Menu& m = bar.Menus[static_cast<std::size_t>(menu - 1)];
  // Replaces the whole menu, so AddMenuItem calls for it must follow this call.
  m = Menu{std::move(title), {}, titleColumn, titleRow, itemCount};
  if (menu > bar.MenuCount) bar.MenuCount = menu;
}

void AddMenuItem(MenuBar& bar, int menu, std::string text) {
  if (menu < 1 || menu > MaxMenus) return;
  if (text.size() > MaxMenuItemLength) text.resize(MaxMenuItemLength);
  // ItemCount from AddMenu, not the number of items added, sets the box height and the range
  // RunMenu walks.
  bar.Menus[static_cast<std::size_t>(menu - 1)].Items.push_back(std::move(text));
}

void DrawMenuTitles(UiContext& app, const MenuBar& bar) {
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const Menu& menu = MenuOf(bar, m);
    PutText(app, menu.TitleColumn, menu.TitleRow, menu.Title, app.Colours.MenuBarFore,
            app.Colours.MenuBarBack);
  }
}

void OpenPullDown(UiContext& app, const MenuBar& bar, int menu, bool pulled, bool taken) {
  if (!ValidMenu(bar, menu)) return;
  const ColourScheme& c = app.Colours;
  const Menu& m = MenuOf(bar, menu);
  // Recorded so HighlightItem and ClosePullDown later act on this menu.
  app.Menus.Bar = &bar;
  app.Menus.Current = menu;
  PutText(app, m.TitleColumn, m.TitleRow, m.Title, c.SelectFore, c.SelectBack);
  if (!pulled) return;
  // The snapshot is taken after the title is highlighted, so restoring it leaves the title
  // highlighted.
  if (!taken || !app.Menus.Snapshot) app.Menus.Snapshot = SaveScreen(app);
  const int x = BoxColumn(m);
  const int y = m.TitleRow;
  const int w = PullDownWidth(m);
  const int n = m.ItemCount;
  // Example: title row 1 with 3 items gives a frame from row 2 to row 6 and items on rows 3 to 5;
  // the shadow sits one column right and one row down.
  DrawBox(app, x, y + 1, x + w + 1, y + n + 2, c.MenuFrameFore, c.MenuFrameBack);
  DrawShadow(app, x + 1, y + 2, x + w + 2, y + n + 3);
  for (int i = 1; i <= n && i <= static_cast<int>(m.Items.size()); ++i)
    PutText(app, x + 1, y + 1 + i, m.Items[static_cast<std::size_t>(i - 1)], c.MenuItemFore,
            c.MenuItemBack);
  app.Menus.PullDownShown = true;
}

void HighlightItem(UiContext& app, int menu, int item, bool on) {
  if (!app.Menus.PullDownShown || app.Menus.Bar == nullptr) return;
  const MenuBar& bar = *app.Menus.Bar;
  if (!ValidMenu(bar, menu)) return;
  const Menu& m = MenuOf(bar, menu);
  if (item < 1 || item > static_cast<int>(m.Items.size())) return;
  const ColourScheme& c = app.Colours;
  PutText(app, BoxColumn(m) + 1, m.TitleRow + 1 + item, m.Items[static_cast<std::size_t>(item - 1)],
          on ? c.MenuCursorFore : c.MenuItemFore, on ? c.MenuCursorBack : c.MenuItemBack);
}

void ClosePullDown(UiContext& app, bool showTitle) {
  if (app.Menus.PullDownShown) {
    // The restored screen still shows the title highlighted, which is why showTitle redraws it in
    // bar colours below.
    if (app.Menus.Snapshot) RestoreScreen(app, *app.Menus.Snapshot);
    app.Menus.Snapshot.reset();
    app.Menus.PullDownShown = false;
  }
  if (showTitle && app.Menus.Bar != nullptr && ValidMenu(*app.Menus.Bar, app.Menus.Current)) {
    const Menu& m = MenuOf(*app.Menus.Bar, app.Menus.Current);
    PutText(app, m.TitleColumn, m.TitleRow, m.Title, app.Colours.MenuBarFore,
            app.Colours.MenuBarBack);
  }
}

int RunMenu(UiContext& app, const MenuBar& bar, int& menu, int& item, bool startPulled) {
  HideCursor(app);
  ShowFreeMemory(app);
  // With no menus, menu and item are left untouched.
  if (bar.MenuCount < 1) return MenuChosen;
  if (!ValidMenu(bar, menu)) menu = 1;
  if (item < 1 || item > MenuOf(bar, menu).ItemCount) item = 1;

  bool pulled = startPulled;
  // Started pulled, an existing snapshot is kept rather than taken again.
  OpenPullDown(app, bar, menu, pulled, startPulled);
  if (startPulled) HighlightItem(app, menu, item, true);

  // Keeps the pulled state: with the pull-down closed, only the new title is highlighted, since
  // HighlightItem draws nothing then.
  auto moveTo = [&](int newMenu) {
    ClosePullDown(app, true);
    menu = newMenu;
    item = 1;
    OpenPullDown(app, bar, menu, pulled, false);
    HighlightItem(app, menu, item, true);
  };
  auto pullDown = [&] {
    pulled = true;
    OpenPullDown(app, bar, menu, pulled, false);
    HighlightItem(app, menu, item, true);
  };
  auto moveItem = [&](int newItem) {
    HighlightItem(app, menu, item, false);
    item = newItem;
    HighlightItem(app, menu, item, true);
  };

  for (;;) {
    int key = ReadKey(app);
    // The extended prefix is dropped, so an extended key and a plain key of the same code act
    // alike.
    if (key == keys::Extended) key = ReadKey(app);
    const bool shown = pulled;
    const int count = MenuOf(bar, menu).ItemCount;
    switch (key) {
      case keys::Enter:
        if (!shown) {
          pullDown();
          break;
        }
        ClosePullDown(app, true);
        return MenuChosen;
      // With the pull-down closed the title stays highlighted, so the bar
      // shows which menu the print or help request came from.
      case keys::Print:
        if (shown) ClosePullDown(app, true);
        return MenuPrint;
      case keys::F1:
        if (shown) ClosePullDown(app, true);
        return MenuHelp;
      case keys::Esc:
        // Started pulled, one Esc leaves; otherwise the first Esc folds the pull-down, keeping the
        // title highlighted, and a second leaves with (0, 0).
        if (startPulled && shown) {
          ClosePullDown(app, false);
          menu = item = 0;
          return MenuChosen;
        }
        if (shown) {
          ClosePullDown(app, false);
          pulled = false;
          OpenPullDown(app, bar, menu, pulled, false);
          break;
        }
        menu = item = 0;
        return MenuChosen;
      case keys::Left:
        // Left and Right wrap: left of menu 1 is the last menu.
        if (bar.MenuCount >= 2) moveTo(menu > 1 ? menu - 1 : bar.MenuCount);
        break;
      case keys::Right:
        if (bar.MenuCount >= 2) moveTo(menu < bar.MenuCount ? menu + 1 : 1);
        break;
      case keys::Down:
        if (!shown)
          pullDown();
        else if (count > 0)
          moveItem(item < count ? item + 1 : 1);
        break;
      case keys::Up:
        if (shown && count > 0) moveItem(item > 1 ? item - 1 : count);
        break;
      default:
        break;
    }
  }
}

}  // namespace valdo
