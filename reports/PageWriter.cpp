/*
 * Prints a ReportDocument as pages. SendReport prints the first header, then replays the
 * document's steps. Each Line step takes its length of doc.Text, and each step adds its Lines to
 * LineCounter. A PageCheck starts a page once the counter passes PageLimit. Bytes collect in
 * Pending and go to the Printer through Flush: at 65536 bytes, after a page break while KeepGoing
 * holds, and at the end. Failed stays set after the first failed write.
 */
#include "reports/PageWriter.h"

#include "platform/CodePage.h"

namespace valdo {

namespace {

constexpr std::size_t FlushSize = 1 << 16;

const std::string& RuleLine() {
  static const std::string rule(79, '\xCD');  // "═"
  return rule;
}

const std::string& TitleLine() {
  static const std::string line = "      VALDOMERICUS. " + Cp437FromUtf8(AuthorshipNotice);
  return line;
}

}  // namespace

PageWriter::PageWriter(Printer& out, std::string_view fileInUse) : Out(out), FileInUse(fileInUse) {}

bool Flush(PageWriter& writer) {
  // Pending is cleared even when the write fails or was skipped, so bytes are dropped instead of
  // piling up.
  if (!writer.Failed && !writer.Pending.empty()) {
    if (writer.Out.Write(writer.Pending)) {
      // Counts the form feeds in the chunk that was written. The last page has no form feed, so a
      // complete three-page report counts two.
      for (char c : writer.Pending) writer.PagesSent += c == '\x0C';
    } else {
      writer.Failed = true;
    }
  }
  writer.Pending.clear();
  return !writer.Failed;
}

void PrintLine(PageWriter& writer, std::string_view text) {
  writer.Pending.append(text);
  writer.Pending.append("\r\n");
  if (writer.Pending.size() >= FlushSize) Flush(writer);
}

void PrintPageHeader(PageWriter& writer, std::string_view title, std::string_view subtitle) {
  static const std::string fileLabel = "      Fichero actualmente en uso: ";
  static const std::string pageLabel = "      Página nº "_cp;
  PrintLine(writer, RuleLine());
  PrintLine(writer, TitleLine());
  PrintLine(writer, fileLabel + writer.FileInUse);
  PrintLine(writer, title);
  PrintLine(writer, pageLabel + std::to_string(writer.PageNumber));
  if (!subtitle.empty()) PrintLine(writer, subtitle);
  PrintLine(writer, RuleLine());
}

void StartNewPage(PageWriter& writer, std::string_view title, std::string_view subtitle) {
  // The form feed is printed as a line of its own, so CR LF follows it.
  PrintLine(writer, "\x0C");
  ++writer.PageNumber;
  PrintPageHeader(writer, title, subtitle);
  // Reset after the header, since PrintPageHeader leaves the counters untouched.
  writer.LineCounter = NewPageLineCounter;
}

bool WriteReport(const ReportDocument& doc, std::string_view fileInUse, Printer& out) {
  return SendReport(doc, fileInUse, out).Complete;
}

ReportDelivery SendReport(const ReportDocument& doc, std::string_view fileInUse, Printer& out) {
  PageWriter writer(out, fileInUse);
  writer.PageNumber = 1;
  PrintPageHeader(writer, doc.Title, doc.Subtitle);
  writer.LineCounter = doc.LineCounterStart;
  const std::string& laterTitle = ContinuationTitle(doc);
  std::size_t offset = 0;
  for (const ReportStep& step : doc.Steps) {
    if (writer.Failed) break;
    switch (step.What) {
      case ReportStep::Kind::Line:
        // offset walks doc.Text, so Line steps must come in the same order as their text.
        PrintLine(writer, std::string_view(doc.Text).substr(offset, step.Length));
        offset += step.Length;
        writer.LineCounter += step.Lines;
        break;
      case ReportStep::Kind::Count:
        writer.LineCounter += step.Lines;
        break;
      case ReportStep::Kind::PageCheck:
        if (writer.LineCounter > PageLimit) {
          StartNewPage(writer, laterTitle, doc.Subtitle);
          // The finished page goes out now: a stop asked for comes here.
          if (out.KeepGoing) Flush(writer);
        }
        break;
    }
  }
  const bool complete = Flush(writer);
  // On success the page count is PageNumber, because PagesSent misses the last page. For example,
  // three pages give 3 and not 2.
  return {complete, complete ? writer.PageNumber : writer.PagesSent};
}

std::string RenderReport(const ReportDocument& doc, std::string_view fileInUse) {
  // WriteReport's result is ignored here; the bytes that reached the MemoryPrinter are returned.
  MemoryPrinter out;
  WriteReport(doc, fileInUse, out);
  return std::move(out.Bytes);
}

}  // namespace valdo
