/*
 * Computes the PHI correlation of two behaviours on a StudyIndex, with times in whole hundredths.
 * OptimalInterval counts, for four candidate widths, the windows that hold X or Y, and proposes
 * one candidate. CountPhiCells fills the 2 x 2 table with a WindowMatcher that is cleared before
 * each cell. ComputePhi turns the cells into a coefficient or an undefined outcome. PhiAnalysis
 * runs the cells, then the coefficient, then its message. A pair's records are found through the
 * PairStart and PairRecords ranges.
 */
#include "analysis/Phi.h"

#include <cmath>

#include "analysis/WindowMatching.h"
#include "model/MessageNumbers.h"

namespace valdo {

namespace {

// The positions of the records that hold the pair, in list order.
struct PairRecordsView {
  const std::uint32_t* Begin = nullptr;
  const std::uint32_t* End = nullptr;
};

PairRecordsView RecordsOf(const StudyIndex& study, std::uint32_t pair) {
  // A behaviour the index lacks gives an empty range, so loops over its records do nothing.
  if (pair == NoPair) return {};
  const std::uint32_t* base = study.PairRecords.data();
  // A pair's records lie between its own PairStart and the next pair's, so PairStart holds an
  // entry past the last pair.
  return {base + study.PairStart[pair], base + study.PairStart[pair + 1]};
}

std::uint32_t PairOf(const StudyIndex& study, const BehaviourPair& pair) {
  return FindPair(study, pair.Code, pair.Subject);
}

}  // namespace

// Rounds to the nearest hundredth, for example 0.125 s gives 13.
std::int64_t IntervalHundredths(double seconds) { return std::llround(seconds * 100); }

std::int64_t WindowsWith(const StudyIndex& study, const BehaviourPair& pair, double interval,
                         const WindowProgress& progress) {
  const std::size_t n = RecordCount(study);
  if (n == 0) return 0;
  const PairRecordsView holders = RecordsOf(study, PairOf(study, pair));
  const std::uint32_t* next = holders.Begin;
  const double width = static_cast<double>(IntervalHundredths(interval));
  std::int64_t count = 0;
  std::size_t r = 0;
  double start = study.Hundredths[0];
  // Starting end one below the first time makes the first window begin exactly at the first
  // record.
  double end = start - 1;
  while (r < n) {
    start = end + 1;
    // Windows are closed and adjacent, for example with width 100 from 0 they are [0,100],
    // [101,201], and so on.
    end = start + width;
    if (progress && progress(start / 100)) return 1;
    bool found = false;
    // Records are walked once in list order. The holders run is also in list order, so a single
    // pointer that advances on each hit tells whether record r holds the pair.
    while (r < n && !(study.Hundredths[r] > end)) {
      if (next != holders.End && *next == r) {
        found = true;
        ++next;
      }
      ++r;
    }
    if (found) ++count;
  }
  return count;
}

OptimalIntervalResult OptimalInterval(const StudyIndex& study, const CodeList& codes, const BehaviourPair& x,
                                      const BehaviourPair& y, const CandidateProgress& progress) {
  OptimalIntervalResult result;
  const std::size_t n = RecordCount(study);
  // With no records, the span is 0.
  const double first = n == 0 ? 0.0 : study.Hundredths.front() / 100;
  const double last = n == 0 ? 0.0 : study.Hundredths.back() / 100;
  const double span = last - first;

  std::uint32_t used = 0;
  std::uint32_t all = 0;
  for (const CatalogEntry* code = First(codes); code; code = Next(code)) {
    const std::uint32_t count = CountCodePairs(study, code->Key());
    result.CodeCounts.push_back(count);
    if (count > 0) ++used;
    ++all;
  }
  const std::uint32_t occurrences = CountPairsOf(study, x.Code, x.Subject) + CountPairsOf(study, y.Code, y.Subject);
  // I1 is 1 s, I2 the span per catalogue code, I3 the span per code in use, and I4 the span per
  // occurrence of X and Y. For example, 600 s with 20 codes, 12 used and 30 occurrences gives 30,
  // 50 and 20.
  result.Candidates = {1.0, std::fabs(span / all), std::fabs(span / used), std::fabs(span / occurrences)};

  for (int i = 0; i < 4; ++i) {
    const BehaviourPair* pairs[2] = {&x, &y};
    for (int p = 0; p < 2; ++p) {
      const WindowProgress told = progress ? progress(result.Candidates[i], p) : WindowProgress{};
      // W_i adds the windows holding X to those holding Y at candidate I_i.
      result.WindowCounts[i] += WindowsWith(study, *pairs[p], result.Candidates[i], told);
    }
  }

  const double w1 = static_cast<double>(result.WindowCounts[0]);
  double q[4] = {1.0, 0, 0, 0};
  // Each count is taken relative to W1, the count at 1 s.
  for (int i = 1; i < 4; ++i) q[i] = static_cast<double>(result.WindowCounts[i]) / w1;
  // A tie between q2 and q3 picks I3, and q4 wins only if strictly greater. For example, q = 0.2,
  // 0.3 and 0.25 choose I3, so Chosen is 3.
  int best = q[1] > q[2] ? 1 : 2;
  if (q[3] > q[best]) best = 3;
  result.Chosen = best + 1;
  result.Interval = result.Candidates[best];
  return result;
}

void StoreCodeCounts(CodeList& codes, const OptimalIntervalResult& result) {
  std::size_t i = 0;
  for (CatalogEntry* code = First(codes); code; code = Next(code), ++i) {
    const double count = i < result.CodeCounts.size() ? result.CodeCounts[i] : 0.0;
    code->Stat1 = count;
    // Ten times the count, for example 7 pairs give 70.
    code->Stat2 = count * 100 / 10;
    code->Stat3 = 0;
    code->ModeSubject = nullptr;
    code->Stat5 = code->Stat6 = code->Stat7 = code->Stat8 = 0;
  }
}

PhiCells CountPhiCells(const StudyIndex& study, const BehaviourPair& x, const BehaviourPair& y, double interval,
                       const SlideProgress& progress, const CellProgress& cellBegins) {
  PhiCells cells;
  WindowMatcher matcher(study);
  // Every record is unmatched again at the start of each cell, so matches made for one cell do not
  // block the next.
  auto begin = [&](char cell) {
    if (cellBegins) cellBegins(cell);
    matcher.UnmatchAll();
  };
  const std::uint32_t pairX = PairOf(study, x);
  const std::uint32_t pairY = PairOf(study, y);
  const PairRecordsView xRecords = RecordsOf(study, pairX);
  const PairRecordsView yRecords = RecordsOf(study, pairY);
  const std::int64_t width = IntervalHundredths(interval);
  // |t' - t| <= width / 2 for whole t' is |t' - t| <= the whole part of it.
  const double half = static_cast<double>(width / 2);
  auto around = [&](std::uint32_t record, std::uint32_t pair) {
    const double t = study.Hundredths[record];
    return matcher.Match(pair, t - half, t + half);
  };

  begin('a');
  for (const std::uint32_t* r = yRecords.Begin; r != yRecords.End; ++r) {
    // Cell a: each Y-record that has no X-record near it.
    if (!around(*r, pairX)) ++cells.A;
  }
  begin('b');
  for (const std::uint32_t* r = xRecords.Begin; r != xRecords.End; ++r) {
    if (around(*r, pairY)) ++cells.B;
  }
  begin('c');
  const std::size_t n = RecordCount(study);
  if (n != 0) {
    double lo = study.Hundredths.front();
    const double last = study.Hundredths.back();
    WindowMatcher::Sweep sweepX, sweepY;
    // Cell c slides a window width hundredths wide, one hundredth at a time, from the first
    // record's time to the last. Each Sweep carries its pair's forward search between positions,
    // and Y is only searched when X is absent.
    do {
      if (progress) progress(lo / 100);
      const double hi = lo + static_cast<double>(width);
      if (!matcher.MatchForward(pairX, lo, hi, sweepX) && !matcher.MatchForward(pairY, lo, hi, sweepY)) ++cells.C;
      lo = lo + 1;
    } while (!(lo > last));
  }
  begin('d');
  for (const std::uint32_t* r = xRecords.Begin; r != xRecords.End; ++r) {
    if (!around(*r, pairY)) ++cells.D;
  }
  // Only cell d's matching remains, because begin('d') cleared the matches made for the earlier
  // cells.
  cells.Matched = matcher.Matched();
  return cells;
}

int PhiOutcomeMessage(PhiOutcome outcome) {
  switch (outcome) {
    case PhiOutcome::NoRowPresent: return MessageNumber::CodeNotUsed;
    case PhiOutcome::NoRowAbsent: return MessageNumber::ZeroDenominator;
    case PhiOutcome::NoColumn: return MessageNumber::EmptyPhiColumn;
    case PhiOutcome::Value: break;
  }
  return 0;
}

PhiCoefficient ComputePhi(const PhiCells& cells) {
  // Row totals are a + b and c + d, and column totals are a + c and b + d.
  const std::int64_t top = cells.A + cells.B;
  const std::int64_t bottom = cells.C + cells.D;
  const std::int64_t absent = cells.A + cells.C;
  const std::int64_t present = cells.B + cells.D;
  PhiCoefficient result;
  // The checks run in this order, and the first empty total found is reported.
  if (top == 0) {
    result.Outcome = PhiOutcome::NoRowPresent;
  } else if (bottom == 0) {
    result.Outcome = PhiOutcome::NoRowAbsent;
  } else if (absent == 0 || present == 0) {
    result.Outcome = PhiOutcome::NoColumn;
  } else {
    const double a = static_cast<double>(cells.A);
    const double b = static_cast<double>(cells.B);
    const double c = static_cast<double>(cells.C);
    const double d = static_cast<double>(cells.D);
    // For example, a=2, b=8, c=6 and d=4 give (48 - 8) / sqrt(10 * 10 * 8 * 12), which is about
    // 0.408.
    result.Phi = (b * c - a * d) / std::sqrt(static_cast<double>(top) * static_cast<double>(bottom) *
                                             static_cast<double>(absent) * static_cast<double>(present));
  }
  return result;
}

int PhiPairsMessage(const StudyIndex& study, const BehaviourPair& x, const BehaviourPair& y) {
  return CountPairsOf(study, x.Code, x.Subject) == 0 || CountPairsOf(study, y.Code, y.Subject) == 0
             ? MessageNumber::CodeNotUsed
             : 0;
}

PhiResult PhiAnalysis(const StudyIndex& study, const BehaviourPair& x, const BehaviourPair& y, double interval,
                      const SlideProgress& progress, const CellProgress& cellBegins) {
  PhiResult result;
  result.X = x;
  result.Y = y;
  result.Interval = interval;
  result.Cells = CountPhiCells(study, x, y, interval, progress, cellBegins);
  result.Coefficient = ComputePhi(result.Cells);
  // Message is 0 when the outcome is Value.
  result.Message = PhiOutcomeMessage(result.Coefficient.Outcome);
  return result;
}

}  // namespace valdo
