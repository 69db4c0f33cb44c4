#pragma once
// The time dialog: edits the observation clock's four values. Mode 1 sets the
// start time of the observation; mode 2 confirms a time interval, which the
// two-observer analyses put into the clock before the call and read back from
// it afterwards (restoring the clock themselves).
namespace valdo {

struct Application;

enum class TimeDialogMode { StartTime = 1, Interval = 2 };

// True when the values were confirmed and stored into the clock; Esc leaves
// the clock unchanged. Only the start-time mode sets TranscriptionModified
// and shows the clock again on row 1.
bool TimeDialog(Application& app, TimeDialogMode mode);

// The item " Set Time      ": the dialog in start-time mode.
void SetStartTime(Application& app);

}  // namespace valdo
