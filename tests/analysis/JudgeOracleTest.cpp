// The fast matching and counting against the literal steps on random
// studies: every figure and every Hidden flag equal; Kappa's table and
// figures those of the alignment read literally.
#include <gtest/gtest.h>

#include <map>

#include "analysis/JudgeAgreement.h"
#include "analysis/Kappa.h"
#include "analysis/Phi.h"
#include "analysis/SecondFileScan.h"
#include "analysis/StudyIndex.h"
#include "analysis/JudgeStudies.h"
#include "analysis/LiteralJudges.h"
#include "platform/FileIo.h"

namespace valdo::test {
namespace {

// Picks one of four interval shapes with equal odds: exactly zero, hundredths up to 2.99 s, whole
// seconds from 0 to 19, or thousandths up to 99.999 s. This covers both the zero edge and values
// finer than a hundredth.
double RandomInterval(StudyDice& dice) {
  switch (dice.Roll(4)) {
    case 0: return 0;
    case 1: return dice.Roll(300) / 100.0;
    case 2: return dice.Roll(20);
    default: return dice.Roll(100000) / 1000.0;
  }
}

// Yields one byte per transcript record, in list order: 1 where the record is not hidden and 0
// where it is. Comparing this with a fast result's Matched vector checks, record by record, the
// Hidden flags that the fast pass left.
std::vector<std::uint8_t> HiddenClear(const TranscriptList& transcript) {
  std::vector<std::uint8_t> flags;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r)) flags.push_back(r->Hidden() ? 0 : 1);
  return flags;
}

// Runs 300 seeded studies. About one study and one second file in six get no records (Roll(6) ==
// 0). One in three uses wild times, whose seconds run from 60 to 99.
TEST(JudgeOracle, ReliabilityAndKappaEqualTheLiteralSteps) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    StudyDice dice(seed);
    Model model;
    const bool wild = dice.Roll(3) == 0;
    dice.Study(model, dice.Roll(6) == 0 ? 0 : dice.Roll(40), wild);
    const std::string second = dice.SecondJudge(dice.Roll(6) == 0 ? 0 : dice.Roll(40), wild);
    const double interval = RandomInterval(dice);
    const StudyIndex index = BuildStudyIndex(model.Transcript);

    MemorySource source(second);
    valdo::LineReader reader(source, 7);
    ASSERT_TRUE(ReadSecondFileHeader(reader));
    // The reliability figures must match exactly, not just closely, so the fast pass has to reach
    // the very same double as the literal steps.
    const ReliabilityResult fast = ComputeReliability(index, reader, interval);
    const LiteralReliability literal = LiteralReliabilitySteps(model, second, interval);
    EXPECT_EQ(fast.Agreements, literal.A);
    EXPECT_EQ(fast.Disagreements, literal.D);
    EXPECT_EQ(fast.Reliability, literal.R);
    EXPECT_EQ(fast.Matched, HiddenClear(model.Transcript));

    // Kappa reads its own copy of the bytes through a fresh reader, because the reliability pass
    // has already consumed the first reader past the header.
    MemorySource kappaSource(second);
    valdo::LineReader kappaReader(kappaSource);
    ASSERT_TRUE(ReadSecondFileHeader(kappaReader));
    // The interval becomes whole hundredths once, and both sides get the same integer, so rounding
    // the interval cannot make the fast and literal Kappa differ.
    const std::int64_t tolerance = ToleranceHundredths(interval);
    const KappaResult kappa = ComputeKappa(model.Transcript, kappaReader, tolerance);
    const LiteralKappa expected = LiteralKappaSteps(model, second, tolerance);
    // The table is the literal alignment's rows counted by label pair.
    std::map<std::pair<std::string, std::string>, std::uint32_t> rows;
    for (std::size_t i = 0; i < expected.FirstLabels.size(); ++i) ++rows[{expected.FirstLabels[i], expected.SecondLabels[i]}];
    std::map<std::pair<std::string, std::string>, std::uint32_t> table;
    // A row or column index past the last category is labelled "none", the same label the literal
    // alignment gives an unmatched side.
    const auto label = [&](std::size_t c) { return c < kappa.Categories.size() ? kappa.Categories[c] : "none"; };
    for (std::size_t r = 0; r < kappa.Table.size(); ++r) {
      for (std::size_t c = 0; c < kappa.Table.size(); ++c) {
        // Only non-zero cells are copied, so the two maps compare equal whatever the size of the
        // fast table.
        if (kappa.Table[r][c] != 0) table[{label(r), label(c)}] = kappa.Table[r][c];
      }
    }
    EXPECT_EQ(table, rows);
    EXPECT_EQ(kappa.Rows, expected.FirstLabels.size());
    EXPECT_NEAR(kappa.Po, expected.Po, 1e-12);
    EXPECT_NEAR(kappa.Pc, expected.Pc, 1e-12);
    // Kappa gets a looser bound than Po and Pc, and must also stay inside [-1, 1] up to rounding.
    EXPECT_NEAR(kappa.Kappa, expected.Kappa, 1e-9);
    EXPECT_GE(kappa.Kappa, -1 - 1e-12);
    EXPECT_LE(kappa.Kappa, 1 + 1e-12);
    std::size_t disagreements = 0;
    // A disagreement is an aligned row whose two labels differ.
    for (std::size_t i = 0; i < expected.FirstLabels.size(); ++i) disagreements += expected.FirstLabels[i] != expected.SecondLabels[i];
    EXPECT_EQ(kappa.Disagreements.size(), disagreements);
  }
}

