#pragma once
// The dispatch tables: which command runs for a (menu, item) pair of the main
// menu bar, and which action for an item of each sub-menu. Every subsystem
// fills its own pairs in its Register...Commands function; a pair left empty
// does nothing.
#include <array>
#include <functional>
#include <map>
#include <utility>

namespace valdo {

struct Application;

using Command = std::function<void(Application&)>;

// The nine second-level menus.
enum class SubMenu {
  Codes,
  Subjects,
  Transcription,
  Statistics,
  SubjectCharts,
  CodeCharts,
  Times,
  Partitions,
  Observations,
};
constexpr int SubMenuCount = 9;

struct CommandTable {
  std::map<std::pair<int, int>, Command> Main;               // (menu, item) of MainMenuBar
  std::array<std::map<int, Command>, SubMenuCount> Actions;  // item of each sub-menu
  // What the print key of a list window prints, by ListReport
  // (editing/ListReports.h); the reports module fills it in.
  std::map<int, Command> ListReports;
};

void SetMainCommand(CommandTable& table, int menu, int item, Command command);
void SetSubMenuAction(CommandTable& table, SubMenu subMenu, int item, Command command);

// Runs the command of the pair, if there is one; true when one ran.
bool RunMainCommand(Application& app, int menu, int item);
bool RunSubMenuAction(Application& app, SubMenu subMenu, int item);

// Each subsystem's registration, defined in its own module; the program
// calls them all (app/Shell.h, RegisterAllCommands).
void RegisterShellCommands(CommandTable& table);     // app: sub-menus, About, Salir
void RegisterFileCommands(CommandTable& table);      // files
void RegisterEditingCommands(CommandTable& table);   // editing
void RegisterAnalysisCommands(CommandTable& table);  // analysis
void RegisterChartCommands(CommandTable& table);     // charts
void RegisterReportCommands(CommandTable& table);    // reports/printing: the list windows' print key

}  // namespace valdo
