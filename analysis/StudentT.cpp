/*
 * Computes Student's t between two samples of one code's per-subject counts. TakeSample builds a
 * sample from a catalogue and the pair counts. StudentTest runs IndependentT or DependentT, and
 * only when that test sets no message does it read the percentile from the table file and add the
 * exact two-sided p. Both tests start from Named, so a result that ends with a message still
 * carries the files, codes and sample sizes.
 */
#include "analysis/StudentT.h"

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <numeric>

#include "analysis/StudentTable.h"
#include "model/MessageNumbers.h"

namespace valdo {

namespace {

// There is no check for an empty vector here: every caller reaches it only after ruling out an
// empty sample.
double Mean(const std::vector<double>& x) { return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size()); }

// The sum of squared deviations from the mean.
double SquaredDeviations(const std::vector<double>& x, double mean) {
  double sum = 0;
  for (const double v : x) sum += (v - mean) * (v - mean);
  return sum;
}

StudentResult Named(StudentKind kind, const StudentSample& first, const StudentSample& second) {
  StudentResult result;
  result.Kind = kind;
  result.FirstFile = first.FileName;
  result.SecondFile = second.FileName;
  result.FirstCode = first.Code;
  result.SecondCode = second.Code;
  result.N1 = static_cast<int>(first.Counts.size());
  result.N2 = static_cast<int>(second.Counts.size());
  return result;
}

// The second sample's counts in the order of the first sample's subjects:
// by key when both hold the same keys, else by position.
bool PairedCounts(const StudentSample& first, const StudentSample& second, std::vector<double>& paired) {
  // Samples of unequal size cannot pair at all; DependentT then reports SampleSubjectCountsDiffer.
  if (first.Counts.size() != second.Counts.size()) return false;
  std::vector<KeyCell> a = first.Subjects, b = second.Subjects;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  // Sorted copies compare the two key sets. Differing sets or a repeated key leave no single match
  // by key, so the counts pair by position: {A,B} against {B,A} pairs by key, {A,A} against {A,A}
  // by position.
  if (a != b || std::adjacent_find(a.begin(), a.end()) != a.end()) {
    paired = second.Counts;
    return true;
  }
  paired.clear();
  for (const KeyCell& key : first.Subjects) {
    // The key sets are equal and hold no repeat here, so every key of the first sample is found
    // exactly once.
    const auto at = std::find(second.Subjects.begin(), second.Subjects.end(), key);
    paired.push_back(second.Counts[static_cast<std::size_t>(at - second.Subjects.begin())]);
  }
  return true;
}

}  // namespace

StudentSample TakeSample(const SubjectList& subjects, const PairCounts& counts, const KeyCell& code,
                         std::string fileName) {
  StudentSample sample;
  sample.FileName = std::move(fileName);
  sample.Code = code;
  for (const CatalogEntry* subject = First(subjects); subject; subject = Next(subject)) {
    if (IsGroupKey(subject->Key().View()) || IsGeneratedKey(subject->Key().View())) continue;
    sample.Subjects.push_back(subject->Key());
    sample.Counts.push_back(counts.Count(code.View(), subject->Key().View()));
  }
  return sample;
}

StudentResult IndependentT(const StudentSample& first, const StudentSample& second) {
  StudentResult result = Named(StudentKind::Independent, first, second);
  const double n1 = result.N1, n2 = result.N2;
  // A sum of n1 + n2 - 2 that is not above 0 catches one subject in each sample: n1 = n2 = 1
  // leaves no freedom.
  if (n1 == 0 || n2 == 0 || n1 + n2 - 2 <= 0) {
    result.Message = MessageNumber::TooFewDataForStudent;
    return result;
  }
  result.Mean1 = Mean(first.Counts);
  result.Mean2 = Mean(second.Counts);
  result.DegreesOfFreedom = n1 + n2 - 2;
  const double pooled =
      (SquaredDeviations(first.Counts, result.Mean1) + SquaredDeviations(second.Counts, result.Mean2)) /
      result.DegreesOfFreedom;
  // This is the variance of the difference of the means. The test !(v > 0) also stops a NaN. v is
  // 0 when every count equals its own sample's mean, e.g. samples {2,2} and {5,5}.
  const double v = pooled * (1 / n1 + 1 / n2);
  if (!(v > 0)) {
    result.Message = MessageNumber::StudentNegativeRoot;
    return result;
  }
  result.T = (result.Mean1 - result.Mean2) / std::sqrt(v);
  return result;
}

StudentResult DependentT(const StudentSample& first, const StudentSample& second) {
  StudentResult result = Named(StudentKind::Dependent, first, second);
  std::vector<double> paired;
  if (!PairedCounts(first, second, paired)) {
    result.Message = MessageNumber::SampleSubjectCountsDiffer;
    return result;
  }
  const double n = result.N1;
  // A single pair gives n - 1 = 0 and no variance.
  if (n < 2) {
    result.Message = MessageNumber::TooFewDataForStudent;
    return result;
  }
  std::vector<double> differences;
  // Each difference is the first count minus its partner, so a positive t means the first sample
  // runs higher.
  for (std::size_t i = 0; i < paired.size(); ++i) differences.push_back(first.Counts[i] - paired[i]);
  result.Mean1 = Mean(first.Counts);
  result.Mean2 = Mean(paired);
  result.DegreesOfFreedom = n - 1;
  const double meanDifference = Mean(differences);
  const double variance = SquaredDeviations(differences, meanDifference) / (n - 1);
  // Equal differences, e.g. counts {3,5} against {1,3}, give variance 0 and no t.
  if (!(variance > 0)) {
    result.Message = MessageNumber::TooFewDataForStudent;
    return result;
  }
  result.T = meanDifference / std::sqrt(variance / n);
  return result;
}

double StudentTwoSidedP(double t, double degreesOfFreedom) {
  // Boost's students_t takes degrees of freedom above 0. StudentTest calls this only after a test
  // without a message, whose freedom is at least 1.
  const boost::math::students_t distribution(degreesOfFreedom);
  // The result is twice the upper tail at |t|, so t = 2.0 and t = -2.0 give the same p.
  return 2 * boost::math::cdf(boost::math::complement(distribution, std::fabs(t)));
}

StudentResult StudentTest(StudentKind kind, const StudentSample& first, const StudentSample& second,
                          const std::string& tablePath) {
  StudentResult result = kind == StudentKind::Independent ? IndependentT(first, second) : DependentT(first, second);
  if (result.Message != 0) return result;
  // A missing or damaged table sets only TableMessage; the t and its p still come back with
  // Message 0.
  const TablePercentileResult table = TablePercentileOfFile(tablePath, result.T, result.DegreesOfFreedom);
  result.TableValue = table.Percentile;
  result.TableMessage = table.Message;
  result.TwoSidedP = StudentTwoSidedP(result.T, result.DegreesOfFreedom);
  return result;
}

}  // namespace valdo
