#include "session/StatusRows.h"

#include "platform/Directory.h"
#include "ui/Screen.h"

namespace valdo {

void ShowFileNames(Application& app) {
  ShowFileNames(app, CurrentDirectory(), app.TranscriptionFileName, app.PartitionFileName);
}

void ShowObservationClock(Application& app) { ShowObservationClock(app, app.Model.ObservationClock); }

void DrawMainScreen(Application& app) {
  DrawDesktop(app, app.MainMenuBar);
  ShowFileNames(app);
  ShowObservationClock(app);
}

}  // namespace valdo
