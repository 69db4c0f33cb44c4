#pragma once
// Runs a program in an 80 x 25 pseudo-terminal and reads its screen back
// through libvterm, as a person at a terminal would see it. Every wait is
// bounded, so a program that misbehaves fails the test instead of hanging it.
#include <sys/types.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace valdo::e2e {

// What the terminal sends for a key.
namespace send {
inline constexpr std::string_view Up = "\x1b[A";
inline constexpr std::string_view Down = "\x1b[B";
inline constexpr std::string_view Right = "\x1b[C";
inline constexpr std::string_view Left = "\x1b[D";
inline constexpr std::string_view Home = "\x1b[H";
inline constexpr std::string_view End = "\x1b[F";
inline constexpr std::string_view F1 = "\x1bOP";
inline constexpr std::string_view Enter = "\r";
inline constexpr std::string_view Esc = "\x1b";
inline constexpr std::string_view ShiftTab = "\x1b[Z";
inline constexpr std::string_view Backspace = "\x7f";
// Alt+letter as xterm sends it with its default metaSendsEscape.
inline std::string Alt(char letter) { return std::string("\x1b") + letter; }
}  // namespace send

struct CellColours {
  int Fore = -1;  // palette index, -1 for the terminal's default
  int Back = -1;
  bool Bold = false;
};

class PtyScreen {
 public:
  PtyScreen(int rows = 25, int columns = 80);
  ~PtyScreen();
  PtyScreen(const PtyScreen&) = delete;
  PtyScreen& operator=(const PtyScreen&) = delete;

  // Plays a terminal that shows sixel graphics, with cells of this many
  // pixels: its answer to the device-attributes query lists sixels, and its
  // size gives pixels. Call before starting the program.
  void ActAsSixelTerminal(int cellWidth, int cellHeight);

  // Starts `program` with `args` in `directory` (empty: the current one). The
  // environment holds only PATH, HOME, TERM=xterm-256color and `env`
  // ("NAME=value"); no locale is set, as on a bare machine.
  bool Start(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::string>& env = {}, const std::string& directory = "");
  // Runs `body` in a child process on the pseudo-terminal, with the same
  // environment; its result is the exit status (given through std::exit).
  bool StartFunction(const std::function<int()>& body, const std::vector<std::string>& env = {});

  // Sends bytes as the keyboard would, one key per write with a short gap
  // so that a lone Esc is not glued to the next key.
  void Send(std::string_view bytes);
  void SendKeys(const std::vector<std::string>& keys);
  // Types ordinary text (UTF-8) in one go: no gaps are needed between keys
  // that are not a lone Esc, so long texts go fast.
  void Type(std::string_view utf8);

  // Waits until `utf8` is somewhere on the screen (or at a place), then
  // until the output settles.
  bool WaitForText(std::string_view utf8, int timeoutMs = 8000);
  bool WaitForTextAt(int column, int row, std::string_view utf8, int timeoutMs = 8000);
  bool WaitUntilGone(std::string_view utf8, int timeoutMs = 8000);
  // Waits until `condition` holds of the screen, then until output settles.
  bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 8000);
  // Waits until no output arrives for quietMs.
  bool WaitStable(int quietMs = 200, int timeoutMs = 8000);
  // Exit status (or 128 + signal); nothing if still running after the wait.
  std::optional<int> WaitExit(int timeoutMs = 8000);

  // 1-based, as valdo numbers its screen. Texts are UTF-8.
  std::string Text(int column, int row, int length) const;
  std::string RowText(int row) const;
  std::string ScreenText() const;  // all rows, for failure messages
  CellColours Colours(int column, int row) const;
  int CursorColumn() const;
  int CursorRow() const;
  bool CursorVisible() const { return CursorIsVisible; }
  int CursorShape() const { return CursorShapeValue; }  // VTERM_PROP_CURSORSHAPE_*
  bool CursorBlinks() const { return CursorBlinking; }
  bool AltScreen() const { return AltScreenOn; }
  // Everything the program wrote.
  const std::string& Output() const { return Raw; }
  // The pseudo-terminal's line settings as the program left them.
  termios LineSettings() const;
  termios InitialLineSettings() const { return Initial; }

  void Resize(int rows, int columns);
  void Signal(int sig);
  pid_t Pid() const { return Child; }

  // Settermprop callback target.
  void OnProperty(int prop, int value);
  // Output callback target: what the terminal answers the program.
  void Answer(const char* bytes, size_t length);

 private:
  bool Launch(const std::function<void()>& inChild);
  // Reads what the program wrote for at most timeoutMs; true if anything came.
  bool Pump(int timeoutMs);
  bool Settle();
  std::vector<std::string> Environment(const std::vector<std::string>& env) const;
  winsize Size() const;

  int Rows;
  int Columns;
  int Master = -1;
  pid_t Child = -1;
  std::optional<int> ExitStatus;
  VTerm* Term = nullptr;
  VTermScreen* Screen = nullptr;
  termios Initial{};
  std::string Raw;
  std::string AttributesAnswer;  // "" keeps libvterm's own
  int CellWidth = 0;
  int CellHeight = 0;
  bool CursorIsVisible = true;
  bool CursorBlinking = false;
  int CursorShapeValue = 1;
  bool AltScreenOn = false;
};

}  // namespace valdo::e2e
