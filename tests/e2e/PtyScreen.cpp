/*
 * Runs a child process on a pseudo-terminal made by forkpty and feeds everything it writes into a
 * libvterm screen, which the test then reads back cell by cell. Pump is the one reader of the
 * master: it appends each batch to Raw and to libvterm, and every send, wait and exit check goes
 * through it, so output keeps draining while keys are written. Replies that libvterm produces for
 * the program's queries go back through WriteBack and Answer, and property changes reach the
 * cursor and alt-screen fields through OnTermProp and OnProperty. Start or StartFunction must come
 * first, since Master stays -1 until Launch succeeds.
 */
#include "e2e/PtyScreen.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/CodePage.h"

namespace valdo::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds since `since`, truncated; callers subtract it from a total timeout to get
// what is left.
int ElapsedMs(Clock::time_point since) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// libvterm's output callback: bytes the emulated terminal would send to the host, such as query
// replies, are written back to the program.
void WriteBack(const char* bytes, size_t length, void* user) {
  static_cast<PtyScreen*>(user)->Answer(bytes, length);
}

// Only bool and int properties are forwarded; others are dropped, and 1 is returned either way.
int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
  int v = 0;
  switch (vterm_get_prop_type(prop)) {
    case VTERM_VALUETYPE_BOOL: v = value->boolean; break;
    case VTERM_VALUETYPE_INT: v = value->number; break;
    default: return 1;
  }
  static_cast<PtyScreen*>(user)->OnProperty(prop, v);
  return 1;
}

// Only the fourth slot, settermprop, is filled; the others stay null.
const VTermScreenCallbacks ScreenCallbacks = {
    nullptr, nullptr, nullptr, OnTermProp, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

// Callbacks are installed before the hard reset, so properties set during the reset already pass
// through OnProperty.
PtyScreen::PtyScreen(int rows, int columns) : Rows(rows), Columns(columns) {
  Term = vterm_new(rows, columns);
  vterm_set_utf8(Term, 1);
  vterm_output_set_callback(Term, WriteBack, this);
  Screen = vterm_obtain_screen(Term);
  vterm_screen_enable_altscreen(Screen, 1);
  vterm_screen_set_callbacks(Screen, &ScreenCallbacks, this);
  vterm_screen_reset(Screen, 1);
}

// A child not yet reaped by WaitExit is killed and waited for, so none is left behind.
PtyScreen::~PtyScreen() {
  if (Child > 0 && !ExitStatus) {
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
  }
  if (Master >= 0) close(Master);
  vterm_free(Term);
}

void PtyScreen::OnProperty(int prop, int value) {
  switch (prop) {
    case VTERM_PROP_CURSORVISIBLE: CursorIsVisible = value != 0; break;
    case VTERM_PROP_CURSORBLINK: CursorBlinking = value != 0; break;
    case VTERM_PROP_CURSORSHAPE: CursorShapeValue = value; break;
    case VTERM_PROP_ALTSCREEN: AltScreenOn = value != 0; break;
    default: break;
  }
}

// Must come before Start, because Launch reads Size when it forks and the pixel fields are zero
// until the cell sizes are set here.
void PtyScreen::ActAsSixelTerminal(int cellWidth, int cellHeight) {
  AttributesAnswer = "\x1b[?62;4;22c";
  CellWidth = cellWidth;
  CellHeight = cellHeight;
}

// Any reply shaped like a device-attributes answer is swapped for AttributesAnswer. The loop
// finishes partial writes and gives up on an error or a zero-length write.
void PtyScreen::Answer(const char* bytes, size_t length) {
  const std::string_view answer(bytes, length);
  if (!AttributesAnswer.empty() && answer.starts_with("\x1b[?") && answer.ends_with('c')) {
    bytes = AttributesAnswer.data();
    length = AttributesAnswer.size();
  }
  while (length > 0) {
    ssize_t n = write(Master, bytes, length);
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<size_t>(n);
  }
}

// With 80 columns and cells 10 pixels wide, ws_xpixel is 800; without ActAsSixelTerminal it is 0.
winsize PtyScreen::Size() const {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(Rows);
  size.ws_col = static_cast<unsigned short>(Columns);
  size.ws_xpixel = static_cast<unsigned short>(Columns * CellWidth);
  size.ws_ypixel = static_cast<unsigned short>(Rows * CellHeight);
  return size;
}

// Each entry of `env` replaces any earlier one of the same name, the prefix being cut up to and
// including '=': "TERM=xterm" removes "TERM=xterm-256color". An entry with no '=' gives an empty
// prefix and so removes every entry collected before it.
std::vector<std::string> PtyScreen::Environment(const std::vector<std::string>& env) const {
  std::vector<std::string> all = {"TERM=xterm-256color"};
  for (const char* name : {"PATH", "HOME"}) {
    if (const char* value = std::getenv(name)) all.push_back(std::string(name) + "=" + value);
  }
  for (const auto& entry : env) {
    const std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(all, [&](const std::string& e) { return e.starts_with(name); });
    all.push_back(entry);
  }
  return all;
}

bool PtyScreen::Launch(const std::function<void()>& inChild) {
  termios settings{};
  cfmakeraw(&settings);
  // A cooked line, as a shell leaves it, so a test can see it given back.
  settings.c_iflag = ICRNL | IXON | IUTF8;
  settings.c_oflag = OPOST | ONLCR;
  settings.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;
  settings.c_cflag |= CS8 | CREAD;
  cfsetispeed(&settings, B38400);
  cfsetospeed(&settings, B38400);
  settings.c_cc[VINTR] = 3;
  settings.c_cc[VERASE] = 127;
  settings.c_cc[VEOF] = 4;
  settings.c_cc[VMIN] = 1;
  // Kept so tests can compare the line settings the program leaves against these.
  Initial = settings;
  winsize size = Size();
  // Flushes stdio buffers, so text pending in the test process is not written a second time by the
  // child.
  std::fflush(nullptr);
  Child = forkpty(&Master, nullptr, &settings, &size);
  if (Child < 0) return false;
  // If `inChild` returns, _exit(127) ends the child without running the test process's exit
  // handlers.
  if (Child == 0) {
    inChild();
    _exit(127);
  }
  // Non-blocking, so Pump's read and Send's write never stall; Send sees EAGAIN when the pty is
  // full.
  fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
  return true;
}

bool PtyScreen::Start(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env, const std::string& directory) {
  // Everything exec needs is prepared before the fork.
  std::vector<std::string> argStrings = {program};
  // The strings and pointer arrays are built before forking, so the child only calls chdir and
  // execve. The lambda captures them by reference, which holds because Launch runs it before
  // returning.
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = Environment(env);
  std::vector<char*> argv;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  return Launch([&] {
    // A failed chdir exits with 126; a failed execve falls through to Launch's _exit(127).
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv.data(), envp.data());
  });
}

