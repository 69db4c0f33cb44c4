#include "informe/JudgeInforme.h"

#include "analysis/JudgeAgreement.h"
#include "analysis/Phi.h"
#include "analysis/SecondFileScan.h"
#include "analysis/StudyIndex.h"
#include "analysis/TimeInterval.h"
#include "model/MessageNumbers.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "reports/JudgeReports.h"
#include "reports/JudgeTables.h"
#include "model/Messages.h"

namespace valdo {

namespace {

// The value the time dialog leaves for an interval: whole hundredths.
double DialogInterval(double seconds) { return IntervalFromClock(IntervalClock(seconds)); }

void RequireCatalogues(const InformeInput& in) {
  if (CountEntries(in.Study.Codes) == 0 || CountEntries(in.Study.Subjects) == 0) {
    throw InformeError{1, in.Files[0] + ": " + MessageText(MessageNumber::EmptyCodesOrSubjects)};
  }
}

double RequiredInterval(const InformeInput& in) {
  if (!in.Choices.Interval) throw InformeError{2, Cp437FromUtf8("falta --intervalo SEGUNDOS")};
  return DialogInterval(*in.Choices.Interval);
}

// The second judge's file, open after its checked header.
struct SecondFile {
  explicit SecondFile(const std::string& name) {
    if (const int error = File.Open(SystemPath(name))) throw InformeError{1, name + ": " + MessageText(error)};
    if (!ReadSecondFileHeader(Reader)) throw InformeError{1, name + ": " + MessageText(MessageNumber::NotTranscriptionFile)};
  }
  InputFile File;
  LineReader Reader{File};
};

}  // namespace

namespace {

ReliabilityReportData Reliability(InformeInput& in) {
  const double interval = RequiredInterval(in);
  RequireCatalogues(in);
  SecondFile second(in.Files[1]);
  const ReliabilityResult r = ComputeReliability(BuildStudyIndex(in.Study.Transcript), second.Reader, interval);
  return {ShownPath(in.Files[0]), ShownPath(in.Files[1]), interval, r.Agreements, r.Disagreements, r.Reliability};
}

}  // namespace

ReportDocument ReliabilityInforme(InformeInput& in) { return ReliabilityReport(Reliability(in)); }

CsvTable ReliabilityCsv(InformeInput& in) { return ReliabilityTable(Reliability(in)); }

ReportDocument KappaInforme(InformeInput& in) {
  const double interval = RequiredInterval(in);
  RequireCatalogues(in);
  SecondFile second(in.Files[1]);
  const KappaResult k = ComputeKappa(BuildStudyIndex(in.Study.Transcript), second.Reader, interval);
  return KappaReport({ShownPath(in.Files[0]), ShownPath(in.Files[1]), interval, k.Po, k.Pc, k.Kappa});
}

ReportDocument PhiInforme(InformeInput& in) {
  const std::vector<InformePair>& pairs = in.Choices.Pairs;
  if (pairs.size() != 2 || pairs[0].Code.empty() || pairs[0].Subject.empty() || pairs[1].Code.empty() ||
      pairs[1].Subject.empty()) {
    throw InformeError{2, Cp437FromUtf8("phi toma --par CÓDIGO:SUJETO dos veces (X, luego Y)")};
  }
  RequireCatalogues(in);
  const BehaviourPair x{PadKey(pairs[0].Code), PadKey(pairs[0].Subject)};
  const BehaviourPair y{PadKey(pairs[1].Code), PadKey(pairs[1].Subject)};
  const StudyIndex index = BuildStudyIndex(in.Study.Transcript);
  if (CountPairsOf(index, x.Code, x.Subject) == 0 || CountPairsOf(index, y.Code, y.Subject) == 0) {
    throw InformeError{1, MessageText(MessageNumber::CodeNotUsed)};
  }
  const double interval = DialogInterval(in.Choices.Interval ? *in.Choices.Interval
                                                             : OptimalInterval(index, in.Study.Codes, x, y).Interval);
  const PhiCells cells = CountPhiCells(index, x, y, interval);
  const PhiCoefficient phi = ComputePhi(cells);
  if (phi.Outcome != PhiOutcome::Value) {
    throw InformeError{1, MessageText(phi.Outcome == PhiOutcome::NoRowPresent ? MessageNumber::CodeNotUsed
                                                                              : MessageNumber::ZeroDenominator)};
  }
  return PhiReport({x.Code.Str(), x.Subject.Str(), y.Code.Str(), y.Subject.Str(), interval, cells.A, cells.B, cells.C,
                    cells.D, phi.Phi});
}

}  // namespace valdo
