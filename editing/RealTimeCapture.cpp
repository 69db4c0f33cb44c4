/*
 * Drives real-time transcription. The observation clock runs from its current value while the code
 * polls for a key. The record form then opens with the time at which the clock stopped, and the
 * loop repeats until a plain Esc stops the clock. Each round saves and restores the screen around
 * the clock message and around the form, then refreshes the transcript panel to its end.
 */
#include "editing/RealTimeCapture.h"

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "session/StatusRows.h"
#include "editing/ClockArithmetic.h"
#include "editing/EntryForms.h"
#include "editing/ListPanels.h"
#include "editing/RecordEditor.h"
#include "platform/Keys.h"
#include "ui/MessageBox.h"

namespace valdo {

ClockStopKey RunObservationClock(Application& app) {
  ClockTime& clock = app.Model.ObservationClock;
  const ClockTime start = clock;
  const std::int64_t startedAt = app.Timer.NowHundredths();
  for (;;) {
    // Each pass computes the clock from the start value plus the total elapsed hundredths rather
    // than adding per pass, so uneven pauses do not add up into an error.
    clock = RunClockOn(start, app.Timer.NowHundredths() - startedAt);
    ShowObservationClock(app);
    if (KeyPressed(app)) break;
    app.Timer.Pause();
  }
  ClockStopKey stop;
  stop.Code = ReadKey(app);
  if (stop.Code == keys::Extended) {
    // An extended key comes as a marker code followed by its own code; both are read, and only the
    // second is kept.
    stop.Code = ReadKey(app);
    stop.Extended = true;
  }
  return stop;
}

void RealTimeTranscription(Application& app) {
  Model& model = app.Model;
  if (CountEntries(model.Codes) == 0 || CountEntries(model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  if (CheckMemoryFloor(model.Memory) != 0) {
    MessageBox(app, MessageNumber::NoMemory, true);
    return;
  }
  for (;;) {
    // This is set before the clock runs, because the run changes the model's observation clock.
    model.TranscriptionModified = true;
    ScreenSnapshot snapshot = SaveScreen(app);
    MessageBox(app, MessageNumber::ClockRunning, false);
    const ClockStopKey stop = RunObservationClock(app);
    RestoreScreen(app, snapshot);
    ShowObservationClock(app);
    // Only a plain Esc ends the capture; an extended key whose second code equals Esc's code does
    // not.
    if (!stop.Extended && stop.Code == keys::Esc) return;

    const TimeStamp captured = ComposeTimeStamp(model.ObservationClock);
    snapshot = SaveScreen(app);
    DrawRecordForm(app);
    PutText(app, 37, 6, " Transcripciones en tiempo real ", app.Colours.DialogFrameFore,
            app.Colours.DialogBack);
    EditRecord(app, nullptr, captured);
    RestoreScreen(app, snapshot);
    RefreshTranscriptPanelToEnd(app);
    MessageBox(app, MessageNumber::RestartClock, true);
  }
}

}  // namespace valdo
