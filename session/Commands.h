#pragma once
// What a command is, how one runs, the names of the sub-menus and the print
// key of the list windows. Which command a menu item runs is the program's
// menu table (app/MenuTable.h).
#include <functional>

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

// Runs the command, if there is one, so that running out of memory inside it
// ends only the command: its screen is taken back and NoMemory is shown,
// while the model keeps what its list operations completed. True when one
// ran.
bool RunCommand(Application& app, const Command& command);

// What the print key of each list window prints (editing/ListReports.h);
// the program sets them at start-up, and one left empty does nothing.
struct ListReportHooks {
  Command CodeList;
  Command SubjectList;
  Command TranscriptionSheet;
  Command PartitionList;
};

}  // namespace valdo
