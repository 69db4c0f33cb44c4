/*
 * Checks that DeleteEntries with a predicate leaves what a loop of single DeleteEntry calls
 * leaves. That means the same surviving keys in order, the same ModeSubject links cleared or kept,
 * and the modified flag set. A predicate that matches nothing changes neither the list nor the
 * flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Model.h"

namespace valdo {
namespace {

// Deleting many entries at once leaves what deleting them one by one leaves,
// ModeSubject slots included.
TEST(DeleteEntries, SameResultAsDeletingOneByOne) {
  Model bulk, single;
  for (Model* m : {&bulk, &single}) {
    for (const char* key : {"A   ", "+1  ", "B   ", "+2  "}) AppendEntry(*m, m->Codes, key, "", MemoryCheck::None);
    for (const char* key : {"S1  ", "+1  ", "S2  ", "+2  "}) AppendEntry(*m, m->Subjects, key, "", MemoryCheck::None);
    // Indices count from zero: code A points at "+1  ", code B at "S2  ", and subject "S2  " at
    // "+2  ". Only the links to deleted subjects must become null.
    First(m->Codes)->ModeSubject = EntryAt(m->Subjects, 1);
    EntryAt(m->Codes, 2)->ModeSubject = EntryAt(m->Subjects, 2);
    EntryAt(m->Subjects, 2)->ModeSubject = EntryAt(m->Subjects, 3);
    m->TranscriptionModified = false;
  }
  const auto generated = [](const CatalogEntry& e) { return IsGeneratedKey(e.Key()); };
  DeleteEntries(bulk, bulk.Subjects, generated);
  for (CatalogEntry* e = First(single.Subjects); e;) {
    // The successor is taken before deleting, since e is unlinked afterwards.
    CatalogEntry* next = Next(e);
    if (generated(*e)) DeleteEntry(single, single.Subjects, e);
    e = next;
  }
  for (Model* m : {&bulk, &single}) {
    std::vector<std::string> keys;
    for (const CatalogEntry* e = First(m->Subjects); e; e = Next(e)) keys.push_back(e->Key().Str());
    EXPECT_EQ(keys, (std::vector<std::string>{"S1  ", "S2  "}));
    EXPECT_EQ(First(m->Codes)->ModeSubject, nullptr);
    EXPECT_EQ(EntryAt(m->Codes, 2)->ModeSubject, Last(m->Subjects));
    EXPECT_EQ(Last(m->Subjects)->ModeSubject, nullptr);
    EXPECT_EQ(FindEntry(m->Subjects, "+1  "), nullptr);
    EXPECT_TRUE(m->TranscriptionModified);
  }

  bulk.TranscriptionModified = false;
  // A predicate that is always false must leave all four codes and the false flag untouched.
  DeleteEntries(bulk, bulk.Codes, [](const CatalogEntry&) { return false; });
  EXPECT_EQ(CountEntries(bulk.Codes), 4u);
  EXPECT_FALSE(bulk.TranscriptionModified);
}

}  // namespace
}  // namespace valdo
