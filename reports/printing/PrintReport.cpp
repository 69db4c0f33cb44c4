/*
 * Sends a built report to the printer channel and turns the outcome into at most one message.
 * PrintReport saves the screen, shows the status message without waiting, asks the channel to
 * begin a report on the transcription and partition paths, and only then builds and sends the
 * document. It then ends the report, restores the screen and reports the first of these that
 * applies: out of memory, a cancel (with the pages sent), or any other shortfall through
 * PrinterFaultText. PrinterFaultText maps each fault kind to Spanish text in code page 437, the
 * file errors through the message catalogue.
 */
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
#include "ui/UiContext.h"

namespace valdo {

std::string PrinterFaultText(const PrinterFault& fault) {
  const std::string lead = "Error de impresora: ";
  switch (fault.What) {
    case PrinterFault::Kind::None:
      return lead + "no hay impresora";
    case PrinterFault::Kind::NotReady:
      return lead + "no acepta datos (¿nadie lee el fichero?)"_cp;
    case PrinterFault::Kind::FileInUse:
      return lead + MessageText(MessageNumber::OutputIsInput);
    case PrinterFault::Kind::Cancelled:
      return lead + "impresión cancelada"_cp;
    case PrinterFault::Kind::CommandFailed:
      // Exit status 127 reads as a command not found and a negative status as an interrupted
      // command; any other status is printed as its number, so 2 gives "la orden terminó con
      // estado 2".
      if (fault.ExitStatus == 127) return lead + "orden no encontrada"_cp;
      if (fault.ExitStatus < 0) return lead + "la orden fue interrumpida"_cp;
      return lead + "la orden terminó con estado "_cp + std::to_string(fault.ExitStatus);
    // Open and Write faults leave the switch and are described by their system error below.
    case PrinterFault::Kind::Open:
    case PrinterFault::Kind::Write:
      break;
  }
  // The file errors that the catalogue names keep their texts; others give
  // their number.
  const int number = FileErrorNumber(SystemError{fault.Error}, true);
  using namespace MessageNumber;
  // Only these eight catalogue numbers use the catalogue's text; any other error uses the system's
  // own error text, converted from UTF-8 to code page 437 so the message box can show it.
  for (int known : {FileNotFound, PathNotFound, TooManyOpenFiles, FileAccessDenied, FileAccessCodeInvalid, DiskReadError,
                    DiskWriteError, DiskWriteProtected})
    if (number == known) return lead + MessageText(number);
  return lead + Cp437FromUtf8(SystemErrorText(SystemError{fault.Error}));
}

bool PrintReport(Application& app, int statusMessage, const std::function<ReportDocument()>& build) {
  // The snapshot is taken before the status box is drawn, so restoring it also removes the box.
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, statusMessage, false);
  bool printed = false;
  bool outOfMemory = false;
  bool cancelled = false;
  ReportDelivery delivery;
  // With no channel nothing is built or sent: printed stays false and the text of a default
  // PrinterFault is shown.
  if (app.PrinterChannel != nullptr) {
    Printer& printer = *app.PrinterChannel;
    // Esc stops the print between pages; an end request stops it too, so
    // that the session ends (and keeps its work) within a second.
    printer.KeepGoing = [&] {
      // An end request stops the print without setting cancelled, so the message shown afterwards
      // is the fault text rather than the cancel count.
      if (app.Terminal.EndRequested()) return false;
      // Once an Esc has been taken, cancelled stays true and no further escape is read.
      if (!cancelled) cancelled = app.Terminal.TakeEscape();
      return !cancelled;
    };
    try {
      // The document is built only after BeginReport succeeds; a bad_alloc thrown while building
      // or sending lands in the catch and is reported as out of memory.
      if (printer.BeginReport({SystemPath(app.TranscriptionFileName), SystemPath(app.PartitionFileName)}))
        delivery = SendReport(build(), app.TranscriptionFileName, printer);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    // KeepGoing captures this function's locals by reference, so it is cleared before they go out
    // of scope.
    printer.KeepGoing = nullptr;
    // EndReport is called even after a refused begin or an exception; a report that was only
    // partly delivered counts as not printed.
    printed = printer.EndReport() && delivery.Complete && !outOfMemory;
    // The end request itself ends the session from here.
    if (app.Terminal.EndRequested()) KeyPressed(app);
  }
  // The window is put back before any message, so the waiting message box sits over the original
  // window.
  RestoreScreen(app, snapshot);
  if (outOfMemory) {
    MessageBox(app, MessageNumber::NoMemory, true);
  } else if (cancelled && !printed) {
    // The message takes the number of pages already sent as its argument.
    MessageBoxText(app, MessageText(MessageNumber::PrintCancelled, std::to_string(delivery.PagesSent)), true);
  } else if (!printed) {
    const PrinterFault fault = app.PrinterChannel != nullptr ? app.PrinterChannel->LastFault() : PrinterFault{};
    MessageBoxText(app, PrinterFaultText(fault), true);
  }
  return printed;
}

}  // namespace valdo
