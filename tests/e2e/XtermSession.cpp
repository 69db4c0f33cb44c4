#include "e2e/XtermSession.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace valdo::e2e {

namespace {

using Clock = std::chrono::steady_clock;

bool OnPath(const char* program) {
  const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Runs the program in a process group of its own (so that it goes with all
// its children), its output nowhere.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& directory, const std::vector<std::string>& env) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);
  if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
  for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
  const int null = open("/dev/null", O_RDWR);
  dup2(null, STDIN_FILENO);
  dup2(null, STDERR_FILENO);
  dup2(null, STDOUT_FILENO);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Asked to end first, so that Xvfb takes its socket and lock file away (a
// socket left behind would stop the next server on that display number).
void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  const auto start = Clock::now();
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() - start > std::chrono::seconds(3)) {
      kill(-pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pid = -1;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// A display number with neither a lock file nor a socket, even one left
// behind by a server that was killed.
std::string FreeDisplayNumber() {
  for (int n = 20; n < 100; ++n) {
    const std::string number = std::to_string(n);
    if (access(("/tmp/.X" + number + "-lock").c_str(), F_OK) != 0 &&
        access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) != 0)
      return number;
  }
  return "";
}

}  // namespace

XtermSession::~XtermSession() {
  Stop(Terminal);
  Stop(Server);
}

bool XtermSession::ToolsPresent() {
  return OnPath("Xvfb") && OnPath("xterm") && OnPath("xdotool") && OnPath("xwd");
}

bool XtermSession::Start(const std::string& program, const std::string& directory,
                         const std::vector<std::string>& env) {
  const std::string number = FreeDisplayNumber();
  if (number.empty()) return false;
  Display = ":" + number;
  Server = Spawn({"Xvfb", Display, "-screen", "0", "800x600x24", "-nolisten", "tcp"}, "", {});
  if (Server <= 0) return false;
  // xterm gives up at once on a display that is not listening yet.
  const std::string socket = "/tmp/.X11-unix/X" + number;
  const auto listening = Clock::now();
  while (access(socket.c_str(), F_OK) != 0) {
    if (Clock::now() - listening > std::chrono::seconds(10)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::vector<std::string> all = env;
  all.push_back("DISPLAY=" + Display);
  Terminal = Spawn({"xterm", "-ti", "vt340", "-fn", "fixed", "-geometry", "80x25+0+0", "-e", program}, directory, all);
  // The window appears once both the server and xterm are up.
  const auto start = Clock::now();
  while (Clock::now() - start < std::chrono::seconds(15)) {
    // Without a window manager the keyboard goes to the window given focus.
    const std::string find = "DISPLAY=" + Display + " xdotool search --onlyvisible --class xterm windowfocus >/dev/null 2>&1";
    if (std::system(find.c_str()) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

void XtermSession::Keys(const std::vector<std::string>& names) {
  std::string command = "DISPLAY=" + Display + " xdotool key --delay 80";
  for (const std::string& name : names) command += " " + name;
  [[maybe_unused]] const int status = std::system(command.c_str());
}

test::RgbPicture XtermSession::Screenshot() const {
  test::RgbPicture picture;
  const std::string command = "xwd -root -silent -display " + Display;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return picture;
  std::string bytes;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
  pclose(pipe);
  // The XWD header: 25 big-endian words, then the window name, the colour
  // map (12 bytes a colour) and the rows; 32-bit pixels hold 0x00RRGGBB.
  if (bytes.size() < 100) return picture;
  const std::uint32_t headerSize = BigEndian(bytes, 0);
  const std::uint32_t width = BigEndian(bytes, 16);
  const std::uint32_t height = BigEndian(bytes, 20);
  const bool mostSignificantFirst = BigEndian(bytes, 28) == 1;
  const std::uint32_t bitsPerPixel = BigEndian(bytes, 44);
  const std::uint32_t bytesPerLine = BigEndian(bytes, 48);
  const std::uint32_t colours = BigEndian(bytes, 76);
  const std::size_t first = headerSize + 12 * static_cast<std::size_t>(colours);
  if (bitsPerPixel != 32 || bytes.size() < first + static_cast<std::size_t>(bytesPerLine) * height) return picture;
  picture.Width = static_cast<int>(width);
  picture.Height = static_cast<int>(height);
  picture.Pixels.reserve(3 * static_cast<std::size_t>(width) * height);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = first + static_cast<std::size_t>(y) * bytesPerLine + 4 * x;
      const std::uint32_t v = mostSignificantFirst ? BigEndian(bytes, at)
                                                   : static_cast<unsigned char>(bytes[at]) |
                                                         static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                                         static_cast<unsigned char>(bytes[at + 2]) << 16;
      picture.Pixels.push_back(static_cast<std::uint8_t>(v >> 16));
      picture.Pixels.push_back(static_cast<std::uint8_t>(v >> 8));
      picture.Pixels.push_back(static_cast<std::uint8_t>(v));
    }
  return picture;
}

}  // namespace valdo::e2e
