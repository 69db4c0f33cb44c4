/*
 * Saves the screen, shows the message and runs the time dialog on the interval split into clock
 * fields. It then restores the screen and turns a confirmed clock back into seconds.
 */
#include "analysis/windows/IntervalDialog.h"

#include "analysis/TimeInterval.h"
#include "editing/TimeDialog.h"
#include "session/Application.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

std::optional<double> AskInterval(Application& app, int message, double interval) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, message, false);
  const std::optional<ClockTime> chosen = TimeDialog(app, TimeDialogMode::Interval, IntervalClock(interval));
  RestoreScreen(app, snapshot);
  if (!chosen) return std::nullopt;
  return IntervalFromClock(*chosen);
}

}  // namespace valdo
