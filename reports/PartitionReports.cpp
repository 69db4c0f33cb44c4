/*
 * Builds the partition reports. The label statistics and partition statistics reports share a
 * subtitle and a row builder that prints each partition's text, label, frequency and percentage,
 * with a page check before each row. They differ in their first-page title block, which holds
 * embedded CR LF, and in LineCounterStart. LaterTitle keeps only the bare title for continuation
 * pages. The mean length report is a fixed block of lines with no page checks.
 */
#include "reports/PartitionReports.h"

#include <cstdio>
#include <string>

#include "platform/CodePage.h"
#include "reports/NumberFormat.h"

namespace valdo {

namespace {

const std::string StatisticsSubtitle = "      Partición                Etiqueta                   Frec  %"_cp;

// Cuts to width or pads with spaces. For example, "AB" at width 4 gives "AB  ".
std::string Padded(std::string_view text, std::size_t width) {
  std::string cut(text.substr(0, width));
  cut.resize(width, ' ');
  return cut;
}

void AddStatisticsRows(ReportDocument& doc, const PartitionList& partitions) {
  std::string line;
  for (const PartitionEntry* entry = First(partitions); entry != nullptr; entry = Next(entry)) {
    AddPageCheck(doc);
    line.assign(6, ' ');
    line += Padded(entry->Text(), 23);
    line += "  ";
    line += Padded(entry->Label, 22);
    // The frequency has no decimals in 8 columns. The percentage has two decimals in at least 5
    // columns: 12.50 fills exactly 5 and 100.00 takes 6.
    line += FormatReal(entry->Frequency, 8, 0);
    line += ' ';
    line += FormatReal(entry->Percentage, 5, 2);
    AddLine(doc, line);
  }
}

}  // namespace

ReportDocument LabelStatisticsReport(const PartitionList& partitions, std::string_view partitionFileName) {
  ReportDocument doc;
  const std::string title = "      Estadística de Etiquetas en Partición"_cp;
  // The CR LF inside Title makes the first header print the file name and the title as separate
  // lines.
  doc.Title = "      Fichero de particiones: " + std::string(partitionFileName) + "\r\n" + title;
  doc.Subtitle = StatisticsSubtitle;
  doc.LaterTitle = title;
  // A larger start than the default, since the title block takes extra lines.
  doc.LineCounterStart = 9;
  AddStatisticsRows(doc, partitions);
  return doc;
}

ReportDocument PartitionStatisticsReport(const PartitionList& partitions, std::string_view partitionFileName,
                                         std::string_view subjectKey, std::int32_t totalWords) {
  ReportDocument doc;
  const std::string title = "      Estadística de Particiones"_cp;
  char words[32];
  // The count is padded to 8 characters. For example, 1234 gives four spaces then 1234.
  std::snprintf(words, sizeof words, "%8d", totalWords);
  doc.Title = "      Fichero de particiones: " + std::string(partitionFileName) + "\r\n" + title +
              "\r\n                 Sujeto de referencia: " + std::string(subjectKey) +
              "\r\n                 Total de palabras contabilizadas: " + words;
  doc.Subtitle = StatisticsSubtitle;
  doc.LaterTitle = title;
  doc.LineCounterStart = 10;
  AddStatisticsRows(doc, partitions);
  return doc;
}

ReportDocument MeanLengthReport(std::string_view partitionFileName, std::string_view subjectKey,
                                std::string_view subjectDescription, double totalLetters, double totalWords,
                                std::string_view meanLength) {
  ReportDocument doc;
  // No subtitle, no LaterTitle and no page checks; only Title and eight body lines are set.
  doc.Title = "      Longitud Media de Enunciados";
  AddLine(doc, "");
  AddLine(doc, "    Fichero de particiones............: " + std::string(partitionFileName));
  AddLine(doc, "    Sujeto......: " + std::string(subjectKey) + " " + std::string(subjectDescription));
  AddLine(doc, "");
  // The totals are doubles printed with no decimals in at least 5 columns, so 123456 takes six.
  AddLine(doc, "    Total de letras......................: " + FormatReal(totalLetters, 5, 0));
  AddLine(doc, "    Total palabras.......................: " + FormatReal(totalWords, 5, 0));
  AddLine(doc, "    Longitud Media de Enunciados.........: " + std::string(meanLength));
  AddLine(doc, "");
  return doc;
}

}  // namespace valdo
