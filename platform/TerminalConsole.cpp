#include "platform/TerminalConsole.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/CodePage.h"
#include "platform/KeyDecoder.h"
#include "platform/Keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace valdo {

namespace {

// What a signal handler needs to give the terminal back. A handler can reach
// nothing but process-wide data, and only one TerminalConsole exists at a
// time, so this is the one place with state outside the application object.
struct RestoreData {
  volatile sig_atomic_t Active = 0;
  volatile sig_atomic_t Ending = 0;  // the signal that asked the session to end
  termios Original{};
  bool HaveOriginal = false;
  char Sequence[512]{};
  std::size_t Length = 0;
  int WakeWrite = -1;  // written on SIGWINCH, read by the key loop
  bool AtExitRegistered = false;
};
RestoreData Restore;

void WriteAll(const char* bytes, std::size_t length) {
  std::size_t done = 0;
  while (done < length) {
    ssize_t n = write(STDOUT_FILENO, bytes + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Async-signal-safe: write(2) and tcsetattr(3) only.
void RestoreTerminalNow() {
  if (!Restore.Active) return;
  Restore.Active = 0;
  WriteAll(Restore.Sequence, Restore.Length);
  if (Restore.HaveOriginal) tcsetattr(STDIN_FILENO, TCSADRAIN, &Restore.Original);
}

void OnEndingSignal(int sig) {
  RestoreTerminalNow();
  // The handler was reset to the default on entry (SA_RESETHAND); the raised
  // signal is delivered when the handler returns and ends the process.
  raise(sig);
}

void WakeKeyLoop() {
  if (Restore.WakeWrite >= 0) {
    char b = 1;
    [[maybe_unused]] ssize_t n = write(Restore.WakeWrite, &b, 1);
  }
}

void OnResize(int) {
  int saved = errno;
  WakeKeyLoop();
  errno = saved;
}

// Hang-up, SIGTERM, SIGINT: noted, for the key loop to end the session once
// the work under way is done. Without a console in use they end the process
// as they would by default.
void OnEndRequest(int sig) {
  if (!Restore.Active) {
    signal(sig, SIG_DFL);
    raise(sig);
    return;
  }
  int saved = errno;
  if (Restore.Ending == 0) Restore.Ending = sig;
  WakeKeyLoop();
  errno = saved;
}

void RestoreAtExit() { RestoreTerminalNow(); }

void InstallHandlers() {
  struct sigaction ending {};
  ending.sa_handler = OnEndingSignal;
  ending.sa_flags = SA_RESETHAND;
  sigemptyset(&ending.sa_mask);
  struct sigaction request {};
  request.sa_handler = OnEndRequest;
  request.sa_flags = SA_RESTART;
  sigemptyset(&request.sa_mask);
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // e.g. started under nohup
    sigaction(sig, &request, nullptr);
  }
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT}) sigaction(sig, &ending, nullptr);

  struct sigaction resize {};
  resize.sa_handler = OnResize;
  resize.sa_flags = SA_RESTART;
  sigemptyset(&resize.sa_mask);
  sigaction(SIGWINCH, &resize, nullptr);

  if (!Restore.AtExitRegistered) {
    std::atexit(RestoreAtExit);
    Restore.AtExitRegistered = true;
  }
}

// Terminal output is UTF-8; a machine without a UTF-8 locale set paints with
// C.UTF-8. Only the character type changes: number formatting stays "C".
void EnsureUtf8Locale() {
  const char* set = std::setlocale(LC_CTYPE, "");
  if (set == nullptr || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

const char* Capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  return (s == nullptr || s == reinterpret_cast<char*>(-1)) ? nullptr : s;
}

// PC text palette order -> ANSI colour order (blue and red, cyan and brown swap).
constexpr int AnsiOfPc[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr const char* SmallTerminalNotice = "Agrande la ventana a 80 x 25";

// Alt+letter must arrive as Esc + letter: sent as a byte with the high bit
// set it could not be told from a typed accented letter (Alt+a and "á").
// xterm's setting is saved and switched on, and restored at the end; other
// terminals ignore both.
constexpr const char* AltSendsEscape = "\x1b[?1036s\x1b[?1036h";
constexpr const char* AltSendsEscapeRestore = "\x1b[?1036r";
// Device attributes: the answer lists 4 when the terminal shows sixels.
constexpr const char* AskAttributes = "\x1b[c";
constexpr int SixelAttribute = 4;
// How long after the question the first picture waits for the answer.
constexpr std::int64_t AttributesWaitMs = 700;

}  // namespace

struct TerminalConsole::State {
  explicit State(const ScreenGrid& grid) : Grid(grid) {}
  const ScreenGrid& Grid;
  SCREEN* Screen = nullptr;
  bool Open = false;
  int Colours = 0;  // 16, 8 or 0 (attributes only)
  std::array<Cell, ScreenCells> Shown{};
  bool NeedFullPaint = true;
  bool NoticeShown = false;
  const char* CursorStyle = nullptr;  // DECSCUSR where the terminal has it
  bool CursorStyleUsed = false;
  int ShownVisibility = -1;
  CursorShape ShownShape = CursorShape::Hidden;
  KeyDecoder Decoder;
  int WakeRead = -1;
  int WakeWrite = -1;
  // The second code of an extended key is still owed to the program.
  bool SecondCodeDue = false;
  std::int64_t AttributesAskedMs = 0;
  std::string Picture;  // sixel bytes laid over the grid, "" for none
  int PictureColumn = 1;
  int PictureRow = 1;
  bool PictureDue = false;

  void SetUpColours();
  void SetUpRestoreSequence();
  void PaintCell(int column, int row, Cell cell);
  void Paint();
  void PaintPicture();
  void ShowCursor(bool visible, CursorShape shape);
  void CheckResize();
  bool TooSmall();
  void Pump(int timeoutMs);
  void DropKeys();
  int TakeKey();
  void ThrowIfEnding();
};

void TerminalConsole::State::SetUpColours() {
  if (!has_colors()) return;
  start_color();
  if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) {
    // Pair 0 stays the terminal's own colours, for the area around the grid.
    Colours = 16;
    for (int back = 0; back < 8; ++back) {
      for (int fore = 0; fore < 16; ++fore) {
        init_pair(static_cast<short>(1 + fore + 16 * back), static_cast<short>(AnsiOfPc[fore & 7] + (fore & 8)),
                  static_cast<short>(AnsiOfPc[back]));
      }
    }
    return;
  }
  // 64 pairs at most: the 64 combinations need pair 0 too, taken as black on
  // black.
  Colours = 8;
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  for (int back = 0; back < 8; ++back) {
    for (int fore = 0; fore < 8; ++fore) {
      if (fore + back == 0) continue;
      init_pair(static_cast<short>(fore + 8 * back), static_cast<short>(AnsiOfPc[fore]),
                static_cast<short>(AnsiOfPc[back]));
    }
  }
}

void TerminalConsole::State::SetUpRestoreSequence() {
  std::string seq = "\x18";  // CAN ends an escape sequence cut short by a signal
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    if (const char* s = Capability(name)) seq += s;
  }
  if (CursorStyle != nullptr) {
    if (const char* s = tiparm(CursorStyle, 0)) seq += s;
  }
  seq += AltSendsEscapeRestore;
  Restore.Length = std::min(seq.size(), sizeof Restore.Sequence);
  std::memcpy(Restore.Sequence, seq.data(), Restore.Length);
}

