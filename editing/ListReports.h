#pragma once
// The reports that the print key of a list window prints. The reports module
// registers them in the command table; until one is registered the key does
// nothing.
#include "session/Commands.h"

namespace valdo {

enum class ListReport { CodeList, SubjectList, TranscriptionSheet, PartitionList };

void SetListReport(CommandTable& table, ListReport report, Command command);

// Runs the report when it is registered; true when one ran.
bool RunListReport(Application& app, ListReport report);

}  // namespace valdo
