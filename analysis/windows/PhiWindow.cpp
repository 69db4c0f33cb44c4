/*
 * Computes the PHI correlation between two code-subject pairs: four panel picks, a study index
 * built from the transcript, a check of the pairs, an optimal interval search with progress, an
 * interval the user confirms or changes, then the four-cell count and its table window. The
 * interval search's counts are stored in the codes and the cell matches are marked in the
 * transcript. The table is first drawn without a coefficient so it stays visible when the analysis
 * returns a message; only after that is Phi added and the window run with print and CSV.
 */
#include "analysis/windows/PhiWindow.h"

#include "analysis/Phi.h"
#include "analysis/StudyIndex.h"
#include "analysis/WindowMatching.h"
#include "analysis/windows/IntervalDialog.h"
#include "analysis/windows/JudgeWindows.h"
#include "analysis/windows/ResultText.h"
#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/Keys.h"
#include "reports/JudgeReports.h"
#include "reports/JudgeTables.h"
#include "reports/printing/CsvExport.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/ResultWindow.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Progress is drawn, and the keyboard polled, at the first step and then
// once in so many: a step costs a few nanoseconds, a poll of the terminal far
// more.
constexpr std::uint32_t ProgressEvery = 4096;

// Shows the prompt, then the subject pointer and subject info window, or the code info window, and
// picks from the matching panel; the screen is restored before returning, and Esc gives no key.
std::optional<KeyCell> PickKey(Application& app, int message, CatalogKind kind) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, message, false);
  const bool codes = kind == CatalogKind::Codes;
  if (!codes) {
    const ColourScheme& c = app.Colours;
    PutText(app, 27, 19, "───┐"_cp, c.PanelFrameFore, c.PanelBack);
    for (int row = 20; row <= 22; ++row) PutText(app, 30, row, "│"_cp, c.PanelFrameFore, c.PanelBack);
    DrawSubjectInfoWindow(app);
  } else {
    DrawCodeInfoWindow(app);
  }
  CatalogList& list = codes ? app.Model.Codes : app.Model.Subjects;
  CatalogEntry* entry = PickCatalogEntry(app, First(list), codes ? CodePanel : SubjectPanel, kind);
  RestoreScreen(app, snapshot);
  if (!entry) return std::nullopt;
  return entry->Key();
}

void MessageText(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.MessageFore, app.Colours.MessageBack);
}

// The progress of a window count, and Esc to cut it short.
WindowProgress WindowCountProgress(Application& app, const BehaviourPair& pair, double interval) {
  // The closure counts its own calls: only the first and each 4096th call (0, 4096, 8192 and so
  // on) draw the pair, interval and start and look at the keyboard; every other call returns false
  // at once. Only Esc stops the count, and any other key read is dropped.
  return [&app, pair, interval, calls = std::uint32_t{0}](double start) mutable -> bool {
    if (calls++ % ProgressEvery != 0) return false;
    MessageText(app, 20, 19, "Codigo: " + pair.Code.Str() + "     Sujeto: " + pair.Subject.Str());
    MessageText(app, 20, 20, "Interv.: " + FixedText(interval, 10, 2));
    MessageText(app, 43, 20, FixedText(start, 10, 2));
    if (!KeyPressed(app)) return false;
    int key = ReadKey(app);
    if (key == keys::Extended) key = ReadKey(app);
    return key == keys::Esc;
  };
}

}  // namespace

namespace {

ResultField Value(int column, int row, std::string text) { return {column, row, std::move(text), ResultInk::Value}; }

// The window with the table and, once computed, the coefficient; Enter
// leaves as Esc does.
ResultWindow PhiWindow(const PhiFigures& f) {
  // Row totals go in column 55, a+b for row 14 and c+d for row 16; column totals go in row 18, a+c
  // under column 35 and b+d under column 45.
  ResultWindow window;
  window.Box = {15, 6, 68, 21};
  window.Title = {33, 6, " Correlación PHI "_cp, ResultInk::Frame};
  window.Fixed = {{17, 8, " Fichero en uso ........"},
                  {17, 9, " Intervalo de tiempo ..."},
                  {28, 20, "Correlación PHI ="_cp}};
  const char* table[] = {"     ┌─────────┬─────────┐", "     │    0    │    1    │", "┌────┼─────────┼─────────┤",
                         "│ 1  │a        │b        │", "├────┼─────────┼─────────┤", "│ 0  │c        │d        │",
                         "└────┴─────────┴─────────┘"};
  for (int i = 0; i < 7; ++i) window.Fixed.push_back({28, 11 + i, Cp437FromUtf8(table[i]), ResultInk::Frame});
  window.Fixed.push_back({16, 19, Replicate(static_cast<char>(196), 52), ResultInk::Frame});
  // The file name is fitted to the 25 columns from 43 to 67.
  window.Fixed.insert(window.Fixed.end(), {Value(43, 8, FitPath(f.FileName, 67 - 43 + 1)),
                                           Value(43, 9, FixedText(f.Interval, 10, 2)),
                                           Value(41, 10, f.XCode.Str() + " " + f.XSubject.Str()),
                                           Value(22, 15, f.YCode.Str()),
                                           Value(22, 16, f.YSubject.Str()),
                                           Value(35, 14, CountText(f.A, 8)),
                                           Value(45, 14, CountText(f.B, 8)),
                                           Value(35, 16, CountText(f.C, 8)),
                                           Value(45, 16, CountText(f.D, 8)),
                                           Value(55, 14, CountText(f.A + f.B, 8)),
                                           Value(55, 16, CountText(f.C + f.D, 8)),
                                           Value(35, 18, CountText(f.A + f.C, 8)),
                                           Value(45, 18, CountText(f.B + f.D, 8))});
  // Without Phi the label on row 20 stands with no value.
  if (f.Phi) window.Fixed.push_back(Value(46, 20, FixedText(*f.Phi, 6, 2)));
  window.EnterLeaves = true;
  return window;
}

}  // namespace

