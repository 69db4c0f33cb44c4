#pragma once
// Printing a report from the window that shows it (the print key):
//
//   PrintReport(app, MessageNumber::PrintingCodeList, [&] { return CodeListReport(app.Model.Codes); });
//
// saves the screen, shows the status message without waiting, builds the
// document and sends it through the printer channel with the transcription
// file in use in its headers, then restores the screen. When the bytes did
// not all reach the printer, a message says why (and waits for a key); the
// window and the model are left as they were either way.
#include <functional>
#include <string>

#include "platform/Printer.h"
#include "reports/ReportDocument.h"

namespace valdo {

struct Application;

// True when the whole report reached the printer. The status message is one
// of the reports' "Mandando ... a impresora" (MessageNumber::Printing...).
bool PrintReport(Application& app, int statusMessage, const std::function<ReportDocument()>& build);

// The message of a printer fault (code page 437, fits the message box).
std::string PrinterFaultText(const PrinterFault& fault);

}  // namespace valdo
