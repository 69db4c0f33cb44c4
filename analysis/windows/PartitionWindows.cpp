#include "analysis/windows/PartitionWindows.h"

#include <cstdio>
#include <string>

#include "analysis/LabelStatistics.h"
#include "analysis/PartitionStatistics.h"
#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "reports/PartitionReports.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr int VisibleRows = 15;
const std::string Rule(60, '\xC4');

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Number(std::int32_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string cut(text.substr(0, width));
  cut.resize(width, ' ');
  return cut;
}

// A key as the result windows see it: the zero of an extended key skipped.
int ReadResultKey(Application& app, std::initializer_list<int> wanted) {
  for (;;) {
    int key = ReadKey(app);
    if (key == keys::Extended) key = ReadKey(app);
    for (int w : wanted)
      if (key == w) return key;
  }
}

std::size_t Remaining(const Application& app, const PartitionEntry* top) {
  return CountPartitions(app.Model.Partitions) - Position(top);
}

void Head(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultHeadFore, app.Colours.ResultBack);
}

void Frame(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultFrameFore, app.Colours.ResultBack);
}

// Box, shadow and the common heads of the two list windows and the mean
// length window.
void DrawResultBox(Application& app, int top, int bottom, bool listArea) {
  const ColourScheme& c = app.Colours;
  DrawBox(app, 10, top, 71, bottom, c.ResultFrameFore, c.ResultBack);
  DrawShadow(app, 11, top + 1, 72, bottom + 1);
  if (listArea) ClearArea(app, 11, 9, 70, 23, c.ResultFieldBack);
}

void DrawListHeads(Application& app) {
  Frame(app, 11, 7, Rule);
  PutText(app, 12, 8, "Partición               Etiqueta              Frec    %"_cp, app.Colours.ResultValueFore,
          app.Colours.ResultBack);
}

// "<←>" or blanks, then "<→>", then "<↔>": the last one written stays.
void ShowSubjectMark(Application& app, const CatalogEntry& subject) {
  const bool previous = Previous(&subject) != nullptr, next = Next(&subject) != nullptr;
  Frame(app, 56, 4, previous ? "<\x1B>" : "   ");
  if (next) Frame(app, 56, 4, "<\x1A>");
  if (previous && next) Frame(app, 56, 4, "<\x1D>");
}

void ShowTotals(Application& app, const CatalogEntry& subject, const PartitionStatistics& statistics) {
  Head(app, 37, 4, subject.Key().View());
  Head(app, 29, 5, Number(statistics.Totals.TotalWords, 8));
  Head(app, 59, 5, Number(statistics.Totals.TotalLetters, 8));
}

PartitionStatistics StatisticsOf(Application& app, const CatalogEntry& subject) {
  PartitionStatistics statistics = ComputePartitionStatistics(app.Model, subject.Key().View());
  StorePartitionFigures(app.Model.Partitions, statistics.Rows);
  return statistics;
}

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

// Up and Down over the partition rows.
const PartitionEntry* Scroll(const Application& app, const PartitionEntry* top, int key) {
  if (key == keys::Up && Previous(top) != nullptr) return Previous(top);
  if (key == keys::Down && Next(top) != nullptr && Remaining(app, top) > VisibleRows) return Next(top);
  return top;
}

}  // namespace

void ShowPartitionRows(Application& app, const PartitionEntry* entry, int firstRow, int count) {
  const int fore = app.Colours.ResultFrameFore, back = app.Colours.ResultFieldBack;
  for (int k = 0; k < count && entry != nullptr; ++k, entry = Next(entry)) {
    const int row = firstRow + k;
    PutText(app, 12, row, Padded(entry->Text(), 20), fore, back);
    PutText(app, 34, row, Padded(entry->Label, 20), fore, back);
    PutText(app, 55, row, Format("%6.0f", entry->Frequency), fore, back);
    PutText(app, 64, row, Format("%6.2f", entry->Percentage), fore, back);
  }
}

void ShowRowScrollMark(Application& app, const PartitionEntry* top, std::size_t remaining) {
  const bool previous = Previous(top) != nullptr, next = Next(top) != nullptr;
  Frame(app, 12, 24, previous ? "<\x18>" : "\xC4\xC4\xC4");
  if (next && remaining > VisibleRows) Frame(app, 12, 24, "<\x19>");
  if (previous && next && remaining > VisibleRows) Frame(app, 12, 24, "<\x12>");
}

