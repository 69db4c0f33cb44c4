// The worked cases of reliability, Kappa and PHI, and the property that Kappa
// is Cohen's formula on the agreement table the matching produced.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "analysis/JudgeAgreement.h"
#include "analysis/JudgeStudies.h"
#include "analysis/Phi.h"
#include "analysis/SecondFileScan.h"
#include "analysis/StudyIndex.h"
#include "analysis/TimeInterval.h"
#include "platform/FileIo.h"

namespace valdo::test {
namespace {

ReliabilityResult Reliability(const Model& model, const std::string& second, double interval) {
  MemorySource source(second);
  valdo::LineReader reader(source);
  EXPECT_TRUE(ReadSecondFileHeader(reader));
  return ComputeReliability(BuildStudyIndex(model.Transcript), reader, interval);
}

KappaResult Kappa(const Model& model, const std::string& second, double interval) {
  MemorySource source(second);
  valdo::LineReader reader(source);
  EXPECT_TRUE(ReadSecondFileHeader(reader));
  return ComputeKappa(BuildStudyIndex(model.Transcript), reader, interval);
}

TEST(Reliability, WindowCases) {
  struct Case {
    const char* Name;
    std::string FirstTime;
    std::string SecondTime;
    double Interval;
    std::uint32_t Agreements;
  };
  const Case cases[] = {
      {"interval 0, same hundredth", "00001000", "00001000", 0, 1},
      {"interval 0, a hundredth apart", "00001001", "00001000", 0, 0},
      {"interval 2, at the window end", "00001100", "00001000", 2, 1},
      {"interval 2, past the window end", "00001101", "00001000", 2, 0},
      {"interval 2, at the window start", "00000900", "00001000", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Model model;
    AddRecord(model, c.FirstTime, {{"A", "S1"}});
    const ReliabilityResult r = Reliability(model, SecondFile({RecordLine(c.SecondTime, {{"A", "S1"}})}), c.Interval);
    EXPECT_EQ(r.Agreements, c.Agreements);
    EXPECT_EQ(r.Disagreements, c.Agreements == 1 ? 0u : 2u);
  }
}

TEST(Reliability, EachFirstJudgeRecordIsMatchedOnce) {
  Model model;
  AddRecord(model, "00000100", {{"A", "S1"}});
  const ReliabilityResult r = Reliability(
      model, SecondFile({RecordLine("00000100", {{"A", "S1"}}), RecordLine("00000100", {{"A", "S1"}})}), 0);
  EXPECT_EQ(r.Agreements, 1u);
  EXPECT_EQ(r.Disagreements, 1u);
  EXPECT_EQ(r.Matched, (std::vector<std::uint8_t>{1}));
}

TEST(Reliability, OnlyTheSecondJudgesFirstPairTakesPart) {
  Model model;
  AddRecord(model, "00000100", {{"B", "S2"}, {"A", "S1"}});
  AddRecord(model, "00000200", {{"C", "S1"}});
  // The first judge's second pair agrees; the second judge's second pair does not.
  const ReliabilityResult r = Reliability(
      model, SecondFile({RecordLine("00000100", {{"A", "S1"}}), RecordLine("00000200", {{"A", "S2"}, {"C", "S1"}})}),
      0);
  EXPECT_EQ(r.Agreements, 1u);
  EXPECT_EQ(r.Disagreements, 2u);
}

TEST(Reliability, TenAndEightRecordsWithSixAgreements) {
  Model model;
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) {
    char time[16];
    std::snprintf(time, sizeof time, "000%03d00", 10 * i);
    AddRecord(model, time, {{"A", "S1"}});
    if (i < 6) lines.push_back(RecordLine(time, {{"A", "S1"}}));
    if (i >= 6 && i < 8) lines.push_back(RecordLine(time, {{"B", "S1"}}));
  }
  const ReliabilityResult r = Reliability(model, SecondFile(lines), 0);
  EXPECT_EQ(r.Agreements, 6u);
  EXPECT_EQ(r.Disagreements, 6u);
  EXPECT_EQ(r.Reliability, 0.5);
}

TEST(Reliability, NoRecordInEitherFileIsZeroNotADivision) {
  const ReliabilityResult r = Reliability(Model{}, SecondFile({}), 0);
  EXPECT_EQ(r.Agreements + r.Disagreements, 0u);
  EXPECT_EQ(r.Reliability, 0.0);
}

TEST(Reliability, AFileEndingWithoutItsMarkerLosesItsLastLine) {
  Model model;
  AddRecord(model, "00000100", {{"A", "S1"}});
  AddRecord(model, "00000200", {{"A", "S1"}});
  const std::string second =
      SecondFile({RecordLine("00000100", {{"A", "S1"}}), RecordLine("00000200", {{"A", "S1"}})}, false);
  const ReliabilityResult r = Reliability(model, second, 0);
  EXPECT_EQ(r.Agreements, 1u);
  EXPECT_EQ(r.Disagreements, 1u);
}

TEST(Kappa, FourRecordsTwoCodes) {
  Model model;
  std::vector<std::string> lines;
  for (const auto& [time, code] : std::vector<std::pair<std::string, std::string>>{
           {"00000100", "A"}, {"00000200", "A"}, {"00000300", "B"}, {"00000400", "B"}}) {
    AddRecord(model, time, {{code, "S1"}});
    lines.push_back(RecordLine(time, {{code, "S1"}}));
  }
  const KappaResult k = Kappa(model, SecondFile(lines), 0);
  EXPECT_EQ(k.Agreements, 4u);
  EXPECT_EQ(k.FirstRecords, 4u);
  EXPECT_EQ(k.SecondRecords, 4u);
  EXPECT_EQ(k.ChanceSum, 8.0);
  EXPECT_EQ(k.Po, 1.0);
  EXPECT_EQ(k.Pc, 0.5);
  EXPECT_EQ(k.Kappa, 1.0);
  // Each pair's second-judge records go to the first record holding it.
  EXPECT_EQ(k.KappaCounts, (std::vector<std::uint32_t>{2, 0, 2, 0}));
}

TEST(Kappa, GuardedDivisions) {
  {
    SCOPED_TRACE("a pair the first file never holds adds to N2 only");
    Model model;
    AddRecord(model, "00000100", {{"A", "S1"}});
    const KappaResult k =
        Kappa(model, SecondFile({RecordLine("00000100", {{"A", "S1"}}), RecordLine("00000200", {{"C", "S1"}})}), 0);
    EXPECT_EQ(k.SecondRecords, 2u);
    EXPECT_EQ(k.ChanceSum, 1.0);
    EXPECT_EQ(k.Po, 1.0);  // A over the smaller count
  }
  {
    SCOPED_TRACE("one pair everywhere: Pc 1, Kappa 0, never nan");
    Model model;
    AddRecord(model, "00000100", {{"A", "S1"}});
    AddRecord(model, "00000200", {{"A", "S1"}});
    const KappaResult k =
        Kappa(model, SecondFile({RecordLine("00000100", {{"A", "S1"}}), RecordLine("00000200", {{"A", "S1"}})}), 0);
    EXPECT_EQ(k.Pc, 1.0);
    EXPECT_EQ(k.Kappa, 0.0);
  }
  {
    SCOPED_TRACE("a first file without records");
    const KappaResult k = Kappa(Model{}, SecondFile({RecordLine("00000100", {{"A", "S1"}})}), 0);
    EXPECT_EQ(k.FirstRecords, 0u);
    EXPECT_EQ(k.Po, 0.0);
    EXPECT_EQ(k.Pc, 0.0);
    EXPECT_EQ(k.Kappa, 0.0);
  }
  {
    SCOPED_TRACE("both files empty");
    const KappaResult k = Kappa(Model{}, SecondFile({}), 0);
    EXPECT_FALSE(std::isnan(k.Kappa));
    EXPECT_EQ(k.Kappa, 0.0);
  }
}

// With one pair per record and as many records in each file, Kappa is
// Cohen's: Po the agreements over N, Pc the sum over the categories of the
// products of the two judges' marginal counts over N squared.
TEST(Kappa, IsCohensFormulaOnTheMatchedTable) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    StudyDice dice(seed);
    const int n = 1 + dice.Roll(30);
    Model model;
    std::map<std::string, double> firstMargin, secondMargin;
    std::vector<std::string> lines;
    const char* codes[] = {"A", "B", "C"};
    const char* subjects[] = {"S1", "S2"};
    for (int i = 0; i < n; ++i) {
      const Pair p{codes[dice.Roll(3)], subjects[dice.Roll(2)]};
      AddRecord(model, dice.Time(false), {p});
      firstMargin[p.Code + p.Subject] += 1;
      const Pair q = dice.Roll(3) == 0 ? Pair{codes[dice.Roll(3)], subjects[dice.Roll(2)]} : p;
      lines.push_back(RecordLine(dice.Time(false), {q}));
      secondMargin[q.Code + q.Subject] += 1;
    }
    const double interval = dice.Roll(500) / 100.0;
    const KappaResult k = Kappa(model, SecondFile(lines), interval);
    double chance = 0;
    for (const auto& [category, count] : firstMargin) chance += count * secondMargin[category];
    const double pc = chance / (static_cast<double>(n) * n);
    const double po = static_cast<double>(k.Agreements) / n;
    EXPECT_DOUBLE_EQ(k.Po, po);
    EXPECT_DOUBLE_EQ(k.Pc, pc);
    if (pc != 1) {
      EXPECT_NEAR(k.Kappa, (po - pc) / (1 - pc), 1e-12);
    }
    // The agreements are the matched records, each of its own category.
    std::uint32_t matched = 0;
    for (const std::uint8_t flag : k.Matched) matched += flag;
    EXPECT_EQ(matched, k.Agreements);
  }
}

