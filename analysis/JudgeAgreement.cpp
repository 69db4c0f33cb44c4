#include "analysis/JudgeAgreement.h"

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

}  // namespace valdo
