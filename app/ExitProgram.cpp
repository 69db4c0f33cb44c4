/*
 * Asks about each modified file in turn and ends the program only when nothing cancels. A save
 * counts only if it clears the modified flag, and Escape at the first question also skips the
 * second one.
 */
#include "session/Application.h"
#include "app/Shell.h"
#include "files/FileCommands.h"
#include "model/MessageNumbers.h"
#include "ui/MessageBox.h"

namespace valdo {

void ExitProgram(Application& app) { ExitProgram(app, {SaveTranscription, SavePartitions}); }

void ExitProgram(Application& app, const ExitSaves& saves) {
  bool go = true;
  if (app.Model.TranscriptionModified) {
    const int answer = AskMessage(app, MessageNumber::SaveTranscriptionQuestion);
    if (IsYes(answer)) {
      saves.Transcription(app);
      // Only a save that went through lets the program end.
      go = !app.Model.TranscriptionModified;
    } else {
      // Any answer other than yes or the Escape character leaves the work unsaved and lets the
      // exit go on.
      go = answer != '\x1b';
    }
  }
  if (app.Model.PartitionsModified && go) {
    const int answer = AskMessage(app, MessageNumber::SavePartitionsQuestion);
    if (IsYes(answer)) {
      saves.Partitions(app);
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
