#include "editing/ListReports.h"

#include "session/Application.h"

namespace valdo {

void SetListReport(CommandTable& table, ListReport report, Command command) {
  table.ListReports[static_cast<int>(report)] = std::move(command);
}

bool RunListReport(Application& app, ListReport report) {
  auto found = app.Commands.ListReports.find(static_cast<int>(report));
  if (found == app.Commands.ListReports.end() || !found->second) return false;
  Command command = found->second;
  command(app);
  return true;
}

}  // namespace valdo
