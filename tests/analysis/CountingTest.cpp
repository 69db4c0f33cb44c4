// The counting operations on the worked examples: pairs per record, groups as
// reference subject, the descriptive statistics and the median.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Counting.h"
#include "analysis/Study.h"

namespace valdo {
namespace {

using test::AddCodes;
using test::AddRecord;
using test::AddSubjects;

// Formats with two decimals, so the expectations compare rounded texts rather than exact doubles.
std::string Fixed2(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", x);
  return text;
}

TEST(CountPairs, CountsPairsNotRecordsAndNeverTheBlankKey) {
  Model m;
  // The first record holds three pairs, two of them A S1, so pairs and records give different
  // counts.
  AddRecord(m, {"A   ", "S1  ", "A   ", "S1  ", "B   ", "S2  "});
  AddRecord(m, {"A   ", "S2  "});
  AddRecord(m, {"B   ", "S1  "});
  AddRecord(m, {"A   ", "S1  "});
  AddRecord(m, {"C   ", "S3  "});
  const PairCounts counts(m.Transcript);
  struct Case {
    const char* Code;
    const char* Subject;
    std::uint32_t Expected;
  };
  for (const Case& c : std::vector<Case>{
           {"A   ", "S1  ", 3},  // twice in the first record
           {"", "", 5},          // records, whatever their pairs
           {"A   ", "", 4},
           {"", "S1  ", 4},
           {"", "    ", 0},      // empty second and third pairs are never counted
           {"    ", "", 0},
           {"    ", "    ", 0},
           {"A", "S1  ", 0},     // a key without its blanks is another key
       }) {
    SCOPED_TRACE(std::string("'") + c.Code + "' '" + c.Subject + "'");
    // The direct transcript walk and the precomputed PairCounts must agree on every case.
    EXPECT_EQ(CountPairs(m.Transcript, c.Code, c.Subject), c.Expected);
    EXPECT_EQ(counts.Count(c.Code, c.Subject), c.Expected);
  }
}

TEST(CodeFrequencies, GroupReferenceAddsItsMembersAndShowsTheSum) {
  Model m;
  AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
  AddSubjects(m, {{"S1  ", "uno"}, {"S2  ", "dos"}, {"*G  ", "S1   S2  "}});
  AddRecord(m, {"A   ", "*G  "});
  AddRecord(m, {"A   ", "S1  "});
  AddRecord(m, {"B   ", "S2  "});
  const PairCounts counts(m.Transcript);
  ClearStatistics(m.Codes);
  // With the group as filter, A counts its pair with *G itself plus its pair with the member S1
  // (2), and B its pair with S2 (1). The group's slot holds their sum, 3, and the percentages come
  // out over 3 (2/3 = 66.67 %), not over the total of 1 passed in.
  CodeFrequencies(counts, m.Codes, m.Subjects, "*G  ", counts.Count("", "*G  "));
  const CatalogEntry* a = FindEntry(m.Codes, "A   ");
  const CatalogEntry* b = FindEntry(m.Codes, "B   ");
  EXPECT_EQ(a->Stat1, 2);
  EXPECT_EQ(b->Stat1, 1);
  EXPECT_EQ(FindEntry(m.Subjects, "*G  ")->Stat1, 3);
  EXPECT_EQ(Fixed2(a->Stat2), "66.67");
  EXPECT_EQ(Fixed2(b->Stat2), "33.33");
  EXPECT_EQ(MostFrequentEntry(m.Codes), a);
  EXPECT_EQ(LeastFrequentEntry(m.Codes), b);
}

TEST(CodeFrequencies, SubjectWithoutPairsGivesZerosAndTheFirstCodeAsMode) {
  Model m;
  AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
  AddSubjects(m, {{"S1  ", "uno"}, {"S2  ", "dos"}, {"*E  ", "S2  "}});
  AddRecord(m, {"A   ", "S1  "});
  const PairCounts counts(m.Transcript);
  for (const char* subject : {"S2  ", "*E  "}) {
    SCOPED_TRACE(subject);
    ClearStatistics(m.Codes);
    // S2 has no pairs, and *E is a group whose only member is S2, so both must leave every code
    // slot at zero.
    CodeFrequencies(counts, m.Codes, m.Subjects, subject, counts.Count("", subject));
    for (const CatalogEntry* c = First(m.Codes); c; c = Next(c)) {
      EXPECT_EQ(c->Stat1, 0);
      EXPECT_EQ(c->Stat2, 0);  // a group of sum 0 divides by 999999999, a total of 0 not at all
    }
    // With every count zero, the first code is both the mode and the least frequent, so their
    // difference is 0.
    EXPECT_EQ(MostFrequentEntry(m.Codes), First(m.Codes));
    EXPECT_EQ(MostFrequentEntry(m.Codes)->Stat1 - LeastFrequentEntry(m.Codes)->Stat1, 0);
  }
}

TEST(CodeFrequencies, TiesGoToTheEarlierCode) {
  Model m;
  AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}, {"C   ", "c"}});
  AddSubjects(m, {{"S1  ", "uno"}});
  // B and C have one pair each and A none.
  AddRecord(m, {"B   ", "S1  ", "C   ", "S1  "});
  const PairCounts counts(m.Transcript);
  ClearStatistics(m.Codes);
  CodeFrequencies(counts, m.Codes, m.Subjects, "S1  ", 2);
  EXPECT_EQ(MostFrequentEntry(m.Codes)->Key(), "B   ");
  EXPECT_EQ(LeastFrequentEntry(m.Codes)->Key(), "A   ");
  // An empty code list has no most frequent entry and gives null.
  EXPECT_EQ(MostFrequentEntry(CodeList{}), nullptr);
}

