/*
 * Computes, for one subject key, the words and letters of the selected records' observations and
 * how often each partition text occurs there, counting all texts in one OccurrenceIndex scan.
 * ComputePartitionStatistics gets the totals first because the percentages are taken against the
 * subject's total words. Morphemes adds up the frequencies, and MeanLengthText divides them by the
 * words. StorePartitionFigures copies the rows back into the list by position.
 */
#include "analysis/PartitionStatistics.h"

#include <cstdio>

#include "model/FixedDecimal.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/TextCounting.h"

namespace valdo {

bool NamesSubject(const TranscriptRecord& record, std::string_view key) {
  if (key.empty()) return true;
  for (const CodeSubjectPair& pair : record.Pairs) {
    if (pair.Subject == key) return true;
  }
  return false;
}

SubjectTotals ComputeSubjectTotals(const TranscriptList& transcript, std::string_view key) {
  SubjectTotals totals;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r)) {
    if (!NamesSubject(*r, key)) continue;
    totals.TotalWords += CountWords(r->Observation.View());
    totals.TotalLetters += CountLetters(r->Observation.View());
  }
  return totals;
}

std::vector<PartitionFigures> PartitionFrequencies(const PartitionList& partitions, const TranscriptList& transcript,
                                                   std::int32_t total, std::string_view key) {
  std::vector<std::string_view> texts;
  for (const PartitionEntry* p = First(partitions); p; p = Next(p)) texts.push_back(p->Text());
  // Texts keep list order, so row i is entry i's. An empty text gets a count of 0.
  const OccurrenceIndex index = BuildOccurrenceIndex(texts);
  OccurrenceScan scan = StartScan(index);
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r))
    if (NamesSubject(*r, key)) ScanObservation(index, scan, r->Observation.View());
  std::vector<PartitionFigures> rows(texts.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].Frequency = static_cast<double>(PartCount(index, scan, i));
    // The total is the subject's word count, for example 3 occurrences among 60 words give 5.
    rows[i].Percentage = total != 0 ? rows[i].Frequency * 100 / total : 0;
  }
  return rows;
}

PartitionStatistics ComputePartitionStatistics(const Model& model, std::string_view key) {
  PartitionStatistics statistics;
  statistics.Subject = std::string(key);
  statistics.Totals = ComputeSubjectTotals(model.Transcript, key);
  statistics.Rows = PartitionFrequencies(model.Partitions, model.Transcript, statistics.Totals.TotalWords, key);
  for (const PartitionFigures& row : statistics.Rows) statistics.Morphemes += row.Frequency;
  return statistics;
}

std::string MeanLengthText(const PartitionStatistics& statistics) {
  // Avoids dividing by zero words.
  if (statistics.Totals.TotalWords == 0) return "    0     ";
  // For example, 45 morphemes over 30 words give 1.5, shown with width 5 and 2 decimals.
  return FixedDecimal(statistics.Morphemes / statistics.Totals.TotalWords, 5, 2);
}

void StorePartitionFigures(PartitionList& partitions, const std::vector<PartitionFigures>& rows) {
  std::size_t i = 0;
  // Entries and rows are paired by position, and the loop stops at whichever list ends first. A
  // shorter rows vector leaves the later entries untouched.
  for (PartitionEntry* p = First(partitions); p && i < rows.size(); p = Next(p), ++i) {
    p->Frequency = rows[i].Frequency;
    p->Percentage = rows[i].Percentage;
  }
}

}  // namespace valdo
