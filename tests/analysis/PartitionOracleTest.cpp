// The partition analyses checked against their steps written out literally
// (a substring search per partition and record, the rest of the text copied
// after each match, a pass over the whole list per label) on random studies.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/LabelStatistics.h"
#include "analysis/PartitionStatistics.h"
#include "analysis/TextCounting.h"

namespace valdo {
namespace {

// Pos of a 1-based string position: 0 when part does not occur (nor for an
// empty part).
std::size_t LiteralPos(const std::string& part, const std::string& text) {
  if (part.empty()) return 0;
  const std::size_t at = text.find(part);
  return at == std::string::npos ? 0 : at + 1;
}

std::int32_t LiteralCountOccurrences(const std::string& part, const std::string& text) {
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

std::vector<const TranscriptRecord*> LiteralSubjectRecords(const TranscriptList& transcript, const std::string& key) {
  std::vector<const TranscriptRecord*> records;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r))
    if (key.empty() || r->Subject1 == key || r->Subject2 == key || r->Subject3 == key) records.push_back(r);
  return records;
}

struct LiteralResult {
  std::int32_t Words = 0;
  std::int32_t Letters = 0;
  std::vector<double> Frequency;
  std::vector<double> Percentage;
  double Morphemes = 0;
};

LiteralResult LiteralPartitionStatistics(const Model& m, const std::string& key) {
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

std::vector<PartitionFigures> LiteralLabelStatistics(const PartitionList& list) {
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

struct RandomStudy {
  std::mt19937 Engine;

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Engine); }

  // Few distinct characters, so that matches overlap and repeat.
  std::string Text(int maxLength) {
    static const char alphabet[] = {'a', 'b', 'a', ' ', '.', 'A', static_cast<char>(164), 'a'};
    std::string text(static_cast<std::size_t>(Below(maxLength + 1)), ' ');
    for (char& c : text) c = alphabet[Below(sizeof alphabet)];
    return text;
  }

  std::string Key() {
    static const char* keys[] = {"JUAN", "ANA ", "*GRU", "    ", "juan"};
    return keys[Below(5)];
  }

  Model Study() {
    Model m;
    const int records = Below(40);
    for (int i = 0; i < records; ++i) {
      RecordValue value;
      value.Time = std::to_string(10000000 + Below(500));
      value.Subject1 = Key();
      value.Subject2 = Key();
      value.Subject3 = Key();
      value.Observation = Text(Below(4) == 0 ? 231 : 24);
      InsertRecord(m, m.Transcript, value, MemoryCheck::None);
    }
    const int partitions = Below(30);
    for (int i = 0; i < partitions; ++i) {
      static const char* labels[] = {"N", "V", "n", "N ", ""};
      InsertPartition(m, m.Partitions, Text(Below(6) == 0 ? 12 : 4), labels[Below(5)], MemoryCheck::None);
    }
    // An entry changed in place: the list is no longer in text order.
    if (First(m.Partitions) && Below(3) == 0) SetPartitionText(m, m.Partitions, *First(m.Partitions), Text(3));
    return m;
  }
};

TEST(PartitionOracle, OccurrencesMatchTheLiteralSearchOnRandomTexts) {
  RandomStudy random{std::mt19937(11)};
  for (int round = 0; round < 20000; ++round) {
    const std::string part = random.Text(4);
    const std::string text = random.Text(40);
    ASSERT_EQ(CountOccurrences(part, text), LiteralCountOccurrences(part, text)) << part << "|" << text;
  }
}

TEST(PartitionOracle, StatisticsMatchTheLiteralLoopsOnRandomStudies) {
  RandomStudy random{std::mt19937(12)};
  for (int round = 0; round < 300; ++round) {
    const Model m = random.Study();
    for (const std::string key : {"JUAN", "ANA ", "*GRU", "NADA", ""}) {
      const PartitionStatistics fast = ComputePartitionStatistics(m, key);
      const LiteralResult literal = LiteralPartitionStatistics(m, key);
      ASSERT_EQ(fast.Totals.TotalWords, literal.Words);
      ASSERT_EQ(fast.Totals.TotalLetters, literal.Letters);
      ASSERT_EQ(fast.Rows.size(), literal.Frequency.size());
      for (std::size_t i = 0; i < fast.Rows.size(); ++i) {
        ASSERT_EQ(fast.Rows[i].Frequency, literal.Frequency[i]) << round << " " << key << " " << i;
        ASSERT_EQ(fast.Rows[i].Percentage, literal.Percentage[i]) << round << " " << key << " " << i;
      }
      ASSERT_EQ(fast.Morphemes, literal.Morphemes);
    }
    const std::vector<PartitionFigures> labels = ComputeLabelStatistics(m.Partitions);
    const std::vector<PartitionFigures> literalLabels = LiteralLabelStatistics(m.Partitions);
    ASSERT_EQ(labels.size(), literalLabels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      ASSERT_EQ(labels[i].Frequency, literalLabels[i].Frequency);
      ASSERT_EQ(labels[i].Percentage, literalLabels[i].Percentage);
    }
  }
}

}  // namespace
}  // namespace valdo
