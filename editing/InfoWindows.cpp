/*
 * Draws the read-only information windows and writes an element's fields into them. A Draw
 * function paints the framed box in InfoFrameFore on InfoBack, its shadow, its labels and its
 * empty fields. The matching Show function then overwrites only the field cells and the value
 * columns beside the labels, so a picker can call it on every move without redrawing the frame.
 * The record window shows all keys of the record, but only the descriptions of its first pair.
 */
#include "editing/InfoWindows.h"

#include "session/Application.h"
#include "editing/ListPanels.h"
#include "platform/CodePage.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// The description field spans three rows, so a long description wraps over them instead of being
// cut at one line.
constexpr PanelArea CatalogInfoBox{35, 6, 73, 15};
constexpr PanelArea CatalogKeyField{38, 9, 42, 9};
constexpr PanelArea CatalogDescriptionField{37, 12, 71, 14};

constexpr PanelArea RecordInfoBox{1, 3, 31, 24};
constexpr PanelArea RecordCodeField{3, 6, 28, 9};
constexpr PanelArea RecordSubjectField{3, 11, 28, 14};
constexpr PanelArea RecordObservationField{2, 16, 30, 23};

constexpr PanelArea PartitionInfoBox{3, 6, 29, 16};
constexpr PanelArea PartitionTextField{4, 8, 28, 10};
constexpr PanelArea PartitionLabelField{4, 13, 28, 15};

void InfoBox(Application& app, const PanelArea& box, const PanelArea& shadow) {
  DrawBox(app, box.Left, box.Top, box.Right, box.Bottom, app.Colours.InfoFrameFore, app.Colours.InfoBack);
  DrawShadow(app, shadow.Left, shadow.Top, shadow.Right, shadow.Bottom);
}

void ClearField(Application& app, const PanelArea& field) {
  ClearArea(app, field.Left, field.Top, field.Right, field.Bottom, app.Colours.InfoFieldBack);
}

// Clears the field and writes the text into it, wrapping at its right edge.
void FillField(Application& app, const PanelArea& field, std::string_view text) {
  // The field is cleared first, so a shorter text leaves no characters from the element shown
  // before it.
  ClearField(app, field);
  SetTextColours(app, app.Colours.InfoTextFore, app.Colours.InfoFieldBack);
  // The text is cut to one character less than the field's cells, so the final cell is never
  // written.
  WriteText(app, text.substr(0, static_cast<std::size_t>(field.Width() * field.Rows() - 1)));
}

void DrawCatalogInfoWindow(Application& app, std::string_view keyLabel, std::string_view descriptionLabel) {
  // Each window's shadow rectangle is passed on its own. Here it is the box moved one cell right
  // and down: {35,6,73,15} becomes {36,7,74,16}.
  InfoBox(app, CatalogInfoBox, {36, 7, 74, 16});
  PutText(app, 37, 8, keyLabel, app.Colours.DialogLabelFore, app.Colours.InfoBack);
  PutText(app, 37, 11, descriptionLabel, app.Colours.DialogLabelFore, app.Colours.InfoBack);
  ClearField(app, CatalogKeyField);
  ClearField(app, CatalogDescriptionField);
}

// When no entry has the cell's key, the result is empty, so the field is simply left cleared.
std::string Description(const CatalogList& list, std::string_view key) {
  const CatalogEntry* entry = EntryOfCell(list, key);
  return entry ? entry->Description : std::string();
}

}  // namespace

void DrawCodeInfoWindow(Application& app) {
  DrawCatalogInfoWindow(app, " Código "_cp, " Descripción Operativa "_cp);
}

void DrawSubjectInfoWindow(Application& app) {
  DrawCatalogInfoWindow(app, " Sujeto ", " Descripción "_cp);
}

// The labels stand on rows 4, 5, 10 and 15. ShowRecordInfo writes the time and the joined keys at
// column 10 of rows 4, 5 and 10.
void DrawRecordInfoWindow(Application& app) {
  InfoBox(app, RecordInfoBox, {4, 4, 32, 25});
  const int fore = app.Colours.InfoTextFore, back = app.Colours.InfoBack;
  PutText(app, 3, 4, "Tiempo", fore, back);
  PutText(app, 3, 5, "Codigo", fore, back);
  PutText(app, 3, 10, "Sujeto", fore, back);
  PutText(app, 3, 15, "Observaciones", fore, back);
  ClearField(app, RecordCodeField);
  ClearField(app, RecordSubjectField);
  ClearField(app, RecordObservationField);
}

void DrawPartitionInfoWindow(Application& app) {
  InfoBox(app, PartitionInfoBox, {4, 7, 30, 17});
  const int fore = app.Colours.InfoTextFore, back = app.Colours.InfoBack;
  PutText(app, 5, 7, "Partición"_cp, fore, back);
  PutText(app, 5, 12, "Etiqueta", fore, back);
  ClearField(app, PartitionTextField);
  ClearField(app, PartitionLabelField);
}

void ShowCatalogInfo(Application& app, const CatalogEntry& entry) {
  FillField(app, CatalogKeyField, entry.Key().View());
  FillField(app, CatalogDescriptionField, entry.Description);
}

void ShowRecordInfo(Application& app, const TranscriptRecord& record) {
  // The values beside the labels are written on InfoFieldBack, so they stand out from the InfoBack
  // labels.
  const int fore = app.Colours.InfoTextFore, back = app.Colours.InfoFieldBack;
  PutText(app, 10, 4, DisplayForm(record.Time().View()), fore, back);
  std::string codes, subjects;
  // The keys of all pairs are joined with '.'. For example, codes "1", "2" and "3" give "1.2.3".
  for (const CodeSubjectPair& pair : record.Pairs) {
    if (!codes.empty()) codes += '.', subjects += '.';
    codes += pair.Code.View();
    subjects += pair.Subject.View();
  }
  PutText(app, 10, 5, codes, fore, back);
  PutText(app, 10, 10, subjects, fore, back);
  // Only the first pair's code and subject are looked up for a description.
  FillField(app, RecordCodeField, Description(app.Model.Codes, record.Pairs[0].Code.View()));
  FillField(app, RecordSubjectField, Description(app.Model.Subjects, record.Pairs[0].Subject.View()));
  FillField(app, RecordObservationField, record.Observation);
}

void ShowPartitionInfo(Application& app, const PartitionEntry& entry) {
  FillField(app, PartitionTextField, entry.Text());
  FillField(app, PartitionLabelField, entry.Label);
}

}  // namespace valdo
