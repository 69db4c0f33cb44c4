#pragma once
// The program from start to end: start-up, the main loop with its dispatch,
// the sub-menu loops, the About box and the exit command.
#include <cstddef>
#include <functional>

#include "app/MenuTable.h"

namespace valdo {

struct Application;

// True when the first argument is exactly "m" or "M".
bool MonochromeFromArguments(int argc, const char* const* argv);

// The main menu bar and the nine sub-menu bars, from the menu table.
void BuildMenuBars(Application& app);

// Builds the main screen in the chosen colours, sets the list windows'
// print key, shows the About box until a key is pressed and leaves the
// program ready for the main loop.
void StartUp(Application& app, bool monochrome);

// The passes below take the rows whose commands run; tests hand in a copy of
// the program's table with some commands replaced.

// One pass of the main loop: the menu bar, then the chosen row's command or
// sub-menu, or the help topic of the row F1 was pressed on.
void MainLoopPass(Application& app, const MenuTable& table = Menus());
// Runs passes until a command asks to exit; returns the exit code.
int RunMainLoop(Application& app, const MenuTable& table = Menus());
// Start-up, the files named on the command line, and the main loop;
// returns the exit code.
int RunValdo(Application& app, int argc, const char* const* argv);

// What choosing the row does: runs its command or the loop of the sub-menu
// it opens. True when the row does something.
bool RunMenuRow(Application& app, const MenuTable& table, std::size_t row);

// The second-level loop of a sub-menu, pulled down over its opener's menu.
// Returns when the user leaves with Esc.
void RunSubMenu(Application& app, const MenuTable& table, SubMenu subMenu);

void ShowAbout(Application& app);

// The saves that the exit command offers; each is true when the file was
// written.
struct ExitSaves {
  std::function<bool(Application&)> Transcription;
  std::function<bool(Application&)> Partitions;
};

// Asks about unsaved work and, unless the user cancels, clears the screen and
// asks the main loop to end with exit code 0. The saves are the file
// commands' own Grabar of the transcription and of the partitions.
void ExitProgram(Application& app);
void ExitProgram(Application& app, const ExitSaves& saves);

}  // namespace valdo
