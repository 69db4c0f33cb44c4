/*
 * Tests the editor's list panels, pickers, information windows and entry forms through the
 * EditorApp fixture. Each test fills the model with codes, subjects, transcript records or
 * partitions, calls a refresh, fill, draw or pick function, and then reads text and attributes
 * back from the fixture's grid. Keys are queued before a picker runs, and the picker consumes them
 * as its script. Keyboard.Screens keeps one grid per key read, and an extended key takes two
 * reads. Some cases check the result against a literal walk over the model or against tables of
 * coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "editing/EntryForms.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/ListReports.h"
#include "editing/Pickers.h"
#include "editing/EditingFixture.h"

namespace valdo {
namespace {

using test::EditorApp;

// PanelText is the attribute of a plain panel row and Selected that of the highlighted row; in the
// field checks below, the second argument of Attribute lands in the high nibble as the background.
constexpr std::uint8_t PanelText = Attribute(14, 1);
constexpr std::uint8_t Selected = Attribute(4, 3);

// Zero-pads to two digits so keys and times line up: Two(5) gives "05" and Two(12) gives "12".
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Adds codes C01 up to C<count>, each with the description "Descripción <i>" converted through the
// _cp literal.
void Codes(EditorApp& t, int count) {
  for (int i = 1; i <= count; ++i) t.Code("C" + Two(i), "Descripción "_cp + std::to_string(i));
}

// The code panel has 11 rows, 5 to 15, each 27 cells wide: a 4-cell key, the bar and 22
// description cells. With 15 codes the fill to the end skips 15 - 11 = 4 entries, so C05 is on the
// top row and C15 on the bottom.
TEST(ListPanels, CatalogueToTheEndShowsTheLastEntriesOnTheLastRows) {
  EditorApp t;
  Codes(t, 15);
  RefreshCodePanelToEnd(t.App);
  EXPECT_EQ(t.At(3, 5, 27), "C05 │Descripción 5         ");
  EXPECT_EQ(t.At(3, 15, 27), "C15 │Descripción 15        ");
  EXPECT_EQ(t.Grid.At(3, 5).Attr, PanelText);

  // Eleven codes fill the 11 rows exactly, so nothing is skipped and C01 stays on top.
  EditorApp u;
  Codes(u, 11);
  RefreshCodePanelToEnd(u.App);
  EXPECT_EQ(u.At(3, 5, 4), "C01 ");
  EXPECT_EQ(u.At(3, 15, 4), "C11 ");

  // With only 3 codes refreshed from the head, rows 8 onward must be blank. The single subject,
  // filled to the end, lands on the subject panel's first row, 20.
  EditorApp v;
  Codes(v, 3);
  v.Subject("ANA", std::string(40, 'x'));
  RefreshSubjectPanelToEnd(v.App);
  RefreshCodePanel(v.App);
  EXPECT_EQ(v.At(3, 8, 27), std::string(27, ' ')) << "nothing below the last entry";
  // A description is cut to the 22 columns after the bar, which stands at
  // the fifth column whatever the length of the key.
  EXPECT_EQ(v.At(3, 20, 28), "ANA │" + std::string(22, 'x') + "│") << v.Dump(19, 24);
}

// A transcript row is the time as hh:mm:ss.cc, then the code and subject in 4 cells each, then the
// observation cut to 24 cells, for 46 in all.
TEST(ListPanels, TranscriptRowsSkipHiddenRecordsAndCutTheObservation) {
  EditorApp t;
  t.Record("00010203", "A", "S1", "una observación bastante larga para el panel"_cp);
  TranscriptRecord* hidden = t.Record("00020000", "B", "S2", "oculto");
  t.Record("00030000", "C", "S3", "");
  RefreshTranscriptPanel(t.App);
  EXPECT_EQ(t.At(34, 5, 46), "00:01:02.03│A   │S1  │una observación bastante");
  EXPECT_EQ(t.At(34, 6, 22), "00:02:00.00│B   │S2  │");
  // Filling from a record that is now hidden starts at the next visible one (C), and the row below
  // it stays blank.
  SetHidden(*hidden, true);
  FillTranscriptFrom(t.App, hidden, TranscriptPanel);
  EXPECT_EQ(t.At(34, 5, 22), "00:03:00.00│C   │S3  │");
  EXPECT_EQ(t.At(34, 6, 46), std::string(46, ' '));

  // To the end: the last 17 records are counted with the hidden ones.
  EditorApp u;
  // The 17-row panel to the end skips 20 - 17 = 3 records and so starts at record 4. Because the
  // skip counts the hidden 20th record (RecordAt is zero-based), only records 4 to 19 are written
  // and row 21 stays blank. The observation column is 56 (34 + 12 + 5 + 5).
  for (int i = 1; i <= 20; ++i) u.Record("000000" + Two(i), "A", "S", std::to_string(i));
  SetHidden(*RecordAt(u.M.Transcript, 19), true);
  FillTranscriptToEnd(u.App, u.M.Transcript, TranscriptPanel);
  EXPECT_EQ(u.At(56, 5, 2), "4 ");
  EXPECT_EQ(u.At(56, 20, 2), "19");
  EXPECT_EQ(u.At(56, 21, 2), "  ");
}

// The fills to the end against their literal forms: count every record (or
// entry), skip all but the last as many as there are rows, then write the
// visible ones.
TEST(ListPanels, FillsToTheEndMatchTheLiteralWalk) {
  // A fixed seed keeps the 60 rounds repeatable. Each round has 0 to 39 records and codes, and
  // about one record in three is hidden.
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    EditorApp t;
    const int count = static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) {
      t.Record("0000" + Two(i / 100) + Two(i % 100), "A", "S", std::to_string(i));
      t.Code(std::to_string(i));
    }
    for (TranscriptRecord* r = First(t.M.Transcript); r; r = Next(r)) SetHidden(*r, random() % 3 == 0);
    std::vector<std::string> rows;
    int seen = 0;
    // The literal walk: seen counts every record, hidden or not, and only visible records among
    // the last Rows() are kept, in order, from the top row down.
    for (TranscriptRecord* r = First(t.M.Transcript); r; r = Next(r), ++seen)
      if (seen >= count - TranscriptPanel.Rows() && !r->Hidden())
        rows.push_back(TranscriptRowText(*r, TranscriptPanel.Width(), false));
    // Pads the expected rows with empty strings where the fill leaves rows blank.
    rows.resize(static_cast<std::size_t>(TranscriptPanel.Rows()));
    FillTranscriptToEnd(t.App, t.M.Transcript, TranscriptPanel);
    for (int row = 0; row < TranscriptPanel.Rows(); ++row) {
      // The row is built in code-page cells. It is compared as UTF-8 padded to 46 cells, so the
      // padding is based on the cell count, not the UTF-8 byte count, since accented letters take
      // two bytes.
      std::string expected = Utf8FromCp437(rows[static_cast<std::size_t>(row)]);
      expected.resize(expected.size() + 46 - rows[static_cast<std::size_t>(row)].size(), ' ');
      EXPECT_EQ(t.At(34, 5 + row, 46), expected) << "round " << round << " row " << row;
    }
    // For 20 codes on the 11-row panel, skip is 9, so row 0 must show entry 9. With fewer codes
    // than rows, nothing is skipped and the rows past the last entry are blank.
    const int skip = std::max(0, count - CodePanel.Rows());
    FillCatalogToEnd(t.App, t.M.Codes, CodePanel);
    for (int row = 0; row < CodePanel.Rows(); ++row) {
      const CatalogEntry* e = EntryAt(t.M.Codes, static_cast<std::size_t>(skip + row));
      EXPECT_EQ(t.At(3, 5 + row, 4), e ? (e->Key().Str() + "    ").substr(0, 4) : "    ") << round;
    }
  }
}

// A partition row is the text cut to 22 cells, a space, the bar and the label cut to 22. The
// heading is drawn on row 4 above the panel.
TEST(ListPanels, PartitionRowsAndHeading) {
  EditorApp t;
  InsertPartition(t.M, t.M.Partitions, std::string(30, 'p'), std::string(30, 'e'), MemoryCheck::None);
  RefreshPartitionPanel(t.App);
  EXPECT_EQ(t.At(34, 4, 44), "───────Particiones────────────Etiqueta──────");
  EXPECT_EQ(t.At(34, 5, 46), std::string(22, 'p') + " │" + std::string(22, 'e'));
  // Painted as selected, the row shows a 23rd text character where the space was, and it takes the
  // Selected attribute.
  PaintPartitionRow(t.App, *First(t.M.Partitions), TranscriptPanel, 5, true);
  EXPECT_EQ(t.At(34, 5, 46), std::string(23, 'p') + "│" + std::string(22, 'e'));
  EXPECT_EQ(t.Grid.At(34, 5).Attr, Selected);
}

// With 13 codes: Up at C01 is ignored. Ten Downs reach C11 on row 15, and two more scroll the view
// so that C03 is on top. The extra Down at C13 is ignored. Ten Ups bring C03 to row 5, and the
// eleventh scrolls back one, so Enter picks C02.
TEST(Pickers, CatalogueWalkScrollsAtTheEdgesAndStopsAtTheEnds) {
  EditorApp t;
  Codes(t, 13);
  DrawCodeInfoWindow(t.App);
  // Up at the first entry, Down to the bottom row and two more (scrolling),
  // Down at the last entry, then Up from the top row of the scrolled view.
  t.Up();
  for (int i = 0; i < 12; ++i) t.Down();
  t.Down();
  for (int i = 0; i < 11; ++i) t.Up();
  t.Enter();
  CatalogEntry* picked = PickCatalogEntry(t.App, First(t.M.Codes), CodePanel, CatalogKind::Codes);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->Key(), "C02");
  EXPECT_TRUE(t.ScriptDone());
  // The view scrolled down by two and back up by one: C02 on the top row.
  EXPECT_EQ(t.At(3, 5, 4), "C02 ");
  EXPECT_EQ(t.At(3, 15, 4), "C12 ");
  // After the pick the highlight is removed: both edges of the row, columns 3 and 29, are plain
  // again.
  EXPECT_EQ(t.Grid.At(3, 5).Attr, PanelText) << "left repainted plain";
  EXPECT_EQ(t.Grid.At(29, 5).Attr, PanelText);
  // While the last entry was highlighted it stood on the bottom row (an
  // extended key is two reads).
  const ScreenGrid& atEnd = t.Keyboard.Screens[2 * (1 + 12)];
  EXPECT_EQ(test::TextAt(atEnd, 3, 15, 27), "C13 │Descripción 13        ");
  EXPECT_EQ(atEnd.At(29, 15).Attr, Selected);
  EXPECT_EQ(test::TextAt(atEnd, 3, 5, 4), "C03 ");
  EXPECT_EQ(t.Grid.Cursor, CursorShape::Hidden);
}

// The information window box starts at 35,6 with its shadow one cell right and below. The key
// field is at 38,9 and the description area is 35 cells by 3 rows from 37,12.
TEST(Pickers, CatalogueInformationWindowShowsTheWholeDescription) {
  EditorApp t;
  const std::string description(100, 'd');
  t.Code("AB", "corta");
  t.Code("LARG", description);
  DrawCodeInfoWindow(t.App);
  EXPECT_EQ(t.At(35, 6, 1), "┌");
  EXPECT_EQ(t.At(37, 8, 8), " Código ");
  EXPECT_EQ(t.At(37, 11, 23), " Descripción Operativa ");
  EXPECT_EQ(t.Grid.At(37, 8).Attr, Attribute(14, 7));
  EXPECT_EQ(t.Grid.At(36, 16).Attr, Attribute(8, 0)) << "shadow";
  // After a Down and an Esc the picker returns nothing, but the window still shows LARG.
  t.Down().Esc();
  EXPECT_EQ(PickCatalogEntry(t.App, First(t.M.Codes), CodePanel, CatalogKind::Codes), nullptr);
  EXPECT_EQ(t.At(38, 9, 5), "LARG ");
  EXPECT_EQ(t.Grid.At(38, 9).Attr, Attribute(0, 3));
  // The 100-character description wraps over the three 35-cell rows, 105 cells, leaving 5 blank
  // cells.
  EXPECT_EQ(t.At(37, 12, 35) + t.At(37, 13, 35) + t.At(37, 14, 35), description + std::string(5, ' '));
  // The first entry was shown before the move.
  EXPECT_EQ(test::TextAt(t.Keyboard.Screens[0], 37, 12, 6), "corta ");
}

// Print and Alt+P each run the code report once, giving printed == 2; the subject report, which
// would add 10, is not called. The highlight stays on C02, so Enter picks it.
TEST(Pickers, PrintKeyRunsTheListReportAndKeepsTheHighlight) {
  EditorApp t;
  Codes(t, 3);
  int printed = 0;
  t.App.ListReports.SubjectList = [&](Application&) { printed += 10; };
  t.App.ListReports.CodeList = [&](Application&) { ++printed; };
  DrawCodeInfoWindow(t.App);
  t.Down().Key(keys::Print);
  t.Keyboard.TypeExtended(keys::AltP);
  t.Enter();
  EXPECT_EQ(PickCatalogEntry(t.App, First(t.M.Codes), CodePanel, CatalogKind::Codes)->Key(), "C02");
  EXPECT_EQ(printed, 2);

  // Without a report set the key does nothing.
  EditorApp u;
  Codes(u, 2);
  u.Key(keys::Print).Enter();
  EXPECT_EQ(PickCatalogEntry(u.App, First(u.M.Codes), CodePanel, CatalogKind::Codes)->Key(), "C01");
}

// The first Down skips the hidden record and lands on the third. The second Down, at the last
// visible record, is ignored. Screens[2] is the read after the first Down, with the third record
// on row 6.
TEST(Pickers, TranscriptPickerNeverStopsOnAHiddenRecord) {
  EditorApp t;
  t.Code("A   ", "Saluda al compañero"_cp);
  t.Subject("S1  ", "Ana");
  const std::string observation = std::string(200, 'o') + "fin";
  TranscriptRecord* first = t.Record("00000100", "A   ", "S1  ", "primera");
  SetHidden(*t.Record("00000200", "B", "S2", "oculta"), true);
  t.Record("00000300", "A", "S1", observation, "B", "S2");
  DrawRecordInfoWindow(t.App);
  t.Down().Down().Enter();
  TranscriptRecord* picked = PickRecord(t.App, first, TranscriptPanel);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->Time(), "00000300");
  const ScreenGrid& onThird = t.Keyboard.Screens[2];
  EXPECT_EQ(test::TextAt(onThird, 34, 6, 12), "00:00:03.00│");
  EXPECT_EQ(onThird.At(34, 6).Attr, Selected);
  // The record window shows the time at 10,4 and the three code and subject slots as 4-cell fields
  // joined by dots. Below them are the first code's and first subject's descriptions and the
  // observation, laid over rows 16 to 23.
  EXPECT_EQ(t.At(10, 4, 11), "00:00:03.00");
  EXPECT_EQ(t.At(10, 5, 14), "A   .B   .    ");
  EXPECT_EQ(t.At(10, 10, 14), "S1  .S2  .    ");
  EXPECT_EQ(t.Grid.At(10, 4).Attr, Attribute(0, 3));
  EXPECT_EQ(t.At(3, 6, 19), "Saluda al compañero");
  EXPECT_EQ(t.At(3, 11, 4), "Ana ");
  std::string shown;
  // Eight rows of 29 cells give 232 cells, enough for the 203-character observation.
  for (int row = 16; row <= 23; ++row) shown += t.At(2, row, 29);
  EXPECT_EQ(shown.substr(0, observation.size()), observation);
  // A start on a hidden record begins at the next visible one.
  EditorApp u;
  SetHidden(*u.Record("00000100", "A", "S"), true);
  u.Record("00000200", "B", "S");
  u.Enter();
  EXPECT_EQ(PickRecord(u.App, First(u.M.Transcript), TranscriptPanel)->Time(), "00000200");
}

// On a large study the paging keys reach any part of the transcript at
// once: End, PgUp, Home, PgDn over the visible records (one in four hidden),
// each shown with the window around it and in the information window.
TEST(Pickers, PagingKeysWalkALargeTranscriptAWindowAtATime) {
  // Record i has the time i in eight digits, and every record with i % 4 == 1 is hidden. The
  // visible records are therefore 0, 2 and 3 of each block of four, 75000 in all.
  EditorApp t;
  constexpr int Count = 100000;
  for (int i = 0; i < Count; ++i) {
    char time[16];
    std::snprintf(time, sizeof time, "%08d", i);
    TranscriptRecord* r = t.Record(time, "A   ", "S1  ");
    if (i % 4 == 1) SetHidden(*r, true);
  }
  // The k-th visible record's time as shown.
  auto visible = [](int k) {
    char time[16];
    // Maps a visible index to its record: k = 1 gives 2, k = 2 gives 3, k = 3 gives 4, and k = 17
    // gives 4*5 + 3 = 23.
    const int i = 4 * (k / 3) + (k % 3 == 0 ? 0 : k % 3 + 1);
    std::snprintf(time, sizeof time, "%08d", i);
    const std::string s = time;
    return s.substr(0, 2) + ":" + s.substr(2, 2) + ":" + s.substr(4, 2) + "." + s.substr(6, 2);
  };
  // last is the index of the final visible record, 74999.
  const int last = Count / 4 * 3 - 1;
  DrawRecordInfoWindow(t.App);
  for (int key : {keys::End, keys::PgUp, keys::Home, keys::PgDn}) t.Keyboard.TypeExtended(key);
  t.Enter();
  TranscriptRecord* picked = PickRecord(t.App, First(t.M.Transcript), TranscriptPanel);
  ASSERT_NE(picked, nullptr);
  // PgDn from Home moves a window's height, 17 visible records, so the pick is visible(17), record
  // 23.
  EXPECT_EQ(picked->Time(), "00000023");  // the 18th visible record

  struct Expected {
    int Top, Current, Row;
  } after[] = {{last - 16, last, 21}, {last - 33, last - 17, 21}, {0, 0, 5}, {17, 17, 5}};
  for (int k = 0; k < 4; ++k) {
    // Screens[2*(k+1)] is the read after the (k+1)-th extended key, showing the state that key
    // left.
    const ScreenGrid& screen = t.Keyboard.Screens[static_cast<std::size_t>(2 * (k + 1))];
    const Expected& e = after[k];
    EXPECT_EQ(test::TextAt(screen, 34, 5, 11), visible(e.Top)) << k;
    EXPECT_EQ(test::TextAt(screen, 34, 21, 11), visible(e.Top + 16)) << k;
    EXPECT_EQ(test::TextAt(screen, 34, e.Row, 11), visible(e.Current)) << k;
    EXPECT_EQ(screen.At(34, e.Row).Attr, Selected) << k;
    // The row next to the highlight inside the window, 6 below the top row or 20 above the bottom
    // row, must be plain.
    EXPECT_EQ(screen.At(34, e.Row == 5 ? 6 : 20).Attr, PanelText) << k;
    EXPECT_EQ(test::TextAt(screen, 10, 4, 11), visible(e.Current)) << k;
  }
  EXPECT_TRUE(t.ScriptDone());
}

// Three Downs from "casa" reach "perro", and the third is ignored at the end. The window then
// shows the text at 4,8 and the label at 4,13.
TEST(Pickers, PartitionPickerShowsTextAndLabel) {
  EditorApp t;
  for (const char* text : {"casa", "come", "perro"})
    InsertPartition(t.M, t.M.Partitions, text, std::string("N-") + text, MemoryCheck::None);
  DrawPartitionInfoWindow(t.App);
  EXPECT_EQ(t.At(5, 7, 9), "Partición");
  t.Down().Down().Down().Esc();
  EXPECT_EQ(PickPartition(t.App, First(t.M.Partitions), TranscriptPanel), nullptr);
  EXPECT_EQ(t.At(4, 8, 6), "perro ");
  EXPECT_EQ(t.At(4, 13, 8), "N-perro ");
  // A row the highlight has passed keeps 23 text cells before the bar instead of 22 and a space.
  EXPECT_EQ(t.At(34, 7, 24), "perro                  │") << "repainted with 23 characters";
}

// The picker starts on the entry with the given key, at the top row, with the key shown in the
// title. One Down gives C04. Afterwards the screen is restored cell for cell to the snapshot.
TEST(Pickers, CurrentKeyPickerStartsAtTheKeyAndRestoresTheScreen) {
  EditorApp t;
  Codes(t, 5);
  t.Subject("ANA");
  RefreshCodePanel(t.App);
  const ScreenSnapshot before = SaveScreen(t.App);
  t.Down().Enter();
  EXPECT_EQ(PickCodeFromKey(t.App, "C03")->Key(), "C04");
  EXPECT_EQ(test::TextAt(t.Keyboard.Screens[0], 40, 6, 20), " Actual Código :C03─");
  EXPECT_EQ(test::TextAt(t.Keyboard.Screens[0], 3, 5, 4), "C03 ");
  EXPECT_EQ(t.Grid.Cells, before.Cells);
  // An unknown key starts at the head.
  t.Enter();
  EXPECT_EQ(PickSubjectFromKey(t.App, "ZZZZ")->Key(), "ANA");
  EXPECT_EQ(test::TextAt(t.Keyboard.Screens[3], 40, 6, 20), " Actual Sujeto :ZZZZ");
}

// Every information window and entry form as the tables of the list windows
// give it: box and frame colours, shadow, each label with its colours, and
// each field or input area with its background.
TEST(InfoWindowsAndForms, BoxesLabelsAndFields) {
  // Each Case gives the drawing function, the box and shadow areas, the frame attribute, the
  // labels with their attributes, and the input areas with the background colour they must have.
  struct Label {
    int Column, Row;
    const char* Text;
    std::uint8_t Attr;
  };
  struct Case {
    const char* Name;
    void (*Draw)(Application&);
    PanelArea Box, Shadow;
    std::uint8_t Frame;
    std::vector<Label> Labels;
    std::vector<PanelArea> Fields;
    int FieldBack;
  };
  const std::uint8_t infoFrame = Attribute(15, 7), infoLabel = Attribute(14, 7), infoText = Attribute(0, 7);
  const std::uint8_t formFrame = Attribute(15, 4), formLabel = Attribute(14, 4);
  const Case cases[] = {
      {"code information", DrawCodeInfoWindow, {35, 6, 73, 15}, {36, 7, 74, 16}, infoFrame,
       {{37, 8, " Código ", infoLabel}, {37, 11, " Descripción Operativa ", infoLabel}},
       {{38, 9, 42, 9}, {37, 12, 71, 14}}, 3},
      {"subject information", DrawSubjectInfoWindow, {35, 6, 73, 15}, {36, 7, 74, 16}, infoFrame,
       {{37, 8, " Sujeto ", infoLabel}, {37, 11, " Descripción ", infoLabel}},
       {{38, 9, 42, 9}, {37, 12, 71, 14}}, 3},
      {"record information", DrawRecordInfoWindow, {1, 3, 31, 24}, {4, 4, 32, 25}, infoFrame,
       {{3, 4, "Tiempo", infoText}, {3, 5, "Codigo", infoText}, {3, 10, "Sujeto", infoText},
        {3, 15, "Observaciones", infoText}},
       {{3, 6, 28, 9}, {3, 11, 28, 14}, {2, 16, 30, 23}}, 3},
      {"partition information", DrawPartitionInfoWindow, {3, 6, 29, 16}, {4, 7, 30, 17}, infoFrame,
       {{5, 7, "Partición", infoText}, {5, 12, "Etiqueta", infoText}},
       {{4, 8, 28, 10}, {4, 13, 28, 15}}, 3},
      {"code form", DrawCodeForm, {18, 6, 55, 14}, {19, 7, 56, 15}, formFrame,
       {{20, 8, " Código ", formLabel}, {20, 11, " Descripción Operativa ", formLabel}},
       {{21, 9, 25, 9}, {21, 12, 53, 12}}, 3},
      {"subject form", DrawSubjectForm, {18, 6, 55, 14}, {19, 7, 56, 15}, formFrame,
       {{20, 8, " Sujeto ", formLabel}, {20, 11, " Descripción ", formLabel}},
       {{21, 9, 25, 9}, {21, 12, 53, 12}}, 3},
      {"record form", DrawRecordForm, {37, 6, 74, 20}, {38, 7, 75, 21}, formFrame,
       {{39, 8, " Tiempo    h  m  s  cs", formLabel},
        {39, 11, " Código1 Codigo2 Codigo3 ", formLabel},
        {39, 14, " Sujeto1 Sujeto2 Sujeto3 ", formLabel},
        {39, 17, " Observaciones ", formLabel}},
       {{50, 9, 60, 9},
        {40, 12, 45, 12},
        {48, 12, 53, 12},
        {56, 12, 61, 12},
        {40, 15, 45, 15},
        {48, 15, 53, 15},
        {56, 15, 61, 15},
        {40, 18, 72, 18}},
       3},
      {"partition form", DrawPartitionForm, {18, 6, 55, 14}, {19, 7, 56, 15}, formFrame,
       {{20, 8, " Partición ", formLabel}, {20, 11, " Etiqueta ", formLabel}},
       {{21, 9, 53, 9}, {21, 12, 53, 12}}, 3},
  };
  const std::uint8_t shadow = Attribute(8, 0);
  for (const Case& c : cases) {
    EditorApp t;
    c.Draw(t.App);
    auto attr = [&](int column, int row) { return t.Grid.At(column, row).Attr; };
    const PanelArea& b = c.Box;
    // The four corners of the box must be the single-line corner characters.
    EXPECT_EQ(t.At(b.Left, b.Top, 1) + t.At(b.Right, b.Top, 1) + t.At(b.Left, b.Bottom, 1) +
                  t.At(b.Right, b.Bottom, 1),
              "┌┐└┘")
        << c.Name;
    EXPECT_EQ(attr(b.Left, b.Top), c.Frame) << c.Name;
    EXPECT_EQ(attr(b.Right, b.Bottom), c.Frame) << c.Name;
    const PanelArea& s = c.Shadow;
    // The shadow is checked at the three corners of its area that lie outside the box: bottom
    // left, bottom right and top right.
    EXPECT_EQ(attr(s.Left, s.Bottom), shadow) << c.Name;
    EXPECT_EQ(attr(s.Right, s.Bottom), shadow) << c.Name;
    EXPECT_EQ(attr(s.Right, s.Top), shadow) << c.Name;
    for (const Label& l : c.Labels) {
      const std::string text = l.Text;
      // A label's length is taken in code-page cells, since "ó" is two UTF-8 bytes but one cell.
      EXPECT_EQ(t.At(l.Column, l.Row, static_cast<int>(Cp437FromUtf8(text).size())), text) << c.Name;
      EXPECT_EQ(attr(l.Column, l.Row), l.Attr) << c.Name << ": " << text;
    }
    for (const PanelArea& f : c.Fields) {
      for (int row = f.Top; row <= f.Bottom; ++row) {
        // Shifting right by 4 keeps the background. Each row of a field must have it at both ends,
        // and the cells just outside must not, so the field's extent is exact.
        EXPECT_EQ(attr(f.Left, row) >> 4, c.FieldBack) << c.Name << " field at " << f.Left << "," << row;
        EXPECT_EQ(attr(f.Right, row) >> 4, c.FieldBack) << c.Name << " field at " << f.Right << "," << row;
        EXPECT_NE(attr(f.Left - 1, row) >> 4, c.FieldBack) << c.Name << " left of " << f.Left << "," << row;
        EXPECT_NE(attr(f.Right + 1, row) >> 4, c.FieldBack) << c.Name << " right of " << f.Right << "," << row;
      }
      // The rows just above and below each field must also differ, checked at the field's left
      // column.
      EXPECT_NE(attr(f.Left, f.Top - 1) >> 4, c.FieldBack) << c.Name << " above " << f.Left << "," << f.Top;
      EXPECT_NE(attr(f.Left, f.Bottom + 1) >> 4, c.FieldBack) << c.Name << " below " << f.Left << "," << f.Bottom;
    }
  }
}

// Checks the forms against the area constants the editing code itself uses, with background 3
// inside each area and the form's background 4 just to its right.
TEST(EntryForms, LabelsAndInputAreas) {
  struct Case {
    void (*Draw)(Application&);
    int Column, Row;
    const char* Label;
    std::vector<PanelArea> Areas;
  };
  const Case cases[] = {
      {DrawCodeForm, 20, 11, " Descripción Operativa ", {CatalogKeyArea, CatalogDescriptionArea}},
      {DrawSubjectForm, 20, 8, " Sujeto ", {CatalogKeyArea, CatalogDescriptionArea}},
      {DrawRecordForm, 39, 11, " Código1 Codigo2 Codigo3 ",
       {RecordTimeArea, RecordCodeAreas[2], RecordSubjectAreas[0], RecordObservationArea}},
      {DrawPartitionForm, 20, 11, " Etiqueta ", {PartitionTextArea, PartitionLabelArea}},
  };
  for (const Case& c : cases) {
    EditorApp t;
    c.Draw(t.App);
    const std::string label = c.Label;
    EXPECT_EQ(t.At(c.Column, c.Row, static_cast<int>(Cp437FromUtf8(label).size())), label);
    EXPECT_EQ(t.Grid.At(c.Column, c.Row).Attr, Attribute(14, 4));
    for (const PanelArea& a : c.Areas) {
      EXPECT_EQ(t.Grid.At(a.Left, a.Top).Attr & 0xF0, 3 << 4) << label;
      EXPECT_EQ(t.Grid.At(a.Right, a.Bottom).Attr & 0xF0, 3 << 4) << label;
      EXPECT_EQ(t.Grid.At(a.Right + 1, a.Bottom).Attr & 0xF0, 4 << 4) << label;
    }
  }
  // The record form's box runs from 37,6 to 74,20, and its shadow corner is at 75,21.
  EditorApp r;
  DrawRecordForm(r.App);
  EXPECT_EQ(r.At(37, 6, 1), "┌");
  EXPECT_EQ(r.At(74, 20, 1), "┘");
  EXPECT_EQ(r.At(39, 8, 22), " Tiempo    h  m  s  cs");
  EXPECT_EQ(r.Grid.At(75, 21).Attr, Attribute(8, 0));
}

}  // namespace
}  // namespace valdo
