#include "platform/Printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace valdo {

namespace {

constexpr const char* DefaultPrinterFile = "LPT1.PRN";

// How long an ended command's group has after SIGTERM before SIGKILL.
constexpr int GraceMs = 1000;

// Writes all bytes to a non-blocking descriptor, waiting at most
// patienceMs each time nothing can be written. 0, or the errno of the
// failure (EAGAIN when the reader took nothing in time).
// How often a wait for a slow reader asks whether to go on.
constexpr int AskEveryMs = 100;

int WriteAll(int descriptor, std::string_view bytes, int patienceMs, const std::function<bool()>& keepGoing) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    pollfd ready{descriptor, POLLOUT, 0};
    int polled = 0;
    for (int waited = 0; waited < patienceMs;) {
      if (keepGoing && !keepGoing()) return ECANCELED;
      const int slice = std::min(AskEveryMs, patienceMs - waited);
      polled = ::poll(&ready, 1, slice);
      if (polled < 0 && errno == EINTR) continue;
      if (polled != 0) break;
      waited += slice;
    }
    if (polled == 0) return EAGAIN;
    if (polled < 0) return errno;
    if ((ready.revents & POLLOUT) == 0) return EPIPE;
  }
  return 0;
}

}  // namespace

SystemPrinter::SystemPrinter(std::string_view setting, const std::string& startDirectory) {
  if (!setting.empty() && setting.front() == '|') {
    Command = true;
    Destination = std::string(setting.substr(1));
    return;
  }
  std::filesystem::path path(setting.empty() ? std::string_view(DefaultPrinterFile) : setting);
  // The file dialogs change the current directory later; the printer stays.
  if (path.is_relative()) path = std::filesystem::path(startDirectory) / path;
  Destination = path.string();
}

std::unique_ptr<SystemPrinter> SystemPrinter::FromEnvironment() {
  const char* setting = std::getenv("VALDO_PRINTER");
  std::error_code error;
  std::string start = std::filesystem::current_path(error).string();
  return std::make_unique<SystemPrinter>(setting ? setting : "", start);
}

SystemPrinter::~SystemPrinter() { Close(); }

void SystemPrinter::Fail(PrinterFault::Kind what, int error) {
  if (error == EAGAIN || error == ENXIO) what = PrinterFault::Kind::NotReady;
  if (error == ECANCELED) what = PrinterFault::Kind::Cancelled;
  if (Current.What == PrinterFault::Kind::None) Current = PrinterFault{what, error, 0};
}

bool SystemPrinter::Open() {
  if (Descriptor >= 0) return true;
  if (Command) {
    // A printer command that ends early must make the write fail, not end
    // the program.
    signal(SIGPIPE, SIG_IGN);
    // The command's own messages would land on the full-screen display.
    const std::string shell = "exec >/dev/null 2>&1\n" + Destination;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      Fail(PrinterFault::Kind::Open, errno);
      return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    // Its own process group, so that ending it ends whatever the shell
    // started too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const char* arguments[] = {"sh", "-c", shell.c_str(), nullptr};
    pid_t child = -1;
    const int error = posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (error != 0) {
      ::close(ends[1]);
      Fail(PrinterFault::Kind::Open, error);
      return false;
    }
    Child = child;
    Descriptor = ends[1];
  } else {
    // Non-blocking, so that a FIFO without a reader fails at once (ENXIO)
    // instead of waiting for one.
    Descriptor = ::open(Destination.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (Descriptor < 0) {
      Fail(PrinterFault::Kind::Open, errno);
      return false;
    }
    return true;
  }
  const int flags = ::fcntl(Descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(Descriptor, F_SETFL, flags | O_NONBLOCK);
  return true;
}

bool SystemPrinter::Close() {
  if (Descriptor < 0) return true;
  bool ok = true;
  if (Command) {
    ::close(Descriptor);
    const int status = AwaitCommand();
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ok = false;
      if (Current.What == PrinterFault::Kind::None || Current.What == PrinterFault::Kind::Write) {
        Current = PrinterFault{PrinterFault::Kind::CommandFailed, 0,
                               status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1};
      }
    }
  } else if (::close(Descriptor) != 0) {
    ok = false;
    Fail(PrinterFault::Kind::Write, errno);
  }
  Descriptor = -1;
  return ok;
}

int SystemPrinter::AwaitCommand() {
  // A command that took no input, or that will not end once its input has,
  // is not waited for beyond the printer's patience.
  // The whole group is ended: SIGTERM, then SIGKILL after a grace period.
  const bool stuck = Current.What == PrinterFault::Kind::NotReady || Current.What == PrinterFault::Kind::Cancelled;
  if (stuck) ::kill(-Child, SIGTERM);
  int status = -1;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(stuck ? std::min(PatienceMs, GraceMs) : PatienceMs);
  for (;;) {
    const pid_t ended = ::waitpid(Child, &status, WNOHANG);
    if (ended == Child || (ended < 0 && errno != EINTR)) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-Child, SIGKILL);
      ::waitpid(Child, &status, 0);
      Fail(PrinterFault::Kind::NotReady, EAGAIN);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // What the shell left behind in the group goes with it.
  if (stuck || status == -1) ::kill(-Child, SIGKILL);
  Child = -1;
  return stuck ? -1 : status;
}

bool SystemPrinter::BeginReport(const std::vector<std::string>& filesInUse) {
  if (Command) return true;
  struct stat printer;
  const bool known = Descriptor >= 0 ? ::fstat(Descriptor, &printer) == 0 : ::stat(Destination.c_str(), &printer) == 0;
  if (!known) return true;
  for (const std::string& file : filesInUse) {
    struct stat info;
    if (::stat(file.c_str(), &info) == 0 && info.st_dev == printer.st_dev && info.st_ino == printer.st_ino) {
      Fail(PrinterFault::Kind::FileInUse, 0);
      return false;
    }
  }
  return true;
}

void SystemPrinter::Abandon() {
  if (Command && Child > 0) {
    ::kill(-Child, SIGKILL);
    ::waitpid(Child, nullptr, 0);
    Child = -1;
  }
  if (Descriptor >= 0) ::close(Descriptor);
  Descriptor = -1;
}

bool SystemPrinter::Write(std::string_view bytes) {
  if (Current.What == PrinterFault::Kind::FileInUse) return false;
  if (KeepGoing && !KeepGoing()) {
    Fail(PrinterFault::Kind::Cancelled, ECANCELED);
    Close();
    return false;
  }
  if (!Open()) return false;
  const int error = WriteAll(Descriptor, bytes, PatienceMs, KeepGoing);
  if (error == 0) return true;
  Fail(PrinterFault::Kind::Write, error);
  // Start afresh with the next report rather than keep a broken channel.
  Close();
  return false;
}

bool SystemPrinter::EndReport() {
  bool ok = Current.What == PrinterFault::Kind::None;
  if (Command && !Close()) ok = false;
  Reported = ok ? PrinterFault{} : Current;
  Current = PrinterFault{};
  return ok;
}

}  // namespace valdo
