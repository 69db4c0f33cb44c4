#pragma once
// The status rows filled from the session: the names in use in the current
// directory (rows 2 and 24), the observation clock (row 1) and the whole
// main screen with both.
#include "session/Application.h"

namespace valdo {

void ShowFileNames(Application& app);
void ShowObservationClock(Application& app);
void DrawMainScreen(Application& app);

}  // namespace valdo
