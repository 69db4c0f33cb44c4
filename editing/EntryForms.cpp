/*
 * Draws the empty entry forms that the editors type into. Each form is a framed box with a shadow,
 * labels in DialogLabelFore on DialogBack, and input areas cleared in FieldBack. The code and
 * subject forms share one layout and differ only in their label texts. The record form has a time
 * area, three code areas, three subject areas and an observation line. The partition form has a
 * text area and a label area.
 */
#include "editing/EntryForms.h"

#include "session/Application.h"
#include "platform/CodePage.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// The shadow is the box moved one cell right and one down, drawn after the box so it falls outside
// the frame.
void DrawFormBox(Application& app, const PanelArea& box) {
  const ColourScheme& c = app.Colours;
  DrawBox(app, box.Left, box.Top, box.Right, box.Bottom, c.DialogFrameFore, c.DialogBack);
  DrawShadow(app, box.Left + 1, box.Top + 1, box.Right + 1, box.Bottom + 1);
}

void Label(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.DialogLabelFore, app.Colours.DialogBack);
}

void Field(Application& app, const PanelArea& area) {
  ClearArea(app, area.Left, area.Top, area.Right, area.Bottom, app.Colours.FieldBack);
}

// Both catalogue forms are drawn in CodeFormBox. SubjectFormBox has the same corners, so the
// subject editor's areas line up with this drawing.
void DrawCatalogForm(Application& app, std::string_view keyLabel, std::string_view descriptionLabel) {
  DrawFormBox(app, CodeFormBox);
  Label(app, 20, 8, keyLabel);
  Label(app, 20, 11, descriptionLabel);
  Field(app, CatalogKeyArea);
  Field(app, CatalogDescriptionArea);
}

}  // namespace

void DrawCodeForm(Application& app) {
  DrawCatalogForm(app, " Código "_cp, " Descripción Operativa "_cp);
}

void DrawSubjectForm(Application& app) {
  DrawCatalogForm(app, " Sujeto "_cp, " Descripción "_cp);
}

void DrawRecordForm(Application& app) {
  DrawFormBox(app, RecordFormBox);
  // The spaces in this label set the unit letters over the parts of the time typed in
  // RecordTimeArea on the row below.
  Label(app, 39, 8, " Tiempo    h  m  s  cs");
  Label(app, 39, 11, " Código1 Codigo2 Codigo3 "_cp);
  Label(app, 39, 14, " Sujeto1 Sujeto2 Sujeto3 ");
  Label(app, 39, 17, " Observaciones ");
  Field(app, RecordTimeArea);
  // One code area and one subject area for each of the record's three code/subject pairs, left to
  // right.
  for (const PanelArea& area : RecordCodeAreas) Field(app, area);
  for (const PanelArea& area : RecordSubjectAreas) Field(app, area);
  Field(app, RecordObservationArea);
}

void DrawPartitionForm(Application& app) {
  DrawFormBox(app, PartitionFormBox);
  Label(app, 20, 8, " Partición "_cp);
  Label(app, 20, 11, " Etiqueta ");
  Field(app, PartitionTextArea);
  Field(app, PartitionLabelArea);
}

}  // namespace valdo
