// This module's entries in the main dispatch table and the sub-menu action
// tables (see session/Commands.h).
#include "session/Commands.h"

namespace valdo {

void RegisterChartCommands(CommandTable&) {}

}  // namespace valdo
