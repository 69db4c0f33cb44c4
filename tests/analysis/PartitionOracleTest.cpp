// The partition analyses checked against their literal steps on random
// studies.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/LabelStatistics.h"
#include "analysis/LiteralPartitions.h"
#include "analysis/PartitionStatistics.h"
#include "analysis/TextCounting.h"

namespace valdo {
namespace {

using namespace valdo::test;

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
      value.Pairs[0].Subject = Key();
      value.Pairs[1].Subject = Key();
      value.Pairs[2].Subject = Key();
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
  for (int round = 0; round < 150; ++round) {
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
