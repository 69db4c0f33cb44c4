#include "editing/Pickers.h"

#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/ListReports.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "ui/ListPaging.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// A key as list windows see it: an extended key by its second code, so "H"
// and "P" act as Up and Down.
int ReadListKey(Application& app) {
  int key = ReadKey(app);
  return key == keys::Extended ? ReadKey(app) : key;
}

// The walk shared by the three pickers. Steps gives the neighbours of an
// element, its position among the elements walked and the element at a
// position (all quick on a list of any length), paints its row, fills the
// area from an element and shows an element in the information window.
template <typename Element, typename Steps>
Element* RunPicker(Application& app, Element* current, const PanelArea& area, ListReport report, Steps steps) {
  HideCursor(app);
  int row = area.Top;
  auto highlight = [&] {
    steps.Paint(*current, row, true);
    steps.Show(*current);
  };
  highlight();
  for (;;) {
    const int key = ReadListKey(app);
    if (key == keys::Down || key == keys::Up) {
      const bool down = key == keys::Down;
      Element* neighbour = down ? steps.Following(current) : steps.Preceding(current);
      if (!neighbour) continue;
      steps.Paint(*current, row, false);
      if (down && row < area.Bottom) {
        ++row;
      } else if (!down && row > area.Top) {
        --row;
      } else if (down) {
        ScrollAreaUp(app, area.Left, area.Top, area.Right, area.Bottom, 1, app.Colours.PanelBack);
      } else {
        ScrollAreaDown(app, area.Left, area.Top, area.Right, area.Bottom, 1, app.Colours.PanelBack);
      }
      current = neighbour;
      highlight();
    } else if (IsPagingKey(key)) {
      const std::size_t position = steps.Position(current);
      const ListView before{position - static_cast<std::size_t>(row - area.Top), position};
      const ListView after = PageListView(before, steps.Count(), area.Rows(), key);
      if (after == before) continue;
      if (after.Top != before.Top) {
        steps.Fill(*steps.At(after.Top));
      } else {
        steps.Paint(*current, row, false);
      }
      current = steps.At(after.Current);
      row = area.Top + static_cast<int>(after.Current - after.Top);
      highlight();
    } else if (key == keys::Print) {
      RunListReport(app, report);
    } else if (key == keys::Enter || key == keys::Esc) {
      steps.Paint(*current, row, false);
      return key == keys::Enter ? current : nullptr;
    }
  }
}

struct CatalogSteps {
  Application& App;
  const PanelArea& Area;
  const CatalogList& List;
  CatalogEntry* Following(CatalogEntry* e) const { return Next(e); }
  CatalogEntry* Preceding(CatalogEntry* e) const { return Previous(e); }
  std::size_t Position(const CatalogEntry* e) const { return valdo::Position(e); }
  std::size_t Count() const { return CountEntries(List); }
  CatalogEntry* At(std::size_t position) const { return EntryAt(List, position); }
  void Fill(const CatalogEntry& top) const { FillCatalogFrom(App, &top, Area); }
  void Paint(const CatalogEntry& e, int row, bool on) const { PaintCatalogRow(App, e, Area, row, on); }
  void Show(const CatalogEntry& e) const { ShowCatalogInfo(App, e); }
};

// Walks the visible records only, by their positions among the visible.
struct RecordSteps {
  Application& App;
  const PanelArea& Area;
  const TranscriptList& List;
  TranscriptRecord* Following(TranscriptRecord* r) const { return NextVisible(r); }
  TranscriptRecord* Preceding(TranscriptRecord* r) const { return PreviousVisible(r); }
  std::size_t Position(const TranscriptRecord* r) const { return VisiblePosition(r); }
  std::size_t Count() const { return CountVisible(List); }
  TranscriptRecord* At(std::size_t position) const { return VisibleRecordAt(List, position); }
  void Fill(const TranscriptRecord& top) const { FillTranscriptFrom(App, &top, Area); }
  void Paint(const TranscriptRecord& r, int row, bool on) const { PaintTranscriptRow(App, r, Area, row, on); }
  void Show(const TranscriptRecord& r) const { ShowRecordInfo(App, r); }
};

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
  void Show(const PartitionEntry& e) const { ShowPartitionInfo(App, e); }
};

CatalogEntry* PickFromKey(Application& app, std::string_view key, CatalogKind kind) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  const bool codes = kind == CatalogKind::Codes;
  CatalogList& list = codes ? app.Model.Codes : app.Model.Subjects;
  if (codes) {
    DrawCodeInfoWindow(app);
  } else {
    DrawSubjectInfoWindow(app);
  }
  PutText(app, 40, 6, (codes ? " Actual Código :"_cp : std::string(" Actual Sujeto :")) + std::string(key),
          app.Colours.InfoFrameFore, app.Colours.InfoBack);
  CatalogEntry* start = FindEntry(list, key);
  CatalogEntry* picked = PickCatalogEntry(app, start ? start : First(list), codes ? CodePanel : SubjectPanel, kind);
  RestoreScreen(app, snapshot);
  return picked;
}

}  // namespace

CatalogEntry* PickCatalogEntry(Application& app, CatalogEntry* start, const PanelArea& area, CatalogKind kind) {
  if (!start) return nullptr;
  FillCatalogFrom(app, start, area);
  const ListReport report = kind == CatalogKind::Codes ? ListReport::CodeList : ListReport::SubjectList;
  const CatalogList& list = kind == CatalogKind::Codes ? app.Model.Codes : app.Model.Subjects;
  return RunPicker(app, start, area, report, CatalogSteps{app, area, list});
}

TranscriptRecord* PickRecord(Application& app, TranscriptRecord* start, const PanelArea& area) {
  FillTranscriptFrom(app, start, area);
  if (start && start->Hidden()) start = NextVisible(start);
  if (!start) return nullptr;
  return RunPicker(app, start, area, ListReport::TranscriptionSheet, RecordSteps{app, area, app.Model.Transcript});
}

PartitionEntry* PickPartition(Application& app, PartitionEntry* start, const PanelArea& area) {
  if (!start) return nullptr;
  FillPartitions(app, start, area);
  return RunPicker(app, start, area, ListReport::PartitionList, PartitionSteps{app, area, app.Model.Partitions});
}

CatalogEntry* PickCodeFromKey(Application& app, std::string_view key) {
  return PickFromKey(app, key, CatalogKind::Codes);
}

CatalogEntry* PickSubjectFromKey(Application& app, std::string_view key) {
  return PickFromKey(app, key, CatalogKind::Subjects);
}

}  // namespace valdo
