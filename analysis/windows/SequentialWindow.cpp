/*
 * Shows a sequential lag analysis for the subject picked, or with no subject after Esc, as
 * BuildEventSequence takes it. The event sequence is built once; the lag table is recomputed
 * whenever Left or Right moves the lag within MinimumLag to MaximumLag. SequentialValues rebuilds
 * the header figures, arrows, column range and heading from the current view, and the row callback
 * draws each given code's cells for the current block of columns, with significant cells in the
 * value colour. E cycles the statistic and Tab or Shift+Tab steps the column block.
 */
#include "analysis/windows/SequentialWindow.h"

#include <algorithm>
#include <optional>

#include "analysis/windows/ResultText.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "model/MessageNumbers.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "reports/SequentialReport.h"
#include "reports/printing/CsvExport.h"
#include "reports/printing/PrintReport.h"
#include "session/Application.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Row keys start at column 4, cells at column 10, and the column heading sits on row 8, above the
// list's first row 9.
constexpr int KeyColumn = 4;
constexpr int FirstCellColumn = 10;
constexpr int HeadingRow = 8;
constexpr std::size_t HeadingWidth = 74;

// Padded with spaces, or cut, to exactly width.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A figure in its field; a blank one as "-".
std::string PText(const std::optional<double>& p) { return p ? FixedText(*p, 6, 4) : std::string("     -"); }

// A real that may outgrow its field: fewer decimals first.
std::string Fitted(double value, int width, int decimals) {
  // Keeps the first text, from the given decimals down to one, that is no wider than width;
  // otherwise the zero-decimal text is returned.
  for (int d = decimals; d > 0; --d) {
    std::string text = FixedText(value, width, d);
    if (text.size() <= static_cast<std::size_t>(width)) return text;
  }
  return FixedText(value, width, 0);
}

ResultField Value(int column, int row, std::string text) { return {column, row, std::move(text), ResultInk::Value}; }

// The subject through the subjects panel's picker, with its prompt and
// pointer; none for Esc.
std::optional<KeyCell> PickSubject(Application& app) {
  // Same prompt, pointer and picker as the PHI window's subject pick; the screen is restored
  // before returning.
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::ChooseSubject, false);
  const ColourScheme& c = app.Colours;
  PutText(app, 27, 19, "───┐"_cp, c.PanelFrameFore, c.PanelBack);
  for (int row = 20; row <= 22; ++row) PutText(app, 30, row, "│"_cp, c.PanelFrameFore, c.PanelBack);
  DrawSubjectInfoWindow(app);
  const CatalogEntry* entry = PickCatalogEntry(app, First(app.Model.Subjects), SubjectPanel, CatalogKind::Subjects);
  RestoreScreen(app, snapshot);
  if (!entry) return std::nullopt;
  return entry->Key();
}

}  // namespace

ResultWindow SequentialWindow() {
  ResultWindow window;
  // Fixed labels fill rows 4 to 6 above a rule on row 7, and the key help sits on the bottom frame
  // row 24; the list runs from row 9 to 23.
  window.Box = {2, 3, 78, 24};
  window.Title = {30, 3, " Análisis Secuencial "_cp, ResultInk::Frame};
  window.Fixed = {{4, 4, "Sujeto.......:"},
                  {38, 4, "Retardo:"},
                  {55, 4, "Sucesos.:"},
                  {4, 5, "Estadístico..:"_cp},
                  {55, 5, "gl......:"},
                  {4, 6, "N..:"},
                  {24, 6, "Chi²:"_cp},
                  {44, 6, "p:"},
                  {55, 6, "G²:"_cp},
                  {69, 6, "p:"},
                  {3, 7, Replicate(static_cast<char>(196), 75), ResultInk::Frame},
                  {12, 24, " \x1B\x1A retardo  E estadístico  Tab columnas  Alt+P imprime "_cp, ResultInk::Frame}};
  window.List = {3, 9, 77, 23};
  window.Mark = {4, 24};
  return window;
}

