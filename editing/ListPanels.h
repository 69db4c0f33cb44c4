#pragma once
// The three list panels of the main screen (codes, subjects, and the wide
// transcript panel that also lists partitions): the row formats, the fills
// and the refreshes that commands call after they change a list.
#include <string>

#include "model/Catalog.h"
#include "ui/ListWalk.h"

namespace valdo {

struct Application;
class TranscriptRecord;
class TranscriptList;
class PartitionEntry;

inline constexpr PanelArea CodePanel{3, 5, 29, 15};
inline constexpr PanelArea SubjectPanel{3, 20, 29, 23};
inline constexpr PanelArea TranscriptPanel{34, 5, 79, 21};

// Row texts for a panel of the given width. The plain forms are what a fill
// writes; the padded forms span the whole row (the highlight and the
// repaint after it).
std::string CatalogRowText(const CatalogEntry& entry, int width, bool padded);
std::string TranscriptRowText(const TranscriptRecord& record, int width, bool padded);

// Writes one row of each kind at (area.Left, row): padded in SelectFore on
// SelectBack when highlighted, else padded in PanelTextFore on PanelBack.
void PaintCatalogRow(Application& app, const CatalogEntry& entry, const PanelArea& area, int row,
                     bool highlighted);
void PaintTranscriptRow(Application& app, const TranscriptRecord& record, const PanelArea& area, int row,
                        bool highlighted);
void PaintPartitionRow(Application& app, const PartitionEntry& entry, const PanelArea& area, int row,
                       bool highlighted);

// Fills: each clears the area in PanelBack, then writes rows top-down.
// Entries from the given one (none leaves the area empty).
void FillCatalogFrom(Application& app, const CatalogEntry* entry, const PanelArea& area);
// The last entries, the last one on the last row; all from the head when
// they fit.
void FillCatalogToEnd(Application& app, const CatalogList& list, const PanelArea& area);
// Visible records from the record (or the next visible one when it is
// hidden).
void FillTranscriptFrom(Application& app, const TranscriptRecord* record, const PanelArea& area);
// The visible ones among the last records (as many as the area has rows).
void FillTranscriptToEnd(Application& app, const TranscriptList& list, const PanelArea& area);
void FillPartitions(Application& app, const PartitionEntry* entry, const PanelArea& area);

// The heading written over the transcript panel's top frame while it lists
// partitions.
void DrawPartitionHeading(Application& app);

// Refreshes of the main screen after a change. A new code or subject is shown
// with the ...ToEnd forms, a changed or deleted one from the head. The
// transcript refreshes first make every record visible.
void RefreshCodePanel(Application& app);
void RefreshCodePanelToEnd(Application& app);
void RefreshSubjectPanel(Application& app);
void RefreshSubjectPanelToEnd(Application& app);
void RefreshTranscriptPanel(Application& app);
void RefreshTranscriptPanelToEnd(Application& app);
// The partition heading and the PartitionList from its head.
void RefreshPartitionPanel(Application& app);
// Codes and subjects from the head, then every record visible and the
// transcript from the head: what a command shows after the model was
// replaced.
void RefreshAllPanels(Application& app);

}  // namespace valdo
