#pragma once
// The partition analyses' steps written out literally: a substring search per
// partition and record, the rest of the text copied after each match, a pass
// over the whole list per label. The oracle of the tests and the baseline of
// the benchmark.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/PartitionStatistics.h"
#include "analysis/TextCounting.h"
#include "model/Model.h"

namespace valdo::test {

// Pos of a 1-based string position: 0 when part does not occur (nor for an
// empty part).
inline std::size_t LiteralPos(const std::string& part, const std::string& text) {
  if (part.empty()) return 0;
  const std::size_t at = text.find(part);
  return at == std::string::npos ? 0 : at + 1;
}

inline std::int32_t LiteralCountOccurrences(const std::string& part, const std::string& text) {
  std::int32_t count = 0;
  std::string rest = text;
  while (!rest.empty()) {
    const std::size_t p = LiteralPos(part, rest);
    if (p == 0) break;
    ++count;
    const std::size_t from = p + part.size() + 1;  // 1-based
    rest = from > rest.size() ? std::string() : rest.substr(from - 1);
  }
  return count;
}

inline std::vector<const TranscriptRecord*> LiteralSubjectRecords(const TranscriptList& transcript, const std::string& key) {
  std::vector<const TranscriptRecord*> records;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r))
    if (key.empty() || r->Pairs[0].Subject == key || r->Pairs[1].Subject == key || r->Pairs[2].Subject == key)
      records.push_back(r);
  return records;
}

struct LiteralResult {
  std::int32_t Words = 0;
  std::int32_t Letters = 0;
  std::vector<double> Frequency;
  std::vector<double> Percentage;
  double Morphemes = 0;
};

inline LiteralResult LiteralPartitionStatistics(const Model& m, const std::string& key) {
  LiteralResult result;
  for (const TranscriptRecord* r : LiteralSubjectRecords(m.Transcript, key)) {
    result.Words += CountWords(r->Observation.View());
    result.Letters += CountLetters(r->Observation.View());
  }
  for (const PartitionEntry* p = First(m.Partitions); p; p = Next(p)) {
    double frequency = 0;
    for (const TranscriptRecord* r : LiteralSubjectRecords(m.Transcript, key))
      frequency = frequency + LiteralCountOccurrences(p->Text(), r->Observation.Str());
    result.Frequency.push_back(frequency);
    result.Percentage.push_back(result.Words != 0 ? frequency * 100 / result.Words : 0);
  }
  for (double f : result.Frequency) result.Morphemes = result.Morphemes + f;
  return result;
}

inline std::vector<PartitionFigures> LiteralLabelStatistics(const PartitionList& list) {
  std::vector<PartitionFigures> rows;
  for (const PartitionEntry* p = First(list); p; p = Next(p)) {
    PartitionFigures row;
    for (const PartitionEntry* q = First(list); q; q = Next(q))
      if (q->Label == p->Label) row.Frequency = row.Frequency + 1;
    rows.push_back(row);
  }
  double sum = 0;
  std::size_t i = 0;
  for (const PartitionEntry* p = First(list); p; p = Next(p), ++i) {
    bool later = false;
    for (const PartitionEntry* q = Next(p); q; q = Next(q)) later = later || q->Label == p->Label;
    if (!later) sum = sum + rows[i].Frequency;
  }
  const double total = std::round(sum);
  for (PartitionFigures& row : rows) row.Percentage = row.Frequency * 100 / total;
  return rows;
}

}  // namespace valdo::test