TEST(Phi, Coefficient) {
  const PhiCoefficient worked = ComputePhi({2, 8, 40, 10, {}});
  EXPECT_EQ(worked.Outcome, PhiOutcome::Value);
  EXPECT_NEAR(worked.Phi, 300 / std::sqrt(378000.0), 1e-15);
  EXPECT_EQ(ComputePhi({0, 5, 0, 1, {}}).Phi, 1.0);   // a + c = 0, a + b > c + d
  EXPECT_EQ(ComputePhi({0, 1, 0, 5, {}}).Phi, -1.0);  // a + c = 0, a + b < c + d
  EXPECT_EQ(ComputePhi({3, 4, 0, 0, {}}).Outcome, PhiOutcome::NoRowAbsent);
  EXPECT_EQ(ComputePhi({0, 0, 3, 4, {}}).Outcome, PhiOutcome::NoRowPresent);
  // Totals far beyond 32 bits.
  const PhiCoefficient big = ComputePhi({90000, 80000, 700000, 60000, {}});
  EXPECT_NEAR(big.Phi, (80000.0 * 700000 - 90000.0 * 60000) / std::sqrt(170000.0 * 760000 * 790000 * 140000), 1e-12);
}

TEST(Phi, OneXAndOneYHalfASecondApart) {
  Model model;
  AddRecord(model, "00000000", {{"X", "S1"}});
  AddRecord(model, "00000050", {{"Y", "S1"}});
  const PhiCells cells = CountPhiCells(BuildStudyIndex(model.Transcript), {PadKey("X"), PadKey("S1")},
                                       {PadKey("Y"), PadKey("S1")}, 1.0);
  EXPECT_EQ(cells.A, 0);
  EXPECT_EQ(cells.B, 1);
  EXPECT_EQ(cells.D, 0);
}

