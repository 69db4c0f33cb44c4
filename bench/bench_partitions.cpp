// Partition statistics on a large study: the time of one subject change
// (totals, every partition counted in the subject's observations) and of the
// label statistics, beside the literal loops of the analysis on fewer
// records; both give the same counts, which is checked here as well.
//
//   valdo-bench-partitions [records] [partitions] [literal-records]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "analysis/LabelStatistics.h"
#include "analysis/PartitionStatistics.h"
#include "platform/CodePage.h"
#include "tests/analysis/LiteralPartitions.h"

using namespace valdo;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Spanish-like words from a few syllables, so partitions made of the same
// syllables occur often and overlap.
struct Words {
  // A single fixed-seed engine drives both the words and the subject choices in Study, so a study
  // of a given size comes out the same on every run.
  std::mt19937 Engine{20261212};
  std::string Syllable() {
    static const char* syllables[] = {"la", "ma", "pa", "ta", "ca", "sa", "lo", "me", "ni", "ño", "que", "en",
                                      "es", "de", "el", "ra", "to", "co", "mi", "su", "a",  "o",  "s",  "n"};
    // Converted from UTF-8 so that the ñ in "ño" arrives in the code page form rather than as
    // UTF-8 bytes.
    return Cp437FromUtf8(syllables[Engine() % (sizeof syllables / sizeof *syllables)]);
  }
  std::string Word() {
    std::string word;
    for (unsigned n = 1 + Engine() % 3; n > 0; --n) word += Syllable();
    return word;
  }
  std::string Observation(std::size_t length) {
    std::string text;
    while (text.size() < length) text += Word() + (Engine() % 8 == 0 ? ", " : " ");
    return text.substr(0, length);
  }
};

// Built with snprintf: GCC 12 warns falsely on "S" + std::to_string(...).
std::string Numbered(char first, unsigned number) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%u", first, number);
  return text;
}

Model Study(std::size_t records, std::size_t partitions, int subjects) {
  Model m;
  Words words;
  for (int s = 0; s < subjects; ++s) AppendEntry(m, m.Subjects, PadKey(Numbered('S', s)), "", MemoryCheck::None);
  TranscriptLoader loader(m, m.Transcript);
  for (std::size_t i = 0; i < records; ++i) {
    RecordValue v;
    // The time follows the index: record 372345 gets 1 h, 2 min, 3 s and 45 hundredths. Hours wrap
    // at 100.
    v.Time = ComposeTimeStamp(static_cast<int>(i / 360000 % 100), static_cast<int>(i / 6000 % 60),
                              static_cast<int>(i / 100 % 60), static_cast<int>(i % 100));
    v.Pairs[0].Code = "C1";
    v.Pairs[0].Subject = PadKey(Numbered('S', words.Engine() % subjects));
    // One record in four adds a second subject, leaving that pair's code unset.
    if (words.Engine() % 4 == 0) v.Pairs[1].Subject = PadKey(Numbered('S', words.Engine() % subjects));
    v.Observation = words.Observation(20 + words.Engine() % 60);
    loader.Add(v);
  }
  loader.Finish();
  for (std::size_t i = 0; i < partitions; ++i) {
    // Every third partition is a single syllable and the rest are whole words; every fifth gets
    // one more syllable, so partition 0 is two syllables. The labels cycle L0 to L39.
    std::string text = i % 3 == 0 ? words.Syllable() : words.Word();
    if (i % 5 == 0) text += words.Syllable();
    InsertPartition(m, m.Partitions, text, Numbered('L', i % 40), MemoryCheck::None);
  }
  return m;
}

// Compares the totals, then the frequency and percentage of each row by exact equality, then the
// morpheme count. The literal arrays are indexed by the fast rows' positions.
bool SameCounts(const PartitionStatistics& fast, const test::LiteralResult& literal) {
  if (fast.Totals.TotalWords != literal.Words || fast.Totals.TotalLetters != literal.Letters) return false;
  for (std::size_t i = 0; i < fast.Rows.size(); ++i)
    if (fast.Rows[i].Frequency != literal.Frequency[i] || fast.Rows[i].Percentage != literal.Percentage[i]) return false;
  return fast.Morphemes == literal.Morphemes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t records = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000;
  const std::size_t partitions = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2000;
  const std::size_t literalRecords = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20000;
  const int subjects = 12;

  Model big = Study(records, partitions, subjects);
  std::printf("study: %zu records, %zu partitions, %d subjects\n", CountRecords(big.Transcript),
              CountPartitions(big.Partitions), subjects);
  double worst = 0;
  double sum = 0;
  double morphemes = 0;
  // Each subject's statistics are computed and stored into the partitions, timed per subject,
  // keeping the worst time and the sum.
  for (const CatalogEntry* s = First(big.Subjects); s; s = Next(s)) {
    const auto start = std::chrono::steady_clock::now();
    const PartitionStatistics result = ComputePartitionStatistics(big, s->Key());
    StorePartitionFigures(big.Partitions, result.Rows);
    const double took = Seconds(start);
    worst = std::max(worst, took);
    sum += took;
    morphemes += result.Morphemes;
  }
  // The mean divides by subjects, which matches the catalogue because Study appends exactly that
  // many subjects.
  std::printf("subject change (partition statistics of one subject): mean %.1f ms, worst %.1f ms (%.0f occurrences in all)\n",
              sum / subjects * 1000, worst * 1000, morphemes);
  auto start = std::chrono::steady_clock::now();
  const std::vector<PartitionFigures> labels = ComputeLabelStatistics(big.Partitions);
  std::printf("label statistics: %.2f ms\n", Seconds(start) * 1000);

  // The partitions are drawn after the records from the same engine, so this smaller study's
  // partition texts differ from the big one's.
  Model small = Study(literalRecords, partitions, subjects);
  const std::string key = First(small.Subjects)->Key().Str();
  start = std::chrono::steady_clock::now();
  const PartitionStatistics fast = ComputePartitionStatistics(small, key);
  const double fastTime = Seconds(start);
  start = std::chrono::steady_clock::now();
  const test::LiteralResult literal = test::LiteralPartitionStatistics(small, key);
  const double literalTime = Seconds(start);
  std::printf("%zu records, one subject: fast %.1f ms, literal loops %.1f ms (%.0fx), counts %s\n", literalRecords,
              fastTime * 1000, literalTime * 1000, literalTime / fastTime,
              SameCounts(fast, literal) ? "identical" : "DIFFERENT");
  // Success also requires the label statistics to return as many figures as there were partitions
  // inserted.
  return SameCounts(fast, literal) && labels.size() == partitions ? 0 : 1;
}