void TerminalConsole::State::PaintCell(int column, int row, Cell cell) {
  const int fore = cell.Attr & 0x0F;
  const int back = (cell.Attr >> 4) & 0x07;
  attr_t attrs = A_NORMAL;
  int pair = 0;
  if (Colours == 16) {
    pair = 1 + fore + 16 * back;
  } else if (Colours == 8) {
    pair = (fore & 7) + 8 * back;
    if (fore & 8) attrs |= A_BOLD;
  } else {
    if (fore & 8) attrs |= A_BOLD;
    if (back != 0) attrs |= A_REVERSE;
  }
  wchar_t text[2] = {static_cast<wchar_t>(UnicodeOfCp437(cell.Char)), L'\0'};
  cchar_t c;
  setcchar(&c, text, attrs, static_cast<short>(pair), nullptr);
  // The bottom-right cell reports an error (the cursor cannot advance) but is
  // written all the same.
  mvadd_wch(row - 1, column - 1, &c);
}

void TerminalConsole::State::ShowCursor(bool visible, CursorShape shape) {
  const int visibility = visible ? 1 : 0;
  const bool visibilityChanged = visibility != ShownVisibility;
  if (visibilityChanged) curs_set(visibility);
  refresh();
  // cnorm may reset the cursor style, so the style follows every change.
  if (visible && CursorStyle != nullptr && (visibilityChanged || shape != ShownShape)) {
    // refresh() has flushed ncurses' output, so this lands after it.
    if (const char* s = tiparm(CursorStyle, shape == CursorShape::Block ? 1 : 3)) {
      WriteAll(s, std::strlen(s));
      CursorStyleUsed = true;
    }
  }
  ShownVisibility = visibility;
  ShownShape = shape;
}

