/*
 * Keeps commands in two tables: the main menu's keyed by menu and item, and the actions keyed by
 * sub-menu and item. The run functions look an entry up and return false when it is absent or
 * empty. Otherwise they call a copy and return true.
 */
#include "app/Commands.h"

#include "app/Application.h"

namespace valdo {

void SetMainCommand(CommandTable& table, int menu, int item, Command command) {
  table.Main[{menu, item}] = std::move(command);
}

void SetSubMenuAction(CommandTable& table, SubMenu subMenu, int item, Command command) {
  // Sub-menus are indexed by the enum's integer value; a missing slot is created on first use.
  table.Actions[static_cast<int>(subMenu)][item] = std::move(command);
}

bool RunMainCommand(Application& app, int menu, int item) {
  auto found = app.Commands.Main.find({menu, item});
  if (found == app.Commands.Main.end() || !found->second) return false;
  // A copy, so that a command may replace table entries while it runs.
  Command command = found->second;
  command(app);
  return true;
}

bool RunSubMenuAction(Application& app, SubMenu subMenu, int item) {
  auto& actions = app.Commands.Actions[static_cast<int>(subMenu)];
  auto found = actions.find(item);
  if (found == actions.end() || !found->second) return false;
  // Copied for the same reason as the main command: the command may replace table entries while it
  // runs.
  Command command = found->second;
  command(app);
  return true;
}

void RegisterAllCommands(CommandTable& table) {
  RegisterShellCommands(table);
  RegisterFileCommands(table);
  RegisterEditingCommands(table);
  RegisterAnalysisCommands(table);
  RegisterChartCommands(table);
}

}  // namespace valdo
