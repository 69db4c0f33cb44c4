// This module's entries in the main dispatch table and the sub-menu action
// tables (see app/Commands.h).
#include "app/Commands.h"

namespace valdo {

void RegisterEditingCommands(CommandTable&) {}

}  // namespace valdo
