/*
 * Drives the partition cutter, form and commands with scripted keystrokes on an EditorApp fixture.
 * It checks the partition list as "text/label" strings, the PartitionsModified flag, the messages
 * shown and the screen captured at each key read. Keys are queued before the function under test
 * runs. Each test ends with ScriptDone, so a key left unread fails it.
 */
#include "analysis/windows/PartitionEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/EditingFixture.h"
#include "model/MessageNumbers.h"

namespace valdo::test {
namespace {

// One "text/label" string per entry, in list order, so the order is checked too.
std::vector<std::string> Partitions(const Model& m) {
  std::vector<std::string> texts;
  for (const PartitionEntry* p = First(m.Partitions); p; p = Next(p)) texts.push_back(p->Text() + "/" + p->Label);
  return texts;
}

EditorApp& Left(EditorApp& t, int times = 1) {
  for (int i = 0; i < times; ++i) t.Keyboard.TypeExtended(keys::Left);
  return t;
}
EditorApp& Delete(EditorApp& t, int times) {
  for (int i = 0; i < times; ++i) t.Keyboard.TypeExtended(keys::Del);
  return t;
}
EditorApp& Right(EditorApp& t, int times = 1) {
  for (int i = 0; i < times; ++i) t.Right();
  return t;
}

// The cursor cell at every key read while the cutter ran.
std::vector<std::pair<int, int>> CursorCells(const EditorApp& t) {
  std::vector<std::pair<int, int>> cells;
  for (const ScreenGrid& s : t.Keyboard.Screens) cells.emplace_back(s.CursorColumn, s.CursorRow);
  return cells;
}

// Maps a character index to its screen cell, with CutterColumns characters per row: with 29
// columns, character 30 sits one column right of CutterLeft on the row below CutterTop.
std::pair<int, int> CellOf(int i) { return {CutterLeft + i % CutterColumns, CutterTop + i / CutterColumns}; }

TEST(PartitionCutter, CutsTheMarkedCharactersInEitherDirection) {
  struct Case {
    const char* Name;
    std::vector<int> Moves;  // before the first Enter, then before the second (+ right, - left)
    std::string Cut;
  };
  // In "Dime que si." q is at 5 and the last e at 7. The selection is inclusive whichever end
  // comes first, and 0 to 11 takes the whole text.
  const Case cases[] = {
      {"left to right", {5, 2}, "que"},
      {"right to left", {7, -2}, "que"},
      {"one character", {5, 0}, "q"},
      {"whole text", {0, 11}, "Dime que si."},
  };
  for (const Case& c : cases) {
    EditorApp t;
    t.Record("00000100", "C1  ", "S1  ", "Dime que si.");
    t.Enter();  // the picked record
    for (int move : c.Moves) {
      if (move > 0) Right(t, move);
      if (move < 0) Left(t, -move);
      t.Enter();
    }
    t.Enter().Text("PRON").Enter();  // the form: text as cut, then the label
    t.Esc();
    // Cleared here so the next check shows that the cut itself set the flag.
    t.M.PartitionsModified = false;
    CutPartitions(t.App);
    EXPECT_EQ(Partitions(t.M), std::vector<std::string>{c.Cut + "/PRON"}) << c.Name;
    EXPECT_TRUE(t.M.PartitionsModified) << c.Name;
    EXPECT_TRUE(t.Saw(21, 9, c.Cut)) << c.Name;
    EXPECT_TRUE(t.ScriptDone()) << c.Name;
  }
}

TEST(PartitionCutter, CursorStaysWithinTheObservationAtTheLayoutsEdges) {
  EditorApp t;
  const std::string observation = std::string(29, 'a') + std::string(29, 'b') + "cd";  // 60 characters
  t.Record("00000100", "C1  ", "S1  ", observation);
  // The plain characters that act as the arrows: one key read each.
  const int left = 'K', right = 'M', up = 'H', down = 'P';
  t.Enter();
  t.Key(left);      // at 0: stays
  t.Key(up);        // first row: stays on the first character
  t.Key(right).Key(right).Key(right);  // 3
  t.Key(up);        // 3 - 29 < 0: back to 0
  t.Key(down);      // 29
  t.Key(down);      // 58, on row 18
  t.Key(down);      // past the end: the last character, 59
  t.Key(right);     // stays on 59
  t.Key(up);        // 30
  t.Key(left).Key(left);  // 28, the end of the first row
  t.Esc();
  CutPartitions(t.App);
  const std::vector<std::pair<int, int>> cells = CursorCells(t);
  // The first read is the picker's; then one read per key.
  const std::vector<int> expected = {0, 0, 0, 1, 2, 3, 0, 29, 58, 59, 59, 30, 29, 28};
  ASSERT_EQ(cells.size(), expected.size() + 1);
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(cells[k + 1], CellOf(expected[k])) << k;
  // 29 characters a row: rows 16 and 17 full, two characters on row 18.
  const ScreenGrid& shown = t.Keyboard.Screens[1];
  EXPECT_EQ(TextAt(shown, 2, 16, 29), std::string(29, 'a'));
  EXPECT_EQ(TextAt(shown, 2, 17, 29), std::string(29, 'b'));
  EXPECT_EQ(TextAt(shown, 2, 18, 2), "cd");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(PartitionCutter, SelectionIsPaintedBetweenItsStartAndTheCursorAcrossRows) {
  for (bool backwards : {false, true}) {
    EditorApp t;
    t.Record("00000100", "C1  ", "S1  ", std::string(60, 'x'));
    t.Enter();
    if (backwards) {
      t.Down();       // 29
      Right(t);       // 30
      t.Enter();      // selection from 30
      t.Up();         // 1
    } else {
      Right(t);       // 1
      t.Enter();      // selection from 1
      t.Down();       // 30
    }
    t.Esc();  // selection off
    t.Esc();  // end
    CutPartitions(t.App);
    const ColourScheme& c = t.App.Colours;
    const std::uint8_t marked = Attribute(c.MenuCursorFore, c.MenuCursorBack);
    const std::uint8_t plain = Attribute(c.InfoTextFore, c.InfoFieldBack);
    // The second-to-last screen is read at the first Esc, while the selection still runs from its
    // start to the cursor. Both directions must paint characters 1 through 30.
    const ScreenGrid& selecting = t.Keyboard.Screens[t.Keyboard.Screens.size() - 2];
    for (int i = 0; i < 60; ++i) {
      const auto [column, row] = CellOf(i);
      EXPECT_EQ(selecting.At(column, row).Attr, i >= 1 && i <= 30 ? marked : plain) << backwards << " " << i;
    }
    const ScreenGrid& after = t.Keyboard.Screens.back();
    // Once the selection is off, every character is plain again and nothing has been cut.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(after.At(CellOf(i).first, CellOf(i).second).Attr, plain) << i;
    EXPECT_EQ(CountPartitions(t.M.Partitions), 0u);
    EXPECT_TRUE(t.ScriptDone());
  }
}

TEST(PartitionCutter, SeveralCutsFromOneObservation) {
  EditorApp t;
  t.Record("00000100", "C1  ", "S1  ", "la casa");
  t.Enter();
  t.Enter();
  Right(t);
  t.Enter().Enter().Text("DET").Enter();
  // In "la casa" the first cut took 0–1, "la"; moving right by 2 reaches 3 and three more reach 6,
  // so the second cut is "casa".
  Right(t, 2);
  t.Enter();
  Right(t, 3);
  t.Enter().Enter().Text("N").Enter();
  t.Esc();
  CutPartitions(t.App);
  EXPECT_EQ(Partitions(t.M), (std::vector<std::string>{"casa/N", "la/DET"}));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(PartitionCutter, NothingToCut) {
  {
    EditorApp t;
    t.Enter();
    CutPartitions(t.App);
    // With an empty transcript, message 303 appears before any record is picked.
    EXPECT_TRUE(t.Showed(303));
  }
  {
    EditorApp t;
    t.Record("00000100", "C1  ", "S1  ", "");
    t.Enter().Enter();
    CutPartitions(t.App);
    // A picked record with an empty observation gives 336 and adds nothing.
    EXPECT_TRUE(t.Showed(336));
    EXPECT_EQ(CountPartitions(t.M.Partitions), 0u);
    EXPECT_TRUE(t.ScriptDone());
  }
}

TEST(PartitionForm, SameTextAsksAndAnswerNoStillMarksTheFileChanged) {
  EditorApp t;
  InsertPartition(t.M, t.M.Partitions, "casa", "N", MemoryCheck::None);
  t.M.PartitionsModified = false;
  // Enter keeps "casa" and X is the label. The clash question is then answered by 'n' after 'x' is
  // ignored, which leaves the list as it was but still sets the flag.
  t.Enter().Text("X").Enter().Key('x').Key('n');  // keys other than the answers are ignored
  EditPartition(t.App, nullptr, "casa");
  EXPECT_TRUE(t.Showed(339));
  EXPECT_EQ(Partitions(t.M), std::vector<std::string>{"casa/N"});
  EXPECT_TRUE(t.M.PartitionsModified);
  // Answering 'S' adds a second entry with the same text alongside the first.
  t.Enter().Text("X").Enter().Key('S');
  EditPartition(t.App, nullptr, "casa");
  EXPECT_EQ(Partitions(t.M), (std::vector<std::string>{"casa/X", "casa/N"}));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(PartitionForm, ListEndMarkerIsRefusedAsTextOrLabel) {
  EditorApp t;
  t.Enter().Text("x").Enter();  // the text is the marker: refused
  t.Key(' ');                   // the message's key; back in the text field
  // Thirteen deletes clear the thirteen characters of the marker before "fin" is typed.
  Delete(t, 13).Text("fin").Enter().Enter();
  EditPartition(t.App, nullptr, "#{Fin Lista}#");
  EXPECT_TRUE(t.Showed(MessageNumber::ReservedPartitionText));
  t.Enter().Text("#{Fin Lista}#").Enter();  // the label is the marker: refused
  t.Key(' ').Enter();
  Delete(t, 13).Text("y").Enter();
  EditPartition(t.App, nullptr, "ok");
  EXPECT_EQ(Partitions(t.M), (std::vector<std::string>{"fin/x", "ok/y"}));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(PartitionForm, ChangedEntryKeepsItsPlaceAndUpReturnsToTheText) {
  EditorApp t;
  for (const char* text : {"b", "d", "f"}) InsertPartition(t.M, t.M.Partitions, text, "L", MemoryCheck::None);
  PartitionEntry* first = First(t.M.Partitions);
  // Edits the first entry in place: its text b becomes z.
  Delete(t, 1).Text("z").Enter();  // text b -> z
  t.Up();                                    // back to the text
  t.Enter();
  Delete(t, 1).Text("M").Enter();  // label L -> M
  EditPartition(t.App, first, {});
  InsertPartition(t.M, t.M.Partitions, "e", "", MemoryCheck::None);
  // z keeps b's place while the new entry e goes to the front.
  EXPECT_EQ(Partitions(t.M), (std::vector<std::string>{"e/", "z/M", "d/L", "f/L"}));
  // Esc leaves the entry untouched.
  t.Esc();
  EditPartition(t.App, first, {});
  EXPECT_EQ(first->Text(), "z");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(PartitionCommands, ViewModifyAndDelete) {
  EditorApp t;
  InsertPartition(t.M, t.M.Partitions, "casa", "N", MemoryCheck::None);
  InsertPartition(t.M, t.M.Partitions, "perro", "N", MemoryCheck::None);
  // Down moves the picker to the second entry, perro.
  t.Down().Enter();                        // pick perro
  t.Enter().Text("A").Enter();             // label AN: typed in front
  ModifyPartition(t.App);
  EXPECT_EQ(Partitions(t.M), (std::vector<std::string>{"casa/N", "perro/AN"}));
  // 'n' declines the deletion and 's' confirms it, removing the picked first entry with message
  // 338.
  t.Enter().Key('n');
  DeletePartitionCommand(t.App);
  t.Enter().Key('s');
  DeletePartitionCommand(t.App);
  EXPECT_TRUE(t.Showed(338));
  EXPECT_EQ(Partitions(t.M), std::vector<std::string>{"perro/AN"});
  ClearPartitions(t.M.Partitions);
  // With the list empty, both commands show 337, each dismissed by a space.
  t.Key(' ').Key(' ');
  ModifyPartition(t.App);
  DeletePartitionCommand(t.App);
  EXPECT_TRUE(t.Showed(337));
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo::test
