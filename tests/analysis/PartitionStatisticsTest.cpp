/*
 * Checks the partition and label statistics against hand-counted figures on small studies. Each
 * test fills a Model with AddRecords and AddPartitions, runs ComputePartitionStatistics for one
 * subject key, and compares the word and letter totals, the per-partition rows (in partition-list
 * order), the morpheme sum and MeanLengthText. StorePartitionFigures writes those rows back into
 * the list entries. ComputeLabelStatistics is checked separately and needs only the partition
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/LabelStatistics.h"
#include "analysis/PartitionStatistics.h"
#include "analysis/PartitionStudy.h"

namespace valdo {
namespace {

using test::AddPartitions;
using test::AddRecords;

// Collects each row's frequency in row order, so a whole result can be compared with one vector
// literal.
std::vector<double> Frequencies(const PartitionStatistics& s) {
  std::vector<double> values;
  for (const PartitionFigures& row : s.Rows) values.push_back(row.Frequency);
  return values;
}

TEST(PartitionStatistics, CountsTheSubjectsObservationsOnce) {
  Model m;
  AddRecords(m, {
                    {"00000100", "JUAN", "", "", "El niño, el perro."},
                    {"00000200", "ANA", "JUAN", "JUAN", "la Carla"},  // named twice: counted once
                    {"00000300", "ANA", "", "", "la la la"},
                    {"00000400", "", "", "JUAN", "aaaa"},
                });
  AddPartitions(m, {{"la", "DET"}, {"el", "DET"}, {"aa", "X"}, {"El", "DET"}});
  const PartitionStatistics s = ComputePartitionStatistics(m, "JUAN");
  // JUAN is named in records 1, 2 and 4, giving 4 + 2 + 1 words. Punctuation and spaces are not
  // letters: El 2 + niño 4 + el 2 + perro 5 = 13, la 2 + Carla 5 = 7, aaaa 4.
  EXPECT_EQ(s.Totals.TotalWords, 4 + 2 + 1);
  EXPECT_EQ(s.Totals.TotalLetters, 13 + 7 + 4);
  // List order: El, aa, el, la.
  EXPECT_EQ(Frequencies(s), (std::vector<double>{1, 1, 1, 2}));
  // The percentage is frequency over total words: 2 * 100 / 7 for "la".
  EXPECT_DOUBLE_EQ(s.Rows[3].Percentage, 2.0 * 100 / 7);
  EXPECT_EQ(s.Morphemes, 5);
  // Morphemes are 1 + 1 + 1 + 2 = 5, and 5 / 7 = 0.714 is shown with two decimals in five columns.
  EXPECT_EQ(MeanLengthText(s), " 0.71");
  const PartitionStatistics ana = ComputePartitionStatistics(m, "ANA ");
  // For ANA, "la Carla" gives 2 and "la la la" gives 3; the "aaaa" record does not name ANA.
  EXPECT_EQ(Frequencies(ana), (std::vector<double>{0, 0, 0, 5}));
}

TEST(PartitionStatistics, MeanLengthOfTenWordsAndFifteenOccurrences) {
  Model m;
  AddRecords(m, {{"00000100", "NENE", "", "", "xy xy xy xy xy"}, {"00000200", "NENE", "", "", "ab ab ab ab ab"}});
  // "a" is also found inside each "ab", so overlapping partitions both count. That gives 5 ("ab")
  // + 5 ("a") + 5 ("y" in "xy") = 15 over 10 words.
  AddPartitions(m, {{"ab", "M"}, {"a", "M"}, {"y", "M"}});
  const PartitionStatistics s = ComputePartitionStatistics(m, "NENE");
  EXPECT_EQ(s.Totals.TotalWords, 10);
  EXPECT_EQ(s.Morphemes, 15);
  EXPECT_EQ(MeanLengthText(s), " 1.50");
}

TEST(PartitionStatistics, OverlappingPartitionsAreEachCounted) {
  Model m;
  AddRecords(m, {{"00000100", "NENE", "", "", "a a"}});
  // In "a a", "a" matches at 0 and 2, and "a ", " a" and "a a" match once each, for 5 in all.
  // There are 2 words with 2 letters, so 5 / 2 = 2.50.
  AddPartitions(m, {{"a", "M"}, {"a ", "M"}, {" a", "M"}, {"a a", "M"}});
  const PartitionStatistics s = ComputePartitionStatistics(m, "NENE");
  EXPECT_EQ(s.Totals.TotalLetters, 2);
  EXPECT_EQ(s.Morphemes, 5);
  EXPECT_EQ(MeanLengthText(s), " 2.50");
}

TEST(PartitionStatistics, NoWordsNoRecordsAndGroupsGiveZeroWithoutDividing) {
  Model m;
  // MUDO's text has no letters, so it has zero words, but its partitions are still counted. The
  // PEPE record is named by none of the keys tried.
  AddRecords(m, {{"00000100", "MUDO", "", "", "¿¡ ... !?"}, {"00000200", "PEPE", "", "", "a b"}});
  AddPartitions(m, {{"?", "P"}, {".", "P"}});
  struct Case {
    const char* Key;
    std::int32_t Letters;
    std::vector<double> Frequency;
  };
  const Case cases[] = {
      {"MUDO", 0, {2, 1}},  // "." twice in "..." (each match eats the next), "?" once
      {"NADA", 0, {0, 0}},  // no records
      {"*GRU", 0, {0, 0}},  // a group is named in no record of its members
  };
  // With zero words, every percentage is 0 and the mean length is the blank-padded "0" text rather
  // than a quotient.
  for (const Case& c : cases) {
    const PartitionStatistics s = ComputePartitionStatistics(m, c.Key);
    EXPECT_EQ(s.Totals.TotalWords, 0) << c.Key;
    EXPECT_EQ(s.Totals.TotalLetters, c.Letters) << c.Key;
    EXPECT_EQ(Frequencies(s), c.Frequency) << c.Key;
    for (const PartitionFigures& row : s.Rows) EXPECT_EQ(row.Percentage, 0) << c.Key;
    EXPECT_EQ(MeanLengthText(s), "    0     ") << c.Key;
  }
}

TEST(PartitionStatistics, AGroupKeyCountsOnlyRecordsThatNameTheGroup) {
  Model m;
  // The JUAN record is not counted for "*NIN": only a record whose own subject cell holds the
  // group key adds to it.
  AddRecords(m, {{"00000100", "JUAN", "", "", "hola hola"}, {"00000200", "*NIN", "", "", "hola"}});
  AddPartitions(m, {{"hola", "S"}});
  const PartitionStatistics s = ComputePartitionStatistics(m, "*NIN");
  EXPECT_EQ(s.Totals.TotalWords, 1);
  EXPECT_EQ(Frequencies(s), (std::vector<double>{1}));
  EXPECT_EQ(s.Rows[0].Percentage, 100);
}

TEST(PartitionStatistics, StoredFiguresLandInTheEntriesInListOrder) {
  Model m;
  AddRecords(m, {{"00000100", "JUAN", "", "", "el el la"}});
  AddPartitions(m, {{"la", "A"}, {"el", "B"}});
  const PartitionStatistics s = ComputePartitionStatistics(m, "JUAN");
  // Rows are written into the entries in list order. "el" sorts before "la", so the first entry
  // gets 2 and the second gets 1 of 3 words.
  StorePartitionFigures(m.Partitions, s.Rows);
  EXPECT_EQ(First(m.Partitions)->Text(), "el");
  EXPECT_EQ(First(m.Partitions)->Frequency, 2);
  EXPECT_DOUBLE_EQ(Next(First(m.Partitions))->Percentage, 100.0 / 3);
}

// A label's figures are its count among all partitions and that count as a percentage of the list
// size. Every partition carrying the label shows the same figures. Labels match exactly, so "N",
// "n" and "N " are three labels. An empty list gives no rows.
TEST(LabelStatistics, SharedLabelsShareTheirCountAndPercentage) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> Partitions;
    std::vector<double> Frequency;
    std::vector<std::string> Percentage;
  };
  const Case cases[] = {
      {{{"a", "A"}, {"b", "A"}, {"c", "B"}}, {2, 2, 1}, {"66.67", "66.67", "33.33"}},
      {{{"uno", "L"}}, {1}, {"100.00"}},
      {{{"a", "N"}, {"b", "n"}, {"c", "N "}, {"d", "N"}}, {2, 1, 1, 2}, {"50.00", "25.00", "25.00", "50.00"}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    Model m;
    AddPartitions(m, c.Partitions);
    const std::vector<PartitionFigures> rows = ComputeLabelStatistics(m.Partitions);
    ASSERT_EQ(rows.size(), c.Frequency.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].Frequency, c.Frequency[i]) << i;
      char shown[16];
      // The percentages are compared as two-decimal text, so the expected values only have to
      // agree after rounding; 16 bytes hold "100.00".
      std::snprintf(shown, sizeof shown, "%.2f", rows[i].Percentage);
      EXPECT_EQ(shown, c.Percentage[i]) << i;
    }
  }
}

}  // namespace
}  // namespace valdo