void ShowLabelStatistics(Application& app) {
  if (CountPartitions(app.Model.Partitions) == 0) {
    MessageBox(app, MessageNumber::NoPartitions, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawResultBox(app, 5, 24, true);
  Frame(app, 22, 5, "Estadística de Etiquetas en Particiones"_cp);
  Head(app, 14, 6, "Fichero de Particiones: " + app.PartitionFileName);
  DrawListHeads(app);
  {
    const ScreenSnapshot progress = SaveScreen(app);
    MessageBox(app, MessageNumber::LabelFrequenciesProgress, false);
    StorePartitionFigures(app.Model.Partitions, ComputeLabelStatistics(app.Model.Partitions));
    RestoreScreen(app, progress);
  }
  const PartitionEntry* top = First(app.Model.Partitions);
  for (;;) {
    ShowRowScrollMark(app, top, Remaining(app, top));
    ShowPartitionRows(app, top, 9, VisibleRows);
    const int key = ReadResultKey(app, {keys::Print, keys::Esc, keys::Up, keys::Down});
    if (key == keys::Esc) break;
    if (key == keys::Print)
      PrintReport(app, MessageNumber::PrintingPartitions,
                  [&] { return LabelStatisticsReport(app.Model.Partitions, app.PartitionFileName); });
    else
      top = Scroll(app, top, key);
  }
  RestoreScreen(app, snapshot);
}

void ShowPartitionStatistics(Application& app) {
  if (!CheckLists(app)) return;
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawResultBox(app, 3, 24, true);
  Frame(app, 28, 3, "Estadística de Particiones"_cp);
  Head(app, 14, 4, "Sujeto de referencia:");
  Head(app, 14, 5, "Total palabras:                Total Letras:");
  Head(app, 14, 6, "Fichero de Particiones: " + app.PartitionFileName);
  DrawListHeads(app);
  const PartitionEntry* top = First(app.Model.Partitions);
  const CatalogEntry* subject = First(app.Model.Subjects);
  PartitionStatistics statistics = StatisticsOf(app, *subject);
  for (;;) {
    ShowRowScrollMark(app, top, Remaining(app, top));
    ShowSubjectMark(app, *subject);
    ShowTotals(app, *subject, statistics);
    ShowPartitionRows(app, top, 9, VisibleRows);
    const int key =
        ReadResultKey(app, {keys::Print, keys::Esc, keys::Up, keys::Left, keys::Right, keys::Down});
    if (key == keys::Esc) break;
    if (key == keys::Print) {
      PrintReport(app, MessageNumber::PrintingPartitions, [&] {
        return PartitionStatisticsReport(app.Model.Partitions, app.PartitionFileName, subject->Key().View(),
                                         statistics.Totals.TotalWords);
      });
    } else if (key == keys::Left || key == keys::Right) {
      const CatalogEntry* other = key == keys::Left ? Previous(subject) : Next(subject);
      if (other == nullptr) continue;
      subject = other;
      statistics = StatisticsOf(app, *subject);
    } else {
      top = Scroll(app, top, key);
    }
  }
  RestoreScreen(app, snapshot);
}

void ShowMeanLength(Application& app) {
  if (!CheckLists(app)) return;
  const ScreenSnapshot snapshot = SaveScreen(app);
  const ColourScheme& c = app.Colours;
  DrawResultBox(app, 3, 13, false);
  Frame(app, 28, 3, "Estadística de Particiones"_cp);
  Head(app, 14, 4, "Sujeto de referencia:");
  Head(app, 14, 5, "Total palabras:                Total Letras:");
  Head(app, 14, 6, "Frecuencia de morfemas:");
  Head(app, 14, 7, "Fichero de Particiones: " + app.PartitionFileName);
  Frame(app, 11, 8, Rule);
  Head(app, 11, 9, "             Longitud media de enunciados :");
  Frame(app, 11, 10, Rule);
  PutText(app, 11, 11, "    NOTA: Este cálculo sólo tiene significado cuando las"_cp, c.ResultValueFore, c.ResultBack);
  PutText(app, 11, 12, "          las particiones representan morfemas", c.ResultValueFore, c.ResultBack);
  const CatalogEntry* subject = First(app.Model.Subjects);
  PartitionStatistics statistics = StatisticsOf(app, *subject);
  for (;;) {
    ShowSubjectMark(app, *subject);
    ShowTotals(app, *subject, statistics);
    Head(app, 37, 6, Format("%5.0f", statistics.Morphemes));
    PutText(app, 60, 9, MeanLengthText(statistics), c.ResultValueFore, c.ResultBack);
    const int key =
        ReadResultKey(app, {keys::Print, keys::Esc, keys::Up, keys::Left, keys::Right, keys::Down});
    if (key == keys::Esc) break;
    if (key == keys::Print) {
      PrintReport(app, MessageNumber::PrintingMeanLength, [&] {
        return MeanLengthReport(app.PartitionFileName, subject->Key().View(), subject->Description,
                                statistics.Totals.TotalLetters, statistics.Totals.TotalWords,
                                MeanLengthText(statistics));
      });
    } else if (key == keys::Left || key == keys::Right) {
      const CatalogEntry* other = key == keys::Left ? Previous(subject) : Next(subject);
      if (other == nullptr) continue;
      subject = other;
      statistics = StatisticsOf(app, *subject);
    }
  }
  RestoreScreen(app, snapshot);
}

}  // namespace valdo
