/*
 * Turns the transcript into a sequence of code events and then into a lag contingency table. The
 * sequence can be limited to one subject, or to a group together with its catalogued members. The
 * table holds, for each code, the observed transitions to the code lag events later, with expected
 * counts, conditional probabilities, adjusted residuals and Yule's Q per cell. It also holds
 * chi-square and likelihood-ratio statistics, with p-values from Boost's chi-square distribution.
 * ComputeLagTable works on the compact code indexes that BuildEventSequence produces.
 */
#include "analysis/SequentialAnalysis.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_map>

namespace valdo {

namespace {

// A key cell as a number, padded to 4 as the records hold their keys.
std::uint32_t Packed(const KeyCell& key) {
  // Padding first makes a short key and its padded form give the same number.
  const KeyCell cell = key.size() == KeyLength ? key : PadKey(key.View());
  std::uint32_t value = 0;
  std::memcpy(&value, cell.data(), KeyLength);
  return value;
}

// The subject keys whose pairs belong to the sequence.
std::vector<KeyCell> AcceptedSubjects(const SubjectList& subjects, const KeyCell& subject) {
  // A no-key subject accepts nothing, so BuildEventSequence skips every pair and yields an empty
  // sequence.
  if (IsNoKey(subject.View())) return {};
  std::vector<KeyCell> accepted{subject};
  if (!IsGroupKey(subject.View())) return accepted;
  const CatalogEntry* group = FindEntry(subjects, subject.View());
  // Members are added only when the group itself is catalogued as a group. A member missing from
  // the subject list is dropped.
  if (group && IsGroupKey(group->Key().View())) {
    for (const KeyCell& member : GroupMembers(group->Description)) {
      if (FindEntry(subjects, member.View())) accepted.push_back(member);
    }
  }
  return accepted;
}

// The upper tail of the chi-square distribution; none without freedom.
std::optional<double> UpperTail(double statistic, int freedom) {
  // One used row or column gives no degrees of freedom and no p-value.
  if (freedom <= 0) return std::nullopt;
  const boost::math::chi_squared distribution(freedom);
  // Rounding can leave a sum of non-negative terms a hair below 0.
  return boost::math::cdf(boost::math::complement(distribution, std::max(statistic, 0.0)));
}

}  // namespace

EventSequence BuildEventSequence(const TranscriptList& transcript, const CodeList& codes,
                                 const SubjectList& subjects, const std::optional<KeyCell>& subject) {
  // Slots: every catalogue code in list order (the first entry of a key),
  // then codes met that the catalogue lacks, as they are met.
  std::vector<KeyCell> slotKeys;
  std::unordered_map<std::uint32_t, std::uint32_t> slotOf;
  for (const CatalogEntry* entry = First(codes); entry; entry = Next(entry)) {
    if (IsNoKey(entry->Key().View())) continue;
    const KeyCell key = PadKey(entry->Key().View());
    // The first entry of a key wins its slot, and a later duplicate is skipped.
    if (slotOf.emplace(Packed(key), static_cast<std::uint32_t>(slotKeys.size())).second) slotKeys.push_back(key);
  }
  const std::vector<KeyCell> accepted = subject ? AcceptedSubjects(subjects, *subject) : std::vector<KeyCell>{};

  std::vector<std::uint32_t> slots;
  std::uint32_t lastKey = 0, lastSlot = 0;
  bool haveLast = false;
  for (const TranscriptRecord* record = First(transcript); record; record = Next(record)) {
    for (const CodeSubjectPair& pair : record->Pairs) {
      if (IsNoKey(pair.Code.View())) continue;
      // With a subject, pairs of subjects not accepted are skipped; without one, every subject's
      // pairs count.
      if (subject && std::find(accepted.begin(), accepted.end(), pair.Subject) == accepted.end()) continue;
      const std::uint32_t key = Packed(pair.Code);
      // Codes come in runs often enough that the last lookup pays for itself.
      if (!haveLast || key != lastKey) {
        // A code the catalogue lacks gets the next slot after all catalogue codes, in the order
        // codes are met.
        const auto [place, added] = slotOf.emplace(key, static_cast<std::uint32_t>(slotKeys.size()));
        if (added) slotKeys.push_back(PadKey(pair.Code.View()));
        lastKey = key, lastSlot = place->second, haveLast = true;
      }
      slots.push_back(lastSlot);
    }
  }

  // Only the codes that occur, in slot order.
  std::vector<char> occurs(slotKeys.size(), 0);
  for (std::uint32_t slot : slots) occurs[slot] = 1;
  EventSequence sequence;
  std::vector<std::uint32_t> position(slotKeys.size(), 0);
  for (std::size_t slot = 0; slot < slotKeys.size(); ++slot) {
    if (!occurs[slot]) continue;
    position[slot] = static_cast<std::uint32_t>(sequence.Codes.size());
    sequence.Codes.push_back(slotKeys[slot]);
  }
  sequence.Events.resize(slots.size());
  for (std::size_t t = 0; t < slots.size(); ++t) sequence.Events[t] = position[slots[t]];
  return sequence;
}

LagTable ComputeLagTable(const EventSequence& sequence, int lag) {
  lag = std::clamp(lag, MinimumLag, MaximumLag);
  const std::size_t k = sequence.Codes.size();
  // Rejected before the k x k vectors are allocated.
  if (k > MaximumLagCodes) throw std::bad_alloc();
  LagTable table;
  table.Lag = lag;
  table.Codes = sequence.Codes;
  table.Cells.resize(k * k);
  table.RowTotals.assign(k, 0);
  table.ColumnTotals.assign(k, 0);

  const std::vector<std::uint32_t>& events = sequence.Events;
  const std::size_t step = static_cast<std::size_t>(lag);
  std::vector<std::int64_t> counts(k * k, 0);
  // Counts event t in the row of its code and event t + lag in the column of its code. For
  // example, events A B A with lag 1 count A to B and B to A, a total of 2. A sequence of at most
  // lag events leaves the table empty.
  for (std::size_t t = 0; t + step < events.size(); ++t) ++counts[events[t] * k + events[t + step]];
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < k; ++j) {
      const std::int64_t x = counts[i * k + j];
      table.Cells[i * k + j].Observed = x;
      table.RowTotals[i] += x;
      table.ColumnTotals[j] += x;
      table.Total += x;
    }
  }

  const double n = static_cast<double>(table.Total);
  int rows = 0, columns = 0;
  for (std::size_t i = 0; i < k; ++i) {
    // Only codes with a non-zero total count toward the degrees of freedom (rows - 1) x (columns -
    // 1).
    rows += table.RowTotals[i] > 0;
    columns += table.ColumnTotals[i] > 0;
  }
  for (std::size_t i = 0; i < k; ++i) {
    const double rowTotal = static_cast<double>(table.RowTotals[i]);
    for (std::size_t j = 0; j < k; ++j) {
      LagCell& cell = table.Cells[i * k + j];
      const double columnTotal = static_cast<double>(table.ColumnTotals[j]);
      const double x = static_cast<double>(cell.Observed);
      cell.Expected = n > 0 ? rowTotal * columnTotal / n : 0;
      if (rowTotal > 0) cell.Probability = x / rowTotal;
      if (n > 0) {
        // The adjusted residual's denominator. A code that fills its whole row or column makes it
        // 0, and the residual stays unset.
        const double root = std::sqrt(cell.Expected * (1 - rowTotal / n) * (1 - columnTotal / n));
        if (root > 0) cell.Residual = (x - cell.Expected) / root;
      }
      // Collapses the table to 2 x 2 around this cell. For example, a=3, b=1, c=2 and d=4 give Q =
      // (12 - 2) / (12 + 2), about 0.714.
      const double a = x, b = rowTotal - x, c = columnTotal - x, d = n - rowTotal - columnTotal + x;
      const double agree = a * d, differ = b * c;
      if (agree + differ != 0) cell.YuleQ = (agree - differ) / (agree + differ);
      if (cell.Expected > 0) table.ChiSquare += (x - cell.Expected) * (x - cell.Expected) / cell.Expected;
      // Cells with no observations are left out, taking 0 log 0 as 0. A positive count implies
      // positive row and column totals, so Expected is positive here.
      if (cell.Observed > 0) table.LikelihoodRatio += 2 * x * std::log(x / cell.Expected);
    }
  }
  table.DegreesOfFreedom = rows > 0 && columns > 0 ? (rows - 1) * (columns - 1) : 0;
  table.ChiSquareP = UpperTail(table.ChiSquare, table.DegreesOfFreedom);
  table.LikelihoodRatioP = UpperTail(table.LikelihoodRatio, table.DegreesOfFreedom);
  return table;
}

// A cell with no residual is never significant.
bool IsSignificant(const LagCell& cell) { return cell.Residual && std::fabs(*cell.Residual) >= SignificantResidual; }

LagStatistic NextStatistic(LagStatistic statistic) {
  // Steps through the statistics in enum order and wraps after the last one.
  return static_cast<LagStatistic>((static_cast<int>(statistic) + 1) % LagStatisticCount);
}

std::optional<double> CellFigure(const LagCell& cell, LagStatistic statistic) {
  switch (statistic) {
    case LagStatistic::Observed:
      return static_cast<double>(cell.Observed);
    case LagStatistic::Expected:
      return cell.Expected;
    case LagStatistic::Probability:
      return cell.Probability;
    case LagStatistic::Residual:
      return cell.Residual;
    case LagStatistic::YuleQ:
      break;
  }
  // YuleQ leaves the switch and is returned here, unset when ad + bc was 0.
  return cell.YuleQ;
}

}  // namespace valdo
