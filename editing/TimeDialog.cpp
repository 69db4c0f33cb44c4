/*
 * Shows a boxed time dialog over a saved screen, edits its four fields through EditTimeFields, and
 * restores the screen before returning the values. SetStartTime uses it to change the observation
 * clock.
 */
#include "editing/TimeDialog.h"

#include "session/Application.h"
#include "session/StatusRows.h"
#include "editing/TimeFields.h"
#include "model/TimeStamp.h"

namespace valdo {

namespace {

constexpr int FieldsColumn = 38;
constexpr int FieldsRow = 13;

}  // namespace

std::optional<ClockTime> TimeDialog(Application& app, TimeDialogMode mode, const ClockTime& shown) {
  const ColourScheme& c = app.Colours;
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawBox(app, 25, 10, 55, 14, c.DialogFrameFore, c.DialogBack);
  DrawShadow(app, 26, 11, 56, 15);
  PutText(app, 30, 10,
          mode == TimeDialogMode::StartTime ? " Tiempo de Comienzo " : " Intervalo de Tiempo ",
          c.DialogFrameFore, c.DialogBack);
  PutText(app, 38, 12, "h  m  s  cs", c.DialogLabelFore, c.DialogBack);
  PutText(app, 27, 13, " Tiempo ", c.DialogLabelFore, c.DialogBack);
  // Clears the band of the fields, columns 38 to 49, before the four two-digit values are drawn
  // three columns apart from FieldsColumn.
  ClearArea(app, 38, 13, 49, 13, c.FieldBack);

  TimeFieldTexts texts = {TwoDigits(shown.Hours), TwoDigits(shown.Minutes),
                          TwoDigits(shown.Seconds), TwoDigits(shown.Hundredths)};
  for (int field = 0; field < 4; ++field)
    PutText(app, FieldsColumn + 3 * field, FieldsRow, texts[field], c.FieldFore, c.FieldBack);

  // Editing starts at hours. The screen is restored on either exit, before the result is built.
  const bool confirmed =
      EditTimeFields(app, FieldsColumn, FieldsRow, texts, 0) == TimeFieldsExit::Confirmed;
  RestoreScreen(app, snapshot);
  if (!confirmed) return std::nullopt;
  // The values are built from the texts as they were last edited, each padded to two digits by
  // EditTimeFields.
  return ClockTime{ComponentValue(texts[0]), ComponentValue(texts[1]), ComponentValue(texts[2]),
                   ComponentValue(texts[3])};
}

void SetStartTime(Application& app) {
  if (const std::optional<ClockTime> start = TimeDialog(app, TimeDialogMode::StartTime, app.Model.ObservationClock)) {
    app.Model.ObservationClock = *start;
    app.Model.TranscriptionModified = true;
  }
  // The clock row is redrawn even when the dialog was abandoned.
  ShowObservationClock(app);
}

}  // namespace valdo
