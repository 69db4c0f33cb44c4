#include "session/Application.h"
#include "app/Shell.h"
#include "files/FileCommands.h"
#include "ui/MessageBox.h"

namespace valdo {

namespace {

// Saving is the Grabar command of its menu: item 3 of " Ficheros " for the
// transcription, item 3 of the partitions sub-menu for the partitions.
void SaveTranscriptionForExit(Application& app) { RunMainCommand(app, 1, 3); }
void SavePartitionsForExit(Application& app) { RunSubMenuAction(app, SubMenu::Partitions, 3); }

}  // namespace

void ExitProgram(Application& app) {
  bool go = true;
  if (app.Model.TranscriptionModified) {
    const int answer = AskMessage(app, 335);
    if (IsYes(answer)) {
      SaveTranscriptionForExit(app);
      // Only a save that went through lets the program end.
      go = !app.Model.TranscriptionModified;
    } else {
      go = answer != '\x1b';
    }
  }
  if (app.Model.PartitionsModified && go) {
    const int answer = AskMessage(app, 340);
    if (IsYes(answer)) {
      SavePartitionsForExit(app);
      go = !app.Model.PartitionsModified;
    } else {
      go = answer != '\x1b';
    }
  }
  if (!go) return;
  SetOutputWindow(app, 1, 1, ScreenColumns, ScreenRows);
  SetTextColours(app, 7, 0);
  ClearArea(app, 1, 1, ScreenColumns, ScreenRows, 0);
  LineCursor(app);
  app.ExitRequested = true;
  app.ExitCode = 0;
}

}  // namespace valdo
