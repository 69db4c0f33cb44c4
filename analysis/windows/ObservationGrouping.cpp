/*
 * Narrows the transcript to one subject. After checking that codes and subjects both exist, it
 * asks for a subject on the subjects panel, hides each record that does not name that subject, and
 * opens the record picker over what remains. The screen is saved and restored around each of the
 * two stages, so the prompt and its pointer are gone before the record browser is drawn.
 */
#include "analysis/windows/ObservationGrouping.h"

#include <string>

#include "analysis/PartitionStatistics.h"
#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// The line from the prompt down to the subjects panel.
void DrawSubjectPointer(Application& app) {
  // Draws the pointer in the panel frame colours at fixed cells: a run from column 27 on row 19,
  // then one cell per row down column 30 for rows 20 to 22.
  const int fore = app.Colours.PanelFrameFore, back = app.Colours.PanelBack;
  PutText(app, 27, 19, "\xC4\xC4\xC4\xBF", fore, back);
  for (int row = 20; row <= 22; ++row) PutText(app, 30, row, "\xB3", fore, back);
}

}  // namespace

void GroupObservations(Application& app) {
  Model& model = app.Model;
  if (CountEntries(model.Codes) == 0 || CountEntries(model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  ScreenSnapshot snapshot = SaveScreen(app);
  MessageBox(app, MessageNumber::ChooseSubject, false);
  DrawSubjectPointer(app);
  DrawSubjectInfoWindow(app);
  const CatalogEntry* subject = PickCatalogEntry(app, First(model.Subjects), SubjectPanel, CatalogKind::Subjects);
  const std::string key = subject != nullptr ? subject->Key().Str() : std::string();
  // Every record is unhidden first, so hiding left by an earlier grouping never carries over; when
  // Esc left no subject the key stays empty and the whole transcript is browsed.
  SetAllHidden(model.Transcript, false);
  if (!key.empty())
    for (TranscriptRecord* r = First(model.Transcript); r; r = Next(r))
      if (!NamesSubject(*r, key)) SetHidden(*r, true);
  RestoreScreen(app, snapshot);
  snapshot = SaveScreen(app);
  DrawRecordInfoWindow(app);
  // The record picker runs only when at least one record is still visible; otherwise the message
  // takes its place.
  if (CountVisible(model.Transcript) > 0)
    PickRecord(app, First(model.Transcript), TranscriptPanel);
  else
    MessageBox(app, MessageNumber::NoSubjectRecords, true);
  RestoreScreen(app, snapshot);
}

}  // namespace valdo
