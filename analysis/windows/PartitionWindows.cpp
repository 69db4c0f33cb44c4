/*
 * Runs the result windows for label statistics, partition statistics per subject and mean
 * utterance length. Each computes its figures and writes them into the partition entries through
 * StorePartitionFigures, so the list rows and reports read frequency and percentage from the
 * entries themselves. The two subject-based windows share a SubjectStep that recomputes everything
 * when Left or Right moves to the previous or next subject, and their print and CSV callbacks use
 * whichever subject is current at the moment they run.
 */
#include "analysis/windows/PartitionWindows.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "analysis/LabelStatistics.h"
#include "analysis/PartitionStatistics.h"
#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "platform/CodePage.h"
#include "reports/PartitionReports.h"
#include "reports/PartitionTables.h"
#include "reports/printing/CsvExport.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/ResultWindow.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Sixty cells, matching the window's inner width from column 11 to 70.
const std::string Rule(60, '\xC4');

// snprintf into the 64-byte buffer cuts a longer result short instead of writing past it.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Right-aligned in at least width columns; a wider number takes more.
std::string Number(std::int32_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

// Cut to width, then padded with spaces, so each column keeps its place: "abc" at width 5 becomes
// "abc" plus two spaces.
std::string Padded(std::string_view text, std::size_t width) {
  std::string cut(text.substr(0, width));
  cut.resize(width, ' ');
  return cut;
}

// Box, title and the heads above the list (or the figures), and the list
// area when the window has one; the list moves by one row only.
ResultWindow PartitionWindow(int top, int bottom, ResultField title, std::vector<ResultField> heads, bool list) {
  ResultWindow window;
  window.Box = {10, top, 71, bottom};
  window.Title = std::move(title);
  window.Fixed = std::move(heads);
  // Only list windows get the rule, the column heads and the list area from row 9 to 23; the
  // mean-length window passes false and has fixed fields only.
  if (list) {
    window.Fixed.push_back({11, 7, Rule, ResultInk::Frame});
    window.Fixed.push_back({12, 8, "Partición               Etiqueta              Frec    %"_cp, ResultInk::Value});
    window.List = {11, 9, 70, 23};
    window.Mark = {12, 24};
  }
  window.Pages = false;
  return window;
}

// Pointers are gathered once so a row can be drawn by index; they stay valid only while the
// partition list itself is not changed during the window.
std::vector<const PartitionEntry*> EntriesOf(const PartitionList& list) {
  std::vector<const PartitionEntry*> entries;
  for (const PartitionEntry* e = First(list); e != nullptr; e = Next(e)) entries.push_back(e);
  return entries;
}

void DrawPartitionRow(UiContext& ui, const PartitionEntry& entry, int row) {
  const int fore = ui.Colours.ResultFrameFore, back = ui.Colours.ResultFieldBack;
  PutText(ui, 12, row, Padded(entry.Text(), 20), fore, back);
  PutText(ui, 34, row, Padded(entry.Label, 20), fore, back);
  // Frequency with no decimals, percentage with two, each in six columns.
  PutText(ui, 55, row, Format("%6.0f", entry.Frequency), fore, back);
  PutText(ui, 64, row, Format("%6.2f", entry.Percentage), fore, back);
}

// "<←>" or blanks, then "<→>", then "<↔>": the last one written stays; then
// the subject's key and totals.
std::vector<ResultField> SubjectFields(const CatalogEntry& subject, const PartitionStatistics& statistics) {
  const bool previous = Previous(&subject) != nullptr, next = Next(&subject) != nullptr;
  std::vector<ResultField> fields = {{56, 4, previous ? "<\x1B>" : "   ", ResultInk::Frame}};
  if (next) fields.push_back({56, 4, "<\x1A>", ResultInk::Frame});
  if (previous && next) fields.push_back({56, 4, "<\x1D>", ResultInk::Frame});
  fields.push_back({37, 4, std::string(subject.Key().View())});
  // Word and letter totals, right-aligned in eight columns on row 5.
  fields.push_back({29, 5, Number(statistics.Totals.TotalWords, 8)});
  fields.push_back({59, 5, Number(statistics.Totals.TotalLetters, 8)});
  return fields;
}

PartitionStatistics StatisticsOf(Application& app, const CatalogEntry& subject) {
  // The per-row figures are written back into the partition entries, which is where the list rows
  // and the report read them.
  PartitionStatistics statistics = ComputePartitionStatistics(app.Model, subject.Key().View());
  StorePartitionFigures(app.Model.Partitions, statistics.Rows);
  return statistics;
}

// Both lists must be non-empty, since SubjectStep dereferences the first subject.
bool CheckLists(Application& app) {
  if (CountPartitions(app.Model.Partitions) == 0) {
    MessageBox(app, MessageNumber::NoPartitions, true);
    return false;
  }
  if (CountEntries(app.Model.Subjects) == 0) {
    MessageBox(app, MessageNumber::NoSubjects, true);
    return false;
  }
  return true;
}

}  // namespace

