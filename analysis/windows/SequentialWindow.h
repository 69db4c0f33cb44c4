#pragma once
// The sequential analysis on screen: the last item of the times sub-menu.
// The subject picker chooses whose events make the sequence (Esc: every
// subject); the window shows one statistic of the table of one lag, codes
// given as rows and codes following as columns.
//
// Keys: Left and Right the lag (1 to 10), "E" or "e" the next statistic
// (observed, expected, probability, adjusted residual, Yule's Q), Tab and
// Shift+Tab the next and previous columns when the codes do not fit, Up,
// Down and the paging keys the rows, Alt+P prints every table of the lag,
// Esc leaves. A cell whose adjusted residual is 1.96 or more away from 0 is
// marked with "*" in the value colour, whatever the statistic shown.
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/SequentialAnalysis.h"
#include "ui/ResultWindow.h"

namespace valdo {

struct Application;

// What the window shows: the sequence, the lag's table, the statistic and
// the first column in view.
struct SequentialView {
  std::string SubjectText;  // as SequenceSubjectText gives it
  EventSequence Sequence;
  LagTable Table;
  LagStatistic Statistic = LagStatistic::Observed;
  std::size_t FirstColumn = 0;
};

// The window's frame: box, title, labels and rules.
ResultWindow SequentialWindow();

// The view's values: subject, lag and its mark, events, statistic, the
// whole-table figures, the column range and the column heading.
std::vector<ResultField> SequentialValues(const SequentialView& view);

void ShowSequentialAnalysis(Application& app);

}  // namespace valdo
