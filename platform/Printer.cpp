#include "platform/Printer.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace valdo {

namespace {

constexpr const char* DefaultPrinterFile = "LPT1.PRN";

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

bool SystemPrinter::Open() {
  if (Stream != nullptr) return true;
  if (Command) {
    // A printer command that ends early must make the write fail, not end
    // the program.
    signal(SIGPIPE, SIG_IGN);
    // The command's own messages would land on the full-screen display.
    const std::string shell = "exec >/dev/null 2>&1\n" + Destination;
    Stream = popen(shell.c_str(), "w");
  } else {
    Stream = std::fopen(Destination.c_str(), "ab");
  }
  return Stream != nullptr;
}

bool SystemPrinter::Close() {
  if (Stream == nullptr) return true;
  bool ok = true;
  if (Command) {
    int status = pclose(Stream);
    ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  } else {
    ok = std::fclose(Stream) == 0;
  }
  Stream = nullptr;
  return ok;
}

bool SystemPrinter::Write(std::string_view bytes) {
  bool ok = Open() && std::fwrite(bytes.data(), 1, bytes.size(), Stream) == bytes.size() &&
            std::fflush(Stream) == 0;
  if (!ok) {
    Failed = true;
    // Start afresh with the next report rather than keep a broken stream.
    Close();
  }
  return ok;
}

bool SystemPrinter::EndReport() {
  bool ok = !Failed;
  if (Command && !Close()) ok = false;
  Failed = false;
  return ok;
}

}  // namespace valdo