void ShowLabelStatistics(Application& app) {
  // Needs only partitions, not subjects.
  if (CountPartitions(app.Model.Partitions) == 0) {
    MessageBox(app, MessageNumber::NoPartitions, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  const ResultWindow window =
      PartitionWindow(5, 24, {22, 5, "Estadística de Etiquetas en Particiones"_cp, ResultInk::Frame},
                      {{14, 6, "Fichero de Particiones: " + app.PartitionFileName}}, true);
  DrawResultFrame(app, window);
  {
    const ScreenSnapshot progress = SaveScreen(app);
    MessageBox(app, MessageNumber::LabelFrequenciesProgress, false);
    // The figures are computed once behind a progress message, which is then cleared by restoring
    // the screen beneath it.
    StorePartitionFigures(app.Model.Partitions, ComputeLabelStatistics(app.Model.Partitions));
    RestoreScreen(app, progress);
  }
  // The lambdas below capture by reference; entries and app outlive RunResultWindow, which is the
  // only caller.
  const std::vector<const PartitionEntry*> entries = EntriesOf(app.Model.Partitions);
  ResultView view;
  view.Count = [&] { return entries.size(); };
  view.DrawRow = [&](UiContext& ui, std::size_t i, int row) { DrawPartitionRow(ui, *entries[i], row); };
  view.Print = [&] {
    PrintReport(app, MessageNumber::PrintingPartitions,
                [&] { return LabelStatisticsReport(app.Model.Partitions, app.PartitionFileName); });
  };
  view.Csv = [&] {
    ExportCsv(app, "etiquetas", [&] {
      // The CSV export computes the label statistics again instead of reading the stored figures.
      return LabelStatisticsTable(app.Model.Partitions, ComputeLabelStatistics(app.Model.Partitions));
    });
  };
  // The frame is already drawn, so RunResultWindow works inside it; the screen saved before the
  // frame is restored afterwards.
  RunResultWindow(app, window, view);
  RestoreScreen(app, snapshot);
}

namespace {

// The reference subject, stepped with Left and Right, and its statistics
// (left in the partitions for the rows and the report).
struct SubjectStep {
  // Starts at the first subject. Members are initialised in declaration order, App, Subject, then
  // Statistics, so both are set when StatisticsOf runs.
  SubjectStep(Application& app) : App(app), Subject(First(app.Model.Subjects)), Statistics(StatisticsOf(app, *Subject)) {}
  void To(const CatalogEntry* other) {
    // A null neighbour, Left at the first subject or Right at the last, leaves subject and figures
    // as they are.
    if (other == nullptr) return;
    Subject = other;
    Statistics = StatisticsOf(App, *Subject);
  }
  Application& App;
  const CatalogEntry* Subject;
  PartitionStatistics Statistics;
};

}  // namespace

void ShowPartitionStatistics(Application& app) {
  if (!CheckLists(app)) return;
  const ResultWindow window = PartitionWindow(3, 24, {28, 3, "Estadística de Particiones"_cp, ResultInk::Frame},
                                              {{14, 4, "Sujeto de referencia:"},
                                               {14, 5, "Total palabras:                Total Letras:"},
                                               {14, 6, "Fichero de Particiones: " + app.PartitionFileName}},
                                              true);
  // The same entries are listed for every subject; stepping rewrites their figures, so redrawn
  // rows show the new subject's numbers.
  const std::vector<const PartitionEntry*> entries = EntriesOf(app.Model.Partitions);
  SubjectStep step(app);
  ResultView view;
  view.Count = [&] { return entries.size(); };
  view.DrawRow = [&](UiContext& ui, std::size_t i, int row) { DrawPartitionRow(ui, *entries[i], row); };
  // Rebuilt on each call, so the arrows, key and totals follow the current subject.
  view.Values = [&] { return SubjectFields(*step.Subject, step.Statistics); };
  view.Left = [&] { step.To(Previous(step.Subject)); };
  view.Right = [&] { step.To(Next(step.Subject)); };
  view.Print = [&] {
    PrintReport(app, MessageNumber::PrintingPartitions, [&] {
      // The report takes the subject current when printing starts, with its word total.
      return PartitionStatisticsReport(app.Model.Partitions, app.PartitionFileName, step.Subject->Key().View(),
                                       step.Statistics.Totals.TotalWords);
    });
  };
  view.Csv = [&] {
    ExportCsv(app, "estadistica-particiones",
              [&] { return PartitionStatisticsTable(app.Model.Partitions, step.Statistics); });
  };
  ShowResultWindow(app, window, view);
}

void ShowMeanLength(Application& app) {
  // The window stops at row 13 with no list; the morpheme frequency goes on row 6 and the mean
  // length on row 9 for the current subject.
  if (!CheckLists(app)) return;
  const ResultWindow window = PartitionWindow(
      3, 13, {28, 3, "Estadística de Particiones"_cp, ResultInk::Frame},
      {{14, 4, "Sujeto de referencia:"},
       {14, 5, "Total palabras:                Total Letras:"},
       {14, 6, "Frecuencia de morfemas:"},
       {14, 7, "Fichero de Particiones: " + app.PartitionFileName},
       {11, 8, Rule, ResultInk::Frame},
       {11, 9, "             Longitud media de enunciados :"},
       {11, 10, Rule, ResultInk::Frame},
       {11, 11, "    NOTA: Este cálculo sólo tiene significado cuando las"_cp, ResultInk::Value},
       {11, 12, "          las particiones representan morfemas", ResultInk::Value}},
      false);
  SubjectStep step(app);
  ResultView view;
  view.Values = [&] {
    std::vector<ResultField> fields = SubjectFields(*step.Subject, step.Statistics);
    // Morphemes with no decimals in five columns.
    fields.push_back({37, 6, Format("%5.0f", step.Statistics.Morphemes)});
    fields.push_back({60, 9, MeanLengthText(step.Statistics), ResultInk::Value});
    return fields;
  };
  view.Left = [&] { step.To(Previous(step.Subject)); };
  view.Right = [&] { step.To(Next(step.Subject)); };
  view.Print = [&] {
    PrintReport(app, MessageNumber::PrintingMeanLength, [&] {
      return MeanLengthReport(app.PartitionFileName, step.Subject->Key().View(), step.Subject->Description,
                              step.Statistics.Totals.TotalLetters, step.Statistics.Totals.TotalWords,
                              MeanLengthText(step.Statistics));
    });
  };
  view.Csv = [&] { ExportCsv(app, "longitud-media", [&] { return MeanLengthTable(step.Statistics); }); };
  ShowResultWindow(app, window, view);
}

}  // namespace valdo
