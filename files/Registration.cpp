// This module's entries in the main dispatch table and the sub-menu action
// tables (see app/Commands.h).
#include "app/Commands.h"
#include "files/FileCommands.h"

namespace valdo {

void RegisterFileCommands(CommandTable& table) { RegisterStudyFileCommands(table); }

}  // namespace valdo
