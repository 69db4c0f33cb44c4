#pragma once
// Student's t between two samples of one code, each sample the code's count
// for every individual subject of its transcription file.
#include <string>
#include <vector>

#include "analysis/Counting.h"
#include "model/KeyCell.h"
#include "model/Model.h"

namespace valdo {

enum class StudentKind { Independent = 1, Dependent = 2 };

// One sample: its file, its code, and for every individual subject of the
// file's catalogue (groups "*" and generated keys "+" left out), in list
// order, its key and its number of pairs of the code with its own key,
// zeros included.
struct StudentSample {
  std::string FileName;
  KeyCell Code;
  std::vector<KeyCell> Subjects;
  std::vector<double> Counts;
};

// Every figure the window and the report show. Message is 0, or the message
// that ends the test without a result (then only the names are set).
struct StudentResult {
  int Message = 0;
  StudentKind Kind = StudentKind::Independent;
  std::string FirstFile;
  std::string SecondFile;
  KeyCell FirstCode;
  KeyCell SecondCode;
  int N1 = 0;  // subjects of each sample (dependent: the pairs)
  int N2 = 0;
  double Mean1 = 0;
  double Mean2 = 0;
  double T = 0;
  double DegreesOfFreedom = 0;
  double TableValue = 0;  // the percentile read from the shipped table
  int TableMessage = 0;   // the table's message when it could not be read
  double TwoSidedP = 0;   // P(|T| >= |t|) with DegreesOfFreedom
};

StudentSample TakeSample(const SubjectList& subjects, const PairCounts& counts, const KeyCell& code,
                         std::string fileName);

// Independent samples: pooled-variance t with the samples' variances over
// n - 1, on n1 + n2 - 2 degrees of freedom.
StudentResult IndependentT(const StudentSample& first, const StudentSample& second);

// Dependent samples: the t of the differences on n - 1 degrees of freedom.
// Subjects pair by key when both catalogues hold the same individual keys,
// else by position when both hold as many; else SampleSubjectCountsDiffer.
StudentResult DependentT(const StudentSample& first, const StudentSample& second);

// Either test, with the table value read from tablePath and the exact p.
StudentResult StudentTest(StudentKind kind, const StudentSample& first, const StudentSample& second,
                          const std::string& tablePath);

// P(|T| >= |t|) for Student's t with degreesOfFreedom (> 0).
double StudentTwoSidedP(double t, double degreesOfFreedom);

}  // namespace valdo
