#pragma once
// The terminal backend: shows a ScreenGrid on the terminal the program was
// started from (through ncursesw) and reads its keyboard.
//
// Construct one at start-up, after the grid and before the first key is read;
// it switches the terminal to full-screen raw mode. The terminal is given back
// as it was by Shutdown (or the destructor), and also when the process ends
// through std::exit or a fatal signal. Only one TerminalConsole may exist at
// a time.
//
// SIGHUP, SIGTERM and SIGINT, and the terminal going away, do not end the
// process on the spot: the next ReadKey or KeyWaiting throws SessionEnding,
// so that whatever the program was doing (a save, say) finishes first and the
// program can keep its unsaved work before it ends.
#include <cstdint>
#include <memory>

#include "platform/Console.h"

namespace valdo {

// The session must end: the signal that asked for it (SIGHUP also when the
// terminal went away).
struct SessionEnding {
  int Signal;
};

class TerminalConsole : public Console {
 public:
  // Paints `grid` (which must outlive the console) whenever keys are read or
  // polled, or on Refresh. Throws std::runtime_error when the terminal named
  // by TERM cannot be used; the terminal is then left as it was.
  explicit TerminalConsole(const ScreenGrid& grid);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Both throw SessionEnding once the session must end.
  int ReadKey() override;
  bool KeyWaiting() override;
  void Refresh() override;
  bool EndRequested() override;
  bool TakeEscape() override;
  // Sixel pictures when the terminal's device attributes list them (asked
  // at construction) and it gives its pixel size.
  std::optional<PixelSize> PicturePixels() override;
  void ShowPicture(const std::string& sixel, int column, int row) override;
  void ClearPicture() override;

  // Gives the terminal back; later calls do nothing.
  void Shutdown();

 private:
  struct State;
  std::unique_ptr<State> S;
};

}  // namespace valdo
