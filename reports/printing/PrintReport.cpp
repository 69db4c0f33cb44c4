#include "reports/printing/PrintReport.h"

#include <cstring>
#include <new>

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "model/MemoryFloor.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "reports/PageWriter.h"
#include "ui/MessageBox.h"
#include "model/Messages.h"
#include "ui/Screen.h"

namespace valdo {

std::string PrinterFaultText(const PrinterFault& fault) {
  const std::string lead = "Error de impresora: ";
  switch (fault.What) {
    case PrinterFault::Kind::None:
      return lead + "no hay impresora";
    case PrinterFault::Kind::NotReady:
      return lead + "no acepta datos (¿nadie lee el fichero?)"_cp;
    case PrinterFault::Kind::CommandFailed:
      if (fault.ExitStatus == 127) return lead + "orden no encontrada"_cp;
      if (fault.ExitStatus < 0) return lead + "la orden fue interrumpida"_cp;
      return lead + "la orden terminó con estado "_cp + std::to_string(fault.ExitStatus);
    case PrinterFault::Kind::Open:
    case PrinterFault::Kind::Write:
      break;
  }
  // The file errors that the catalogue names keep their texts; others give
  // their number.
  const int number = FileErrorNumber(fault.Error, true);
  using namespace MessageNumber;
  for (int known : {FileNotFound, PathNotFound, TooManyOpenFiles, FileAccessDenied, FileAccessCodeInvalid, DiskReadError,
                    DiskWriteError, DiskWriteProtected})
    if (number == known) return lead + MessageText(number);
  return lead + "error nº "_cp + std::to_string(number);
}

bool PrintReport(Application& app, int statusMessage, const std::function<ReportDocument()>& build) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, statusMessage, false);
  bool printed = false;
  bool outOfMemory = false;
  if (app.PrinterChannel != nullptr) {
    try {
      printed = WriteReport(build(), app.TranscriptionFileName, *app.PrinterChannel);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    printed = app.PrinterChannel->EndReport() && printed && !outOfMemory;
  }
  RestoreScreen(app, snapshot);
  if (outOfMemory) {
    MessageBox(app, MessageNumber::NoMemory, true);
  } else if (!printed) {
    const PrinterFault fault = app.PrinterChannel != nullptr ? app.PrinterChannel->LastFault() : PrinterFault{};
    MessageBoxText(app, PrinterFaultText(fault), true);
  }
  return printed;
}

}  // namespace valdo
