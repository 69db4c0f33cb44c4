#pragma once
// The terminal backend: shows a ScreenGrid on the terminal the program was
// started from (through ncursesw) and reads its keyboard.
//
// Construct one at start-up, after the grid and before the first key is read;
// it switches the terminal to full-screen raw mode. The terminal is given back
// as it was by Shutdown (or the destructor), and also when the process ends
// through std::exit, SIGTERM, SIGHUP, SIGINT or a fatal signal. Only one
// TerminalConsole may exist at a time.
#include <cstdint>
#include <memory>

#include "platform/Console.h"

namespace valdo {

class TerminalConsole : public Console {
 public:
  // Paints `grid` (which must outlive the console) whenever keys are read or
  // polled, or on Refresh. Throws std::runtime_error when the terminal named
  // by TERM cannot be used; the terminal is then left as it was.
  explicit TerminalConsole(const ScreenGrid& grid);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  int ReadKey() override;
  bool KeyWaiting() override;
  void Refresh() override;

  // Gives the terminal back; later calls do nothing.
  void Shutdown();

 private:
  struct State;
  std::unique_ptr<State> S;
};

}  // namespace valdo
