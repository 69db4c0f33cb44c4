// The one-pass counting against the step-by-step definitions of the counting
// operations, walked literally (a transcript walk for every count), on random
// studies with groups, blank and empty keys, short keys, duplicate entries,
// unknown keys and ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/Counting.h"
#include "analysis/LiteralCounting.h"
#include "analysis/Study.h"

namespace valdo {
namespace {

using namespace literal;

// Random studies.

struct RandomStudy {
  // Two models filled from identical random streams: the literal definitions walk one, and the
  // one-pass counting works on the other.
  Model Literal;
  Model Fast;
  std::vector<std::string> Filters;  // every key worth asking for
};

// Fills a model with up to 5 codes, up to 6 subjects and up to 39 records drawn with replacement
// from small pools, so duplicate keys occur; the same generator state always gives the same model.
void Build(Model& m, std::mt19937& rng, std::vector<std::string>& filters) {
  auto pick = [&](const std::vector<std::string>& pool) { return pool[rng() % pool.size()]; };
  // The pools mix padded keys with the blank key, the empty key and an unpadded one, so each kind
  // reaches both the catalogues and the records.
  const std::vector<std::string> codePool = {"A   ", "B   ", "C   ", "D   ", "    ", "", "A", "X   "};
  const std::vector<std::string> subjectPool = {"S1  ", "S2  ", "S3  ", "S4  ", "*G1 ", "*G2 ", "    ", "", "S1", "Z   "};
  // Group descriptions list member keys, among them ZZ, which no pool holds, a group (*G1) inside
  // a group, and an empty description.
  const std::vector<std::string> groupDescriptions = {"S1   S2  ", "S3   S1   S1  ", "S2   ZZ   *G1  S4", "",
                                                       "*G2 ", "S4   S3   S2   S1  "};
  const int codes = static_cast<int>(rng() % 6);
  for (int i = 0; i < codes; ++i) AppendEntry(m, m.Codes, pick(codePool), "c", MemoryCheck::None);
  const int subjects = static_cast<int>(rng() % 7);
  for (int i = 0; i < subjects; ++i) {
    const std::string key = pick(subjectPool);
    AppendEntry(m, m.Subjects, key, key[0] == '*' ? pick(groupDescriptions) : "s", MemoryCheck::None);
  }
  const int records = static_cast<int>(rng() % 40);
  for (int i = 0; i < records; ++i) {
    RecordValue v;
    // Times fall among twenty consecutive values from 10000000, so equal times are common.
    v.Time = TimeStamp(std::to_string(10000000 + rng() % 20));
    // Few distinct keys so that ties and repeated pairs are frequent.
    v.Pairs[0].Code = pick(codePool), v.Pairs[0].Subject = pick(subjectPool);
    v.Pairs[1].Code = pick(codePool), v.Pairs[1].Subject = pick(subjectPool);
    v.Pairs[2].Code = pick(codePool), v.Pairs[2].Subject = pick(subjectPool);
    InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  }
  // Filters is assigned, not appended to, so the second Build leaves the same list; the
  // seven-character key is longer than any stored key.
  filters = codePool;
  filters.insert(filters.end(), subjectPool.begin(), subjectPool.end());
  filters.push_back("TOOLONG");
}

// -1 stands for no entry, so a null and a real position can be compared as numbers.
long PositionOf(const CatalogEntry* e) { return e ? static_cast<long>(Position(e)) : -1L; }

// Walks both lists in step, comparing Stat1 to Stat3, Stat5 to Stat8 and the position of the mode
// subject.
void ExpectSameSlots(const CatalogList& literal, const CatalogList& fast, const std::string& where) {
  const CatalogEntry* a = First(literal);
  const CatalogEntry* b = First(fast);
  for (; a && b; a = Next(a), b = Next(b)) {
    SCOPED_TRACE(where + " entry " + a->Key().Str());
    EXPECT_EQ(a->Stat1, b->Stat1);
    EXPECT_EQ(a->Stat2, b->Stat2);
    EXPECT_EQ(a->Stat3, b->Stat3);
    EXPECT_EQ(a->Stat5, b->Stat5);
    EXPECT_EQ(a->Stat6, b->Stat6);
    EXPECT_EQ(a->Stat7, b->Stat7);
    EXPECT_EQ(a->Stat8, b->Stat8);
    // The same position in each model's SubjectList.
    EXPECT_EQ(PositionOf(a->ModeSubject), PositionOf(b->ModeSubject));
  }
  // Both are null only when the two lists have the same length.
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
}

TEST(CountingOracle, EveryOperationGivesTheLiteralFigures) {
  // A fixed seed makes every run draw the same 400 studies.
  std::mt19937 rng(20261212);
  for (int study = 0; study < 400; ++study) {
    SCOPED_TRACE("study " + std::to_string(study));
    RandomStudy s;
    // The copy is taken before the first Build, so the second Build sees the same numbers and
    // yields an equal model.
    std::mt19937 copy = rng;
    Build(s.Literal, rng, s.Filters);
    Build(s.Fast, copy, s.Filters);
    // One PairCounts, built once per study from the fast model's transcript, serves every
    // operation below.
    const PairCounts counts(s.Fast.Transcript);

    for (const std::string& c : s.Filters) {
      for (const std::string& subject : s.Filters) {
        // Every filter is tried as code and as subject, and both the precomputed counts and the
        // direct walk must equal the literal walk.
        const std::uint32_t literal = LiteralCountPairs(s.Literal, c, subject);
        ASSERT_EQ(counts.Count(c, subject), literal) << "'" << c << "' '" << subject << "'";
        ASSERT_EQ(CountPairs(s.Fast.Transcript, c, subject), literal) << "'" << c << "' '" << subject << "'";
      }
    }

    for (const std::string& filter : s.Filters) {
      // The totals cover zero, a fixed 7 and the real number of records holding the filter as
      // subject.
      for (const double total : {0.0, 7.0, static_cast<double>(LiteralCountPairs(s.Literal, "", filter))}) {
        // Both sides start every pass from cleared slots, so figures left over from the last pass
        // cannot match by accident.
        LiteralClear(s.Literal.Codes);
        LiteralClear(s.Literal.Subjects);
        ClearStatistics(s.Fast.Codes);
        ClearStatistics(s.Fast.Subjects);
        LiteralCodeFrequencies(s.Literal, filter, total);
        CodeFrequencies(counts, s.Fast.Codes, s.Fast.Subjects, filter, total);
        ExpectSameSlots(s.Literal.Codes, s.Fast.Codes, "codes of '" + filter + "'");
        ExpectSameSlots(s.Literal.Subjects, s.Fast.Subjects, "groups of '" + filter + "'");
        EXPECT_EQ(PositionOf(MostFrequentEntry(s.Fast.Codes)), PositionOf(LiteralExtreme(s.Literal.Codes, true)));
        EXPECT_EQ(PositionOf(LeastFrequentEntry(s.Fast.Codes)), PositionOf(LiteralExtreme(s.Literal.Codes, false)));

        // The subject pass runs without clearing the subjects again, so both sides start from the
        // group slots the code pass left.
        LiteralSubjectFrequencies(s.Literal, filter, total);
        SubjectFrequencies(counts, s.Fast.Subjects, filter, total);
        ExpectSameSlots(s.Literal.Subjects, s.Fast.Subjects, "subjects of '" + filter + "'");
      }
    }

    LiteralCodeStatistics(s.Literal);
    CodeStatistics(counts, s.Fast.Codes, s.Fast.Subjects);
    ExpectSameSlots(s.Literal.Codes, s.Fast.Codes, "statistics");
    ExpectSameSlots(s.Literal.Subjects, s.Fast.Subjects, "statistics side effect");
    // The loop stops after the first study that fails, so its traces are not buried under later
    // ones.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace valdo
