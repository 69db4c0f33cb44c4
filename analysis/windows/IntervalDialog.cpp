#include "analysis/windows/IntervalDialog.h"

#include "analysis/TimeInterval.h"
#include "session/Application.h"
#include "session/StatusRows.h"
#include "editing/TimeDialog.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

void AskInterval(Application& app, int message) {
  Model& model = app.Model;
  const ClockTime kept = model.ObservationClock;
  const bool modified = model.TranscriptionModified;
  model.ObservationClock = IntervalClock(app.TimeInterval);
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, message, false);
  TimeDialog(app, TimeDialogMode::Interval);
  RestoreScreen(app, snapshot);
  app.TimeInterval = IntervalFromClock(model.ObservationClock);
  model.ObservationClock = kept;
  model.TranscriptionModified = modified;
  ShowObservationClock(app);
}

}  // namespace valdo
