/*
 * Builds the CSV tables of the partition windows from a PartitionList walked with First and Next.
 * The list table takes each entry's text and label. The two statistics tables pair the i-th entry
 * with the i-th PartitionFigures through AddFigureRows, and the partition one puts the subject's
 * key first. The mean length table is one row built from the statistics' totals.
 */
#include "reports/PartitionTables.h"

#include <string>

namespace valdo {

namespace {

// Walks entries and figures in step and stops at whichever runs out first, so a shorter figures
// vector leaves the later entries out. A null subject means no sujeto column.
void AddFigureRows(CsvTable& table, const PartitionList& partitions, const std::vector<PartitionFigures>& figures,
                   const std::string* subject) {
  std::size_t i = 0;
  for (const PartitionEntry* entry = First(partitions); entry != nullptr && i < figures.size();
       entry = Next(entry), ++i) {
    CsvRow row;
    if (subject) row.push_back(*subject);
    row.push_back(CsvText(entry->Text()));
    row.push_back(CsvText(entry->Label));
    row.push_back(CsvNumber(figures[i].Frequency));
    row.push_back(CsvNumber(figures[i].Percentage));
    table.Rows.push_back(std::move(row));
  }
}

}  // namespace

CsvTable PartitionListTable(const PartitionList& partitions) {
  CsvTable table{{"particion", "etiqueta"}, {}};
  for (const PartitionEntry* entry = First(partitions); entry != nullptr; entry = Next(entry)) {
    table.Rows.push_back({CsvText(entry->Text()), CsvText(entry->Label)});
  }
  return table;
}

CsvTable LabelStatisticsTable(const PartitionList& partitions, const std::vector<PartitionFigures>& figures) {
  CsvTable table{{"particion", "etiqueta", "frecuencia", "porcentaje"}, {}};
  AddFigureRows(table, partitions, figures, nullptr);
  return table;
}

CsvTable PartitionStatisticsTable(const PartitionList& partitions, const PartitionStatistics& statistics) {
  CsvTable table{{"sujeto", "particion", "etiqueta", "frecuencia", "porcentaje"}, {}};
  const std::string subject = CsvKey(statistics.Subject);
  AddFigureRows(table, partitions, statistics.Rows, &subject);
  return table;
}

CsvTable MeanLengthTable(const PartitionStatistics& statistics) {
  const SubjectTotals& totals = statistics.Totals;
  // A subject with no words gets an empty longitud_media instead of a division by zero.
  return {{"sujeto", "letras", "palabras", "morfemas", "longitud_media"},
          {{CsvKey(statistics.Subject), CsvWhole(totals.TotalLetters), CsvWhole(totals.TotalWords),
            CsvNumber(statistics.Morphemes),
            totals.TotalWords == 0 ? std::string() : CsvNumber(statistics.Morphemes / totals.TotalWords)}}};
}

}  // namespace valdo
