#pragma once
// The information windows that show, in full, the element under a picker's
// highlight. A caller draws the window before it runs the picker; the picker
// fills it on every move.
namespace valdo {

struct Application;
class CatalogEntry;
class TranscriptRecord;
class PartitionEntry;

void DrawCodeInfoWindow(Application& app);
void DrawSubjectInfoWindow(Application& app);
void DrawRecordInfoWindow(Application& app);
void DrawPartitionInfoWindow(Application& app);

// The element's fields written into the window's fields (key and whole
// description; time, keys, descriptions of the first pair's code and
// subject and the whole observation; whole text and label).
void ShowCatalogInfo(Application& app, const CatalogEntry& entry);
void ShowRecordInfo(Application& app, const TranscriptRecord& record);
void ShowPartitionInfo(Application& app, const PartitionEntry& entry);

}  // namespace valdo
