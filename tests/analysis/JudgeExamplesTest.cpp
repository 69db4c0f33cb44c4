// The worked cases of reliability, Kappa and PHI, and the property that Kappa
// is Cohen's formula on the agreement table the matching produced.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "analysis/JudgeAgreement.h"
#include "analysis/Kappa.h"
#include "analysis/JudgeStudies.h"
#include "analysis/Phi.h"
#include "analysis/SecondFileScan.h"
#include "analysis/StudyIndex.h"
#include "analysis/TimeInterval.h"
#include "model/MessageNumbers.h"
#include "platform/FileIo.h"

namespace valdo::test {
namespace {

// Reads the in-memory second file's header (the test fails if it is refused), then matches the
// rest against an index of the first judge's transcript, with the interval in seconds.
ReliabilityResult Reliability(const Model& model, const std::string& second, double interval) {
  MemorySource source(second);
  valdo::LineReader reader(source);
  EXPECT_TRUE(ReadSecondFileHeader(reader));
  return ComputeReliability(BuildStudyIndex(model.Transcript), reader, interval);
}

// Unlike Reliability, Kappa takes the first judge's transcript itself and the interval converted
// to whole hundredths.
KappaResult Kappa(const Model& model, const std::string& second, double interval) {
  MemorySource source(second);
  valdo::LineReader reader(source);
  EXPECT_TRUE(ReadSecondFileHeader(reader));
  return ComputeKappa(model.Transcript, reader, ToleranceHundredths(interval));
}

TEST(Reliability, WindowCases) {
  struct Case {
    const char* Name;
    std::string FirstTime;
    std::string SecondTime;
    double Interval;
    std::uint32_t Agreements;
  };
  // Times read as hours, minutes, seconds and hundredths: 00001100 is 11.00 s. The cases agree
  // within half the interval either way, ends included. With interval 2, 11.00 against 10.00 is 1
  // s apart and agrees, but 11.01 does not. With 0.02, a hundredth either way agrees and two
  // hundredths do not.
  const Case cases[] = {
      {"interval 0, same hundredth", "00001000", "00001000", 0, 1},
      {"interval 0, a hundredth apart", "00001001", "00001000", 0, 0},
      {"interval 2, at the window end", "00001100", "00001000", 2, 1},
      {"interval 2, past the window end", "00001101", "00001000", 2, 0},
      {"interval 2, at the window start", "00000900", "00001000", 2, 1},
      {"interval 0.02, a hundredth later", "00004974", "00004973", 0.02, 1},
      {"interval 0.02, a hundredth earlier", "00004973", "00004974", 0.02, 1},
      {"interval 0.02, two hundredths apart", "00004975", "00004973", 0.02, 0},
      {"interval 0.03, a hundredth apart", "00004974", "00004973", 0.03, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Model model;
    AddRecord(model, c.FirstTime, {{"A", "S1"}});
    const ReliabilityResult r = Reliability(model, SecondFile({RecordLine(c.SecondTime, {{"A", "S1"}})}), c.Interval);
    EXPECT_EQ(r.Agreements, c.Agreements);
    // A miss counts twice, once for each judge's unmatched record.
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
  // Matched holds one flag per first-judge record; the second duplicate finds its partner already
  // taken and becomes a disagreement.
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
  // The 1.00 records agree through the first judge's second pair. At 2.00 the second judge's A S2
  // does not match C S1, and its own C S1 is ignored, so both 2.00 records disagree.
  EXPECT_EQ(r.Agreements, 1u);
  EXPECT_EQ(r.Disagreements, 2u);
}

TEST(Reliability, TenAndEightRecordsWithSixAgreements) {
  Model model;
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) {
    char time[16];
    // "000%03d00" puts 10*i in the seconds, so the records fall at 0.00, 10.00, 20.00 s and so on.
    std::snprintf(time, sizeof time, "000%03d00", 10 * i);
    AddRecord(model, time, {{"A", "S1"}});
    if (i < 6) lines.push_back(RecordLine(time, {{"A", "S1"}}));
    if (i >= 6 && i < 8) lines.push_back(RecordLine(time, {{"B", "S1"}}));
  }
  const ReliabilityResult r = Reliability(model, SecondFile(lines), 0);
  EXPECT_EQ(r.Agreements, 6u);
  EXPECT_EQ(r.Disagreements, 6u);
  // The first judge's four unmatched records plus the second judge's two give 6 disagreements, and
  // 6/(6+6) = 0.5.
  EXPECT_EQ(r.Reliability, 0.5);
}

TEST(Reliability, NoRecordInEitherFileIsZeroNotADivision) {
  const ReliabilityResult r = Reliability(Model{}, SecondFile({}), 0);
  EXPECT_EQ(r.Agreements + r.Disagreements, 0u);
  // With no records, both counts are zero and the result is 0 rather than a division by zero.
  EXPECT_EQ(r.Reliability, 0.0);
}

TEST(Reliability, AFileEndingWithoutItsMarkerLosesItsLastLine) {
  Model model;
  AddRecord(model, "00000100", {{"A", "S1"}});
  AddRecord(model, "00000200", {{"A", "S1"}});
  const std::string second =
      SecondFile({RecordLine("00000100", {{"A", "S1"}}), RecordLine("00000200", {{"A", "S1"}})}, false);
  const ReliabilityResult r = Reliability(model, second, 0);
  // Without the closing marker only the first line is read, so the first judge's 2.00 record is
  // left unmatched.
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
  EXPECT_EQ(k.Rows, 4u);
  EXPECT_EQ(k.Po, 1.0);
  EXPECT_EQ(k.Pc, 0.5);
  // Each category takes half the events, so Pc = 0.5² + 0.5² = 0.5 and Kappa = (1 − 0.5)/(1 − 0.5)
  // = 1.
  EXPECT_EQ(k.Kappa, 1.0);
  // The last row and column stand for no counterpart; with every event matched, they stay empty.
  EXPECT_EQ(k.Table, (std::vector<std::vector<std::uint32_t>>{{2, 0, 0}, {0, 2, 0}, {0, 0, 0}}));
  EXPECT_TRUE(k.Disagreements.empty());
}

// Worked by hand, tolerance 0.04 s. First judge: A S1 and B S2 at 1.00,
// A S1 at 2.00, B S1 at 3.00, A S1 at 5.00. Second judge: A S1 and B S1 at
// 1.01, A S1 at 2.50, B S1 at 3.02, C S1 at 7.00.
// Agreements: 1.01 with 1.00 and 3.02 with 3.00 (on the edge). Confusion:
// B S1 at 1.01 with B S2 at 1.00. Left with none: A S1 at 2.00 and 5.00 of
// the first, A S1 at 2.50 and C S1 at 7.00 of the second. Seven rows, Po
// 2/7; margins A S1 3|2, B S1 1|2, B S2 1|0, C S1 0|1, none 2|2: Pc 12/49;
// Kappa 2/37 (sklearn.metrics.cohen_kappa_score of the two label lists
// gives 0.05405405405405406).
TEST(Kappa, HandWorkedAgreementTable) {
  Model model;
  AddRecord(model, "00000100", {{"A", "S1"}, {"B", "S2"}});
  AddRecord(model, "00000200", {{"A", "S1"}});
  AddRecord(model, "00000300", {{"B", "S1"}});
  AddRecord(model, "00000500", {{"A", "S1"}});
  const KappaResult k = Kappa(model,
                              SecondFile({RecordLine("00000101", {{"A", "S1"}, {"B", "S1"}}),
                                          RecordLine("00000250", {{"A", "S1"}}), RecordLine("00000302", {{"B", "S1"}}),
                                          RecordLine("00000700", {{"C", "S1"}})}),
                              0.04);
  EXPECT_EQ(k.Categories, (std::vector<std::string>{"A    S1  ", "B    S1  ", "B    S2  ", "C    S1  "}));
  // Rows follow the first judge and columns the second, with the none category last. The A S1
  // row's 2 counts the first judge's 2.00 and 5.00 records. The none row holds the second judge's
  // A S1 at 2.50 and C S1 at 7.00.
  EXPECT_EQ(k.Table, (std::vector<std::vector<std::uint32_t>>{
                         {1, 0, 0, 0, 2}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}}));
  EXPECT_EQ(k.Rows, 7u);
  EXPECT_DOUBLE_EQ(k.Po, 2.0 / 7);
  EXPECT_DOUBLE_EQ(k.Pc, 12.0 / 49);
  EXPECT_NEAR(k.Kappa, 0.05405405405405406, 1e-15);
  const std::vector<std::tuple<std::int64_t, int, int>> expected = {
      {100, 2, 1}, {200, 0, NoneCategory}, {250, NoneCategory, 0}, {500, 0, NoneCategory}, {700, NoneCategory, 3}};
  std::vector<std::tuple<std::int64_t, int, int>> found;
  for (const KappaDisagreement& d : k.Disagreements) found.emplace_back(d.Hundredths, d.First, d.Second);
  EXPECT_EQ(found, expected);
  // The records whose every event agreed.
  EXPECT_EQ(k.Matched, (std::vector<std::uint8_t>{0, 0, 1, 0}));
}

TEST(Kappa, ToleranceEdgesInWholeHundredths) {
  struct Case {
    const char* First;
    const char* Second;
    double Interval;
    std::uint32_t Agreements;
  };
  for (const Case& c : std::vector<Case>{{"00004973", "00004974", 0.02, 1},
                                         {"00004974", "00004973", 0.02, 1},
                                         {"00004973", "00004975", 0.02, 0},
                                         {"00004973", "00004975", 0.04, 1},
                                         {"00004973", "00004973", 0, 1},
                                         {"00004973", "00004974", 0, 0},
                                         {"00004973", "00004974", 0.01, 0}}) {
    Model model;
    AddRecord(model, c.First, {{"A", "S1"}});
    const KappaResult k = Kappa(model, SecondFile({RecordLine(c.Second, {{"A", "S1"}})}), c.Interval);
    EXPECT_EQ(k.Agreements, c.Agreements) << c.First << " " << c.Second << " " << c.Interval;
  }
}

TEST(Kappa, MissedEventsAndGuardedDivisions) {
  {
    SCOPED_TRACE("an observer who saw 3 of 34 events");
    Model model;
    std::vector<std::string> lines;
    for (int i = 0; i < 34; ++i) {
      char time[16];
      std::snprintf(time, sizeof time, "000%03d00", 10 * i);
      AddRecord(model, time, {{"A", "S1"}});
      if (i < 3) lines.push_back(RecordLine(time, {{"A", "S1"}}));
    }
    const KappaResult k = Kappa(model, SecondFile(lines), 0);
    EXPECT_EQ(k.Rows, 34u);
    // The margins are 34 and 0 for the first judge and 3 and 31 for the second, so Pc = (34·3 +
    // 0·31)/34² = 3/34 = Po, and Kappa is 0.
    EXPECT_DOUBLE_EQ(k.Po, 3.0 / 34);
    EXPECT_DOUBLE_EQ(k.Pc, 3.0 / 34);
    EXPECT_NEAR(k.Kappa, 0, 1e-15);
    EXPECT_EQ(k.Disagreements.size(), 31u);
  }
  {
    SCOPED_TRACE("one category everywhere, all agreed: Pc 1, Kappa 0, never nan");
    Model model;
    AddRecord(model, "00000100", {{"A", "S1"}});
    AddRecord(model, "00000200", {{"A", "S1"}});
    const KappaResult k =
        Kappa(model, SecondFile({RecordLine("00000100", {{"A", "S1"}}), RecordLine("00000200", {{"A", "S1"}})}), 0);
    EXPECT_EQ(k.Pc, 1.0);
    // Pc of 1 would make Cohen's denominator zero; the result is set to 0 instead.
    EXPECT_EQ(k.Kappa, 0.0);
  }
  {
    SCOPED_TRACE("blank codes are no events; no events at all is 0");
    Model model;
    AddRecord(model, "00000100", {{"", "S1"}});
    const KappaResult k = Kappa(model, SecondFile({RecordLine("00000100", {{"", "S1"}})}), 0);
    // A blank code makes no event, so there are no rows, and every figure is 0, not nan.
    EXPECT_EQ(k.Rows, 0u);
    EXPECT_FALSE(std::isnan(k.Kappa));
    EXPECT_EQ(k.Po, 0.0);
    EXPECT_EQ(k.Pc, 0.0);
    EXPECT_EQ(k.Kappa, 0.0);
  }
}

// Kappa is Cohen's formula on its own table: Po the diagonal over the rows,
// Pc the products of the margins over the rows squared.
TEST(Kappa, IsCohensFormulaOnItsTable) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    StudyDice dice(seed);
    const int n = 1 + dice.Roll(30);
    Model model;
    std::vector<std::string> lines;
    const char* codes[] = {"A", "B", "C"};
    const char* subjects[] = {"S1", "S2"};
    for (int i = 0; i < n; ++i) {
      // The first judge gets a second pair one time in three, otherwise a blank pair.
      const Pair p{codes[dice.Roll(3)], subjects[dice.Roll(2)]};
      AddRecord(model, dice.Time(false), {p, dice.Roll(3) == 0 ? Pair{codes[dice.Roll(3)], "S1"} : Pair{"", ""}});
      // The second judge copies the first pair two times in three and drops about a fifth of its
      // records, so agreements, confusions and misses all occur.
      const Pair q = dice.Roll(3) == 0 ? Pair{codes[dice.Roll(3)], subjects[dice.Roll(2)]} : p;
      if (dice.Roll(5) != 0) lines.push_back(RecordLine(dice.Time(false), {q}));
    }
    // The tolerance ranges from 0 to 4.99 s in whole hundredths.
    const KappaResult k = Kappa(model, SecondFile(lines), dice.Roll(500) / 100.0);
    const std::size_t size = k.Table.size();
    double rows = 0, diagonal = 0, chance = 0;
    for (std::size_t i = 0; i < size; ++i) {
      double row = 0, column = 0;
      for (std::size_t j = 0; j < size; ++j) {
        row += k.Table[i][j];
        column += k.Table[j][i];
      }
      rows += row;
      diagonal += k.Table[i][i];
      chance += row * column;
    }
    ASSERT_GT(rows, 0);
    const double po = diagonal / rows, pc = chance / (rows * rows);
    EXPECT_NEAR(k.Po, po, 1e-12);
    EXPECT_NEAR(k.Pc, pc, 1e-12);
    // When Pc is 1 the formula is undefined and the code returns 0 instead, so only other tables
    // are checked against it.
    if (pc != 1) {
      EXPECT_NEAR(k.Kappa, (po - pc) / (1 - pc), 1e-12);
    }
    EXPECT_EQ(k.Table[size - 1][size - 1], 0u);  // none never meets none
    // Every row is either an agreement or one listed disagreement.
    EXPECT_EQ(k.Agreements + k.Disagreements.size(), k.Rows);
  }
}

