/*
 * Picks the hook that matches the report from the application's list report hooks and runs it if
 * it is set.
 */
#include "editing/ListReports.h"

#include "session/Application.h"

namespace valdo {

bool RunListReport(Application& app, ListReport report) {
  const ListReportHooks& hooks = app.ListReports;
  Command command;
  switch (report) {
    case ListReport::Codes: command = hooks.CodeList; break;
    case ListReport::Subjects: command = hooks.SubjectList; break;
    case ListReport::TranscriptionSheet: command = hooks.TranscriptionSheet; break;
    case ListReport::Partitions: command = hooks.PartitionList; break;
  }
  // An empty command means the hook was never set, so nothing runs and the caller gets false.
  if (!command) return false;
  command(app);
  return true;
}

}  // namespace valdo
