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

bool TimeDialog(Application& app, TimeDialogMode mode) {
  const ColourScheme& c = app.Colours;
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawBox(app, 25, 10, 55, 14, c.DialogFrameFore, c.DialogBack);
  DrawShadow(app, 26, 11, 56, 15);
  PutText(app, 30, 10,
          mode == TimeDialogMode::StartTime ? " Tiempo de Comienzo " : " Intervalo de Tiempo ",
          c.DialogFrameFore, c.DialogBack);
  PutText(app, 38, 12, "h  m  s  cs", c.DialogLabelFore, c.DialogBack);
  PutText(app, 27, 13, " Tiempo ", c.DialogLabelFore, c.DialogBack);
  ClearArea(app, 38, 13, 49, 13, c.FieldBack);

  ClockTime& clock = app.Model.ObservationClock;
  TimeFieldTexts texts = {TwoDigits(clock.Hours), TwoDigits(clock.Minutes),
                          TwoDigits(clock.Seconds), TwoDigits(clock.Hundredths)};
  for (int field = 0; field < 4; ++field)
    PutText(app, FieldsColumn + 3 * field, FieldsRow, texts[field], c.FieldFore, c.FieldBack);

  const bool confirmed =
      EditTimeFields(app, FieldsColumn, FieldsRow, texts, 0) == TimeFieldsExit::Confirmed;
  if (confirmed) {
    clock = ClockTime{ComponentValue(texts[0]), ComponentValue(texts[1]), ComponentValue(texts[2]),
                      ComponentValue(texts[3])};
    if (mode == TimeDialogMode::StartTime) app.Model.TranscriptionModified = true;
  }
  RestoreScreen(app, snapshot);
  if (mode == TimeDialogMode::StartTime) ShowObservationClock(app);
  return confirmed;
}

void SetStartTime(Application& app) { TimeDialog(app, TimeDialogMode::StartTime); }

}  // namespace valdo