void DrawPhiWindow(Application& app, const PhiFigures& figures) { DrawResultFrame(app, PhiWindow(figures)); }

void ShowPhi(Application& app) {
  Model& model = app.Model;
  // Both lists are needed, because all four picks draw from them.
  if (CountEntries(model.Codes) == 0 || CountEntries(model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  const std::optional<KeyCell> xCode = PickKey(app, MessageNumber::ChooseCode, CatalogKind::Codes);
  if (!xCode) return;
  const std::optional<KeyCell> xSubject = PickKey(app, MessageNumber::ChooseSubject, CatalogKind::Subjects);
  if (!xSubject) return;
  const std::optional<KeyCell> yCode = PickKey(app, MessageNumber::ChooseOtherCode, CatalogKind::Codes);
  if (!yCode) return;
  const std::optional<KeyCell> ySubject = PickKey(app, MessageNumber::ChooseSubject, CatalogKind::Subjects);
  if (!ySubject) return;
  const BehaviourPair x{*xCode, *xSubject};
  const BehaviourPair y{*yCode, *ySubject};

  // Built once and shared by the pair check, the interval search and the cell count.
  const StudyIndex index = BuildStudyIndex(model.Transcript);
  // A nonzero message from the check is shown and ends the command before any counting.
  if (const int message = PhiPairsMessage(index, x, y)) {
    MessageBox(app, message, true);
    return;
  }

  ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::OptimalIntervalProgress, false);
  const OptimalIntervalResult optimal =
      OptimalInterval(index, model.Codes, x, y, [&](double candidate, int which) {
        // which selects the pair being counted, 0 for x and any other value for y; each call gets
        // a fresh closure with its own call counter, so each candidate shows progress at its first
        // step.
        return WindowCountProgress(app, which == 0 ? x : y, candidate);
      });
  StoreCodeCounts(model.Codes, optimal);
  RestoreScreen(app, snapshot);
  // Esc in the dialog keeps the proposed interval; either way the value is stored in
  // app.TimeInterval and used for the count.
  app.TimeInterval = AskInterval(app, MessageNumber::ConfirmInterval, optimal.Interval).value_or(optimal.Interval);
  const double interval = app.TimeInterval;

  snapshot = SaveScreen(app);
  std::uint32_t positions = 0;
  const PhiResult phi = PhiAnalysis(
      index, x, y, interval,
      [&](double lo) {
        // positions counts calls of the position callback; the low bound is redrawn only on the
        // first and each 4096th.
        if (positions++ % ProgressEvery == 0) MessageText(app, 37, 20, FixedText(lo, 10, 2));
      },
      [&](char cell) {
        // Each new cell restores the screen saved before counting and shows that cell's message.
        // The static_assert keeps the four messages consecutive, so cell 'c' gives ComputingCellA
        // + 2.
        RestoreScreen(app, snapshot);
        static_assert(MessageNumber::ComputingCellD == MessageNumber::ComputingCellA + 3);
        MessageBox(app, MessageNumber::ComputingCellA + (cell - 'a'), false);
      });
  StoreMatchMarks(model.Transcript, phi.Cells.Matched);
  RestoreScreen(app, snapshot);

  snapshot = SaveScreen(app);
  const PhiCells& cells = phi.Cells;
  PhiFigures figures{ShownPath(app.TranscriptionFileName), interval, x.Code, x.Subject, y.Code, y.Subject,
                     cells.A, cells.B, cells.C, cells.D, std::nullopt};
  DrawPhiWindow(app, figures);
  HideCursor(app);
  // A message leaves the table drawn without a coefficient, is shown, and then the screen is
  // restored with no result window run.
  if (phi.Message != 0) {
    MessageBox(app, phi.Message, true);
    RestoreScreen(app, snapshot);
    return;
  }
  figures.Phi = phi.Coefficient.Phi;
  // Rebuilt with the coefficient, so the drawn frame and the window run next carry Phi on row 20.
  const ResultWindow window = PhiWindow(figures);
  DrawResultFrame(app, window);
  ResultView view;
  view.Print = [&] { PrintReport(app, MessageNumber::PrintingPhi, [&] { return PhiReport(phi); }); };
  view.Csv = [&] { ExportCsv(app, "phi", [&] { return PhiTable(phi); }); };
  RunResultWindow(app, window, view);
  RestoreScreen(app, snapshot);
}

}  // namespace valdo
