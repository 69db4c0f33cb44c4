#pragma once
// The result window that every analysis shows its figures in: a boxed
// window with a title on its top edge, fixed lines (labels, rules, column
// heads), values that the view recomputes after each key, and a list of
// rows that scrolls under a scroll mark on the bottom edge.
//
// Keys: Up and Down move the list by one row (Down only while rows remain
// below the last row shown), PgUp and PgDn by a window's height, Home and
// End to the first and the last window (unless the window turns paging
// off); Left and Right call the view's
// steps (for example the previous and next subject); the print key (25,
// Alt+P or Ctrl+Y) calls the view's Print and the window stays, and so does
// "C" or "c" with the view's Csv (the result's table); Esc leaves,
// and so does Enter when the window says so. Up, Down, Left, Right and the
// print key act from a plain character of the same code as well ('H', 'P',
// 'K', 'M', Ctrl+Y); the paging keys only as extended keys. After every key
// but the one that leaves, the values, the scroll mark and the rows are
// drawn again (the list area is cleared first).
//
// A window is data, a view is what it shows; the view's figures come from
// an analysis result, so a test checks them without a screen. Example, the
// frequency window over a result the analysis computed:
//
//   ResultWindow window;
//   window.Box = {10, 3, 71, 24};
//   window.Title = {22, 3, "Análisis de Frecuencias por Códigos"_cp, ResultInk::Frame};
//   window.Fixed = {{12, 4, "Sujeto de referencia del análisis.."_cp},
//                   {11, 7, std::string(60, '\xC4'), ResultInk::Frame},
//                   {12, 8, "Cod  Descripción ..."_cp, ResultInk::Value}};
//   window.List = {11, 9, 70, 23};
//   window.Mark = {12, 24};
//   ResultView view;
//   view.Count = [&] { return result.Rows.size(); };
//   view.DrawRow = [&](UiContext& ui, std::size_t i, int row) {
//     PutText(ui, 12, row, RowText(result.Rows[i]), ui.Colours.ResultFrameFore, ui.Colours.ResultFieldBack);
//   };
//   view.Values = [&] { return std::vector<ResultField>{{50, 4, subjectKey, ResultInk::Value}}; };
//   view.Right = [&] { result = NextSubject(model, result); };
//   view.Print = [&] { PrintFrequencyReport(app, result); };
//   ShowResultWindow(app, window, view);
//
// A window without rows (List left empty) only shows its fields and waits
// for the print key or for leaving.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/UiContext.h"

namespace valdo {

// The foreground of a field, on ResultBack (Row: ResultFrameFore on
// ResultFieldBack, as list rows are drawn).
enum class ResultInk { Head, Frame, Value, Label, Row };

struct ResultField {
  int Column = 0;
  int Row = 0;
  std::string Text;
  ResultInk Ink = ResultInk::Head;
};

// A rectangle of cells, corners included; an empty one (Top 0) is none.
struct ResultArea {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty() const { return Top == 0; }
};

struct ResultPlace {
  int Column = 0, Row = 0;
  bool Empty() const { return Row == 0; }
};

struct ResultWindow {
  ResultArea Box;  // the frame, in ResultFrameFore on ResultBack, with its shadow
  ResultField Title;
  std::vector<ResultField> Fixed;
  ResultArea List;    // cleared to ListBack with the frame and before each redraw of its rows
  int ListBack = -1;  // -1: ResultFieldBack
  // "<↑>", "<↓>" or "<↕>" (the border "───" when the list cannot move), in
  // ResultFrameFore on ResultBack.
  ResultPlace Mark;
  bool EnterLeaves = false;
  bool Pages = true;  // PgUp, PgDn, Home and End move the list
};

struct ResultView {
  // Keys of the view's own (the code after 0 for an extended key) come here
  // before the list's; true when the view took the key.
  std::function<bool(int key, bool extended)> Key;
  std::function<std::size_t()> Count;                         // rows in the list
  std::function<void(UiContext&, std::size_t, int)> DrawRow;  // row index at a screen row
  std::function<std::vector<ResultField>()> Values;           // drawn after each key
  std::function<void()> Left, Right, Print, Csv;              // none: the key does nothing
};

// The first row shown after a key, for count rows of which rows fit.
std::size_t ScrollResultList(std::size_t top, std::size_t count, std::size_t rows, int key, bool extended);

// The box, shadow, cleared list area, title and fixed fields.
void DrawResultFrame(UiContext& ui, const ResultWindow& window);
// The values, the scroll mark and the rows from top.
void DrawResultView(UiContext& ui, const ResultWindow& window, const ResultView& view, std::size_t top);
// Draws the view and reads keys until Esc (or Enter when it leaves); returns
// that key. The frame must be drawn already; the screen is left as it is.
int RunResultWindow(UiContext& ui, const ResultWindow& window, const ResultView& view);
// Saves the screen, draws the frame, runs the window and restores the screen.
int ShowResultWindow(UiContext& ui, const ResultWindow& window, const ResultView& view);

}  // namespace valdo
