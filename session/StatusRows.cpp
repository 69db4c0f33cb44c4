#include "session/StatusRows.h"

#include "platform/Directory.h"
#include "ui/Screen.h"

namespace valdo {

void ShowFileNames(Application& app) {
  // The names in use are absolute from the moment they are chosen; NoName
  // stands in the current directory.
  ShowFileNames(app, AbsolutePath(app.TranscriptionFileName), AbsolutePath(app.PartitionFileName));
}

void ShowObservationClock(Application& app) { ShowObservationClock(app, app.Model.ObservationClock); }

void DrawMainScreen(Application& app) {
  DrawDesktop(app, app.MainMenuBar);
  ShowFileNames(app);
  ShowObservationClock(app);
}

}  // namespace valdo
