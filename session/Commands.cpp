#include "session/Commands.h"

#include <new>

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "model/MemoryFloor.h"
#include "ui/MessageBox.h"

namespace valdo {

bool RunCommand(Application& app, const Command& command) {
  if (!command) return false;
  // A copy, so that a command may replace the one it was run from.
  const Command running = command;
  const ScreenSnapshot before = SaveScreen(app);
  try {
    running(app);
  } catch (const std::bad_alloc&) {
    RestoreScreen(app, before);
    MessageBox(app, MessageNumber::NoMemory, true);
  }
  return true;
}

}  // namespace valdo
