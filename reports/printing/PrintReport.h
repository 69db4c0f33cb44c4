#pragma once
// Printing a report from the window that shows it (the print key):
//
//   PrintReport(app, 328, [&] { return CodeListReport(app.Model.Codes); });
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

// The status messages of the reports ("Mandando ... a impresora").
inline constexpr int CodeListPrintMessage = 328;
inline constexpr int SubjectListPrintMessage = 329;
inline constexpr int TranscriptionSheetPrintMessage = 330;
inline constexpr int FrequencyTablePrintMessage = 331;
inline constexpr int StatisticsTablePrintMessage = 332;
inline constexpr int TimeTablePrintMessage = 333;
inline constexpr int PartitionsPrintMessage = 345;
inline constexpr int StudentPrintMessage = 366;
inline constexpr int ReliabilityPrintMessage = 376;
inline constexpr int PhiPrintMessage = 377;
inline constexpr int KappaPrintMessage = 384;
inline constexpr int MeanLengthPrintMessage = 388;

// True when the whole report reached the printer.
bool PrintReport(Application& app, int statusMessage, const std::function<ReportDocument()>& build);

// The message of a printer fault (code page 437, fits the message box).
std::string PrinterFaultText(const PrinterFault& fault);

}  // namespace valdo
