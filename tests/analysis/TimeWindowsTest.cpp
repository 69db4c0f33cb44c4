// The times sub-menu on the headless screen: the pair pickers with their
// prompts and pointer, the time table's heading, rows, colours, mean and
// keys, and what the marks the analyses leave mean for later commands.
#include "analysis/windows/TimeCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/windows/TimeTable.h"
#include "editing/EditingFixture.h"
#include "editing/ListPanels.h"
#include "editing/RecordEditor.h"
#include "formats/TextSink.h"
#include "formats/TranscriptionFile.h"

namespace valdo::test {
namespace {

const ScreenGrid& Read(const EditorApp& t, std::size_t k) { return t.Keyboard.Screens.at(k); }

// Plain characters that act as the arrows: one key read each.
constexpr int Up = 'H', Down = 'P';

// Codes A, B; subjects S1, S2; A/S1 at 10.00, 12.50 and 20.00 s, B/S1 at
// 11 s.
void TimeStudy(EditorApp& t) {
  t.Code("A   ");
  t.Code("B   ");
  t.Subject("S1  ");
  t.Subject("S2  ");
  t.Record("00001000", "A", "S1");
  t.Record("00001100", "B", "S1");
  t.Record("00001250", "A", "S1");
  t.Record("00002000", "A", "S1");
  t.M.TranscriptionModified = false;
}

std::string Saved(const Model& m) {
  std::string bytes;
  TextSink sink(bytes);
  WriteTranscriptionTo(sink, m);
  return bytes;
}

TEST(TimeAnalysisCommands, EmptyCataloguesShowMessage304) {
  for (bool codes : {false, true}) {
    EditorApp t;
    if (codes) t.Code("A   "); else t.Subject("S1  ");
    t.Record("00001000", "A", "S1");
    t.Esc();
    RunTimeAnalysis(t.App, TimeAnalysisKind::OneCode);
    EXPECT_TRUE(t.Showed(304));
    EXPECT_EQ(CountVisible(t.M.Transcript), 1u);
    EXPECT_TRUE(t.ScriptDone());
  }
}

TEST(TimeAnalysisCommands, OneCodeTable) {
  EditorApp t;
  TimeStudy(t);
  RefreshAllPanels(t.App);
  const ScreenGrid before = t.Grid;
  t.Enter().Enter().Esc();  // A, S1, leave the table
  RunTimeAnalysis(t.App, TimeAnalysisKind::OneCode);

  const ScreenGrid& code = Read(t, 0);
  EXPECT_TRUE(TextAt(code, 1, 18, 80).find("Seleccione un código") != std::string::npos);
  const ScreenGrid& subject = Read(t, 1);
  EXPECT_TRUE(TextAt(subject, 1, 18, 80).find("Seleccione un sujeto") != std::string::npos);
  EXPECT_EQ(TextAt(subject, 27, 19, 4), "───┐");
  for (int row = 20; row <= 22; ++row) EXPECT_EQ(TextAt(subject, 30, row, 1), "│") << row;
  EXPECT_EQ(subject.At(27, 19).Attr, Attribute(t.App.Colours.PanelFrameFore, t.App.Colours.PanelBack));

  const ScreenGrid& table = Read(t, 2);
  EXPECT_EQ(TextAt(table, 34, 4, 44), "h──m──s──ds──────segs──cod──suj───diferencia");
  EXPECT_EQ(TextAt(table, 34, 5, 46), "00:00:10.00│    10.00│A   │S1  │              ");
  EXPECT_EQ(TextAt(table, 34, 6, 41), "00:00:12.50│    12.50│A   │S1  │     2.50");
  EXPECT_EQ(TextAt(table, 34, 7, 41), "00:00:20.00│    20.00│A   │S1  │     7.50");
  EXPECT_EQ(TextAt(table, 34, 8, 46), std::string(46, ' '));
  EXPECT_EQ(TextAt(table, 60, 22, 17), " Media:     5.00 ");
  EXPECT_EQ(table.At(60, 22).Attr, Attribute(t.App.Colours.PanelFrameFore, t.App.Colours.PanelBack));
  EXPECT_EQ(table.At(34, 5).Attr, Attribute(t.App.Colours.PanelTextFore, t.App.Colours.PanelBack));
  EXPECT_TRUE(t.ScriptDone());

  // Left: the screen as before, the marks on the records, nothing modified.
  EXPECT_EQ(DumpGrid(t.Grid), DumpGrid(before));
  EXPECT_EQ(CountVisible(t.M.Transcript), 3u);
  EXPECT_TRUE(RecordAt(t.M.Transcript, 1)->Hidden());
  EXPECT_FALSE(t.M.TranscriptionModified);
}

TEST(TimeAnalysisCommands, TwoCodesAskWithTheirOwnPromptsAndOnlyMarkedRowsShowDifferences) {
  EditorApp t;
  TimeStudy(t);
  t.Enter().Enter();            // A, S1
  t.Key(Down).Enter().Esc();    // B, any subject
  t.Esc();
  RunTimeAnalysis(t.App, TimeAnalysisKind::TwoCodes);
  EXPECT_TRUE(t.Showed(326));
  EXPECT_TRUE(t.Showed(327));
  EXPECT_EQ(TextAt(Read(t, 4), 25, 19, 6), "─────┐");
  const ScreenGrid& table = Read(t, 5);
  EXPECT_EQ(TextAt(table, 34, 5, 41), "00:00:10.00│    10.00│A   │S1  │         ");
  EXPECT_EQ(TextAt(table, 34, 6, 41), "00:00:11.00│    11.00│B   │S1  │     1.00");
  EXPECT_EQ(TextAt(table, 34, 7, 41), "00:00:12.50│    12.50│A   │S1  │     1.50");
  EXPECT_EQ(TextAt(table, 34, 8, 42), std::string(42, ' '));
  EXPECT_EQ(TextAt(table, 60, 22, 17), " Media:     1.25 ");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(TimeAnalysisCommands, PatternRowsStandOutAndNoMeanIsShown) {
  EditorApp t;
  TimeStudy(t);
  RefreshAllPanels(t.App);
  t.Key(Down).Enter().Esc().Esc();  // B, any subject
  RunTimeAnalysis(t.App, TimeAnalysisKind::Patterns);
  const ScreenGrid& table = Read(t, 3);
  const ColourScheme& c = t.App.Colours;
  for (int row = 5; row <= 8; ++row) {
    const bool b = row == 6;
    EXPECT_EQ(table.At(34, row).Attr, b ? Attribute(c.MenuCursorFore, c.MenuCursorBack)
                                        : Attribute(c.PanelTextFore, c.PanelBack))
        << row;
  }
  EXPECT_EQ(TextAt(table, 34, 6, 41), "00:00:11.00│    11.00│B   │S1  │     1.00");
  EXPECT_EQ(TextAt(table, 60, 22, 17), TextAt(Read(t, 0), 60, 22, 17));
  EXPECT_TRUE(t.ScriptDone());
}

// Twenty records, all listed (Esc in both pickers).
TEST(TimeTableKeys, ScrollOneLineAtATimeAndStopAtTheEnds) {
  EditorApp t;
  t.Code("A   ");
  t.Subject("S1  ");
  for (int i = 0; i < 20; ++i) t.Record("000010" + std::string(i < 10 ? "0" : "") + std::to_string(i), "A", "S1");
  t.Esc().Esc();
  t.Key(Up);                                // nothing above the first row
  t.Key(Down).Key(Down).Key(Down);          // rows 17 to 19 come in
  t.Key(Down);                              // nothing below the last
  t.Key(Up);
  t.Key('x');                               // other keys do nothing
  t.Esc();
  RunTimeAnalysis(t.App, TimeAnalysisKind::OneCode);
  auto top = [&](std::size_t k) { return TextAt(Read(t, k), 34, 5, 11); };
  auto bottom = [&](std::size_t k) { return TextAt(Read(t, k), 34, 21, 41); };
  EXPECT_EQ(top(2), "00:00:10.00");
  EXPECT_EQ(top(3), "00:00:10.00");
  EXPECT_EQ(bottom(3), "00:00:10.16│    10.16│A   │S1  │     0.01");
  EXPECT_EQ(top(6), "00:00:10.03");
  EXPECT_EQ(bottom(6), "00:00:10.19│    10.19│A   │S1  │     0.01");
  EXPECT_EQ(DumpGrid(Read(t, 7), 4, 22), DumpGrid(Read(t, 6), 4, 22));
  EXPECT_EQ(top(8), "00:00:10.02");
  EXPECT_EQ(bottom(8), "00:00:10.18│    10.18│A   │S1  │     0.01");
  EXPECT_EQ(DumpGrid(Read(t, 9), 4, 22), DumpGrid(Read(t, 8), 4, 22));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(TimeTableKeys, ThePrintKeyPrintsAndTheTableStays) {
  EditorApp t;
  TimeStudy(t);
  const TimeTableResult result = TimesOfOneCode(t.M.Transcript, {});
  StoreTimeMarks(t.M.Transcript, result);
  int printed = 0;
  t.Key(keys::Print).Key(Down).Esc();
  RunTimeTable(t.App, result, [&] { ++printed; });
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(DumpGrid(Read(t, 1), 4, 22), DumpGrid(Read(t, 0), 4, 22));
  EXPECT_TRUE(t.ScriptDone());
}

// After the table the records keep their marks; the commands that list the
// Transcript show every record again, and saving writes every record and
// no mark.
TEST(TimeAnalysisCommands, LaterCommandsSeeEveryRecord) {
  EditorApp t;
  TimeStudy(t);
  const std::string before = Saved(t.M);
  t.Key(Down).Enter().Enter().Esc();  // B, S1: one record listed
  RunTimeAnalysis(t.App, TimeAnalysisKind::OneCode);
  EXPECT_EQ(CountVisible(t.M.Transcript), 1u);
  EXPECT_EQ(Saved(t.M), before);
  EXPECT_FALSE(t.M.TranscriptionModified);

  t.Keyboard.Screens.clear();
  t.Esc();  // leave the record picker of Modificar
  ModifyRecord(t.App);
  EXPECT_EQ(TextAt(Read(t, 0), 34, 8, 11), "00:00:20.00");
  EXPECT_EQ(CountVisible(t.M.Transcript), 4u);
  EXPECT_FALSE(t.M.TranscriptionModified);
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo::test
