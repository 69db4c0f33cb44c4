/*
 * Shows one-line messages in a framed, shadowed box, either by catalogue number or by a text of
 * its own. Without waiting, the box stays and the terminal is refreshed at once; waiting, the
 * screen is saved, a key is read and the screen restored. AskQuestion wraps a box without waiting
 * in its own snapshot.
 */
#include "ui/MessageBox.h"

#include "platform/Directory.h"
#include "ui/UiContext.h"
#include "platform/Keys.h"
#include "model/Messages.h"

namespace valdo {

namespace {

void DrawMessage(UiContext& app, std::string text) {
  const ColourScheme& c = app.Colours;
  HideCursor(app);
  if (text.size() > MessageLimit) text.resize(MessageLimit);
  const int length = static_cast<int>(text.size());
  // Centring: a 20-character text gives d 29, the text on columns 30 to 49 and the frame from 28
  // to 51.
  const int d = 39 - length / 2;
  DrawBox(app, d - 1, 17, length + d + 2, 21, c.MessageFrameFore, c.MessageBack);
  DrawShadow(app, d, 18, length + d + 3, 22);
  PutText(app, d + 1, 18, text, c.MessageFore, c.MessageBack);
}

}  // namespace

void MessageBox(UiContext& app, int number, bool wait) {
  // Without a message file name an empty path goes to MessageText.
  const std::string shown = app.MessageFileName ? ShownPath(*app.MessageFileName) : std::string();
  MessageBoxText(app, MessageText(number, shown), wait);
}

void MessageBoxText(UiContext& app, std::string_view text, bool wait) {
  if (!wait) {
    DrawMessage(app, std::string(text));
    // A progress note must be seen while the work runs without reading keys.
    app.Terminal.Refresh();
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawMessage(app, std::string(text));
  PutText(app, 33, 20, "Pulse Una Tecla", app.Colours.MessageFrameFore, app.Colours.MessageBack);
  // An extended key's second code is read too, so it is not left for the next reader.
  if (ReadKey(app) == keys::Extended) ReadKey(app);
  RestoreScreen(app, snapshot);
}

int AskQuestion(UiContext& app, int number, std::string_view answers) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, number, false);
  int key;
  for (;;) {
    key = ReadKey(app);
    if (key == keys::Extended) {
      // Extended keys are consumed whole and never answer.
      ReadKey(app);
      continue;
    }
    if (answers.find(static_cast<char>(key)) != std::string_view::npos) break;
  }
  RestoreScreen(app, snapshot);
  return key;
}

}  // namespace valdo
