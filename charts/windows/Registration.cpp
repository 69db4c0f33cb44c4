// This module's entries in the main dispatch table and the sub-menu action
// tables (see session/Commands.h).
#include "session/Commands.h"
#include "charts/windows/ChartWindows.h"

namespace valdo {

void RegisterChartCommands(CommandTable& table) {
  SetSubMenuAction(table, SubMenu::SubjectCharts, 1, ShowSubjectBarChart);
  SetSubMenuAction(table, SubMenu::SubjectCharts, 2, ShowSubjectPieChart);
  SetSubMenuAction(table, SubMenu::CodeCharts, 1, ShowCodeBarChart);
  SetSubMenuAction(table, SubMenu::CodeCharts, 2, ShowCodePieChart);
}

}  // namespace valdo
