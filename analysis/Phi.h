#pragma once
// The PHI correlation of two behaviours X and Y of the study in memory: the
// optimal interval proposed to the user, the 2 x 2 table of presence and
// absence within the interval, and its coefficient.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "analysis/StudyIndex.h"
#include "model/Catalog.h"
#include "model/KeyCell.h"
#include "model/Transcript.h"

namespace valdo {

struct BehaviourPair {
  KeyCell Code;
  KeyCell Subject;
};

// Told the start of each window in seconds; true stops the count (Esc),
// which then counts as 1.
using WindowProgress = std::function<bool(double start)>;

// An interval in seconds as the whole hundredths the counts step by.
std::int64_t IntervalHundredths(double seconds);

// The consecutive windows [start, start + interval] of the time line, each
// starting a hundredth of a second after the previous one ended, that hold
// a record of the pair. Times and the interval (in seconds, taken to the
// nearest hundredth) are counted in whole hundredths.
std::int64_t WindowsWith(const StudyIndex& study, const BehaviourPair& pair, double interval,
                         const WindowProgress& progress = {});

struct OptimalIntervalResult {
  std::array<double, 4> Candidates{};          // I1 to I4
  std::array<std::int64_t, 4> WindowCounts{};  // W1 to W4
  int Chosen = 0;                              // the candidate proposed: 2, 3 or 4 (I2 to I4)
  double Interval = 0;
  // Per code of the CodeList, in list order: its number of pairs.
  std::vector<std::uint32_t> CodeCounts;
};

// Told which candidate interval and which pair (0 X, 1 Y) is being counted.
using CandidateProgress = std::function<WindowProgress(double interval, int pair)>;

OptimalIntervalResult OptimalInterval(const StudyIndex& study, const CodeList& codes, const BehaviourPair& x,
                                      const BehaviourPair& y, const CandidateProgress& progress = {});

// What OptimalInterval leaves in the codes' statistic slots: every slot
// cleared, Stat1 the code's number of pairs and Stat2 ten times it.
void StoreCodeCounts(CodeList& codes, const OptimalIntervalResult& result);

struct PhiCells {
  std::int64_t A = 0;  // Y-records without an X-record near them
  std::int64_t B = 0;  // X-records with a Y-record near them
  std::int64_t C = 0;  // window positions with neither
  std::int64_t D = 0;  // X-records without a Y-record near them
  std::vector<std::uint8_t> Matched;  // the Hidden flags as the count of d left them
};

// Told when the count of each cell begins ('a' to 'd'), and each position of
// the sliding window of c (in seconds). Near means within interval / 2, in
// whole hundredths: two times a hundredth apart are near with an interval
// of 0.02 s.
using CellProgress = std::function<void(char cell)>;
using SlideProgress = std::function<void(double lo)>;

PhiCells CountPhiCells(const StudyIndex& study, const BehaviourPair& x, const BehaviourPair& y, double interval,
                       const SlideProgress& progress = {}, const CellProgress& cellBegins = {});

enum class PhiOutcome { Value, NoRowPresent, NoRowAbsent, NoColumn };

// PHI is undefined when a row or a column of the table is empty: NoRowPresent
// (a + b is 0, CodeNotUsed), NoRowAbsent (c + d is 0, ZeroDenominator),
// NoColumn (a + c or b + d is 0, EmptyPhiColumn).
struct PhiCoefficient {
  PhiOutcome Outcome = PhiOutcome::Value;
  double Phi = 0;
};

// The message of an outcome without a value.
int PhiOutcomeMessage(PhiOutcome outcome);

// CodeNotUsed when X or Y has no pair in the study (nothing to correlate),
// else 0.
int PhiPairsMessage(const StudyIndex& study, const BehaviourPair& x, const BehaviourPair& y);

// The whole PHI of X and Y at an interval, as the window, its report and
// valdo-informe show it: the table, the coefficient and, when PHI is
// undefined, its message (0 otherwise).
struct PhiResult {
  BehaviourPair X, Y;
  double Interval = 0;
  PhiCells Cells;
  PhiCoefficient Coefficient;
  int Message = 0;
};

PhiResult PhiAnalysis(const StudyIndex& study, const BehaviourPair& x, const BehaviourPair& y, double interval,
                      const SlideProgress& progress = {}, const CellProgress& cellBegins = {});

PhiCoefficient ComputePhi(const PhiCells& cells);

}  // namespace valdo
