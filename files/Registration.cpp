// This module's entries in the main dispatch table and the sub-menu action
// tables (see session/Commands.h).
#include "session/Commands.h"
#include "files/FileCommands.h"

namespace valdo {

void RegisterFileCommands(CommandTable& table) { RegisterStudyFileCommands(table); }

}  // namespace valdo
