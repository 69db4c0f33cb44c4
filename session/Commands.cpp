#include "session/Commands.h"

#include <new>

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "model/MemoryFloor.h"
#include "ui/MessageBox.h"

namespace valdo {

namespace {

// Runs a command so that running out of memory inside it ends only the
// command: its screen is taken back and NoMemory is shown, while the model
// keeps what its list operations completed.
void RunGuarded(Application& app, const Command& command) {
  const ScreenSnapshot before = SaveScreen(app);
  try {
    command(app);
  } catch (const std::bad_alloc&) {
    RestoreScreen(app, before);
    MessageBox(app, MessageNumber::NoMemory, true);
  }
}

}  // namespace

void SetMainCommand(CommandTable& table, int menu, int item, Command command) {
  table.Main[{menu, item}] = std::move(command);
}

void SetSubMenuAction(CommandTable& table, SubMenu subMenu, int item, Command command) {
  table.Actions[static_cast<int>(subMenu)][item] = std::move(command);
}

bool RunMainCommand(Application& app, int menu, int item) {
  auto found = app.Commands.Main.find({menu, item});
  if (found == app.Commands.Main.end() || !found->second) return false;
  // A copy, so that a command may replace table entries while it runs.
  const Command command = found->second;
  RunGuarded(app, command);
  return true;
}

bool RunSubMenuAction(Application& app, SubMenu subMenu, int item) {
  auto& actions = app.Commands.Actions[static_cast<int>(subMenu)];
  auto found = actions.find(item);
  if (found == actions.end() || !found->second) return false;
  const Command command = found->second;
  RunGuarded(app, command);
  return true;
}

}  // namespace valdo