std::vector<ResultField> SequentialValues(const SequentialView& view) {
  const LagTable& t = view.Table;
  const std::size_t k = t.Codes.size();
  std::vector<ResultField> fields = {
      Value(19, 4, Padded(view.SubjectText, 18)),
      Value(47, 4, CountText(t.Lag, 2)),
      Value(65, 4, CountText(static_cast<std::int64_t>(view.Sequence.Events.size()), 12)),
      Value(19, 5, Padded(LagStatisticName(view.Statistic), 30)),
      Value(65, 5, CountText(t.DegreesOfFreedom, 12)),
      Value(9, 6, CountText(t.Total, 12)),
      Value(30, 6, Fitted(t.ChiSquare, 12, 2)),
      Value(47, 6, PText(t.ChiSquareP)),
      Value(59, 6, Fitted(t.LikelihoodRatio, 9, 2)),
      Value(72, 6, PText(t.LikelihoodRatioP))};
  // Same overlay as the subject arrows: at MinimumLag only the right arrow shows, at MaximumLag
  // only the left, between them the double arrow written last.
  const bool lower = t.Lag > MinimumLag, higher = t.Lag < MaximumLag;
  fields.push_back({50, 4, lower ? "<\x1B>" : "   ", ResultInk::Frame});
  if (higher) fields.push_back({50, 4, "<\x1A>", ResultInk::Frame});
  if (lower && higher) fields.push_back({50, 4, "<\x1D>", ResultInk::Frame});

  // last is one past the block's final column, capped at k, and the range label shows the 1-based
  // first and last columns of the block; it is drawn only when the codes need more than one block.
  const std::size_t last = std::min(k, view.FirstColumn + LagColumnsPerBlock);
  std::string range = Replicate(static_cast<char>(196), 22);
  if (k > LagColumnsPerBlock) {
    range = " columnas " + std::to_string(view.FirstColumn + 1) + "-" + std::to_string(last) + " de " +
            std::to_string(k) + " ";
    // The label is right-aligned in 22 cells by filling its left side with rule characters; one of
    // 22 or more gets none.
    range.insert(0, 22 - std::min<std::size_t>(22, range.size()), static_cast<char>(196));
  }
  fields.push_back({55, 7, range, ResultInk::Frame});
  std::string heading = "Dado  ";
  // Each code of the block adds three spaces, its key and a space after the row label; the whole
  // heading is padded or cut to 74 columns.
  for (std::size_t j = view.FirstColumn; j < last; ++j) heading += "   " + t.Codes[j].Str() + " ";
  fields.push_back(Value(KeyColumn, HeadingRow, Padded(heading, HeadingWidth)));
  return fields;
}

void ShowSequentialAnalysis(Application& app) {
  Model& m = app.Model;
  if (!First(m.Codes) || !First(m.Subjects)) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  const std::optional<KeyCell> subject = PickSubject(app);
  SequentialView view;
  // A null subject from Esc is passed on as is.
  view.Sequence = BuildEventSequence(m.Transcript, m.Codes, m.Subjects, subject);
  // With no events there is nothing to tabulate, so only the message is shown.
  if (view.Sequence.Events.empty()) {
    MessageBox(app, MessageNumber::NoSequenceEvents, true);
    return;
  }
  view.SubjectText = SequenceSubjectText(subject ? subject->View() : std::string_view());
  // Every analysis opens at MinimumLag.
  view.Table = ComputeLagTable(view.Sequence, MinimumLag);

  const ResultWindow window = SequentialWindow();
  const auto toLag = [&](int lag) {
    // Out-of-range lags are ignored, so Left at the lowest or Right at the highest lag keeps the
    // table as it is.
    if (lag < MinimumLag || lag > MaximumLag) return;
    view.Table = ComputeLagTable(view.Sequence, lag);
  };
  ResultView shown;
  shown.Count = [&] { return view.Table.Codes.size(); };
  shown.DrawRow = [&](UiContext& ui, std::size_t i, int row) {
    const ColourScheme& c = ui.Colours;
    PutText(ui, KeyColumn, row, view.Table.Codes[i].View(), c.ResultFrameFore, c.ResultFieldBack);
    // Uses the same block bounds as the heading, so each cell, LagCellWidth columns from the last,
    // stands under its code.
    const std::size_t last = std::min(view.Table.Codes.size(), view.FirstColumn + LagColumnsPerBlock);
    int column = FirstCellColumn;
    for (std::size_t j = view.FirstColumn; j < last; ++j, column += static_cast<int>(LagCellWidth)) {
      const LagCell& cell = view.Table.At(i, j);
      PutText(ui, column, row, LagCellText(cell, view.Statistic),
              IsSignificant(cell) ? c.ResultValueFore : c.ResultFrameFore, c.ResultFieldBack);
    }
  };
  shown.Values = [&] { return SequentialValues(view); };
  shown.Left = [&] { toLag(view.Table.Lag - 1); };
  shown.Right = [&] { toLag(view.Table.Lag + 1); };
  // Returns true for E, Tab and Shift+Tab, even when the block cannot move, and false for any
  // other key.
  shown.Key = [&](int key, bool extended) {
    const std::size_t k = view.Table.Codes.size();
    if (!extended && (key == 'E' || key == 'e')) {
      view.Statistic = NextStatistic(view.Statistic);
    } else if (!extended && key == keys::Tab) {
      // Tab moves forward only while another block starts before k; Shift+Tab moves back only from
      // the second block on, so FirstColumn never goes below 0.
      if (view.FirstColumn + LagColumnsPerBlock < k) view.FirstColumn += LagColumnsPerBlock;
    } else if (extended && key == keys::ShiftTab) {
      if (view.FirstColumn >= LagColumnsPerBlock) view.FirstColumn -= LagColumnsPerBlock;
    } else {
      return false;
    }
    return true;
  };
  shown.Print = [&] {
    PrintReport(app, MessageNumber::PrintingSequential,
                [&] { return SequentialReport(view.SubjectText, view.Sequence.Events.size(), view.Table); });
  };
  shown.Csv = [&] { ExportCsv(app, "secuencial", [&] { return SequentialLongTable(view.Table); }); };
  ShowResultWindow(app, window, shown);
}

}  // namespace valdo
