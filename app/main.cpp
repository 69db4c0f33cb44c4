// valdo: the composition root. Picks the terminal backend and the system
// clock and memory gauge, builds the application and runs it.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "session/Application.h"
#include "app/Shell.h"
#include "files/RescueFiles.h"
#include "model/Messages.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "platform/Printer.h"
#include "platform/TerminalConsole.h"

namespace {

// Tells on the standard error where unsaved work went (or could not go).
void Report(const valdo::RescueOutcome& outcome) {
  for (const std::string& name : outcome.Written)
    std::fprintf(stderr, "valdo: trabajo sin grabar guardado en %s\n", valdo::Utf8FromCp437(name).c_str());
  for (const auto& [name, error] : outcome.Failed)
    std::fprintf(stderr, "valdo: no se pudo guardar el trabajo sin grabar en %s: %s\n", valdo::Utf8FromCp437(name).c_str(),
                 valdo::Utf8FromCp437(valdo::MessageText(error)).c_str());
}

// Where a rescue goes when the directory of the file in use takes no file.
std::vector<std::string> FallbackDirectories() {
  const char* home = std::getenv("HOME");
  return {home != nullptr ? valdo::Cp437FromUtf8(home) : std::string(), "/tmp"};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace valdo;
  ScreenGrid grid;
  SteadyClock clock;
  SystemMemoryGauge memory;
  TreatFileSizeLimitAsError();
  const std::string startDirectory = CurrentDirectory();
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>(grid);
    // Before the first file dialog can change the current directory.
    const std::unique_ptr<SystemPrinter> printer = SystemPrinter::FromEnvironment();
    auto app = std::make_unique<Application>(grid, *console, clock, memory);
    app->PrinterChannel = printer.get();
    try {
      const int code = RunValdo(*app, argc, argv);
      console->Shutdown();
      return code;
    } catch (const SessionEnding& ending) {
      // Hang-up, loss of the terminal, SIGTERM or SIGINT: keep unsaved work
      // beside the files in use, give the terminal back, end with the signal.
      const RescueOutcome outcome = RescueUnsavedWork(*app, startDirectory, FallbackDirectories());
      printer->Abandon();
      console->Shutdown();
      Report(outcome);
      return EndingStatus(outcome, ending.Signal);
    }
  } catch (const std::exception& error) {
    if (console) console->Shutdown();
    std::fprintf(stderr, "valdo: %s\n", error.what());
    return 1;
  }
}
