#pragma once
// The program's menus as one table: each item of each pull-down is one row
// with its text, its help topic and what choosing it does (a command, or a
// sub-menu to open). The bars are built from the rows and the shell finds
// the chosen row among them, so text, help and command cannot drift apart.
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "session/Commands.h"

namespace valdo {

// The main bar's pull-downs, numbered in their order on the bar.
enum class MainMenu { Files = 1, Windows, Others, System };

// The pull-down a row is shown in.
using MenuId = std::variant<MainMenu, SubMenu>;

// A topic of the help file: its key line ">>L:m:i<<" (files/HelpViewer.h).
struct HelpTopic {
  char Letter = 'M';
  int Menu = 0;
  int Item = 0;
  bool operator==(const HelpTopic&) const = default;
};

struct MenuRow {
  MenuId Menu;
  const char* Text;  // UTF-8, padded to the pull-down's width
  HelpTopic Help;
  Command Run;                   // empty for a sub-menu opener and the separator
  std::optional<SubMenu> Opens;  // the sub-menu this row opens
};

using MenuTable = std::vector<MenuRow>;

// A pull-down's title and where it stands: on the bar for the main bar's
// four, over the item that opens it for a sub-menu.
struct PullDown {
  MenuId Id;
  const char* Title;  // UTF-8
  int Column;
  int Row;
};

// The program's rows; a pull-down shows its rows in this order.
const MenuTable& Menus();
// The main bar's four in their order on the bar, then the nine sub-menus.
const std::vector<PullDown>& PullDowns();

// The row shown as item `item` (from 1) of the pull-down, if there is one.
std::optional<std::size_t> RowAt(const MenuTable& table, const MenuId& menu, int item);
// The row that opens the sub-menu, if there is one.
std::optional<std::size_t> OpenerOf(const MenuTable& table, SubMenu subMenu);

}  // namespace valdo
