/*
 * Builds the two-observer reports (reliability, Kappa with its agreement table, and phi) from the
 * study already loaded in InformeInput, in printed and CSV form. Each public function calls one
 * private builder. The builder checks the interval and the catalogues, opens the second judge's
 * file when the analysis needs it, and runs the analysis. The printed and CSV variants then format
 * the same data. Failures are thrown as InformeError, with status 2 for a missing option and 1 for
 * study or file problems, and the checks run before any file is opened.
 */
#include "informe/JudgeInforme.h"

#include <optional>

#include "analysis/JudgeAgreement.h"
#include "analysis/Kappa.h"
#include "analysis/Phi.h"
#include "analysis/SecondFileScan.h"
#include "analysis/StudyIndex.h"
#include "analysis/TimeInterval.h"
#include "model/MessageNumbers.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "formats/StudyEncoding.h"
#include "platform/FileIo.h"
#include "reports/JudgeReports.h"
#include "reports/JudgeTables.h"
#include "model/Messages.h"

namespace valdo {

namespace {

// The value the time dialog leaves for an interval: whole hundredths.
double DialogInterval(double seconds) { return IntervalFromClock(IntervalClock(seconds)); }

// Status 1, named after the first file: a study with no codes or no subjects gives nothing to
// compare.
void RequireCatalogues(const InformeInput& in) {
  if (CountEntries(in.Study.Codes) == 0 || CountEntries(in.Study.Subjects) == 0) {
    throw InformeFileError(1, in.Files[0], MessageNumber::EmptyCodesOrSubjects);
  }
}

// Status 2 marks a usage error. The typed seconds go through DialogInterval, so the analysis sees
// the value the dialog would hold.
double RequiredInterval(const InformeInput& in) {
  if (!in.Choices.Interval) throw InformeError{2, "falta --intervalo SEGUNDOS"};
  return DialogInterval(*in.Choices.Interval);
}

// The second judge's file, open after its checked header.
struct SecondFile {
  // The file is opened by the bytes given (systemName) but errors name it as shown. The reader is
  // built only after a successful open. A header that fails the check is reported as not a
  // transcription file.
  SecondFile(const std::string& systemName, const std::string& name) {
    if (const int error = File.Open(systemName)) throw InformeFileError(1, name, error);
    Reader.emplace(File.Source());
    if (!ReadSecondFileHeader(*Reader)) throw InformeFileError(1, name, MessageNumber::NotTranscriptionFile);
  }
  StudyFile File;
  // Optional so it can be constructed once File is open. It is declared after File, so it is
  // destroyed before the file it reads.
  std::optional<LineReader> Reader;
};

}  // namespace

namespace {

// The interval is checked before the catalogues and the second file, so a missing --intervalo is
// reported as usage (status 2) even on an empty study.
ReliabilityReportData Reliability(InformeInput& in) {
  const double interval = RequiredInterval(in);
  RequireCatalogues(in);
  SecondFile second(in.SystemFiles[1], in.Files[1]);
  const ReliabilityResult r = ComputeReliability(BuildStudyIndex(in.Study.Transcript), *second.Reader, interval);
  return {ShownPath(in.Files[0]), ShownPath(in.Files[1]), interval, r.Agreements, r.Disagreements, r.Reliability};
}

}  // namespace

ReportDocument ReliabilityInforme(InformeInput& in) { return ReliabilityReport(Reliability(in)); }

CsvTable ReliabilityCsv(InformeInput& in) { return ReliabilityTable(Reliability(in)); }

namespace {

// Each call reopens the second file, so every Kappa output reads it from its header. The interval
// reaches ComputeKappa as a tolerance in hundredths.
KappaReportData Kappa(InformeInput& in) {
  const double interval = RequiredInterval(in);
  RequireCatalogues(in);
  SecondFile second(in.SystemFiles[1], in.Files[1]);
  return {ShownPath(in.Files[0]), ShownPath(in.Files[1]), interval,
          ComputeKappa(in.Study.Transcript, *second.Reader, ToleranceHundredths(interval))};
}

PhiResult Phi(InformeInput& in) {
  const std::vector<InformePair>& pairs = in.Choices.Pairs;
  // Exactly two pairs, X then Y. CheckKeys lets a side be empty, but phi refuses that here.
  if (pairs.size() != 2) throw InformeError{2, "phi toma --par CÓDIGO:SUJETO dos veces (X, luego Y)"};
  for (const InformePair& pair : pairs) {
    if (pair.Code.empty() || pair.Subject.empty())
      throw InformeError{2, "phi necesita código y sujeto en cada --par (ningún lado vacío)"};
  }
  RequireCatalogues(in);
  const BehaviourPair x{PadKey(pairs[0].Code), PadKey(pairs[0].Subject)};
  const BehaviourPair y{PadKey(pairs[1].Code), PadKey(pairs[1].Subject)};
  const StudyIndex index = BuildStudyIndex(in.Study.Transcript);
  // A nonzero message means the pairs cannot be analysed. It is raised with status 1 and no file
  // name, so only the message text is shown.
  if (const int message = PhiPairsMessage(index, x, y)) throw InformeFileError(1, "", message);
  // With no --intervalo (or with "optimo") the optimal interval for X and Y is used. Either way it
  // goes through DialogInterval.
  const double interval = DialogInterval(in.Choices.Interval ? *in.Choices.Interval
                                                             : OptimalInterval(index, in.Study.Codes, x, y).Interval);
  const PhiResult phi = PhiAnalysis(index, x, y, interval);
  if (phi.Message != 0) throw InformeFileError(1, "", phi.Message);
  return phi;
}

}  // namespace

ReportDocument KappaInforme(InformeInput& in) { return KappaReport(Kappa(in)); }

CsvTable KappaCsv(InformeInput& in) { return KappaTable(Kappa(in)); }

// Same Kappa computation, but it keeps only the agreement table lines, a blank line and the
// disagreement lines, under its own title.
ReportDocument KappaAgreementInforme(InformeInput& in) {
  const KappaReportData data = Kappa(in);
  ReportDocument doc;
  doc.Title = "      Tabla de acuerdos del Indice Kappa";
  for (const std::string& line : KappaTableLines(data.Figures)) AddLine(doc, line);
  AddLine(doc, "");
  for (const std::string& line : KappaDisagreementLines(data.Figures)) AddLine(doc, line);
  return doc;
}

CsvTable KappaAgreementCsv(InformeInput& in) { return KappaAgreementTable(Kappa(in).Figures); }

ReportDocument PhiInforme(InformeInput& in) { return PhiReport(Phi(in)); }

CsvTable PhiCsv(InformeInput& in) { return PhiTable(Phi(in)); }

}  // namespace valdo