TEST(SubjectFrequencies, GroupsGetTheSumsOfTheirMembers) {
  Model m;
  AddSubjects(m, {{"*G  ", "S1   S2   NO  "}, {"S1  ", "uno"}, {"S2  ", "dos"}});
  AddRecord(m, {"A   ", "S1  ", "A   ", "S2  ", "A   ", "*G  "});
  AddRecord(m, {"A   ", "S1  "});
  const PairCounts counts(m.Transcript);
  // S1 has 2 of the 4 pairs with A, 50 %. The group is listed first and its description also names
  // NO, which is not a subject, so *G gets its own pair (1) plus S1 (2) and S2 (1): 4, 100 %.
  SubjectFrequencies(counts, m.Subjects, "A   ", 4);
  EXPECT_EQ(FindEntry(m.Subjects, "S1  ")->Stat1, 2);
  EXPECT_EQ(FindEntry(m.Subjects, "S1  ")->Stat2, 50);
  // Its own pair, then its members counted before any group is summed.
  EXPECT_EQ(FindEntry(m.Subjects, "*G  ")->Stat1, 4);
  EXPECT_EQ(FindEntry(m.Subjects, "*G  ")->Stat2, 100);
}

// The expected texts for Stat1, Stat2, Stat3, the mode subject's key and Stat5 to Stat8 of code A,
// in two decimals.
struct StatisticsCase {
  std::vector<int> Counts;  // pairs of A per subject S1, S2, ...
  const char* NS;
  const char* Fr;
  const char* Me;
  const char* Mo;
  const char* Md;
  const char* DM;
  const char* Vr;
  const char* DT;
};

TEST(CodeStatistics, WorkedExamples) {
  // The first case traced: counts 4, 0 and 2 give 2 subjects with pairs, 6 pairs and 6/2 = 3.
  // Deviations from 3 over all three subjects give (1+3+1)/3 = 1.67 and (1+9+1)/3 = 3.67, whose
  // root is 1.91. The mode is S1. In the last case, S2 and S3 tie at 5 and the earlier one, S2, is
  // the mode; with no pairs at all the mode is S1, the first subject.
  for (const StatisticsCase& c : std::vector<StatisticsCase>{
           {{4, 0, 2}, "2.00", "6.00", "3.00", "S1  ", "2.00", "1.67", "3.67", "1.91"},
           {{0, 1, 1, 2}, "3.00", "4.00", "1.33", "S4  ", "1.00", "0.67", "0.61", "0.78"},
           {{1, 2, 3}, "3.00", "6.00", "2.00", "S3  ", "2.00", "0.67", "0.67", "0.82"},
           {{0, 0, 0}, "0.00", "0.00", "0.00", "S1  ", "0.00", "0.00", "0.00", "0.00"},
           {{2, 5, 5, 1}, "4.00", "13.00", "3.25", "S2  ", "2.50", "1.75", "3.19", "1.79"},
       }) {
    Model m;
    AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
    for (std::size_t i = 0; i < c.Counts.size(); ++i) {
      // Keys are padded to four characters with two blanks, "S1  ", "S2  " and so on; each record
      // holds a single A pair.
      const std::string key = "S" + std::to_string(i + 1) + "  ";
      AppendEntry(m, m.Subjects, key, "", MemoryCheck::None);
      for (int n = 0; n < c.Counts[i]; ++n) AddRecord(m, {"A   ", key});
    }
    CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
    const CatalogEntry* a = First(m.Codes);
    SCOPED_TRACE(::testing::PrintToString(c.Counts));
    EXPECT_EQ(Fixed2(a->Stat1), c.NS);
    EXPECT_EQ(Fixed2(a->Stat2), c.Fr);
    EXPECT_EQ(Fixed2(a->Stat3), c.Me);
    EXPECT_EQ(a->ModeSubject->Key(), c.Mo);
    EXPECT_EQ(Fixed2(a->Stat5), c.Md);
    EXPECT_EQ(Fixed2(a->Stat6), c.DM);
    EXPECT_EQ(Fixed2(a->Stat7), c.Vr);
    EXPECT_EQ(Fixed2(a->Stat8), c.DT);
    // B never occurs; the subjects are left with the counts of B, the last code.
    const CatalogEntry* b = Next(a);
    // The seven slots of B all sum to zero and its mode is the first subject.
    EXPECT_EQ(b->Stat1 + b->Stat2 + b->Stat3 + b->Stat5 + b->Stat6 + b->Stat7 + b->Stat8, 0);
    EXPECT_EQ(b->ModeSubject, First(m.Subjects));
    for (const CatalogEntry* s = First(m.Subjects); s; s = Next(s)) EXPECT_EQ(s->Stat1, 0);
  }
}

TEST(CodeStatistics, GroupIsOneMoreSubjectCountedByItsOwnKey) {
  Model m;
  AddCodes(m, {{"A   ", "a"}});
  AddSubjects(m, {{"S1  ", "uno"}, {"S2  ", "dos"}, {"*G  ", "S1   S2  "}});
  AddRecord(m, {"A   ", "S1  ", "A   ", "*G  ", "A   ", "NO  "});
  CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
  const CatalogEntry* a = First(m.Codes);
  EXPECT_EQ(a->Stat1, 2);  // S1 and *G; the unlisted NO adds nothing
  EXPECT_EQ(a->Stat2, 3);  // but counts in Fr
  // 3 pairs over the 2 counted subjects gives 1.5.
  EXPECT_EQ(a->Stat3, 1.5);
  // The group's slot holds only its own pair, 1, not its members' counts; S2 appears in no record
  // and stays at 0.
  EXPECT_EQ(FindEntry(m.Subjects, "*G  ")->Stat1, 1);
  EXPECT_EQ(FindEntry(m.Subjects, "S2  ")->Stat1, 0);
}

}  // namespace
}  // namespace valdo
