/*
 * Runs the time analyses. It checks that both catalogues have entries, then picks one event pair,
 * or two for the difference kinds, with the code and subject pickers. It runs the chosen analysis
 * on the transcript, stores its marks on the records and shows the result in the time table. Each
 * picking step sits between screen snapshots, so its windows are gone before the next step. The
 * table gets print and CSV callbacks over the same result.
 */
#include "analysis/windows/TimeCommands.h"

#include <cstdio>

#include "model/FixedDecimal.h"
#include "analysis/windows/TimeTable.h"
#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/Pickers.h"
#include "platform/CodePage.h"
#include "reports/TimeTableReport.h"
#include "reports/TimeTables.h"
#include "reports/printing/CsvExport.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// A null entry, as from Esc in a picker, gives an empty KeyCell.
KeyCell KeyOf(const CatalogEntry* entry) { return entry ? KeyCell(entry->Key()) : KeyCell(); }

// The name valdo-informe gives the table of each analysis.
std::string_view TimeReportName(TimeAnalysisKind kind) {
  switch (kind) {
    case TimeAnalysisKind::OneCode: return "tiempos";
    case TimeAnalysisKind::TwoCodes: return "diferencias";
    case TimeAnalysisKind::OrderedTwoCodes: return "diferencias-orden";
    case TimeAnalysisKind::Patterns: return "patrones";
  }
  // Reached only for a value outside the four named kinds.
  return "tiempos";
}

TimeTableResult Analyse(const Model& model, TimeAnalysisKind kind, const EventPair& a, const EventPair& b) {
  switch (kind) {
    case TimeAnalysisKind::OneCode:
      return TimesOfOneCode(model.Transcript, a);
    case TimeAnalysisKind::TwoCodes:
      return DifferencesBetweenCodes(model.Transcript, a, b);
    case TimeAnalysisKind::OrderedTwoCodes:
      return OrderedDifferences(model.Transcript, a, b);
    case TimeAnalysisKind::Patterns:
      // The pattern search is the fallback, so any value not named above also runs it.
      break;
  }
  return PatternSearch(model.Transcript, a);
}

}  // namespace

EventPair ChooseEventPair(Application& app, bool second) {
  const ColourScheme& c = app.Colours;
  EventPair pair;
  DrawCodeInfoWindow(app);
  MessageBox(app, second ? MessageNumber::ChooseOtherCode : MessageNumber::ChooseCode, false);
  pair.Code = KeyOf(PickCatalogEntry(app, First(app.Model.Codes), CodePanel, CatalogKind::Codes));
  MessageBox(app, second ? MessageNumber::ChooseOtherSubject : MessageNumber::ChooseSubject, false);
  // Draws a connector from the prompt down to the subjects panel. The second pair's prompt gets a
  // longer stub starting at column 25; the first pair's starts at column 27. Both reach the
  // vertical bar at column 30, rows 20 to 22.
  if (second)
    PutText(app, 25, 19, "─────┐"_cp, c.PanelFrameFore, c.PanelBack);
  else
    PutText(app, 27, 19, "───┐"_cp, c.PanelFrameFore, c.PanelBack);
  for (int row = 20; row <= 22; ++row) PutText(app, 30, row, "│"_cp, c.PanelFrameFore, c.PanelBack);
  DrawSubjectInfoWindow(app);
  pair.Subject = KeyOf(PickCatalogEntry(app, First(app.Model.Subjects), SubjectPanel, CatalogKind::Subjects));
  return pair;
}

void RunTimeAnalysis(Application& app, TimeAnalysisKind kind) {
  Model& model = app.Model;
  if (CountEntries(model.Codes) == 0 || CountEntries(model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  ScreenSnapshot snapshot = SaveScreen(app);
  const EventPair a = ChooseEventPair(app, false);
  RestoreScreen(app, snapshot);
  // A fresh snapshot after each restore, so the final restore brings back a screen with no picker
  // windows but keeps nothing drawn afterwards.
  snapshot = SaveScreen(app);
  // b stays default-constructed for the kinds that use only a.
  EventPair b;
  if (kind == TimeAnalysisKind::TwoCodes || kind == TimeAnalysisKind::OrderedTwoCodes) {
    b = ChooseEventPair(app, true);
    RestoreScreen(app, snapshot);
    snapshot = SaveScreen(app);
  }
  const TimeTableResult result = Analyse(model, kind, a, b);
  // The marks are stored on the records before the table is shown.
  StoreTimeMarks(model.Transcript, result);
  // The mean is written on the panel frame at column 60, row 22, for every kind except the pattern
  // search.
  if (kind != TimeAnalysisKind::Patterns) {
    PutText(app, 60, 22, " Media: " + FixedDecimal(result.Mean, 8, 2, FixedOverflow::Asterisks) + " ", app.Colours.PanelFrameFore, app.Colours.PanelBack);
  }
  RunTimeTable(
      app, result, [&] { PrintReport(app, MessageNumber::PrintingTimeTable, [&] { return TimeTableReport(result); }); },
      [&] { ExportCsv(app, TimeReportName(kind), [&] { return TimeTable(result); }); });
  RestoreScreen(app, snapshot);
}

void OneCodeTimesCommand(Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::OneCode); }
void TwoCodeDifferencesCommand(Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::TwoCodes); }
void OrderedTwoCodeDifferencesCommand(Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::OrderedTwoCodes); }
void PatternSearchCommand(Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::Patterns); }

}  // namespace valdo
