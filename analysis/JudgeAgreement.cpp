/*
 * Counts how far a second judge agrees with the study's records. Each second-judge record asks the
 * WindowMatcher for a partner of its (code, subject) pair within a time window around it. Records
 * left without a partner on either side count as disagreements.
 */
#include "analysis/JudgeAgreement.h"

#include <cmath>

#include "analysis/SecondFileScan.h"
#include "analysis/WindowMatching.h"

namespace valdo {

ReliabilityResult ComputeReliability(const StudyIndex& study, LineReader& secondFile, double interval) {
  WindowMatcher matcher(study);
  std::uint32_t unmatched = 0;
  // Whole hundredths: |t' - t| <= tolerance / 2 for whole times is
  // |t' - t| <= the whole part of it.
  const double half = static_cast<double>(std::llround(interval * 100) / 2);
  SecondFileScan(secondFile, [&](const SecondJudgeRecord& record) {
    const double lo = static_cast<double>(record.Hundredths) - half;
    const double hi = static_cast<double>(record.Hundredths) + half;
    if (!matcher.Match(FindPair(study, record.Code, record.Subject), lo, hi)) ++unmatched;
  });
  ReliabilityResult result;
  result.Agreements = matcher.MatchedCount();
  const auto firstRecords = static_cast<std::uint32_t>(RecordCount(study));
  // The first-judge count minus the agreements gives the first records left without a partner.
  // Unmatched second-judge records are added to that.
  result.Disagreements = unmatched + firstRecords - result.Agreements;
  const std::uint32_t all = result.Agreements + result.Disagreements;
  result.Reliability = all == 0 ? 0.0 : static_cast<double>(result.Agreements) / static_cast<double>(all);
  result.Matched = matcher.Matched();
  return result;
}

}  // namespace valdo