TEST(Phi, Coefficient) {
  const PhiCoefficient worked = ComputePhi({2, 8, 40, 10, {}});
  EXPECT_EQ(worked.Outcome, PhiOutcome::Value);
  // The expected value is (B·C − A·D) over the root of (A+B)(C+D)(A+C)(B+D): 8·40 − 2·10 = 300
  // over the root of 10·50·42·18 = 378000.
  EXPECT_NEAR(worked.Phi, 300 / std::sqrt(378000.0), 1e-15);
  // An empty row or column leaves PHI undefined, each with its message.
  struct Case {
    PhiCells Cells;
    PhiOutcome Outcome;
    int Message;
  };
  // A zero A+C or B+D gives NoColumn, a zero C+D gives NoRowAbsent and a zero A+B gives
  // NoRowPresent, each with its own message number.
  for (const Case& c : std::vector<Case>{{{0, 5, 0, 1, {}}, PhiOutcome::NoColumn, MessageNumber::EmptyPhiColumn},
                                         {{0, 1, 0, 5, {}}, PhiOutcome::NoColumn, MessageNumber::EmptyPhiColumn},
                                         {{3, 0, 4, 0, {}}, PhiOutcome::NoColumn, MessageNumber::EmptyPhiColumn},
                                         {{3, 4, 0, 0, {}}, PhiOutcome::NoRowAbsent, MessageNumber::ZeroDenominator},
                                         {{0, 0, 3, 4, {}}, PhiOutcome::NoRowPresent, MessageNumber::CodeNotUsed}}) {
    const PhiCoefficient phi = ComputePhi(c.Cells);
    EXPECT_EQ(phi.Outcome, c.Outcome) << c.Cells.A << c.Cells.B << c.Cells.C << c.Cells.D;
    EXPECT_EQ(PhiOutcomeMessage(phi.Outcome), c.Message);
  }
  // Totals far beyond 32 bits.
  const PhiCoefficient big = ComputePhi({90000, 80000, 700000, 60000, {}});
  EXPECT_NEAR(big.Phi, (80000.0 * 700000 - 90000.0 * 60000) / std::sqrt(170000.0 * 760000 * 790000 * 140000), 1e-12);
}

