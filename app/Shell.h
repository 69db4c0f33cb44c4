#pragma once
// The program from start to end: start-up, the main loop with its dispatch,
// the sub-menu loops, the About box and the exit command.
#include <functional>

namespace valdo {

struct Application;
struct CommandTable;
enum class SubMenu;

// Fills a table with every subsystem's commands.
void RegisterAllCommands(CommandTable& table);

// True when the first argument is exactly "m" or "M".
bool MonochromeFromArguments(int argc, const char* const* argv);

// The main menu bar and the nine sub-menu bars.
void BuildMenuBars(Application& app);

// Builds the main screen in the chosen colours, shows the About box until a
// key is pressed and leaves the program ready for the main loop.
void StartUp(Application& app, bool monochrome);

// One pass of the main loop: the menu bar, then the chosen command.
void MainLoopPass(Application& app);
// Runs passes until a command asks to exit; returns the exit code.
int RunMainLoop(Application& app);
// Start-up and main loop; returns the exit code.
int RunValdo(Application& app, int argc, const char* const* argv);

// The second-level loop of a sub-menu hanging from main menu parentMenu; help
// topics of its items use helpLetter. Returns when the user leaves with Esc.
void RunSubMenu(Application& app, int parentMenu, SubMenu subMenu, char helpLetter);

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
