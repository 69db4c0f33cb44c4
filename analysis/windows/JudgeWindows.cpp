#include "analysis/windows/JudgeWindows.h"

#include <functional>
#include <optional>

#include "analysis/JudgeAgreement.h"
#include "analysis/SecondFileScan.h"
#include "analysis/StudyIndex.h"
#include "analysis/WindowMatching.h"
#include "analysis/windows/IntervalDialog.h"
#include "analysis/windows/ResultText.h"
#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/ListPanels.h"
#include "files/FileCommands.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "platform/Keys.h"
#include "reports/JudgeReports.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// The file name columns: from 44 to the frame's inside edge.
constexpr int NameWidth = 67 - 44 + 1;

void DrawResultFrame(Application& app, int bottom, std::string_view title, int titleColumn) {
  const ColourScheme& c = app.Colours;
  DrawBox(app, 15, 6, 68, bottom, c.ResultFrameFore, c.ResultBack);
  DrawShadow(app, 16, 7, 69, bottom + 1);
  PutText(app, titleColumn, 6, title, c.ResultFrameFore, c.ResultBack);
}

void Head(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultHeadFore, app.Colours.ResultBack);
}

void Value(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultValueFore, app.Colours.ResultBack);
}

void Rule(Application& app) {
  PutText(app, 16, 13, Replicate(static_cast<char>(196), 52), app.Colours.ResultLabelFore, app.Colours.ResultBack);
}

// Reads keys until Enter or Esc; the print key prints the window's report
// and the window stays.
void ResultKeys(Application& app, int printMessage, const std::function<ReportDocument()>& report) {
  for (;;) {
    int key = ReadKey(app);
    if (key == keys::Extended) key = ReadKey(app);
    if (key == keys::Enter || key == keys::Esc) return;
    if (key == keys::AltP) PrintReport(app, printMessage, report);
  }
}

enum class JudgeAnalysis { Reliability, Kappa };

// The second judge's file, open after its header, or nothing chosen.
struct SecondJudge {
  InputFile File;
  std::optional<LineReader> Reader;
};

// Steps shared by both analyses up to the interval: the first judge's file,
// the second judge's file and its header. False when the analysis ends.
bool ChooseJudges(Application& app, JudgeAnalysis analysis, std::string& firstName, SecondJudge& second) {
  OpenFileDialog(app, analysis == JudgeAnalysis::Reliability ? OpenKind::FirstJudge : OpenKind::FirstKappaFile);
  firstName = ShownPath(app.TranscriptionFileName);
  if (CountEntries(app.Model.Codes) == 0 || CountEntries(app.Model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return false;
  }
  // A dialog left without a choice ends the analysis (the name chosen in an
  // earlier analysis is not used).
  if (!OpenFileDialog(app, analysis == JudgeAnalysis::Reliability ? OpenKind::SecondJudge : OpenKind::SecondKappaFile)) return false;
  if (second.File.Open(SystemPath(app.SecondFileName)) != 0) return false;
  second.Reader.emplace(second.File);
  if (!ReadSecondFileHeader(*second.Reader)) {
    MessageBox(app, MessageNumber::NotTranscriptionFile, true);
    return false;
  }
  app.TimeInterval = 0;
  AskInterval(app, MessageNumber::EnterInterval);
  return true;
}

}  // namespace

void DrawReliabilityWindow(Application& app, const ReliabilityReportData& figures) {
  DrawResultFrame(app, 18, " Fiabilidad Interjueces ", 30);
  Head(app, 17, 9, " Fichero del primer juez ");
  Head(app, 17, 10, " Fichero del segundo juez ");
  Head(app, 17, 12, " Intervalo de tiempo a considerar: ");
  Head(app, 19, 15, "Total Acuerdos...........");
  Head(app, 19, 16, "Total Desacuerdos........");
  Head(app, 19, 17, "Fiabilidad Interjueces...");
  Rule(app);
  Value(app, 44, 9, FitPath(figures.FirstFile, NameWidth));
  Value(app, 44, 10, FitPath(figures.SecondFile, NameWidth));
  Value(app, 54, 12, FixedText(figures.Interval, 10, 2) + " s");
  Value(app, 45, 15, CountText(figures.Agreements, 10));
  Value(app, 45, 16, CountText(figures.Disagreements, 10));
  Value(app, 45, 17, FixedText(figures.Reliability, 10, 2));
}

void DrawKappaWindow(Application& app, const KappaReportData& figures) {
  DrawResultFrame(app, 18, " Indice Kappa ", 36);
  Head(app, 17, 9, " Primer ficherio ");
  Head(app, 17, 10, " Segundo fichero ");
  Head(app, 17, 12, " Intervalo de tiempo a considerar: ");
  Head(app, 19, 15, "Po=Proporción de concordancia........."_cp);
  Head(app, 19, 16, "Pc=Probabilidad de acuerdo pos azar...");
  Head(app, 19, 17, "Indice Kappa..........................");
  Rule(app);
  Value(app, 44, 9, FitPath(figures.FirstFile, NameWidth));
  Value(app, 44, 10, FitPath(figures.SecondFile, NameWidth));
  Value(app, 50, 12, FixedText(figures.Interval, 10, 2) + " s");
  Value(app, 60, 15, FixedText(figures.Po, 5, 2));
  Value(app, 60, 16, FixedText(figures.Pc, 5, 2));
  Value(app, 60, 17, FixedText(figures.Kappa, 5, 2));
}

void ShowReliability(Application& app) {
  std::string firstName;
  SecondJudge second;
  if (!ChooseJudges(app, JudgeAnalysis::Reliability, firstName, second)) return;
  ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::ReliabilityProgress, false);
  const StudyIndex index = BuildStudyIndex(app.Model.Transcript);
  const ReliabilityResult result = ComputeReliability(index, *second.Reader, app.TimeInterval);
  StoreMatchMarks(app.Model.Transcript, result.Matched);
  RestoreScreen(app, snapshot);
  snapshot = SaveScreen(app);
  HideCursor(app);
  const ReliabilityReportData figures{firstName, ShownPath(app.SecondFileName), app.TimeInterval,
                                   result.Agreements, result.Disagreements, result.Reliability};
  DrawReliabilityWindow(app, figures);
  ResultKeys(app, MessageNumber::PrintingReliability, [&] { return ReliabilityReport(figures); });
  RestoreScreen(app, snapshot);
}

void ShowKappa(Application& app) {
  std::string firstName;
  SecondJudge second;
  if (!ChooseJudges(app, JudgeAnalysis::Kappa, firstName, second)) return;
  ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::KappaProgress, false);
  const StudyIndex index = BuildStudyIndex(app.Model.Transcript);
  const KappaResult result = ComputeKappa(index, *second.Reader, app.TimeInterval);
  StoreKappaMarks(app.Model.Transcript, result);
  RestoreScreen(app, snapshot);
  snapshot = SaveScreen(app);
  const KappaReportData figures{firstName, ShownPath(app.SecondFileName), app.TimeInterval, result.Po, result.Pc, result.Kappa};
  DrawKappaWindow(app, figures);
  ResultKeys(app, MessageNumber::PrintingKappa, [&] { return KappaReport(figures); });
  RestoreScreen(app, snapshot);
}

}  // namespace valdo
