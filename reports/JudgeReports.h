#pragma once
// The printed reports of the two-observer analyses: inter-judge reliability,
// Kappa index and PHI table. Each fits on one page: no subtitle, no page
// check.
#include <cstdint>
#include <string>

#include "reports/ReportDocument.h"

namespace valdo {

// File names and keys are code page 437 texts, as the windows show them.
struct ReliabilityReportData {
  std::string FirstFile;
  std::string SecondFile;
  double Interval = 0;
  std::int64_t Agreements = 0;
  std::int64_t Disagreements = 0;
  double Reliability = 0;
};

struct KappaReportData {
  std::string FirstFile;
  std::string SecondFile;
  double Interval = 0;
  double Po = 0;
  double Pc = 0;
  double Kappa = 0;
};

struct PhiReportData {
  std::string XCode, XSubject, YCode, YSubject;
  double Interval = 0;
  std::int64_t A = 0, B = 0, C = 0, D = 0;
  double Phi = 0;
};

ReportDocument ReliabilityReport(const ReliabilityReportData& data);
ReportDocument KappaReport(const KappaReportData& data);
ReportDocument PhiReport(const PhiReportData& data);

}  // namespace valdo
