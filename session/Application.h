#pragma once
// The one object that every command receives: the screen toolkit's context
// (screen, console, colours, menu state), the other platform services, the
// model and the shell's state. Tests build as many independent instances as
// they need (see tests/support/TestApp.h).
#include <array>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Memory.h"
#include "platform/ScreenGrid.h"
#include "session/Commands.h"
#include "ui/Menu.h"
#include "ui/UiContext.h"

namespace valdo {

class Printer;

struct Application : UiContext {
  Application(ScreenGrid& grid, Console& console, Clock& clock, MemoryGauge& memory);

  Clock& Timer;
  // The printer channel of the whole run, set at start-up (none: every
  // report fails with a printer message).
  Printer* PrinterChannel = nullptr;

  valdo::Model Model;

  // Shell state.
  bool Monochrome = false;
  MenuBar MainMenuBar;
  std::array<MenuBar, SubMenuCount> SubMenuBars;
  MenuSelection MenuPosition;
  bool ReopenPullDown = false;
  int MenuResult = 0;
  std::string TranscriptionMask = "*.TRN";
  std::string PartitionMask = "*.PRT";
  std::string TranscriptionFileName = "NoName.TRN";
  std::string PartitionFileName = "NoName.PRT";
  std::string SecondFileName;
  // The interval of the two-observer analyses, in seconds, kept between them.
  double TimeInterval = 0;
  // The file whose study (partitions) was read only in part for lack of
  // memory, or empty: it is written over only after a question that says so.
  std::string TranscriptionReadInPart;
  std::string PartitionsReadInPart;

  ListReportHooks ListReports;

  // Where shipped data files (help, Student table, chart font) are looked
  // for, in order: the current directory, then the program's data directory.
  std::vector<std::string> DataDirectories;

  // Set by the exit command; the main loop then returns ExitCode.
  bool ExitRequested = false;
  int ExitCode = 0;
};

// The path of a shipped data file, or empty when no data directory holds one
// that can be read.
std::string FindDataFile(const Application& app, const std::string& name);

}  // namespace valdo
