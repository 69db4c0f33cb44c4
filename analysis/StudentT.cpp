#include "analysis/StudentT.h"

#include <cmath>

#include "model/MessageNumbers.h"

namespace valdo {

StudentSample TakeSample(Model& model, const PairCounts& counts, const CatalogEntry& code, std::string fileName,
                         bool subjectCounts) {
  CodeStatistics(counts, model.Codes, model.Subjects);
  StudentSample sample;
  sample.FileName = std::move(fileName);
  sample.Code = code.Key();
  sample.Me = code.Stat3;
  sample.NS = code.Stat1;
  sample.DT = code.Stat8;
  if (subjectCounts) {
    for (CatalogEntry* subject = First(model.Subjects); subject; subject = Next(subject)) {
      subject->Stat2 = counts.Count(code.Key(), subject->Key());
      sample.SubjectCounts.push_back(subject->Stat2);
    }
  }
  return sample;
}

StudentResult IndependentT(const StudentSample& first, const StudentSample& second) {
  StudentResult result;
  const double ns1 = first.NS;
  const double ns2 = second.NS;
  if (ns1 == 0 || ns2 == 0) return {MessageNumber::TooFewDataForStudent, 0, 0};
  const double df = ns1 + ns2 - 2;
  if (df == 0) return {MessageNumber::TooFewDataForStudent, 0, 0};
  const double pooled = ((ns2 - 1) * (second.DT * second.DT) + (ns1 - 1) * (first.DT * first.DT)) / df;
  const double v = pooled * (1 / ns2 + 1 / ns1);
  if (!(v > 0)) return {MessageNumber::StudentNegativeRoot, 0, df};
  result.T = (first.Me - second.Me) / std::sqrt(v);
  result.DegreesOfFreedom = df;
  return result;
}

StudentResult DependentT(const StudentSample& first, const StudentSample& second) {
  StudentResult result;
  const std::size_t n1 = first.SubjectCounts.size();
  const std::size_t n2 = second.SubjectCounts.size();
  result.DegreesOfFreedom = static_cast<double>(n1) - 1;
  if (n1 != n2) return {MessageNumber::SampleSubjectCountsDiffer, 0, result.DegreesOfFreedom};
  const double n = static_cast<double>(n1);
  double sx = 0, sx2 = 0, sy = 0, sy2 = 0, sxy = 0;
  for (const double x : first.SubjectCounts) {
    sx = sx + x;
    sx2 = sx2 + x * x;
  }
  for (const double y : second.SubjectCounts) {
    sy = sy + y;
    sy2 = sy2 + y * y;
  }
  for (std::size_t i = 0; i < n1; ++i) sxy = sxy + first.SubjectCounts[i] * second.SubjectCounts[i];
  const double b1 = n * sx2 - sx * sx;
  const double b2 = n * sy2 - sy * sy;
  const double d = b1 * b2;
  if (!(n > 1) || !(d > 0)) return {MessageNumber::TooFewDataForStudent, 0, result.DegreesOfFreedom};
  const double e1 = first.DT / std::sqrt(n - 1);
  const double e2 = second.DT / std::sqrt(n - 1);
  const double r = (n * sxy - sx * sy) / std::sqrt(d);
  const double v = e1 * e1 + e2 * e2 - 2 * r * e1 * e2;
  if (!(v > 0)) return {MessageNumber::StudentNegativeRoot, 0, result.DegreesOfFreedom};
  result.T = (first.Me - second.Me) / std::sqrt(v);
  return result;
}

}  // namespace valdo
