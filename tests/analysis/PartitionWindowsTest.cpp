/*
 * Tests the partition result windows by scripting keys on an EditorApp before calling a Show
 * function. Each key read stores the screen into Keyboard.Screens, and the tests read those
 * screens back by index with TextAt and At. ScriptDone confirms the window consumed every scripted
 * key. The last test drives GroupObservations through a subject choice and checks which records
 * are left hidden.
 */
#include "analysis/windows/PartitionWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/windows/ObservationGrouping.h"
#include "editing/EditingFixture.h"

namespace valdo::test {
namespace {

// Returns the screen stored at the k-th key read; at() throws if fewer reads happened.
const ScreenGrid& Read(const EditorApp& t, std::size_t k) { return t.Keyboard.Screens.at(k); }

// The plain characters that act as the arrows where a result window waits
// for a key: one read each, so Screens has one entry per key.
constexpr int Up = 'H', Down = 'P', Left = 'K', Right = 'M';

TEST(LabelStatisticsWindow, RowsAndPercentagesAsComputed) {
  EditorApp t;
  t.App.PartitionFileName = "HABLA.PRT";
  InsertPartition(t.M, t.M.Partitions, "casa", "NOMBRE", MemoryCheck::None);
  InsertPartition(t.M, t.M.Partitions, "perro", "NOMBRE", MemoryCheck::None);
  // The text is cut to 20 columns and the label to 19 in the row. The two NOMBRE rows share 2 of
  // 3, shown as 66.67.
  InsertPartition(t.M, t.M.Partitions, "una etiqueta muy larga", "VERBO con un nombre largo", MemoryCheck::None);
  t.Esc();
  ShowLabelStatistics(t.App);
  const ScreenGrid& s = Read(t, 0);
  EXPECT_EQ(TextAt(s, 22, 5, 39), "Estadística de Etiquetas en Particiones");
  EXPECT_EQ(TextAt(s, 14, 6, 33), "Fichero de Particiones: HABLA.PRT");
  EXPECT_EQ(TextAt(s, 12, 8, 55), "Partición               Etiqueta              Frec    %");
  EXPECT_EQ(TextAt(s, 12, 9, 58), "casa                  NOMBRE                    2    66.67");
  EXPECT_EQ(TextAt(s, 12, 10, 58), "perro                 NOMBRE                    2    66.67");
  EXPECT_EQ(TextAt(s, 12, 11, 58), "una etiqueta muy lar  VERBO con un nombre       1    33.33");
  // With every row fitting, the bottom frame shows plain line characters instead of a scroll
  // marker.
  EXPECT_EQ(TextAt(s, 12, 24, 3), "───");
  EXPECT_EQ(s.At(12, 9).Attr, Attribute(t.App.Colours.ResultFrameFore, t.App.Colours.ResultFieldBack));
  // Showing the window also stores the figures in the entries.
  EXPECT_EQ(First(t.M.Partitions)->Frequency, 2);  // left in the entries for the report
  EXPECT_TRUE(t.ScriptDone());
}

TEST(LabelStatisticsWindow, ScrollsOnlyWhenMoreThanFifteenRemain) {
  for (int count : {15, 16}) {
    EditorApp t;
    for (int i = 0; i < count; ++i)
      InsertPartition(t.M, t.M.Partitions, "p" + std::to_string(100 + i), "L", MemoryCheck::None);
    // This script makes four reads: Down, Down, Up, Esc, giving screens 0 to 3.
    t.Key(Down).Key(Down).Key(Up).Esc();
    ShowLabelStatistics(t.App);
    const bool scrolls = count > 15;
    EXPECT_EQ(TextAt(Read(t, 0), 12, 24, 3), scrolls ? "<↓>" : "───") << count;
    // With 16 rows, the first Down moves the top row to p101. A second Down changes nothing
    // (screen 2), and Up goes back to p100. With 15 rows, none of the keys moves anything.
    EXPECT_EQ(TextAt(Read(t, 1), 12, 9, 4), scrolls ? "p101" : "p100") << count;
    EXPECT_EQ(TextAt(Read(t, 1), 12, 24, 3), scrolls ? "<↑>" : "───") << count;
    EXPECT_EQ(TextAt(Read(t, 2), 12, 9, 4), scrolls ? "p101" : "p100") << count;  // no further
    EXPECT_EQ(TextAt(Read(t, 3), 12, 9, 4), "p100") << count;
    EXPECT_EQ(TextAt(Read(t, 3), 12, 24, 3), scrolls ? "<↓>" : "───") << count;
  }
}

TEST(PartitionStatisticsWindow, StepsThroughSubjectsWithLeftAndRight) {
  EditorApp t;
  t.Subject("JUAN");
  t.Subject("ANA ");
  t.Subject("*GRU");
  t.Record("00000100", "C1  ", "JUAN", "la casa, la mesa");
  t.Record("00000200", "C1  ", "ANA ", "aaaa");
  InsertPartition(t.M, t.M.Partitions, "la", "DET", MemoryCheck::None);
  InsertPartition(t.M, t.M.Partitions, "aa", "X", MemoryCheck::None);
  // The screens are JUAN (0), JUAN after the Left (1), ANA (2), *GRU (3) and *GRU after the last
  // Right (4). Subjects are visited in the order they were added.
  t.Key(Left);   // first subject: nothing changes
  t.Key(Right);  // ANA
  t.Key(Right);  // *GRU
  t.Key(Right);  // last: nothing
  t.Esc();
  ShowPartitionStatistics(t.App);
  const ScreenGrid& juan = Read(t, 0);
  EXPECT_EQ(TextAt(juan, 28, 3, 26), "Estadística de Particiones");
  EXPECT_EQ(TextAt(juan, 14, 4, 27), "Sujeto de referencia:  JUAN");
  EXPECT_EQ(TextAt(juan, 56, 4, 3), "<→>");
  // "la casa, la mesa" has 4 words and 2 + 4 + 2 + 4 = 12 letters.
  EXPECT_EQ(TextAt(juan, 14, 5, 53), "Total palabras:       4        Total Letras:       12");
  // "aa" comes first because the partition list is in text order. JUAN's text has none, so the row
  // shows 0 and 0.00.
  EXPECT_EQ(TextAt(juan, 12, 9, 58), "aa                    X                         0     0.00");
  EXPECT_EQ(TextAt(juan, 12, 10, 58), "la                    DET                       2    50.00");
  EXPECT_EQ(TextAt(Read(t, 1), 37, 4, 4), "JUAN");
  const ScreenGrid& ana = Read(t, 2);
  EXPECT_EQ(TextAt(ana, 37, 4, 4), "ANA ");
  EXPECT_EQ(TextAt(ana, 56, 4, 3), "<↔>");
  // ANA's "aaaa" is one word with one "aa" match, so the row shows 100.00.
  EXPECT_EQ(TextAt(ana, 12, 9, 58), "aa                    X                         1   100.00");
  const ScreenGrid& group = Read(t, 3);
  EXPECT_EQ(TextAt(group, 37, 4, 4), "*GRU");
  EXPECT_EQ(TextAt(group, 56, 4, 3), "<←>");
  // No record names "*GRU", so every figure is zero.
  EXPECT_EQ(TextAt(group, 14, 5, 53), "Total palabras:       0        Total Letras:        0");
  EXPECT_EQ(TextAt(group, 12, 10, 58), "la                    DET                       0     0.00");
  EXPECT_EQ(TextAt(Read(t, 4), 37, 4, 4), "*GRU");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(MeanLengthWindow, ValuesAndAWordlessSubject) {
  EditorApp t;
  t.App.PartitionFileName = "M.PRT";
  t.Subject("NENE");
  t.Subject("MUDO");
  t.Record("00000100", "C1  ", "NENE", "xy xy xy xy xy");
  t.Record("00000200", "C1  ", "NENE", "ab ab ab ab ab");
  InsertPartition(t.M, t.M.Partitions, "ab", "M", MemoryCheck::None);
  InsertPartition(t.M, t.M.Partitions, "a", "M", MemoryCheck::None);
  InsertPartition(t.M, t.M.Partitions, "y", "M", MemoryCheck::None);
  // Up on NENE changes nothing (screen 1 still shows 1.50), and Right moves to MUDO.
  t.Key(Up).Key(Right).Esc();
  ShowMeanLength(t.App);
  const ScreenGrid& nene = Read(t, 0);
  EXPECT_EQ(TextAt(nene, 14, 6, 28), "Frecuencia de morfemas:   15");
  EXPECT_EQ(TextAt(nene, 14, 7, 29), "Fichero de Particiones: M.PRT");
  EXPECT_EQ(TextAt(nene, 11, 9, 54), "             Longitud media de enunciados :       1.50");
  EXPECT_EQ(TextAt(nene, 11, 11, 56), "    NOTA: Este cálculo sólo tiene significado cuando las");
  EXPECT_EQ(TextAt(nene, 11, 12, 46), "          las particiones representan morfemas");
  // 10 two-letter words give 20 letters; the 15 morphemes over those 10 words give 1.50.
  EXPECT_EQ(TextAt(nene, 14, 5, 53), "Total palabras:      10        Total Letras:       20");
  EXPECT_EQ(TextAt(Read(t, 1), 60, 9, 5), " 1.50");
  const ScreenGrid& mudo = Read(t, 2);
  EXPECT_EQ(TextAt(mudo, 37, 4, 4), "MUDO");
  EXPECT_EQ(TextAt(mudo, 14, 6, 28), "Frecuencia de morfemas:    0");
  EXPECT_EQ(TextAt(mudo, 60, 9, 10), "    0     ");
  EXPECT_EQ(TextAt(mudo, 56, 4, 3), "<←>");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(PartitionWindows, EmptyListsShowTheirMessage) {
  EditorApp t;
  // The three spaces are scripted for the three calls below. ScriptDone shows all of them were
  // consumed while the messages were shown.
  t.Key(' ').Key(' ').Key(' ');
  ShowLabelStatistics(t.App);
  ShowPartitionStatistics(t.App);
  EXPECT_TRUE(t.Showed(337));
  InsertPartition(t.M, t.M.Partitions, "a", "M", MemoryCheck::None);
  ShowMeanLength(t.App);
  EXPECT_TRUE(t.Showed(301));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(ObservationGrouping, HidesRecordsThatDoNotNameTheSubject) {
  EditorApp t;
  t.Code("C1  ");
  t.Subject("JUAN");
  t.Subject("*NIN", "JUAN");
  t.Record("00000100", "C1  ", "JUAN", "uno");
  // JUAN is in this record's second pair, so it stays visible; only the third record names neither
  // subject.
  t.Record("00000200", "C1  ", "ANA ", "dos", "C1  ", "JUAN");
  t.Record("00000300", "C1  ", "ANA ", "tres");
  // Enter chooses the first subject, JUAN; then Down and Esc leave the browse of the grouped
  // records.
  t.Enter();        // JUAN
  t.Down().Esc();   // browse
  GroupObservations(t.App);
  EXPECT_TRUE(t.Showed(325));
  EXPECT_EQ(CountVisible(t.M.Transcript), 2u);  // left hidden after the command
  EXPECT_TRUE(Last(t.M.Transcript)->Hidden());
  EXPECT_TRUE(t.Saw(30, 20, "│"));
  EXPECT_TRUE(t.Saw(27, 19, "───┐"));

  // Down selects "*NIN". No record names it directly, so every record is hidden, even though the
  // group lists JUAN.
  t.Down().Enter();  // the group: no record names it
  t.Key(' ');
  GroupObservations(t.App);
  EXPECT_TRUE(t.Showed(356));
  EXPECT_EQ(CountVisible(t.M.Transcript), 0u);

  // Esc at the subject choice picks no subject, and every record becomes visible again.
  t.Esc();           // no subject: every record
  t.Esc();
  GroupObservations(t.App);
  EXPECT_EQ(CountVisible(t.M.Transcript), 3u);
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo::test
