/*
 * Runs the interactive pickers over the code and subject catalogues, the transcript records and
 * the partitions. Each picker first fills its panel from the start element. It then hands a steps
 * object to WalkList, which calls back into it to move, count, index, paint rows, refresh the
 * information window and pass on keys it does not handle. RunPicker turns the end of the walk into
 * a result: the current element on Enter, none otherwise. The key-driven catalogue pick saves the
 * screen, draws its information window and title, and restores the screen after the walk.
 */
#include "editing/Pickers.h"

#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/ListReports.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "ui/ListWalk.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// The print key of a picker prints its list.
void PrintListOnKey(Application& app, int key, ListReport report) {
  // Any key but the print key is ignored here, and the report's own result is not used.
  if (key == keys::Print) RunListReport(app, report);
}

// Enter picks the highlighted element, Esc none.
template <typename Element, typename Steps>
Element* RunPicker(Application& app, Element* start, const PanelArea& area, Steps steps) {
  const ListWalkEnd<Element> end = WalkList(app, start, area, {keys::Enter, keys::Esc}, steps);
  // Only Enter returns an element; every other ending key, Esc included, yields null.
  return end.Key == keys::Enter ? end.Current : nullptr;
}

// Steps over one catalogue, codes or subjects; Report decides which list the print key prints, so
// the same struct serves both kinds.
struct CatalogSteps {
  Application& App;
  const PanelArea& Area;
  const CatalogList& List;
  ListReport Report;
  CatalogEntry* Following(CatalogEntry* e) const { return Next(e); }
  CatalogEntry* Preceding(CatalogEntry* e) const { return Previous(e); }
  // The name is qualified so that the free Position function is called; an unqualified call would
  // find this member, which hides it.
  std::size_t Position(const CatalogEntry* e) const { return valdo::Position(e); }
  // Count and At go through the list itself, while the moves and Position need only the entry.
  std::size_t Count() const { return CountEntries(List); }
  CatalogEntry* At(std::size_t position) const { return EntryAt(List, position); }
  void Fill(const CatalogEntry& top) const { FillCatalogFrom(App, &top, Area); }
  void Paint(const CatalogEntry& e, int row, bool on) const { PaintCatalogRow(App, e, Area, row, on); }
  void Highlighted(const CatalogEntry& e) const { ShowCatalogInfo(App, e); }
  void OtherKey(int key, const CatalogEntry&) const { PrintListOnKey(App, key, Report); }
};

// Walks the visible records only, by their positions among the visible.
struct RecordSteps {
  Application& App;
  const PanelArea& Area;
  const TranscriptList& List;
  TranscriptRecord* Following(TranscriptRecord* r) const { return NextVisible(r); }
  TranscriptRecord* Preceding(TranscriptRecord* r) const { return PreviousVisible(r); }
  // Position, Count and At all measure among the visible records, so they agree with the Following
  // and Preceding moves, which skip hidden ones.
  std::size_t Position(const TranscriptRecord* r) const { return VisiblePosition(r); }
  std::size_t Count() const { return CountVisible(List); }
  TranscriptRecord* At(std::size_t position) const { return VisibleRecordAt(List, position); }
  void Fill(const TranscriptRecord& top) const { FillTranscriptFrom(App, &top, Area); }
  void Paint(const TranscriptRecord& r, int row, bool on) const { PaintTranscriptRow(App, r, Area, row, on); }
  void Highlighted(const TranscriptRecord& r) const { ShowRecordInfo(App, r); }
  void OtherKey(int key, const TranscriptRecord&) const { PrintListOnKey(App, key, ListReport::TranscriptionSheet); }
};