TEST(Phi, SlidingWindowCountsHundredthsOverThousandsOfSeconds) {
  Model model;
  AddRecord(model, "00000000", {{"X", "S1"}});
  AddRecord(model, "01000000", {{"Y", "S1"}});
  const PhiCells cells = CountPhiCells(BuildStudyIndex(model.Transcript), {PadKey("X"), PadKey("S1")},
                                       {PadKey("Y"), PadKey("S1")}, 0.0);
  // 360,001 positions less the two that used up X and Y, give or take the
  // hundredths that the running sum drifts by.
  EXPECT_GT(cells.C, 359000);
  EXPECT_LT(cells.C, 361000);
}

TEST(Phi, OptimalIntervalOfRecordsAllAtOneTime) {
  Model model;
  AppendEntry(model, model.Codes, PadKey("X"), "", MemoryCheck::None);
  AppendEntry(model, model.Codes, PadKey("Y"), "", MemoryCheck::None);
  AddRecord(model, "00001000", {{"X", "S1"}});
  AddRecord(model, "00001000", {{"Y", "S1"}});
  const OptimalIntervalResult r = OptimalInterval(BuildStudyIndex(model.Transcript), model.Codes,
                                                  {PadKey("X"), PadKey("S1")}, {PadKey("Y"), PadKey("S1")});
  EXPECT_EQ(r.Candidates[1], 0.0);
  EXPECT_EQ(r.Candidates[2], 0.0);
  EXPECT_EQ(r.Candidates[3], 0.0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.WindowCounts[i], 2);  // one window for each pair
  EXPECT_EQ(r.Chosen, 3);
  EXPECT_EQ(r.Interval, 0.0);
}

TEST(Phi, EscDuringACandidateCountsItAsOne) {
  Model model;
  AppendEntry(model, model.Codes, PadKey("X"), "", MemoryCheck::None);
  for (int i = 0; i < 9; ++i) AddRecord(model, "0000" + std::to_string(10 + 5 * i) + "00", {{"X", "S1"}});
  const StudyIndex index = BuildStudyIndex(model.Transcript);
  EXPECT_EQ(WindowsWith(index, {PadKey("X"), PadKey("S1")}, 1.0), 9);
  EXPECT_EQ(WindowsWith(index, {PadKey("X"), PadKey("S1")}, 1.0, [](double start) { return start > 20; }), 1);
}

TEST(TimeInterval, ClockFieldsBothWays) {
  EXPECT_EQ(IntervalClock(3723.04), (ClockTime{1, 2, 3, 4}));
  EXPECT_EQ(IntervalClock(0), (ClockTime{0, 0, 0, 0}));
  EXPECT_EQ(IntervalClock(2.5), (ClockTime{0, 0, 2, 50}));
  EXPECT_EQ(IntervalFromClock({1, 2, 3, 4}), 3723.04);
  EXPECT_EQ(IntervalFromClock(IntervalClock(12.34)), 12.34);
}

}  // namespace
}  // namespace valdo::test
