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
#include "reports/JudgeReports.h"
#include "reports/JudgeTables.h"
#include "reports/printing/CsvExport.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/ResultWindow.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// The file name columns: from 44 to the frame's inside edge.
constexpr int NameWidth = 67 - 44 + 1;

// The frame both windows share: box, title, the heads of the two files and
// the interval. Enter leaves as Esc does.
ResultWindow JudgeWindow(std::string title, int titleColumn, std::string firstHead, std::string secondHead) {
  ResultWindow window;
  window.Box = {15, 6, 68, 18};
  window.Title = {titleColumn, 6, std::move(title), ResultInk::Frame};
  window.Fixed = {{17, 9, std::move(firstHead)},
                  {17, 10, std::move(secondHead)},
                  {17, 12, " Intervalo de tiempo a considerar: "}};
  window.EnterLeaves = true;
  return window;
}

ResultField Value(int column, int row, std::string text) { return {column, row, std::move(text), ResultInk::Value}; }

ResultField Rule() { return {16, 13, Replicate(static_cast<char>(196), 52), ResultInk::Label}; }

ResultWindow ReliabilityWindow(const ReliabilityReportData& figures) {
  ResultWindow window = JudgeWindow(" Fiabilidad Interjueces ", 30, " Fichero del primer juez ", " Fichero del segundo juez ");
  window.Fixed.insert(window.Fixed.end(), {{19, 15, "Total Acuerdos..........."},
                                           {19, 16, "Total Desacuerdos........"},
                                           {19, 17, "Fiabilidad Interjueces..."},
                                           Rule(),
                                           Value(44, 9, FitPath(figures.FirstFile, NameWidth)),
                                           Value(44, 10, FitPath(figures.SecondFile, NameWidth)),
                                           Value(54, 12, FixedText(figures.Interval, 10, 2) + " s"),
                                           Value(45, 15, CountText(figures.Agreements, 10)),
                                           Value(45, 16, CountText(figures.Disagreements, 10)),
                                           Value(45, 17, FixedText(figures.Reliability, 10, 2))});
  return window;
}

ResultWindow KappaWindow(const KappaReportData& figures) {
  ResultWindow window = JudgeWindow(" Indice Kappa ", 36, " Primer ficherio ", " Segundo fichero ");
  window.Fixed.insert(window.Fixed.end(), {{19, 15, "Po=Proporción de concordancia........."_cp},
                                           {19, 16, "Pc=Probabilidad de acuerdo pos azar..."},
                                           {19, 17, "Indice Kappa.........................."},
                                           Rule(),
                                           Value(44, 9, FitPath(figures.FirstFile, NameWidth)),
                                           Value(44, 10, FitPath(figures.SecondFile, NameWidth)),
                                           Value(50, 12, FixedText(figures.Interval, 10, 2) + " s"),
                                           Value(60, 15, FixedText(figures.Po, 5, 2)),
                                           Value(60, 16, FixedText(figures.Pc, 5, 2)),
                                           Value(60, 17, FixedText(figures.Kappa, 5, 2))});
  return window;
}

// The window until Enter or Esc; the print key prints its report and the
// window stays.
void ShowJudgeWindow(Application& app, const ResultWindow& window, int printMessage,
                     const std::function<ReportDocument()>& report, const std::function<void()>& csv = nullptr) {
  ResultView view;
  view.Print = [&] { PrintReport(app, printMessage, report); };
  view.Csv = csv;
  ShowResultWindow(app, window, view);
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

void ShowReliability(Application& app) {
  std::string firstName;
  SecondJudge second;
  if (!ChooseJudges(app, JudgeAnalysis::Reliability, firstName, second)) return;
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::ReliabilityProgress, false);
  const StudyIndex index = BuildStudyIndex(app.Model.Transcript);
  const ReliabilityResult result = ComputeReliability(index, *second.Reader, app.TimeInterval);
  StoreMatchMarks(app.Model.Transcript, result.Matched);
  RestoreScreen(app, snapshot);
  const ReliabilityReportData figures{firstName, ShownPath(app.SecondFileName), app.TimeInterval,
                                   result.Agreements, result.Disagreements, result.Reliability};
  ShowJudgeWindow(app, ReliabilityWindow(figures), MessageNumber::PrintingReliability,
                  [&] { return ReliabilityReport(figures); },
                  [&] { ExportCsv(app, "fiabilidad", [&] { return ReliabilityTable(figures); }); });
}

void ShowKappa(Application& app) {
  std::string firstName;
  SecondJudge second;
  if (!ChooseJudges(app, JudgeAnalysis::Kappa, firstName, second)) return;
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::KappaProgress, false);
  const StudyIndex index = BuildStudyIndex(app.Model.Transcript);
  const KappaResult result = ComputeKappa(index, *second.Reader, app.TimeInterval);
  StoreKappaMarks(app.Model.Transcript, result);
  RestoreScreen(app, snapshot);
  const KappaReportData figures{firstName, ShownPath(app.SecondFileName), app.TimeInterval, result.Po, result.Pc, result.Kappa};
  ShowJudgeWindow(app, KappaWindow(figures), MessageNumber::PrintingKappa, [&] { return KappaReport(figures); });
}

}  // namespace valdo
