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
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Progress is drawn, and the keyboard polled, at the first step and then
// once in so many: a step costs a few nanoseconds, a poll of the terminal far
// more.
constexpr std::uint32_t ProgressEvery = 4096;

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

void Frame(Application& app, int column, int row, std::string_view utf8) {
  PutText(app, column, row, Cp437FromUtf8(utf8), app.Colours.ResultFrameFore, app.Colours.ResultBack);
}

void Value(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultValueFore, app.Colours.ResultBack);
}

void MessageText(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.MessageFore, app.Colours.MessageBack);
}

// The progress of a window count, and Esc to cut it short.
WindowProgress WindowCountProgress(Application& app, const BehaviourPair& pair, double interval) {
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

void DrawPhiWindow(Application& app, const PhiFigures& f) {
  const ColourScheme& c = app.Colours;
  DrawBox(app, 15, 6, 68, 21, c.ResultFrameFore, c.ResultBack);
  DrawShadow(app, 16, 7, 69, 22);
  Frame(app, 33, 6, " Correlación PHI ");
  PutText(app, 17, 8, " Fichero en uso ........", c.ResultHeadFore, c.ResultBack);
  PutText(app, 17, 9, " Intervalo de tiempo ...", c.ResultHeadFore, c.ResultBack);
  PutText(app, 28, 20, "Correlación PHI ="_cp, c.ResultHeadFore, c.ResultBack);
  const char* table[] = {"     ┌─────────┬─────────┐", "     │    0    │    1    │", "┌────┼─────────┼─────────┤",
                         "│ 1  │a        │b        │", "├────┼─────────┼─────────┤", "│ 0  │c        │d        │",
                         "└────┴─────────┴─────────┘"};
  for (int i = 0; i < 7; ++i) Frame(app, 28, 11 + i, table[i]);
  PutText(app, 16, 19, Replicate(static_cast<char>(196), 52), c.ResultFrameFore, c.ResultBack);
  Value(app, 43, 8, FitPath(f.FileName, 67 - 43 + 1));
  Value(app, 43, 9, FixedText(f.Interval, 10, 2));
  Value(app, 41, 10, f.XCode.Str() + " " + f.XSubject.Str());
  Value(app, 22, 15, f.YCode.Str());
  Value(app, 22, 16, f.YSubject.Str());
  Value(app, 35, 14, CountText(f.A, 8));
  Value(app, 45, 14, CountText(f.B, 8));
  Value(app, 35, 16, CountText(f.C, 8));
  Value(app, 45, 16, CountText(f.D, 8));
  Value(app, 55, 14, CountText(f.A + f.B, 8));
  Value(app, 55, 16, CountText(f.C + f.D, 8));
  Value(app, 35, 18, CountText(f.A + f.C, 8));
  Value(app, 45, 18, CountText(f.B + f.D, 8));
  if (f.Phi) Value(app, 46, 20, FixedText(*f.Phi, 6, 2));
}

void ShowPhi(Application& app) {
  Model& model = app.Model;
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

  const StudyIndex index = BuildStudyIndex(model.Transcript);
  if (CountPairsOf(index, x.Code, x.Subject) == 0 || CountPairsOf(index, y.Code, y.Subject) == 0) {
    MessageBox(app, MessageNumber::CodeNotUsed, true);
    return;
  }

  ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::OptimalIntervalProgress, false);
  const OptimalIntervalResult optimal =
      OptimalInterval(index, model.Codes, x, y, [&](double candidate, int which) {
        return WindowCountProgress(app, which == 0 ? x : y, candidate);
      });
  StoreCodeCounts(model.Codes, optimal);
  RestoreScreen(app, snapshot);
  app.TimeInterval = optimal.Interval;
  AskInterval(app, MessageNumber::ConfirmInterval);
  const double interval = app.TimeInterval;

  snapshot = SaveScreen(app);
  std::uint32_t positions = 0;
  const PhiCells cells = CountPhiCells(
      index, x, y, interval,
      [&](double lo) {
        if (positions++ % ProgressEvery == 0) MessageText(app, 37, 20, FixedText(lo, 10, 2));
      },
      [&](char cell) {
        RestoreScreen(app, snapshot);
        static_assert(MessageNumber::ComputingCellD == MessageNumber::ComputingCellA + 3);
        MessageBox(app, MessageNumber::ComputingCellA + (cell - 'a'), false);
      });
  StoreMatchMarks(model.Transcript, cells.Matched);
  RestoreScreen(app, snapshot);

  snapshot = SaveScreen(app);
  PhiFigures figures{ShownPath(app.TranscriptionFileName), interval, x.Code, x.Subject, y.Code, y.Subject,
                     cells.A, cells.B, cells.C, cells.D, std::nullopt};
  DrawPhiWindow(app, figures);
  HideCursor(app);
  const PhiCoefficient phi = ComputePhi(cells);
  if (phi.Outcome != PhiOutcome::Value) {
    MessageBox(app, phi.Outcome == PhiOutcome::NoRowPresent ? MessageNumber::CodeNotUsed : MessageNumber::ZeroDenominator, true);
    RestoreScreen(app, snapshot);
    return;
  }
  figures.Phi = phi.Phi;
  DrawPhiWindow(app, figures);
  for (;;) {
    int key = ReadKey(app);
    if (key == keys::Extended) key = ReadKey(app);
    if (key == keys::Enter || key == keys::Esc) break;
    if (key == keys::AltP) {
      PrintReport(app, MessageNumber::PrintingPhi, [&] {
        return PhiReport({x.Code.Str(), x.Subject.Str(), y.Code.Str(), y.Subject.Str(), interval, cells.A, cells.B,
                          cells.C, cells.D, phi.Phi});
      });
    }
  }
  RestoreScreen(app, snapshot);
}

}  // namespace valdo
