/*
 * Checks the partition list: texts are kept in order with the newest first among equal texts,
 * existence lookups compare whole texts, and texts and labels are cut to fifty characters.
 * Inserting marks only PartitionsModified, and an insert refused at the memory floor changes
 * nothing. Texts flattens the list into text/label strings for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Memory.h"

namespace valdo {
namespace {

std::vector<std::string> Texts(const PartitionList& list) {
  std::vector<std::string> texts;
  for (const PartitionEntry* e = First(list); e; e = Next(e)) texts.push_back(e->Text() + "/" + e->Label);
  return texts;
}

TEST(Partitions, InsertKeepsTextOrderNewestFirstAmongEqualTexts) {
  Model m;
  InsertPartition(m, m.Partitions, "casa", "N", MemoryCheck::None);
  InsertPartition(m, m.Partitions, "perro", "N", MemoryCheck::None);
  InsertPartition(m, m.Partitions, "come", "V", MemoryCheck::None);
  InsertPartition(m, m.Partitions, "casa", "X", MemoryCheck::None);
  EXPECT_EQ(Texts(m.Partitions), (std::vector<std::string>{"casa/X", "casa/N", "come/V", "perro/N"}));
  EXPECT_TRUE(m.PartitionsModified);
  EXPECT_FALSE(m.TranscriptionModified);
  EXPECT_EQ(CountPartitions(m.Partitions), 4u);
}

TEST(Partitions, InsertAfterAnInPlaceChangeStopsAtTheFirstNotSmallerText) {
  Model m;
  for (const char* t : {"b", "d", "f"}) InsertPartition(m, m.Partitions, t, "", MemoryCheck::None);
  // The list becomes z, d, f: no longer sorted.
  SetPartitionText(m, m.Partitions, *First(m.Partitions), "z");
  // Insert walks from the head and stops at the first text not smaller, so in the broken list z,
  // d, f the text e lands before z, and zz, with no text at or above it, goes last.
  InsertPartition(m, m.Partitions, "e", "", MemoryCheck::None);  // in front of z, the first text >= e
  InsertPartition(m, m.Partitions, "zz", "", MemoryCheck::None);  // nothing is >= zz: at the end
  EXPECT_EQ(Texts(m.Partitions), (std::vector<std::string>{"e/", "z/", "d/", "f/", "zz/"}));
}

TEST(Partitions, ExistsComparesWholeTextsOnly) {
  Model m;
  PartitionEntry* e = InsertPartition(m, m.Partitions, "casa", "N", MemoryCheck::None);
  InsertPartition(m, m.Partitions, "casa", "V", MemoryCheck::None);
  EXPECT_TRUE(PartitionExists(m.Partitions, "casa"));
  EXPECT_FALSE(PartitionExists(m.Partitions, "cas"));
  EXPECT_FALSE(PartitionExists(m.Partitions, "Casa"));
  EXPECT_FALSE(PartitionExists(m.Partitions, "N"));
  // The later "casa/V" entry sits first and survives, so "casa" still exists. Renaming it then
  // removes the last "casa".
  DeletePartition(m, m.Partitions, e);
  EXPECT_TRUE(PartitionExists(m.Partitions, "casa"));
  SetPartitionText(m, m.Partitions, *First(m.Partitions), "perro");
  EXPECT_FALSE(PartitionExists(m.Partitions, "casa"));
  EXPECT_TRUE(PartitionExists(m.Partitions, "perro"));
  ClearPartitions(m.Partitions);
  EXPECT_FALSE(PartitionExists(m.Partitions, "perro"));
  EXPECT_EQ(First(m.Partitions), nullptr);
}

TEST(Partitions, TextsAndLabelsAreCutToFifty) {
  Model m;
  PartitionEntry* e = InsertPartition(m, m.Partitions, std::string(60, 't'), std::string(70, 'l'), MemoryCheck::None);
  EXPECT_EQ(e->Text().size(), 50u);
  EXPECT_EQ(e->Label.size(), 50u);
  SetPartitionText(m, m.Partitions, *e, std::string(80, 'u'));
  EXPECT_EQ(e->Text(), std::string(50, 'u'));
}

TEST(Partitions, DeleteMarksAndMemoryFloorRefuses) {
  // 1 MiB free passes the check; 4000 bytes later makes the Fresh check refuse.
  FixedMemoryGauge gauge(1 << 20);
  Model m;
  m.Memory.Gauge = &gauge;
  PartitionEntry* e = InsertPartition(m, m.Partitions, "a", "", MemoryCheck::Fresh);
  ASSERT_NE(e, nullptr);
  // Cleared so the check below shows that deleting sets the flag.
  m.PartitionsModified = false;
  DeletePartition(m, m.Partitions, e);
  EXPECT_TRUE(m.PartitionsModified);
  m.PartitionsModified = false;
  gauge.Bytes = 4000;
  EXPECT_EQ(InsertPartition(m, m.Partitions, "a", "", MemoryCheck::Fresh), nullptr);
  EXPECT_EQ(CountPartitions(m.Partitions), 0u);
  // The refused insert returned nullptr and left both the list and the flag untouched.
  EXPECT_FALSE(m.PartitionsModified);
}

}  // namespace
}  // namespace valdo
