/*
 * Formats the rows of the main screen's list panels and fills and refreshes those panels.
 * Catalogue rows show a key, a bar and a description. Transcript rows show the time, the first
 * pair's code and subject, and the observation. Partition rows show the text and the label. PutRow
 * clips every write at the panel's right edge. Fills clear the area and write plain rows. The
 * Paint functions write padded rows in selection or panel colours. The Refresh functions tie each
 * fill to its model list and fixed panel.
 */
#include "editing/ListPanels.h"

#include <algorithm>

#include "session/Application.h"
#include "platform/CodePage.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr char Bar = '\xB3';  // "│"

// A negative count is treated as zero. For example, a width under 5 gives an empty description
// instead of the whole text.
std::string Head(std::string_view text, int count) {
  return std::string(text.substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

// Padding never shortens the text; text already at or over the width is returned as it is.
std::string PadTo(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// A row never runs past its panel.
void PutRow(Application& app, int column, int row, const PanelArea& area, std::string_view text, int fore,
            int back) {
  // This is the number of cells from the column to the right edge, inclusive. For example, Right
  // 29 and column 27 leave 3 characters; a column past the edge writes nothing.
  const int room = area.Right - column + 1;
  if (room <= 0) return;
  PutText(app, column, row, text.substr(0, static_cast<std::size_t>(room)), fore, back);
}

void ClearPanel(Application& app, const PanelArea& area) {
  ClearArea(app, area.Left, area.Top, area.Right, area.Bottom, app.Colours.PanelBack);
}

void PlainCatalogRow(Application& app, const CatalogEntry& entry, const PanelArea& area, int row) {
  const ColourScheme& c = app.Colours;
  // The key takes the first four cells, and the bar with the description starts at Left + 4.
  // Cutting the description to Width() - 5 keeps the bar and description inside the panel.
  PutRow(app, area.Left, row, area, entry.Key().View(), c.PanelTextFore, c.PanelBack);
  PutRow(app, area.Left + 4, row, area, Bar + Head(entry.Description, area.Width() - 5), c.PanelTextFore,
         c.PanelBack);
}

void PlainPartitionRow(Application& app, const PartitionEntry& entry, const PanelArea& area, int row) {
  const ColourScheme& c = app.Colours;
  // The text is cut to 22 characters, the bar goes at Left + 23 and the label at Left + 24. The
  // padded form below gives the text 23 cells instead.
  PutRow(app, area.Left, row, area, Head(entry.Text(), 22), c.PanelTextFore, c.PanelBack);
  PutRow(app, area.Left + 23, row, area, std::string(1, Bar), c.PanelTextFore, c.PanelBack);
  PutRow(app, area.Left + 24, row, area, Head(entry.Label, 22), c.PanelTextFore, c.PanelBack);
}

}  // namespace

std::string CatalogRowText(const CatalogEntry& entry, int width, bool padded) {
  const int descriptionWidth = width - 5;
  if (!padded) return entry.Key().Str() + Bar + Head(entry.Description, descriptionWidth);
  // With width 27, the description width is 22. The key padded to 4, the bar and the padded
  // description add up to exactly 27 characters.
  return PadTo(entry.Key().Str(), 4) + Bar + PadTo(Head(entry.Description, descriptionWidth), descriptionWidth);
}

std::string TranscriptRowText(const TranscriptRecord& record, int width, bool padded) {
  // The observation gets width - 22 characters after the time, the two keys and the three bars.
  // The rest of the row is padded to the width only when asked.
  std::string text = DisplayForm(record.Time().View()) + Bar + record.Pairs[0].Code.Str() + Bar +
                     record.Pairs[0].Subject.Str() + Bar + Head(record.Observation, width - 22);
  return padded ? PadTo(std::move(text), width) : text;
}

void PaintCatalogRow(Application& app, const CatalogEntry& entry, const PanelArea& area, int row,
                     bool highlighted) {
  const ColourScheme& c = app.Colours;
  PutRow(app, area.Left, row, area, CatalogRowText(entry, area.Width(), true),
         highlighted ? c.SelectFore : c.PanelTextFore, highlighted ? c.SelectBack : c.PanelBack);
}

void PaintTranscriptRow(Application& app, const TranscriptRecord& record, const PanelArea& area, int row,
                        bool highlighted) {
  const ColourScheme& c = app.Colours;
  PutRow(app, area.Left, row, area, TranscriptRowText(record, area.Width(), true),
         highlighted ? c.SelectFore : c.PanelTextFore, highlighted ? c.SelectBack : c.PanelBack);
}

void PaintPartitionRow(Application& app, const PartitionEntry& entry, const PanelArea& area, int row,
                       bool highlighted) {
  const ColourScheme& c = app.Colours;
  const int fore = highlighted ? c.SelectFore : c.PanelTextFore;
  const int back = highlighted ? c.SelectBack : c.PanelBack;
  PutRow(app, area.Left, row, area, PadTo(Head(entry.Text(), 23), 23) + Bar, fore, back);
  PutRow(app, area.Left + 24, row, area, PadTo(Head(entry.Label, 22), 22), fore, back);
}

void FillCatalogFrom(Application& app, const CatalogEntry* entry, const PanelArea& area) {
  ClearPanel(app, area);
  // The loop stops at the panel's bottom row or at the end of the list, whichever comes first.
  for (int row = area.Top; entry && row <= area.Bottom; ++row, entry = Next(entry))
    PlainCatalogRow(app, *entry, area, row);
}

void FillCatalogToEnd(Application& app, const CatalogList& list, const PanelArea& area) {
  const CatalogEntry* start = Last(list);
  // The walk steps back from the last entry at most Rows() - 1 times, so the last entry lands on
  // the last row. It stops early at the head when the list is shorter than the panel. An empty
  // list leaves start null, and First gives null too, so the panel stays clear.
  for (int row = 1; start && row < area.Rows() && Previous(start); ++row) start = Previous(start);
  FillCatalogFrom(app, start ? start : First(list), area);
}

void FillTranscriptFrom(Application& app, const TranscriptRecord* record, const PanelArea& area) {
  ClearPanel(app, area);
  // A hidden start record is passed over. From then on NextVisible skips hidden records, so only
  // visible ones take rows.
  if (record && record->Hidden()) record = NextVisible(record);
  const ColourScheme& c = app.Colours;
  for (int row = area.Top; record && row <= area.Bottom; ++row, record = NextVisible(record))
    PutRow(app, area.Left, row, area, TranscriptRowText(*record, area.Width(), false), c.PanelTextFore,
           c.PanelBack);
}

void FillTranscriptToEnd(Application& app, const TranscriptList& list, const PanelArea& area) {
  // The count includes hidden records. The start is chosen by position among all records, so
  // hidden records near the end leave rows empty.
  const std::size_t count = CountRecords(list);
  const std::size_t rows = static_cast<std::size_t>(area.Rows());
  FillTranscriptFrom(app, count > rows ? RecordAt(list, count - rows) : First(list), area);
}

void FillPartitions(Application& app, const PartitionEntry* entry, const PanelArea& area) {
  ClearPanel(app, area);
  for (int row = area.Top; entry && row <= area.Bottom; ++row, entry = Next(entry))
    PlainPartitionRow(app, *entry, area, row);
}

void DrawPartitionHeading(Application& app) {
  PutText(app, 34, 4, "───────Particiones────────────Etiqueta──────"_cp, app.Colours.PanelFrameFore,
          app.Colours.PanelBack);
}

void RefreshCodePanel(Application& app) { FillCatalogFrom(app, First(app.Model.Codes), CodePanel); }
void RefreshCodePanelToEnd(Application& app) { FillCatalogToEnd(app, app.Model.Codes, CodePanel); }
void RefreshSubjectPanel(Application& app) { FillCatalogFrom(app, First(app.Model.Subjects), SubjectPanel); }
void RefreshSubjectPanelToEnd(Application& app) { FillCatalogToEnd(app, app.Model.Subjects, SubjectPanel); }

void RefreshTranscriptPanel(Application& app) {
  // Every record is made visible before the fill, so the refresh shows the whole transcript again.
  SetAllHidden(app.Model.Transcript, false);
  FillTranscriptFrom(app, First(app.Model.Transcript), TranscriptPanel);
}

void RefreshTranscriptPanelToEnd(Application& app) {
  SetAllHidden(app.Model.Transcript, false);
  FillTranscriptToEnd(app, app.Model.Transcript, TranscriptPanel);
}

void RefreshPartitionPanel(Application& app) {
  DrawPartitionHeading(app);
  // Partitions are listed in the transcript panel's area, under the heading drawn just before.
  FillPartitions(app, First(app.Model.Partitions), TranscriptPanel);
}

void RefreshAllPanels(Application& app) {
  RefreshCodePanel(app);
  RefreshSubjectPanel(app);
  RefreshTranscriptPanel(app);
}

}  // namespace valdo
