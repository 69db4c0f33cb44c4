#pragma once
// A report as a document of lines, built from a result and laid out on pages
// by WriteReport (reports/PageWriter.h). No screen code: valdo prints it
// through the printer channel, valdo-informe writes it to standard output.
//
// The document holds the page frame (first-page title, subtitle, the title of
// later pages, the start value of LineCounter) and the body as a sequence of
// steps. Each report states its own page rules with the steps it appends:
//   AddLine(doc, text)      prints a line and counts it (or counts `lines`,
//                           0 for a line that does not count);
//   AddCount(doc, lines)    counts without printing (one more per entry);
//   AddPageCheck(doc)       starts a new page here when LineCounter > 57.
// "Check after each line" is AddLine then AddPageCheck; "check before each
// entry" is AddPageCheck then the entry's lines.
//
// Example: a list checked before each entry, one count per line plus one per
// entry, with a shorter title on later pages:
//
//   ReportDocument doc;
//   doc.Title = "      Fichero de particiones: " + name + "\r\n      Detalle";
//   doc.Subtitle = "      Partición                          Etiqueta"_cp;
//   doc.LaterTitle = "      Detalle";
//   doc.LineCounterStart = 8;
//   for (const Entry& e : entries) {
//     AddPageCheck(doc);
//     for (const std::string& line : LinesOf(e)) AddLine(doc, line);
//     AddCount(doc, 1);
//   }
//   std::string bytes = RenderReport(doc, fileInUse);   // or WriteReport(doc, fileInUse, printer)
//
// Every text is code page 437 bytes (source literals through _cp); lines are
// given without their line end, the page writer adds CR LF.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdo {

struct ReportStep {
  enum class Kind : std::uint8_t { Line, Count, PageCheck };
  Kind What = Kind::Line;
  std::int32_t Lines = 0;    // Line, Count: what LineCounter takes
  std::uint32_t Length = 0;  // Line: its bytes, next in ReportDocument::Text
};

struct ReportDocument {
  // First page. The title may hold CR LF pairs and then takes several
  // printed lines; an empty subtitle prints no line.
  std::string Title;
  std::string Subtitle;
  // The title of continuation pages, when it differs from Title. Later
  // pages always repeat the subtitle.
  std::optional<std::string> LaterTitle;
  // LineCounter right after the first page header.
  int LineCounterStart = 8;

  // The body: the steps in order, the printed lines' bytes one after the
  // other in Text.
  std::vector<ReportStep> Steps;
  std::string Text;
};

void AddLine(ReportDocument& doc, std::string_view text, int lines = 1);
void AddCount(ReportDocument& doc, int lines);
void AddPageCheck(ReportDocument& doc);

// The title that continuation pages receive.
const std::string& ContinuationTitle(const ReportDocument& doc);

}  // namespace valdo
