/*
 * Runs the two judge analyses, interjudge reliability and the Kappa index, from the choice of
 * files to the result window. ChooseJudges opens the first judge's file, requires codes and
 * subjects, opens the second file past its header and puts the interval into app.TimeInterval.
 * ShowReliability and ShowKappa then compute under a progress message, write their marks into the
 * transcript and show a fixed window built on JudgeWindow. That window's keys print the report,
 * export CSV or, for Kappa, open the agreement table. SecondJudge keeps the second file and its
 * reader alive throughout.
 */
#include "analysis/windows/JudgeWindows.h"

#include <functional>
#include <optional>

#include "analysis/JudgeAgreement.h"
#include "analysis/Kappa.h"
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
#include "formats/StudyEncoding.h"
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
  // Labels sit at column 17 on rows 9, 10 and 12; each window places its values on the same rows
  // from column 44 onwards.
  window.Fixed = {{17, 9, std::move(firstHead)},
                  {17, 10, std::move(secondHead)},
                  {17, 12, " Intervalo de tiempo a considerar: "}};
  window.EnterLeaves = true;
  return window;
}

ResultField Value(int column, int row, std::string text) { return {column, row, std::move(text), ResultInk::Value}; }

// 52 copies of byte 196 from column 16 to 67 on row 13, under the interval row.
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
                                           Value(60, 15, FixedText(figures.Figures.Po, 5, 2)),
                                           Value(60, 16, FixedText(figures.Figures.Pc, 5, 2)),
                                           Value(60, 17, FixedText(figures.Figures.Kappa, 5, 2))});
  return window;
}

// The window until Enter or Esc; the print key prints its report and the
// window stays; C writes its CSV table; other keys go to otherKey.
void ShowJudgeWindow(Application& app, const ResultWindow& window, int printMessage,
                     const std::function<ReportDocument()>& report, const std::function<void()>& csv,
                     std::function<bool(int)> otherKey = {}) {
  ResultView view;
  // app and report are captured by reference; the window is shown and closed before
  // ShowJudgeWindow returns.
  view.Print = [&] { PrintReport(app, printMessage, report); };
  view.Csv = csv;
  // Only non-extended keys reach otherKey; for extended keys the handler returns false.
  if (otherKey) view.Key = [otherKey = std::move(otherKey)](int key, bool extended) { return !extended && otherKey(key); };
  ShowResultWindow(app, window, view);
}

// The agreement table and the disagreements in a scrolling window over the
// Kappa window, until Esc or Enter.
void ShowKappaTable(Application& app, const KappaReportData& figures) {
  std::vector<std::string> lines = KappaTableLines(figures.Figures);
  // The table lines come first, then one blank line, then the disagreement lines.
  lines.emplace_back();
  for (std::string& line : KappaDisagreementLines(figures.Figures)) lines.push_back(std::move(line));
  ResultWindow window;
  window.Box = {3, 3, 77, 22};
  window.Title = {30, 3, " Tabla de acuerdos ", ResultInk::Frame};
  window.List = {4, 4, 76, 21};
  window.Mark = {6, 22};
  window.EnterLeaves = true;
  ResultView view;
  // lines and figures are captured by reference and outlive ShowResultWindow.
  view.Count = [&] { return lines.size(); };
  view.DrawRow = [&](UiContext& ui, std::size_t i, int row) {
    // Each line is cut to 71 characters from column 5, inside the list columns 4 to 76.
    PutText(ui, 5, row, lines[i].substr(0, 71), ui.Colours.ResultFrameFore, ui.Colours.ResultFieldBack);
  };
  // Print here gives the same Kappa report as the Kappa window, while C writes a separate
  // "kappa-tabla" CSV of the agreement table.
  view.Print = [&] { PrintReport(app, MessageNumber::PrintingKappa, [&] { return KappaReport(figures); }); };
  view.Csv = [&] { ExportCsv(app, "kappa-tabla", [&] { return KappaAgreementTable(figures.Figures); }); };
  ShowResultWindow(app, window, view);
}

enum class JudgeAnalysis { Reliability, Kappa };

// The second judge's file, open after its header, or nothing chosen.
struct SecondJudge {
  StudyFile File;
  // Reader is built from File.Source() only once the file is open; declared after File, it is
  // destroyed first.
  std::optional<LineReader> Reader;
};

// Steps shared by both analyses up to the interval: the first judge's file,
// the second judge's file and its header. False when the analysis ends.
bool ChooseJudges(Application& app, JudgeAnalysis analysis, std::string& firstName, SecondJudge& second) {
  // Reliability and Kappa open both files through their own dialog kinds.
  OpenFileDialog(app, analysis == JudgeAnalysis::Reliability ? OpenKind::FirstJudge : OpenKind::FirstKappaFile);
  // The first judge's name is read back from app.TranscriptionFileName after the dialog.
  firstName = ShownPath(app.TranscriptionFileName);
  // Both lists need an entry before a second file is chosen.
  if (CountEntries(app.Model.Codes) == 0 || CountEntries(app.Model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return false;
  }
  // A dialog left without a choice ends the analysis (the name chosen in an
  // earlier analysis is not used).
  if (!OpenFileDialog(app, analysis == JudgeAnalysis::Reliability ? OpenKind::SecondJudge : OpenKind::SecondKappaFile)) return false;
  // A nonzero result from Open ends the analysis without a message.
  if (second.File.Open(SystemPath(app.SecondFileName)) != 0) return false;
  second.Reader.emplace(second.File.Source());
  if (!ReadSecondFileHeader(*second.Reader)) {
    MessageBox(app, MessageNumber::NotTranscriptionFile, true);
    return false;
  }
  // The dialog starts at 0 rather than at the last interval, and Esc also leaves 0.
  app.TimeInterval = AskInterval(app, MessageNumber::EnterInterval, 0).value_or(0);
  return true;
}

}  // namespace

void ShowReliability(Application& app) {
  std::string firstName;
  SecondJudge second;
  if (!ChooseJudges(app, JudgeAnalysis::Reliability, firstName, second)) return;
  // The progress message covers the screen only while computing; the snapshot is restored before
  // the result window.
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::ReliabilityProgress, false);
  const StudyIndex index = BuildStudyIndex(app.Model.Transcript);
  const ReliabilityResult result = ComputeReliability(index, *second.Reader, app.TimeInterval);
  // Afterwards only the records flagged in result.Matched are visible; every other record is
  // Hidden.
  StoreMatchMarks(app.Model.Transcript, result.Matched);
  RestoreScreen(app, snapshot);
  // The same figures feed the window, the printed report and the CSV table.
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
  const KappaResult result =
      ComputeKappa(app.Model.Transcript, *second.Reader, ToleranceHundredths(app.TimeInterval));
  StoreKappaMarks(app.Model.Transcript, result);
  RestoreScreen(app, snapshot);
  const KappaReportData figures{firstName, ShownPath(app.SecondFileName), app.TimeInterval, result};
  ShowJudgeWindow(app, KappaWindow(figures), MessageNumber::PrintingKappa, [&] { return KappaReport(figures); },
                  [&] { ExportCsv(app, "kappa", [&] { return KappaTable(figures); }); },
                  [&](int key) {
                    // T in either case opens the agreement table over the Kappa window; any other
                    // key returns false.
                    if (key != 'T' && key != 't') return false;
                    ShowKappaTable(app, figures);
                    return true;
                  });
}

}  // namespace valdo