TEST(Phi, OneXAndOneYHalfASecondApart) {
  Model model;
  AddRecord(model, "00000000", {{"X", "S1"}});
  AddRecord(model, "00000050", {{"Y", "S1"}});
  // X at 0.00 s and Y at 0.50 s, with an interval of 1 s.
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
  // X at 0 and Y at one hour, 01000000, with an interval of 0.
  const PhiCells cells = CountPhiCells(BuildStudyIndex(model.Transcript), {PadKey("X"), PadKey("S1")},
                                       {PadKey("Y"), PadKey("S1")}, 0.0);
  // 360,001 positions less the two that used up X and Y, stepped without
  // drift.
  EXPECT_EQ(cells.C, 359999);
}

// Window edges in whole hundredths: with an interval of 0.02 s, records a
// hundredth apart are near; the sliding window of c takes every hundredth
// from the first time to the last, both included.
TEST(Phi, WindowEdgesInWholeHundredths) {
  struct Case {
    const char* X;
    const char* Y;
    double Interval;
    std::int64_t B;
  };
  for (const Case& c : std::vector<Case>{{"00004973", "00004974", 0.02, 1},
                                         {"00004973", "00004975", 0.02, 0},
                                         {"00004973", "00004975", 0.04, 1},
                                         {"00004973", "00004974", 0.01, 0},
                                         {"00004973", "00004973", 0, 1}}) {
    Model model;
    AddRecord(model, c.X, {{"X", "S1"}});
    AddRecord(model, c.Y, {{"Y", "S1"}});
    const PhiCells cells = CountPhiCells(BuildStudyIndex(model.Transcript), {PadKey("X"), PadKey("S1")},
                                         {PadKey("Y"), PadKey("S1")}, c.Interval);
    EXPECT_EQ(cells.B, c.B) << c.X << " " << c.Y << " " << c.Interval;
    // With a single X and a single Y, D is 1 − B in every case.
    EXPECT_EQ(cells.D, 1 - c.B);
  }
  // From 0.00 to 0.48 s: 49 positions, none holding X or Y.
  Model model;
  AddRecord(model, "00000000", {{"Z", "S1"}});
  AddRecord(model, "00000048", {{"Z", "S1"}});
  const PhiCells cells = CountPhiCells(BuildStudyIndex(model.Transcript), {PadKey("X"), PadKey("S1")},
                                       {PadKey("Y"), PadKey("S1")}, 0);
  EXPECT_EQ(cells.C, 49);
  // Windows of 0.10 s from 0.00 s to 10.00 s: [0.00, 0.10], [0.11, 0.21], ...
  // each starting a hundredth after the last ended; a record every 0.11 s
  // falls in one window each.
  Model every;
  for (int i = 0; i <= 90; ++i) {
    char time[16];
    // 11*i/100 gives the whole seconds and 11*i%100 the hundredths, so i = 13 gives 00000143, 1.43
    // s, and i = 90 gives 9.90 s.
    std::snprintf(time, sizeof time, "0000%02d%02d", 11 * i / 100, 11 * i % 100);
    AddRecord(every, time, {{"X", "S1"}});
  }
  EXPECT_EQ(WindowsWith(BuildStudyIndex(every.Transcript), {PadKey("X"), PadKey("S1")}, 0.10), 91);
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
  // Each candidate finds two windows, one for each pair, and here the chosen index is 3, with an
  // interval of 0 s.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.WindowCounts[i], 2);  // one window for each pair
  EXPECT_EQ(r.Chosen, 3);
  EXPECT_EQ(r.Interval, 0.0);
}