void TerminalConsole::State::Paint() {
  CheckResize();
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  if (height < ScreenRows || width < ScreenColumns) {
    if (!NoticeShown) {
      erase();
      mvaddnstr(0, 0, SmallTerminalNotice, width);
      NoticeShown = true;
    }
    NeedFullPaint = true;
    ShowCursor(false, ShownShape);
    return;
  }
  NoticeShown = false;
  if (NeedFullPaint) PictureDue = true;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const std::size_t i = static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1));
      const Cell cell = Grid.Cells[i];
      if (NeedFullPaint || !(cell == Shown[i])) {
        PaintCell(column, row, cell);
        Shown[i] = cell;
      }
    }
  }
  NeedFullPaint = false;
  const int column = std::clamp(Grid.CursorColumn, 1, ScreenColumns);
  const int row = std::clamp(Grid.CursorRow, 1, ScreenRows);
  move(row - 1, column - 1);
  ShowCursor(Grid.Cursor != CursorShape::Hidden, Grid.Cursor);
  PaintPicture();
}

// After ncurses has flushed the cells; the cursor is put back where ncurses
// left it, so its own moves stay right.
void TerminalConsole::State::PaintPicture() {
  if (Picture.empty() || !PictureDue) return;
  std::string bytes = "\x1b" "7\x1b[" + std::to_string(PictureRow) + ";" + std::to_string(PictureColumn) + "H";
  bytes += Picture;
  bytes += "\x1b" "8";
  WriteAll(bytes.data(), bytes.size());
  PictureDue = false;
}

void TerminalConsole::State::CheckResize() {
  char buffer[64];
  bool resized = false;
  while (read(WakeRead, buffer, sizeof buffer) > 0) resized = true;
  if (!resized) return;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  erase();
  clearok(curscr, TRUE);
  NeedFullPaint = true;
  NoticeShown = false;
}

bool TerminalConsole::State::TooSmall() {
  CheckResize();
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  return height < ScreenRows || width < ScreenColumns;
}

// Keys typed while the notice hides the screen would act unseen.
void TerminalConsole::State::DropKeys() {
  while (Decoder.HasKey()) Decoder.TakeKey();
}

int TerminalConsole::State::TakeKey() {
  const int key = Decoder.TakeKey();
  SecondCodeDue = key == keys::Extended;
  return key;
}

void TerminalConsole::State::Pump(int timeoutMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {WakeRead, POLLIN, 0}};
  int ready = poll(fds, 2, timeoutMs);
  if (ready <= 0) {
    Decoder.Expire(NowMs());
    return;
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buffer[256];
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      Decoder.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), NowMs());
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      // The terminal is gone: the session ends as on a hang-up.
      if (Restore.Ending == 0) Restore.Ending = SIGHUP;
    }
  }
  Decoder.Expire(NowMs());
}

TerminalConsole::TerminalConsole(const ScreenGrid& grid) : S(std::make_unique<State>(grid)) {
  EnsureUtf8Locale();
  Restore.HaveOriginal = tcgetattr(STDIN_FILENO, &Restore.Original) == 0;
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the terminal");
  S->WakeRead = wake[0];
  S->WakeWrite = wake[1];
  Restore.WakeWrite = wake[1];
  // Before newterm, so that ncurses keeps its own handlers out.
  InstallHandlers();
  S->Screen = newterm(nullptr, stdout, stdin);
  if (S->Screen == nullptr) {
    Restore.WakeWrite = -1;
    close(S->WakeRead);
    close(S->WakeWrite);
    throw std::runtime_error("this terminal (TERM) cannot be used");
  }
  S->Open = true;
  S->CursorStyle = Capability("Ss");
  S->SetUpRestoreSequence();
  Restore.Active = 1;
  raw();
  noecho();
  nonl();
  // Eight-bit input without meta(), whose smm would make xterm send Alt as
  // the high bit.
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) == 0) {
    mode.c_iflag &= ~static_cast<tcflag_t>(ISTRIP);
    mode.c_cflag = (mode.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &mode);
    def_prog_mode();
  }
  WriteAll(AltSendsEscape, std::strlen(AltSendsEscape));
  intrflush(stdscr, FALSE);
  typeahead(-1);  // the keyboard is ours; ncurses must not read it
  S->SetUpColours();
  erase();
  // Asked now, so that the answer is in by the first picture; it is taken
  // out of the keyboard's bytes whenever it comes.
  WriteAll(AskAttributes, std::strlen(AskAttributes));
  S->AttributesAskedMs = NowMs();
}

