// Nodes never move: pointers stay valid across operations on other nodes and
// across moves of whole lists and models.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Model.h"

namespace valdo {
namespace {

// Moving a list out keeps its nodes: s1 is still found in the list set aside. The emptied member
// then takes a new entry with the same key without touching the old one.
TEST(Ownership, ListsMovedAsideKeepTheirNodesAndLeaveAnEmptyList) {
  Model m;
  CatalogEntry* s1 = AppendEntry(m, m.Subjects, "S1  ", "uno", MemoryCheck::None);
  AppendEntry(m, m.Subjects, "S2  ", "dos", MemoryCheck::None);
  SubjectList aside = std::move(m.Subjects);
  // Assigning a fresh list gives the moved-from member a known empty state before it is used
  // again.
  m.Subjects = SubjectList{};
  EXPECT_EQ(FindEntry(aside, "S1  "), s1);
  EXPECT_EQ(s1->Description, "uno");
  EXPECT_EQ(CountEntries(aside), 2u);
  EXPECT_EQ(CountEntries(m.Subjects), 0u);
  EXPECT_EQ(FindEntry(m.Subjects, "S1  "), nullptr);
  AppendEntry(m, m.Subjects, "S1  ", "otro", MemoryCheck::None);
  EXPECT_EQ(FindEntry(aside, "S1  "), s1);
  EXPECT_EQ(FindEntry(m.Subjects, "S1  ")->Description, "otro");
}

TEST(Ownership, MovedModelKeepsEveryNode) {
  Model m;
  RecordValue v;
  v.Time = "00000100";
  v.Observation = std::string(100, 'o');  // longer than fits inside the record
  TranscriptRecord* r = InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  PartitionEntry* p = InsertPartition(m, m.Partitions, "casa", "N", MemoryCheck::None);
  // A model move must carry the out-of-line observation text and the partition node along
  // unchanged.
  Model other = std::move(m);
  EXPECT_EQ(First(other.Transcript), r);
  EXPECT_EQ(r->Observation, std::string(100, 'o'));
  EXPECT_EQ(First(other.Partitions), p);
  EXPECT_TRUE(PartitionExists(other.Partitions, "casa"));
  EXPECT_FALSE(PartitionExists(m.Partitions, "casa"));
  // Moving back hands the same node pointers to m again.
  m = std::move(other);
  EXPECT_EQ(First(m.Transcript), r);
}

// Each round inserts 300 records and deletes the two thirds not kept, so later rounds fill freed
// slots. Every kept record must still show its own observation.
TEST(Ownership, FreedSlotsAreReusedWithoutDisturbingLiveNodes) {
  Model m;
  std::vector<TranscriptRecord*> kept;
  for (int round = 0; round < 5; ++round) {
    std::vector<TranscriptRecord*> temporary;
    for (int i = 0; i < 300; ++i) {
      RecordValue v;
      v.Time = ComposeTimeStamp(0, 0, i % 60, round);
      v.Observation = "r" + std::to_string(round) + "-" + std::to_string(i);
      TranscriptRecord* r = InsertRecord(m, m.Transcript, v, MemoryCheck::None);
      (i % 3 == 0 ? kept : temporary).push_back(r);
    }
    for (TranscriptRecord* r : temporary) DeleteRecord(m, m.Transcript, r);
  }
  EXPECT_EQ(CountRecords(m.Transcript), kept.size());
  for (TranscriptRecord* r : kept) {
    const std::string text = r->Observation;
    // Each kept observation ends in an index divisible by 3, so no reused slot overwrote a kept
    // record.
    EXPECT_EQ(std::stoi(text.substr(text.find('-') + 1)) % 3, 0) << text;
  }
  std::size_t walked = 0;
  for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) ++walked;
  EXPECT_EQ(walked, kept.size());
}

TEST(ObservationText, KeepsShortTextsInsideAndCutsLongOnes) {
  // Lengths on both sides of 48 and of 232, plus empty and far-over texts, checked against
  // ObservationLimit.
  for (std::size_t length : {0u, 1u, 47u, 48u, 49u, 231u, 232u, 500u}) {
    std::string text(length, 'x');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    ObservationText o(text);
    EXPECT_EQ(o.View(), text.substr(0, ObservationLimit)) << length;
    ObservationText copy = o;
    ObservationText moved = std::move(copy);
    EXPECT_EQ(moved, o) << length;
    // The moved-from copy is left empty.
    EXPECT_TRUE(copy.empty());
    // Assigns a view into the object's own storage, dropping the first character, which must read
    // correctly while the storage is replaced.
    o = std::string_view(o).substr(length ? 1 : 0);  // assigning a piece of itself
    EXPECT_EQ(o.View(), text.substr(0, ObservationLimit).substr(length ? 1 : 0)) << length;
  }
}

}  // namespace
}  // namespace valdo