TEST(Phi, EscDuringACandidateCountsItAsOne) {
  Model model;
  AppendEntry(model, model.Codes, PadKey("X"), "", MemoryCheck::None);
  // Records at 10.00, 15.00 up to 50.00 s, 5 s apart, so each window of 1 s holds one record.
  for (int i = 0; i < 9; ++i) AddRecord(model, "0000" + std::to_string(10 + 5 * i) + "00", {{"X", "S1"}});
  const StudyIndex index = BuildStudyIndex(model.Transcript);
  EXPECT_EQ(WindowsWith(index, {PadKey("X"), PadKey("S1")}, 1.0), 9);
  // The callback gets each window's start in seconds; once it returns true, here past 20 s, the
  // count comes back as 1.
  EXPECT_EQ(WindowsWith(index, {PadKey("X"), PadKey("S1")}, 1.0, [](double start) { return start > 20; }), 1);
}

TEST(TimeInterval, ClockFieldsBothWays) {
  // 3723.04 s is 1 h, 2 min, 3 s and 4 hundredths.
  EXPECT_EQ(IntervalClock(3723.04), (ClockTime{1, 2, 3, 4}));
  EXPECT_EQ(IntervalClock(0), (ClockTime{0, 0, 0, 0}));
  EXPECT_EQ(IntervalClock(2.5), (ClockTime{0, 0, 2, 50}));
  EXPECT_EQ(IntervalFromClock({1, 2, 3, 4}), 3723.04);
  // The round trip through the clock fields must give back 12.34 exactly, not merely close to it.
  EXPECT_EQ(IntervalFromClock(IntervalClock(12.34)), 12.34);
}

}  // namespace
}  // namespace valdo::test