TerminalConsole::~TerminalConsole() {
  Shutdown();
  if (S->Screen != nullptr) delscreen(S->Screen);
  if (Restore.WakeWrite == S->WakeWrite) Restore.WakeWrite = -1;
  close(S->WakeRead);
  close(S->WakeWrite);
}

void TerminalConsole::Shutdown() {
  if (!S->Open) return;
  S->Open = false;
  Restore.Active = 0;
  curs_set(1);
  endwin();
  if (S->CursorStyleUsed && S->CursorStyle != nullptr) {
    if (const char* s = tiparm(S->CursorStyle, 0)) {
      std::fputs(s, stdout);
    }
  }
  std::fputs(AltSendsEscapeRestore, stdout);
  std::fflush(stdout);
  if (Restore.HaveOriginal) tcsetattr(STDIN_FILENO, TCSADRAIN, &Restore.Original);
}

void TerminalConsole::State::ThrowIfEnding() {
  if (Restore.Ending != 0) throw SessionEnding{Restore.Ending};
}

// While the terminal is smaller than the screen only the notice is shown:
// every key read then is dropped, and the program waits where it was until
// the size is back. An extended key already half taken is given whole.
int TerminalConsole::ReadKey() {
  for (;;) {
    S->ThrowIfEnding();
    if (S->SecondCodeDue && S->Decoder.HasKey()) return S->TakeKey();
    if (S->TooSmall()) {
      S->Paint();
      S->DropKeys();
      auto limit = S->Decoder.WaitLimit(NowMs());
      S->Pump(limit ? static_cast<int>(*limit) : -1);
      S->DropKeys();
      continue;
    }
    if (S->Decoder.HasKey()) return S->TakeKey();
    S->Paint();
    auto limit = S->Decoder.WaitLimit(NowMs());
    S->Pump(limit ? static_cast<int>(*limit) : -1);
  }
}

bool TerminalConsole::KeyWaiting() {
  S->ThrowIfEnding();
  if (S->SecondCodeDue && S->Decoder.HasKey()) return true;
  if (S->TooSmall()) {
    S->Paint();
    S->DropKeys();
    S->Pump(0);
    S->DropKeys();
    S->ThrowIfEnding();
    return false;
  }
  if (S->Decoder.HasKey()) return true;
  S->Paint();
  S->Pump(0);
  S->ThrowIfEnding();
  return S->Decoder.HasKey();
}

void TerminalConsole::Refresh() { S->Paint(); }

bool TerminalConsole::EndRequested() { return Restore.Ending != 0; }

bool TerminalConsole::TakeEscape() {
  if (S->SecondCodeDue) return false;
  if (!S->Decoder.HasKey()) S->Pump(0);
  if (!S->Decoder.HasKey() || S->Decoder.NextKey() != keys::Esc) return false;
  S->TakeKey();
  return true;
}

std::optional<PixelSize> TerminalConsole::PicturePixels() {
  for (;;) {
    S->ThrowIfEnding();
    const std::int64_t left = S->AttributesAskedMs + AttributesWaitMs - NowMs();
    if (S->Decoder.DeviceAttributes() || left <= 0) break;
    S->Pump(static_cast<int>(left));
  }
  const auto& attributes = S->Decoder.DeviceAttributes();
  if (!attributes || std::find(attributes->begin() + 1, attributes->end(), SixelAttribute) == attributes->end())
    return std::nullopt;
  // The pixels of the window, which the terminal keeps with its size; a
  // terminal that leaves them out cannot have a picture placed on the cells.
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_xpixel == 0 || size.ws_ypixel == 0 ||
      size.ws_col < ScreenColumns || size.ws_row < ScreenRows)
    return std::nullopt;
  return PixelSize{size.ws_xpixel * ScreenColumns / size.ws_col, size.ws_ypixel * ScreenRows / size.ws_row};
}

void TerminalConsole::ShowPicture(const std::string& sixel, int column, int row) {
  if (sixel == S->Picture && column == S->PictureColumn && row == S->PictureRow) return;
  S->Picture = sixel;
  S->PictureColumn = column;
  S->PictureRow = row;
  S->PictureDue = true;
}

void TerminalConsole::ClearPicture() {
  if (S->Picture.empty()) return;
  S->Picture.clear();
  // Only a cleared screen is sure to lose the picture's pixels.
  clearok(curscr, TRUE);
  S->NeedFullPaint = true;
}

}  // namespace valdo
