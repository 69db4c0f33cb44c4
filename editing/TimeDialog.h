#pragma once
// The time dialog: four fields for hours, minutes, seconds and hundredths.
// Mode 1 sets the start time of the observation; mode 2 confirms a time
// interval of the two-observer analyses.
#include <optional>

#include "model/TimeStamp.h"

namespace valdo {

struct Application;

enum class TimeDialogMode { StartTime = 1, Interval = 2 };

// Shows `shown` in the fields; the values confirmed, or nothing on Esc. The
// dialog takes its value in and gives it out: it changes nothing of the
// model, so a session that ends while it is open keeps the study as it was.
std::optional<ClockTime> TimeDialog(Application& app, TimeDialogMode mode, const ClockTime& shown);

// The item " Set Time      ": the dialog in start-time mode on the
// observation clock; a confirmed value is stored, marks the transcription
// modified and shows the clock again on row 1.
void SetStartTime(Application& app);

}  // namespace valdo
