#include "analysis/JudgeAgreement.h"

#include <algorithm>

#include "analysis/SecondFileScan.h"
#include "analysis/WindowMatching.h"

namespace valdo {

ReliabilityResult ComputeReliability(const StudyIndex& study, LineReader& secondFile, double interval) {
  WindowMatcher matcher(study);
  std::uint32_t unmatched = 0;
  SecondFileScan(secondFile, [&](const SecondJudgeRecord& record) {
    const double lo = record.Seconds - interval / 2;
    const double hi = record.Seconds + interval / 2;
    if (!matcher.Match(FindPair(study, record.Code, record.Subject), lo, hi)) ++unmatched;
  });
  ReliabilityResult result;
  result.Agreements = matcher.MatchedCount();
  const auto firstRecords = static_cast<std::uint32_t>(RecordCount(study));
  result.Disagreements = unmatched + firstRecords - result.Agreements;
  const std::uint32_t all = result.Agreements + result.Disagreements;
  result.Reliability = all == 0 ? 0.0 : static_cast<double>(result.Agreements) / static_cast<double>(all);
  result.Matched = matcher.Matched();
  return result;
}

KappaResult ComputeKappa(const StudyIndex& study, LineReader& secondFile, double interval) {
  WindowMatcher matcher(study);
  KappaResult result;
  result.KappaCounts.assign(RecordCount(study), 0);
  SecondFileScan(secondFile, [&](const SecondJudgeRecord& record) {
    ++result.SecondRecords;
    const std::uint32_t pair = FindPair(study, record.Code, record.Subject);
    if (pair != NoPair) ++result.KappaCounts[study.PairRecords[study.PairStart[pair]]];
    const double lo = record.Seconds - interval / 2;
    const double hi = record.Seconds + interval / 2;
    matcher.Match(pair, lo, hi);
  });
  result.Agreements = matcher.MatchedCount();
  result.FirstRecords = static_cast<std::uint32_t>(RecordCount(study));
  // Records in list order, each of its three pairs in turn.
  for (std::size_t record = 0; record < result.KappaCounts.size(); ++record) {
    const std::uint32_t count = result.KappaCounts[record];
    if (count == 0) continue;
    for (int i = 0; i < 3; ++i) {
      result.ChanceSum += static_cast<double>(study.PairCounts[study.SlotPair[3 * record + i]]) * count;
    }
  }
  result.Matched = matcher.Matched();
  KappaFormulas(result);
  return result;
}

void KappaFormulas(KappaResult& result) {
  const std::uint32_t n1 = result.FirstRecords;
  const std::uint32_t n2 = result.SecondRecords;
  result.Pc = n1 != 0 && n2 != 0 ? result.ChanceSum / (static_cast<double>(n1) * static_cast<double>(n2)) : 0.0;
  const std::uint32_t smaller = std::min(n1, n2);
  result.Po = smaller != 0 ? static_cast<double>(result.Agreements) / smaller : 0.0;
  result.Kappa = result.Pc != 1 ? (result.Po - result.Pc) / (1 - result.Pc) : 0.0;
}

void StoreKappaMarks(TranscriptList& transcript, const KappaResult& result) {
  StoreMatchMarks(transcript, result.Matched);
  std::size_t position = 0;
  for (TranscriptRecord* r = First(transcript); r; r = Next(r), ++position) {
    r->KappaCount = position < result.KappaCounts.size() ? result.KappaCounts[position] : 0;
  }
}

}  // namespace valdo
