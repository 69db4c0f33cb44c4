#pragma once
// The printer channel: report bytes (code page 437, CR LF, form feed 12) go to
// it unchanged.
//
// VALDO_PRINTER names the printer: a file path, appended to, or "|command"
// (for example "|lp"), run through the shell with the report on its standard
// input. Without it the printer is the file LPT1.PRN in the directory where
// valdo was started. The target is fixed at start-up; the file or command is
// opened when the first bytes are printed and stays open, except that a
// command is ended at the end of every report so each report is one job.
// Writes never wait for ever: a FIFO without a reader, or a reader or device
// that takes nothing for PrinterPatienceMs, fails the report instead.
#include <cerrno>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

namespace valdo {

inline constexpr int PrinterPatienceMs = 10000;

// Why the last report did not reach the printer.
struct PrinterFault {
  enum class Kind {
    None,
    Open,           // the file or command could not be opened (Error)
    Write,          // a write failed (Error)
    NotReady,       // nobody reads (a FIFO without reader) or nothing was taken in time
    CommandFailed,  // the command ended with ExitStatus (127: not found; -1: killed)
    FileInUse,      // the printer file is one of the files in use
    Cancelled,      // KeepGoing said stop
  };
  Kind What = Kind::None;
  int Error = 0;  // errno
  int ExitStatus = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Called before every report with the files in use (system paths): false,
  // with the fault FileInUse, when the printer is one of them, so that a
  // report is never appended to a study.
  virtual bool BeginReport(const std::vector<std::string>& /*filesInUse*/) { return true; }
  // Sends the bytes; false when they did not all reach the printer.
  virtual bool Write(std::string_view bytes) = 0;
  // Called at the end of every report: whether everything since the last
  // call reached the printer. Clears the status; the fault that made it fail
  // stays readable in LastFault until the next EndReport.
  virtual bool EndReport() = 0;
  virtual PrinterFault LastFault() const { return {}; }

  // Asked between pieces of a report and while a slow reader is waited for;
  // when it gives false the report stops (Cancelled). Empty: never stops.
  std::function<bool()> KeepGoing;
};

class SystemPrinter : public Printer {
 public:
  // `setting` is the value of VALDO_PRINTER (empty when unset); a relative
  // file path is taken from `startDirectory`.
  SystemPrinter(std::string_view setting, const std::string& startDirectory);
  // The printer of VALDO_PRINTER and the current directory.
  static std::unique_ptr<SystemPrinter> FromEnvironment();
  ~SystemPrinter() override;
  SystemPrinter(const SystemPrinter&) = delete;
  SystemPrinter& operator=(const SystemPrinter&) = delete;

  bool BeginReport(const std::vector<std::string>& filesInUse) override;
  bool Write(std::string_view bytes) override;
  bool EndReport() override;
  PrinterFault LastFault() const override { return Reported; }
  // Ends a command at once with everything it started (the program is
  // ending and waits for nothing).
  void Abandon();

  bool IsCommand() const { return Command; }
  // How long a write or the end of a command is waited for.
  int PatienceMs = PrinterPatienceMs;
  // The file path or the shell command.
  const std::string& Target() const { return Destination; }

 private:
  bool Open();
  // Closes the channel; false when a command ended in failure.
  bool Close();
  void Fail(PrinterFault::Kind what, int error);
  // Waits for the command to end; its wait status, or -1.
  int AwaitCommand();

  std::string Destination;
  bool Command = false;
  int Descriptor = -1;  // the file, or the command's standard input
  int Child = -1;       // the command's process
  PrinterFault Current;       // the first fault of the report being printed
  PrinterFault Reported;      // the fault of the last report ended
};

// Keeps what is printed, for tests of the reports.
class MemoryPrinter : public Printer {
 public:
  bool Write(std::string_view bytes) override {
    if (KeepGoing && !KeepGoing()) {
      Failed = true;
      FailWith = PrinterFault{PrinterFault::Kind::Cancelled, 0, 0};
      return false;
    }
    if (FailWrites) {
      Failed = true;
      return false;
    }
    Bytes.append(bytes);
    return true;
  }
  bool EndReport() override {
    bool ok = !Failed;
    Failed = false;
    Reported = ok ? PrinterFault{} : FailWith;
    ++Reports;
    return ok;
  }
  PrinterFault LastFault() const override { return Reported; }
  std::string Bytes;
  bool FailWrites = false;
  PrinterFault FailWith{PrinterFault::Kind::Write, EIO, 0};
  int Reports = 0;

 private:
  bool Failed = false;
  PrinterFault Reported;
};

}  // namespace valdo
