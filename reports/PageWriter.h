#pragma once
// The page frame of every printed report: page header, page numbers, the
// line counter and its page breaks, form feeds. Writes code page 437 bytes
// with CR LF to a Printer (platform/Printer.h): the printer channel, a
// MemoryPrinter, or any other byte sink.
//
//   ReportDocument doc = CodeListReport(model.Codes);      // reports/ListReports.h
//   if (!WriteReport(doc, app.TranscriptionFileName, printer)) { ... }
//   std::string bytes = RenderReport(doc, "ESTUDIO.TRN");  // the same bytes
//
// WriteReport follows the report sequence without the screen: PageNumber 1,
// the first page header, LineCounter := the document's start value, then the
// body steps. PageCheck starts a new page (form feed, CR LF, PageNumber + 1,
// header with the continuation title, LineCounter 8) when LineCounter > 57.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Printer.h"
#include "reports/ReportDocument.h"

namespace valdo {

// A page is full as soon as LineCounter is greater than PageLimit.
inline constexpr int PageLimit = 57;
// LineCounter after the header of a continuation page.
inline constexpr int NewPageLineCounter = 8;
// What follows "VALDOMERICUS." on the title line of every page header.
inline constexpr std::string_view AuthorshipNotice = "Versión 2 - valdo";

// The state of the report being printed. Bytes are gathered and handed to
// the printer in large pieces; after the first failed write nothing more is
// sent.
struct PageWriter {
  PageWriter(Printer& out, std::string_view fileInUse);
  PageWriter(const PageWriter&) = delete;
  PageWriter& operator=(const PageWriter&) = delete;

  Printer& Out;
  std::string FileInUse;  // code page 437, as the header shows it
  // Wider than the printer's 16 bits so that a long report never shows a
  // negative page number.
  std::int64_t PageNumber = 1;
  std::int64_t LineCounter = 0;
  bool Failed = false;
  // Pages whose form feed has reached the printer.
  std::int64_t PagesSent = 0;
  std::string Pending;
};

// One line and its CR LF; LineCounter is not touched.
void PrintLine(PageWriter& writer, std::string_view text);
// The header lines: 79 "═", the title line, the file in use, the title, the
// page number, the subtitle when not empty, 79 "═". Counters untouched.
void PrintPageHeader(PageWriter& writer, std::string_view title, std::string_view subtitle);
// Form feed and CR LF, PageNumber + 1, the header, LineCounter := 8.
void StartNewPage(PageWriter& writer, std::string_view title, std::string_view subtitle);
// Hands the gathered bytes to the printer; false once a write has failed.
bool Flush(PageWriter& writer);

// The whole report onto the printer; false when some bytes did not reach
// it (the rest of the report is then not sent).
bool WriteReport(const ReportDocument& doc, std::string_view fileInUse, Printer& out);
// WriteReport that also tells how many pages went out: all of them when
// Complete, else those before the failure or the printer's KeepGoing stop.
// Each page is handed to the printer as it is finished, so that a stop
// comes between pages.
struct ReportDelivery {
  bool Complete = false;
  std::int64_t PagesSent = 0;
};
ReportDelivery SendReport(const ReportDocument& doc, std::string_view fileInUse, Printer& out);

// The bytes that WriteReport sends.
std::string RenderReport(const ReportDocument& doc, std::string_view fileInUse);

}  // namespace valdo