TEST(JudgeOracle, PhiCellsAndOptimalIntervalEqualTheLiteralSteps) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    // Multiplying by 7919 gives seeds that differ from those of the first test. Each study has at
    // least one record.
    StudyDice dice(seed * 7919);
    Model model;
    dice.Study(model, 1 + dice.Roll(30), dice.Roll(3) == 0);
    const StudyIndex index = BuildStudyIndex(model.Transcript);
    const Pair px = dice.RandomPair();
    // In about one case in eight, y is the same pair as x, so a pair is also measured against
    // itself.
    const Pair py = dice.Roll(8) == 0 ? px : dice.RandomPair();
    const BehaviourPair x{PadKey(px.Code), PadKey(px.Subject)};
    const BehaviourPair y{PadKey(py.Code), PadKey(py.Subject)};
    const std::string xc = x.Code.Str(), xs = x.Subject.Str(), yc = y.Code.Str(), ys = y.Subject.Str();

    for (const double interval : {0.0, 0.01, 0.5, 1.0, RandomInterval(dice)}) {
      EXPECT_EQ(WindowsWith(index, x, interval), LiteralWindowsWith(model.Transcript, xc, xs, interval));
    }
    // The optimal interval is compared only when both pairs occur at least once in the transcript.
    if (LiteralCountPairs(model.Transcript, xc, xs) != 0 && LiteralCountPairs(model.Transcript, yc, ys) != 0) {
      const OptimalIntervalResult fast = OptimalInterval(index, model.Codes, x, y);
      const LiteralOptimal literal = LiteralOptimalInterval(model, xc, xs, yc, ys);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fast.Candidates[i], literal.I[i]);
        EXPECT_EQ(fast.WindowCounts[i], literal.W[i]);
      }
      EXPECT_EQ(fast.Chosen, literal.Best);
      // Best is 1-based: a Best of 2 must give the interval literal.I[1].
      EXPECT_EQ(fast.Interval, literal.I[literal.Best - 1]);
    }

    const double interval = RandomInterval(dice);
    const PhiCells cells = CountPhiCells(index, x, y, interval);
    const LiteralPhiCells literal = LiteralPhiSteps(model, xc, xs, yc, ys, interval);
    EXPECT_EQ(cells.A, literal.A);
    EXPECT_EQ(cells.B, literal.B);
    EXPECT_EQ(cells.C, literal.C);
    EXPECT_EQ(cells.D, literal.D);
    EXPECT_EQ(cells.Matched, HiddenClear(model.Transcript));
  }
}

}  // namespace
}  // namespace valdo::test