bool PtyScreen::StartFunction(const std::function<int()>& body, const std::vector<std::string>& env) {
  std::vector<std::string> envStrings = Environment(env);
  return Launch([&] {
    // Children that test fatal signals leave no core files behind.
    rlimit noCore{0, 0};
    // putenv keeps pointers into envStrings, which stays alive in the child until it exits.
    setrlimit(RLIMIT_CORE, &noCore);
    clearenv();
    for (auto& e : envStrings) putenv(e.data());
    // std::exit, unlike _exit, runs exit handlers in the child, and body's result becomes the
    // status WaitExit reports.
    std::exit(body());
  });
}

void PtyScreen::Send(std::string_view bytes) {
  // Drains pending output first. On EAGAIN it pumps 10 ms, letting the program write and so go
  // back to reading input; any other error drops the rest of the bytes.
  Pump(0);
  while (!bytes.empty()) {
    ssize_t n = write(Master, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        Pump(10);
        continue;
      }
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void PtyScreen::SendKeys(const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    Send(key);
    // Longer than the lone-Esc delay, so keys stay apart as typed by hand.
    auto sent = Clock::now();
    // Pump can return early when output arrives, so the time left is recomputed from the clock
    // until the 40 ms have passed.
    for (int left = 40; left > 0; left = 40 - ElapsedMs(sent)) Pump(left);
  }
}

void PtyScreen::Type(std::string_view utf8) {
  Send(utf8);
  Pump(10);
}

bool PtyScreen::Pump(int timeoutMs) {
  bool got = false;
  auto start = Clock::now();
  for (;;) {
    int left = timeoutMs - ElapsedMs(start);
    pollfd fd{Master, POLLIN, 0};
    // Only the first poll waits; after data has been read the timeout is 0, so buffered output is
    // drained and the call returns without waiting again.
    int ready = poll(&fd, 1, got ? 0 : std::max(left, 0));
    if (ready <= 0) return got;
    char buffer[4096];
    ssize_t n = read(Master, buffer, sizeof buffer);
    if (n <= 0) {
      // EIO: every slave descriptor is closed (the program ended).
      if (!got && left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 10)));
      return got;
    }
    Raw.append(buffer, static_cast<size_t>(n));
    vterm_input_write(Term, buffer, static_cast<size_t>(n));
    got = true;
  }
}

