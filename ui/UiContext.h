#pragma once
// What the screen toolkit draws with and reads keys from: the screen, the
// console, the colours, the pull-down shown and the free-memory figure of
// the status row. Widgets receive this and nothing else; the object that
// commands receive (session/Application.h) is one, so a command passes
// itself to any widget.
#include <functional>
#include <string>

#include "platform/Console.h"
#include "platform/Memory.h"
#include "platform/ScreenGrid.h"
#include "ui/ColourScheme.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace valdo {

struct UiContext {
  UiContext(ScreenGrid& grid, Console& console, MemoryGauge& memory);
  UiContext(const UiContext&) = delete;
  UiContext& operator=(const UiContext&) = delete;

  Console& Terminal;
  MemoryGauge& Memory;

  TextScreen Screen;
  ColourScheme Colours;
  MenuState Menus;

  // The file name that numbered messages quote (the transcription in use);
  // its owner keeps it up to date, none quotes nothing.
  const std::string* MessageFileName = nullptr;

  // Run over and over while ReadKey waits for a key, when set: a screen that
  // keeps a running clock up to date under any field or picker it opens.
  // It must give the processor away (a pause) on every call.
  std::function<void()> WhileWaiting;
};

// Reads one key code from the console (an extended key is 0, then its code).
int ReadKey(UiContext& ui);
// True when a key is waiting.
bool KeyPressed(UiContext& ui);

}  // namespace valdo
