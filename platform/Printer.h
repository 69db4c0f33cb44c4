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
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace valdo {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends the bytes; false when they did not all reach the printer.
  virtual bool Write(std::string_view bytes) = 0;
  // Called at the end of every report: whether everything since the last
  // call reached the printer. Clears the status.
  virtual bool EndReport() = 0;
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

  bool Write(std::string_view bytes) override;
  bool EndReport() override;

  bool IsCommand() const { return Command; }
  // The file path or the shell command.
  const std::string& Target() const { return Destination; }

 private:
  bool Open();
  // Closes the channel; false when a command ended in failure.
  bool Close();

  std::string Destination;
  bool Command = false;
  std::FILE* Stream = nullptr;
  bool Failed = false;
};

// Keeps what is printed, for tests of the reports.
class MemoryPrinter : public Printer {
 public:
  bool Write(std::string_view bytes) override {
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
    ++Reports;
    return ok;
  }
  std::string Bytes;
  bool FailWrites = false;
  int Reports = 0;

 private:
  bool Failed = false;
};

}  // namespace valdo
