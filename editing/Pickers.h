#pragma once
// Pickers: the user walks a list with Up and Down (or "H" and "P"), pages
// it with PgUp, PgDn, Home and End (ui/ListPaging.h), and chooses one
// element with Enter, or none with Esc. The print key (code 25) prints the
// whole list and leaves the highlight where it was. Each move costs the same
// however long the list is. The catalogue picker walks the model's catalogue
// of its kind, the others the model's transcript and partitions.
#include <string_view>

#include "editing/ListPanels.h"

namespace valdo {

struct Application;

// Starts on the start entry at the area's top row (after a fill from it) and
// refreshes the catalogue information window on every move. The caller has
// drawn that window. None for an empty start.
CatalogEntry* PickCatalogEntry(Application& app, CatalogEntry* start, const PanelArea& area, CatalogKind kind);

// Starts on the start record, or on the next visible one when it is hidden,
// and walks the visible records; refreshes the record information window.
TranscriptRecord* PickRecord(Application& app, TranscriptRecord* start, const PanelArea& area);

// The pick of the commands that work on any record: every record made
// visible again, the record information window drawn, and the walk over the
// transcript panel from the first record.
TranscriptRecord* PickFromWholeTranscript(Application& app);

// Walks the PartitionList; refreshes the partition information window.
PartitionEntry* PickPartition(Application& app, PartitionEntry* start, const PanelArea& area);

// The record editor's Tab: draws the code (or subject) information window
// with " Actual Código :" (" Actual Sujeto :") and the given key, picks in the
// codes (subjects) panel from the entry with that key or from the head, and
// restores the screen.
CatalogEntry* PickCodeFromKey(Application& app, std::string_view key);
CatalogEntry* PickSubjectFromKey(Application& app, std::string_view key);

}  // namespace valdo
