#pragma once
// Student's t between two samples of one code, each sample the code's
// distribution over the subjects of its transcription file.
#include <string>
#include <vector>

#include "analysis/Counting.h"
#include "model/KeyCell.h"
#include "model/Model.h"

namespace valdo {

// One sample: its file, its code and the code's descriptive statistics.
struct StudentSample {
  std::string FileName;
  KeyCell Code;
  double Me = 0;  // mean
  double NS = 0;  // subjects showing the code
  double DT = 0;  // standard deviation
  // Dependent samples: the code's pairs with each subject entry, in list
  // order (groups included).
  std::vector<double> SubjectCounts;
};

struct StudentResult {
  int Message = 0;  // 0, or the message that ends the test without a result
  double T = 0;
  double DegreesOfFreedom = 0;
};

// Takes the sample of a code of the loaded study: runs CodeStatistics over
// the model (as the window leaves it) and keeps the code's Me, NS and DT;
// with subjectCounts, also each subject's pairs of the code, which this step
// stores in the subject entries' Stat2.
StudentSample TakeSample(Model& model, const PairCounts& counts, const CatalogEntry& code, std::string fileName,
                         bool subjectCounts);

// Independent samples: pooled variance over NS1 + NS2 - 2 degrees of freedom.
StudentResult IndependentT(const StudentSample& first, const StudentSample& second);

// Dependent samples: the i-th subject of the first list paired with the i-th
// of the second; N - 1 degrees of freedom.
StudentResult DependentT(const StudentSample& first, const StudentSample& second);

}  // namespace valdo
