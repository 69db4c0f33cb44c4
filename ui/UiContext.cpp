#include "ui/UiContext.h"

namespace valdo {

UiContext::UiContext(ScreenGrid& grid, Console& console, MemoryGauge& memory)
    : Terminal(console), Memory(memory), Screen(grid), Colours(MakeColourScheme(false)) {}

int ReadKey(UiContext& ui) { return ui.Terminal.ReadKey(); }

bool KeyPressed(UiContext& ui) { return ui.Terminal.KeyWaiting(); }

}  // namespace valdo
