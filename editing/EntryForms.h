#pragma once
// The four entry forms the editors type into: a dialog box with its labels
// and empty input areas. The editor that opens a form writes its title on the
// top border and runs the LineEditor in the areas.
#include "editing/ListPanels.h"

namespace valdo {

struct Application;

// Boxes of the forms (the shadow is cast one cell to the right and below).
inline constexpr PanelArea CodeFormBox{18, 6, 55, 14};
inline constexpr PanelArea SubjectFormBox{18, 6, 55, 14};
inline constexpr PanelArea RecordFormBox{37, 6, 74, 20};
inline constexpr PanelArea PartitionFormBox{18, 6, 55, 14};

// Input areas, cleared in FieldBack.
inline constexpr PanelArea CatalogKeyArea{21, 9, 25, 9};
inline constexpr PanelArea CatalogDescriptionArea{21, 12, 53, 12};
inline constexpr PanelArea RecordTimeArea{50, 9, 60, 9};
inline constexpr PanelArea RecordCodeAreas[3] = {{40, 12, 45, 12}, {48, 12, 53, 12}, {56, 12, 61, 12}};
inline constexpr PanelArea RecordSubjectAreas[3] = {
    {40, 15, 45, 15}, {48, 15, 53, 15}, {56, 15, 61, 15}};
inline constexpr PanelArea RecordObservationArea{40, 18, 72, 18};
inline constexpr PanelArea PartitionTextArea{21, 9, 53, 9};
inline constexpr PanelArea PartitionLabelArea{21, 12, 53, 12};

void DrawCodeForm(Application& app);
void DrawSubjectForm(Application& app);
void DrawRecordForm(Application& app);
void DrawPartitionForm(Application& app);

}  // namespace valdo
