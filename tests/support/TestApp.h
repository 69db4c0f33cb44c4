#pragma once
// An Application over a headless console, a manual clock and a fixed memory
// figure, for screen tests; each TestApp is independent of every other.
#include <cstdint>
#include <string>

#include "session/Application.h"
#include "platform/Clock.h"
#include "platform/HeadlessConsole.h"
#include "platform/Memory.h"
#include "support/GridDump.h"

namespace valdo::test {

struct TestApp {
  explicit TestApp(std::uint64_t freeBytes = 123456) : Memory(freeBytes) {}

  ScreenGrid Grid;
  HeadlessConsole Keyboard{Grid};
  ManualClock Timer;
  FixedMemoryGauge Memory;
  Application App{Grid, Keyboard, Timer, Memory};

  // Queue keys: ordinary codes, an extended key's second code, or UTF-8 text.
  TestApp& Key(int code) { Keyboard.Type(code); return *this; }
  TestApp& Extended(int second) { Keyboard.TypeExtended(second); return *this; }
  TestApp& Text(const std::string& utf8) { Keyboard.TypeText(Cp437FromUtf8(utf8)); return *this; }

  // UTF-8 text of the cells from (column, row), count cells long.
  std::string At(int column, int row, int count) const { return TextAt(Grid, column, row, count); }
  std::uint8_t Attr(int column, int row) const { return Grid.At(column, row).Attr; }
  std::string Dump(int fromRow = 1, int toRow = ScreenRows) const { return DumpGrid(Grid, fromRow, toRow); }
};

}  // namespace valdo::test
