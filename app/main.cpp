// valdo: the composition root. Picks the terminal backend and the system
// clock and memory gauge, builds the application and runs it.
#include <cstdio>
#include <exception>
#include <memory>

#include "session/Application.h"
#include "app/Shell.h"
#include "platform/Printer.h"
#include "platform/TerminalConsole.h"

int main(int argc, char** argv) {
  using namespace valdo;
  ScreenGrid grid;
  SteadyClock clock;
  SystemMemoryGauge memory;
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>(grid);
    // Before the first file dialog can change the current directory.
    const std::unique_ptr<SystemPrinter> printer = SystemPrinter::FromEnvironment();
    auto app = std::make_unique<Application>(grid, *console, clock, memory);
    app->PrinterChannel = printer.get();
    const int code = RunValdo(*app, argc, argv);
    console->Shutdown();
    return code;
  } catch (const std::exception& error) {
    if (console) console->Shutdown();
    std::fprintf(stderr, "valdo: %s\n", error.what());
    return 1;
  }
}
