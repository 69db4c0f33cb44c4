#pragma once
// Lag-sequential analysis: does one code follow another, at a given lag,
// more often than chance would have it?
//
// The sequence is the coded pairs of the transcript in order (pairs 1 to 3
// within a record), those of one subject or of every subject. For a lag L
// the table counts, for each code i given at position t, the code j found at
// t + L; from the counts come the expected counts, the transitional
// probabilities, the adjusted residuals and Yule's Q of every cell, and the
// whole table's Pearson chi-square and likelihood-ratio G² with their p.
//
// Building the sequence walks the transcript once; each table is one pass
// over the sequence plus the cells, so a window changes the lag without
// walking the transcript again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Catalog.h"
#include "model/KeyCell.h"
#include "model/Transcript.h"

namespace valdo {

inline constexpr int MinimumLag = 1;
inline constexpr int MaximumLag = 10;

// An adjusted residual at least this far from 0 marks its cell.
inline constexpr double SignificantResidual = 1.96;

struct EventSequence {
  // The codes that occur in the sequence: those of the CodeList in its
  // order, then codes missing from it in the order they first occur.
  std::vector<KeyCell> Codes;
  // Each event as its position in Codes.
  std::vector<std::uint32_t> Events;
};

// The pairs with a non-blank code whose subject is the given key (for a
// group, the group's key or the key of any of its members that is a listed
// subject, as the frequency window counts a group); every pair with a
// non-blank code when no subject is given.
EventSequence BuildEventSequence(const TranscriptList& transcript, const CodeList& codes,
                                 const SubjectList& subjects, const std::optional<KeyCell>& subject);

// One cell of the table: code i given, code j at the lag.
struct LagCell {
  std::int64_t Observed = 0;
  double Expected = 0;                   // x[i+] x[+j] / N (0 when N is 0)
  std::optional<double> Probability;     // x[i][j] / x[i+]; none for an empty row
  std::optional<double> Residual;        // adjusted residual; none when its root is 0
  std::optional<double> YuleQ;           // none when ad + bc is 0
};

struct LagTable {
  int Lag = MinimumLag;
  std::vector<KeyCell> Codes;  // rows (given) and columns (target) alike
  std::vector<LagCell> Cells;  // row by row
  std::vector<std::int64_t> RowTotals, ColumnTotals;
  std::int64_t Total = 0;  // N, the transitions counted
  double ChiSquare = 0;          // over the cells with an expected count above 0
  double LikelihoodRatio = 0;    // G², over the cells with an observed count above 0
  // (rows with a total - 1) x (columns with a total - 1): an empty row or
  // column holds no information and is left out of the freedom.
  int DegreesOfFreedom = 0;
  std::optional<double> ChiSquareP, LikelihoodRatioP;  // none without freedom

  const LagCell& At(std::size_t given, std::size_t target) const { return Cells[given * Codes.size() + target]; }
};

// The most codes a table takes: its cells grow as the square of the codes
// (generated interaction codes can run to thousands).
inline constexpr std::size_t MaximumLagCodes = 2048;

// The table of the sequence at lag (MinimumLag to MaximumLag). Throws
// std::bad_alloc for more than MaximumLagCodes codes, as running out of
// memory would, before it takes any.
LagTable ComputeLagTable(const EventSequence& sequence, int lag);

// True when the cell's adjusted residual is at least SignificantResidual
// away from 0.
bool IsSignificant(const LagCell& cell);

// The statistics a table shows, in the order the windows cycle them.
enum class LagStatistic { Observed, Expected, Probability, Residual, YuleQ };
inline constexpr int LagStatisticCount = 5;

// The next statistic, after the last the first.
LagStatistic NextStatistic(LagStatistic statistic);

// The figure of a cell for a statistic (the observed count as a real); none
// where the figure is blank.
std::optional<double> CellFigure(const LagCell& cell, LagStatistic statistic);

}  // namespace valdo