// Same shape as the catalogue steps, over the model's partitions, with the print key fixed to the
// partition report.
struct PartitionSteps {
  Application& App;
  const PanelArea& Area;
  const PartitionList& List;
  PartitionEntry* Following(PartitionEntry* e) const { return Next(e); }
  PartitionEntry* Preceding(PartitionEntry* e) const { return Previous(e); }
  std::size_t Position(const PartitionEntry* e) const { return valdo::Position(e); }
  std::size_t Count() const { return CountPartitions(List); }
  PartitionEntry* At(std::size_t position) const { return PartitionAt(List, position); }
  void Fill(const PartitionEntry& top) const { FillPartitions(App, &top, Area); }
  void Paint(const PartitionEntry& e, int row, bool on) const { PaintPartitionRow(App, e, Area, row, on); }
  void Highlighted(const PartitionEntry& e) const { ShowPartitionInfo(App, e); }
  void OtherKey(int key, const PartitionEntry&) const { PrintListOnKey(App, key, ListReport::Partitions); }
};

// Shared body of PickCodeFromKey and PickSubjectFromKey. The kind selects the catalogue, the
// information window, the title label and the panel. The screen is saved first and restored after
// the walk, so the window and title leave nothing behind.
CatalogEntry* PickFromKey(Application& app, std::string_view key, CatalogKind kind) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  const bool codes = kind == CatalogKind::Codes;
  CatalogList& list = codes ? app.Model.Codes : app.Model.Subjects;
  if (codes) {
    DrawCodeInfoWindow(app);
  } else {
    DrawSubjectInfoWindow(app);
  }
  // The title goes at column 40 of row 6: the label followed by the key exactly as it was given.
  PutText(app, 40, 6, (codes ? " Actual Código :"_cp : std::string(" Actual Sujeto :")) + std::string(key),
          app.Colours.InfoFrameFore, app.Colours.InfoBack);
  // When no entry has this key, the walk starts at the list's head. If the list is empty as well,
  // the start is null and PickCatalogEntry returns none without drawing.
  CatalogEntry* start = FindEntry(list, key);
  CatalogEntry* picked = PickCatalogEntry(app, start ? start : First(list), codes ? CodePanel : SubjectPanel, kind);
  RestoreScreen(app, snapshot);
  return picked;
}

}  // namespace

// The panel is filled from start before the walk, so the first screen shows the start entry. The
// kind chooses both the catalogue used for counting and indexing and the report for the print key.
CatalogEntry* PickCatalogEntry(Application& app, CatalogEntry* start, const PanelArea& area, CatalogKind kind) {
  // A null start returns before anything is drawn.
  if (!start) return nullptr;
  FillCatalogFrom(app, start, area);
  const ListReport report = kind == CatalogKind::Codes ? ListReport::Codes : ListReport::Subjects;
  const CatalogList& list = kind == CatalogKind::Codes ? app.Model.Codes : app.Model.Subjects;
  return RunPicker(app, start, area, CatalogSteps{app, area, list, report});
}

TranscriptRecord* PickRecord(Application& app, TranscriptRecord* start, const PanelArea& area) {
  // The fill runs from the given start even when that record is hidden or null; only the walk's
  // starting point then moves on to the next visible record.
  FillTranscriptFrom(app, start, area);
  // Example: if the start is hidden and every record after it is hidden too, start becomes null
  // and the picker returns none.
  if (start && start->Hidden()) start = NextVisible(start);
  if (!start) return nullptr;
  return RunPicker(app, start, area, RecordSteps{app, area, app.Model.Transcript});
}

TranscriptRecord* PickFromWholeTranscript(Application& app) {
  DrawRecordInfoWindow(app);
  // Every record is made visible first, so RecordSteps walks the whole transcript and not just the
  // records that were visible before.
  SetAllHidden(app.Model.Transcript, false);
  return PickRecord(app, First(app.Model.Transcript), TranscriptPanel);
}

PartitionEntry* PickPartition(Application& app, PartitionEntry* start, const PanelArea& area) {
  if (!start) return nullptr;
  FillPartitions(app, start, area);
  return RunPicker(app, start, area, PartitionSteps{app, area, app.Model.Partitions});
}

CatalogEntry* PickCodeFromKey(Application& app, std::string_view key) {
  return PickFromKey(app, key, CatalogKind::Codes);
}

CatalogEntry* PickSubjectFromKey(Application& app, std::string_view key) {
  return PickFromKey(app, key, CatalogKind::Subjects);
}

}  // namespace valdo