// A condition already true on entry returns without settling; otherwise it is rechecked after each
// Pump slice of at most 50 ms. A timeout returns false with no settling.
bool PtyScreen::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  if (condition()) return true;  // the screen was already there
  auto start = Clock::now();
  for (;;) {
    if (condition()) return Settle();
    int left = timeoutMs - ElapsedMs(start);
    if (left <= 0) return false;
    Pump(std::min(left, 50));
  }
}

bool PtyScreen::WaitForText(std::string_view utf8, int timeoutMs) {
  return WaitFor([&] { return ScreenText().find(utf8) != std::string::npos; }, timeoutMs);
}

bool PtyScreen::WaitForTextAt(int column, int row, std::string_view utf8, int timeoutMs) {
  // One cell per code page 437 character.
  const int length = static_cast<int>(Cp437FromUtf8(utf8).size());
  return WaitFor([&] { return Text(column, row, length) == utf8; }, timeoutMs);
}

bool PtyScreen::WaitUntilGone(std::string_view utf8, int timeoutMs) {
  return WaitFor([&] { return ScreenText().find(utf8) == std::string::npos; }, timeoutMs);
}

bool PtyScreen::Settle() {
  // A screen is painted in several writes: let the rest of it arrive.
  WaitStable(50, 2000);
  // Returns true even when WaitStable hit its timeout.
  return true;
}

// True once a Pump of quietMs brings nothing before the deadline; with quietMs 50, one silent 50
// ms slice ends the wait.
bool PtyScreen::WaitStable(int quietMs, int timeoutMs) {
  auto start = Clock::now();
  for (;;) {
    int left = timeoutMs - ElapsedMs(start);
    if (left <= 0) return false;
    if (!Pump(std::min(quietMs, left))) return ElapsedMs(start) < timeoutMs;
  }
}

std::optional<int> PtyScreen::WaitExit(int timeoutMs) {
  // The status is cached. The final Pump(0) collects output written just before the exit, and a
  // signal gives 128 + its number, so SIGTERM (15) gives 143.
  if (ExitStatus) return ExitStatus;
  auto start = Clock::now();
  for (;;) {
    int status = 0;
    pid_t done = waitpid(Child, &status, WNOHANG);
    if (done == Child) {
      Pump(0);
      ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return ExitStatus;
    }
    int left = timeoutMs - ElapsedMs(start);
    if (left <= 0) return std::nullopt;
    Pump(std::min(left, 20));
  }
}

std::string PtyScreen::Text(int column, int row, int length) const {
  std::string out;
  // Only the first code point of each cell is taken; empty cells read as spaces, and columns past
  // the right edge are skipped.
  for (int c = column; c < column + length && c <= Columns; ++c) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(Screen, VTermPos{row - 1, c - 1}, &cell);
    AppendUtf8(out, cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]));
  }
  return out;
}

std::string PtyScreen::RowText(int row) const { return Text(1, row, Columns); }

std::string PtyScreen::ScreenText() const {
  std::string out;
  for (int r = 1; r <= Rows; ++r) out += RowText(r) + "\n";
  return out;
}

CellColours PtyScreen::Colours(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(Screen, VTermPos{row - 1, column - 1}, &cell);
  CellColours c;
  // Default colours and colours that are not palette indices leave -1.
  if (VTERM_COLOR_IS_INDEXED(&cell.fg) && !VTERM_COLOR_IS_DEFAULT_FG(&cell.fg)) c.Fore = cell.fg.indexed.idx;
  if (VTERM_COLOR_IS_INDEXED(&cell.bg) && !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)) c.Back = cell.bg.indexed.idx;
  c.Bold = cell.attrs.bold != 0;
  return c;
}

int PtyScreen::CursorColumn() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(Term), &pos);
  // libvterm counts from 0; the result is 1-based like Text.
  return pos.col + 1;
}

int PtyScreen::CursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(Term), &pos);
  return pos.row + 1;
}

termios PtyScreen::LineSettings() const {
  termios t{};
  // tcgetattr on the master reports the settings the program set on the slave side.
  tcgetattr(Master, &t);
  return t;
}

void PtyScreen::Resize(int rows, int columns) {
  Rows = rows;
  Columns = columns;
  vterm_set_size(Term, rows, columns);
  winsize size = Size();
  ioctl(Master, TIOCSWINSZ, &size);  // the kernel sends the program SIGWINCH
}

void PtyScreen::Signal(int sig) {
  // No signal goes out once the exit has been seen, so a reaped pid is never targeted.
  if (Child > 0 && !ExitStatus) kill(Child, sig);
}

}  // namespace valdo::e2e
