/*
 * Fills the command table from each group's registration: shell, files, editing, analysis, charts
 * and reports, in that order.
 */
#include "app/Shell.h"
#include "session/Commands.h"

namespace valdo {

void RegisterAllCommands(CommandTable& table) {
  RegisterShellCommands(table);
  RegisterFileCommands(table);
  RegisterEditingCommands(table);
  RegisterAnalysisCommands(table);
  RegisterChartCommands(table);
  RegisterReportCommands(table);
}

}  // namespace valdo
