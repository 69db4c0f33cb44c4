/*
 * Builds the ReportDocuments of the list windows. The two catalogue lists share a helper that sets
 * the code page 437 title and subtitle and passes the first entry to PrintCatalogueList. The
 * transcription sheet and the partition list build each line in one reused buffer, append it with
 * AddLine, and mark possible page breaks with AddPageCheck, which the page writer acts on later.
 */
#include "reports/ListReports.h"

#include <string>

#include "model/TimeStamp.h"
#include "platform/CodePage.h"
#include "reports/CatalogueListing.h"
#include "reports/WordWrap.h"

namespace valdo {

namespace {

// The literals are UTF-8 (they contain accented letters), so they are converted to code page 437
// before printing.
ReportDocument CatalogueReport(const CatalogList& list, std::string_view title, std::string_view subtitle) {
  ReportDocument doc;
  doc.Title = Cp437FromUtf8(title);
  doc.Subtitle = Cp437FromUtf8(subtitle);
  PrintCatalogueList(doc, First(list));
  return doc;
}

}  // namespace

ReportDocument CodeListReport(const CodeList& codes) {
  return CatalogueReport(codes, "      Listado de Códigos", "Cod   Descripción");
}

ReportDocument SubjectListReport(const SubjectList& subjects) {
  return CatalogueReport(subjects, "      Listado de Sujetos", "Suj   Descripción");
}

ReportDocument TranscriptionSheetReport(const TranscriptList& transcript) {
  ReportDocument doc;
  doc.Title = "      Hoja de Transcripción"_cp;
  doc.Subtitle = "Tiempo       Cod1 Cod2 Cod3 Suj1 Suj2 Suj3 Observaciones";
  doc.LineCounterStart = 6;
  std::string line;
  for (const TranscriptRecord* record = First(transcript); record != nullptr; record = Next(record)) {
    if (record->Hidden()) continue;
    std::string_view rest = record->Observation.View();
    // Layout: time, two spaces, each code followed by a space, then the subjects separated by
    // spaces, with the first observation piece placed right after the last subject.
    line.assign(DisplayForm(record->Time().View()));
    line.append("  ");
    for (const CodeSubjectPair& pair : record->Pairs) {
      line.append(pair.Code.View());
      line.push_back(' ');
    }
    for (std::size_t i = 0; i < PairCount; ++i) {
      line.append(record->Pairs[i].Subject.View());
      if (i + 1 < PairCount) line.push_back(' ');
    }
    // FindWrapPoint gives the length of the next piece. The first piece is limited to
    // SheetFirstWidth, and every later piece is limited to SheetLaterWidth on its own line.
    std::size_t k = FindWrapPoint(rest, SheetFirstWidth);
    line.append(rest.substr(0, k));
    rest.remove_prefix(k);
    AddLine(doc, line);
    // Checks after every line, so a long observation can continue on the next page.
    AddPageCheck(doc);
    while (!rest.empty()) {
      k = FindWrapPoint(rest, SheetLaterWidth);
      // 23 spaces put each continuation piece under the first piece's column.
      line.assign(23, ' ');
      line.append(rest.substr(0, k));
      rest.remove_prefix(k);
      AddLine(doc, line);
      AddPageCheck(doc);
    }
  }
  return doc;
}

ReportDocument PartitionListReport(const PartitionList& partitions, std::string_view partitionFileName) {
  ReportDocument doc;
  doc.Title = "      Fichero de particiones: " + std::string(partitionFileName);
  doc.Subtitle = "      Partición                          Etiqueta"_cp;
  doc.LineCounterStart = 8;
  std::string line;
  for (const PartitionEntry* entry = First(partitions); entry != nullptr; entry = Next(entry)) {
    // The only check comes before the entry, so all of an entry's lines are printed on the same
    // page.
    AddPageCheck(doc);
    std::string_view text = entry->Text();
    std::string_view label = entry->Label;
    // Only an entry's first line joins text and label with dots; its continuation lines use
    // spaces. With kt up to 33, 6 + kt + (34 − kt) is always 40 characters. For example, kt = 20
    // gives 14 dots. The space then makes 41, so the label column stays fixed.
    char fill = '.';
    // Text and label wrap independently. The loop runs until both are used up, so the shorter side
    // gives empty pieces, and an entry always prints at least one line.
    do {
      const std::size_t kt = FindWrapPoint(text, PartitionColumnWidth);
      const std::size_t kl = FindWrapPoint(label, PartitionColumnWidth);
      line.assign(6, ' ');
      line.append(text.substr(0, kt));
      line.append(PartitionColumnWidth - kt + 1, fill);
      line.push_back(' ');
      line.append(label.substr(0, kl));
      AddLine(doc, line);
      text.remove_prefix(kt);
      label.remove_prefix(kl);
      fill = ' ';
    } while (!text.empty() || !label.empty());
    // The extra count makes the next page check see each entry as one line taller than it printed.
    AddCount(doc, 1);
  }
  return doc;
}

}  // namespace valdo
