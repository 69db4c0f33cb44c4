/*
 * Builds the toolkit context with MakeColourScheme(false), and reads keys, running WhileWaiting
 * until one is waiting.
 */
#include "ui/UiContext.h"

namespace valdo {

UiContext::UiContext(ScreenGrid& grid, Console& console, MemoryGauge& memory)
    : Terminal(console), Memory(memory), Screen(grid), Colours(MakeColourScheme(false)) {}

int ReadKey(UiContext& ui) {
  if (ui.WhileWaiting)
    while (!ui.Terminal.KeyWaiting()) ui.WhileWaiting();
  return ui.Terminal.ReadKey();
}

bool KeyPressed(UiContext& ui) { return ui.Terminal.KeyWaiting(); }

}  // namespace valdo
