#pragma once
// The printed reports of the two-observer analyses: inter-judge reliability,
// Kappa index and PHI table. Each fits on one page: no subtitle, no page
// check.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Kappa.h"
#include "analysis/Phi.h"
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
  KappaResult Figures;
};

struct PhiReportData {
  std::string XCode, XSubject, YCode, YSubject;
  double Interval = 0;
  std::int64_t A = 0, B = 0, C = 0, D = 0;
  double Phi = 0;
};

ReportDocument ReliabilityReport(const ReliabilityReportData& data);
// Po, Pc and Kappa, then the agreement table (in blocks of columns that fit
// the page, totals last) and the list of disagreements.
ReportDocument KappaReport(const KappaReportData& data);

// The lines of the agreement table and of the disagreements, as the report
// and the window's table show them.
std::vector<std::string> KappaTableLines(const KappaResult& figures);
std::vector<std::string> KappaDisagreementLines(const KappaResult& figures);
ReportDocument PhiReport(const PhiReportData& data);
// The same for a PHI with its value (Message 0).
ReportDocument PhiReport(const PhiResult& result);

}  // namespace valdo
