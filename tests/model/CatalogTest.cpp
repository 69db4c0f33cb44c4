/*
 * Checks the catalog lists of a Model. Entries are appended in creation order, with keys cut to
 * four characters and descriptions cut to 100. Lookups compare whole keys and return the first
 * match, and deletion works at every position. Renaming, clearing and a memory floor that refuses
 * appends are covered too. Operations that take the Model set TranscriptionModified, and deleting
 * a subject clears any code's ModeSubject that pointed at it. The Groups tests cover group
 * descriptions, whose members sit in five-character cells: a four-character key followed by one
 * separator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MessageNumbers.h"
#include "model/Model.h"
#include "platform/Memory.h"

namespace valdo {
namespace {

// Walks the list head to tail with First and Next, so the result shows link order rather than any
// sorted order.
std::vector<std::string> Keys(const CatalogList& list) {
  std::vector<std::string> keys;
  for (const CatalogEntry* e = First(list); e; e = Next(e)) keys.push_back(e->Key().Str());
  return keys;
}

TEST(Catalog, AppendKeepsOrderOfCreationAndCutsFields) {
  Model m;
  AppendEntry(m, m.Codes, "B", "second", MemoryCheck::Fresh);
  CatalogEntry* e = AppendEntry(m, m.Codes, "ABCDEF", std::string(150, 'd'), MemoryCheck::Fresh);
  AppendEntry(m, m.Codes, "A", "", MemoryCheck::Fresh);
  // The list keeps append order, not key order, and "ABCDEF" is stored cut to its first four
  // characters, "ABCD".
  EXPECT_EQ(Keys(m.Codes), (std::vector<std::string>{"B", "ABCD", "A"}));
  EXPECT_EQ(e->Description.size(), 100u);
  // A new entry starts with Stat1 at zero and no ModeSubject.
  EXPECT_EQ(e->Stat1, 0.0);
  EXPECT_EQ(e->ModeSubject, nullptr);
  EXPECT_TRUE(m.TranscriptionModified);
  EXPECT_EQ(CountEntries(m.Codes), 3u);
  // Positions count from zero, so the second entry is at 1, and EntryAt past the last of three
  // entries gives null.
  EXPECT_EQ(Position(e), 1u);
  EXPECT_EQ(EntryAt(m.Codes, 2)->Key(), "A");
  EXPECT_EQ(EntryAt(m.Codes, 3), nullptr);
}

TEST(Catalog, AppendToAnyListMarksTheTranscription) {
  Model m;
  CatalogList aside;
  // The list need not belong to the model: the model's flag is still set, and its Subjects list
  // stays empty.
  AppendEntry(m, aside, "S1  ", "", MemoryCheck::None);
  EXPECT_TRUE(m.TranscriptionModified);
  EXPECT_EQ(CountEntries(m.Subjects), 0u);
}

TEST(Catalog, FindEntryComparesWholeKeysAndReturnsTheFirst) {
  Model m;
  CatalogEntry* padded = AppendEntry(m, m.Codes, "ab  ", "padded", MemoryCheck::None);
  CatalogEntry* shortKey = AppendEntry(m, m.Codes, "ab", "short", MemoryCheck::None);
  CatalogEntry* again = AppendEntry(m, m.Codes, "ab  ", "again", MemoryCheck::None);
  EXPECT_EQ(FindEntry(m.Codes, "ab  "), padded);
  // Keys are not padded before comparing, so "ab" matches only the unpadded entry and "ab  " only
  // the padded ones.
  EXPECT_EQ(FindEntry(m.Codes, "ab"), shortKey);
  EXPECT_EQ(FindEntry(m.Codes, "AB  "), nullptr);
  // The lookup key is cut to four characters first, so "ab  xyz" becomes "ab  " and finds the
  // first padded entry.
  EXPECT_EQ(FindEntry(m.Codes, "ab  xyz"), padded);  // cut to 4 before comparing
  DeleteEntry(m, m.Codes, padded);
  // Once the first "ab  " entry is gone, the later duplicate is the first match.
  EXPECT_EQ(FindEntry(m.Codes, "ab  "), again);
}

TEST(Catalog, KeyExistsSkipsTheExcludedEntry) {
  Model m;
  CatalogEntry* only = AppendEntry(m, m.Subjects, "S1  ", "", MemoryCheck::None);
  EXPECT_TRUE(KeyExists(m.Subjects, "S1  "));
  EXPECT_FALSE(KeyExists(m.Subjects, "S1  ", only));
  // "S1" without padding is a different key from "S1  ".
  EXPECT_FALSE(KeyExists(m.Subjects, "S1"));
  CatalogEntry* twin = AppendEntry(m, m.Subjects, "S1  ", "", MemoryCheck::None);
  // With two entries sharing a key, excluding either one still leaves the other to be found.
  EXPECT_TRUE(KeyExists(m.Subjects, "S1  ", only));
  EXPECT_TRUE(KeyExists(m.Subjects, "S1  ", twin));
}

TEST(Catalog, DeleteHandlesOnlyHeadMiddleAndTail) {
  Model m;
  CatalogEntry* only = AppendEntry(m, m.Codes, "A", "", MemoryCheck::None);
  // The flag is reset here, so the later check proves that DeleteEntry itself sets it.
  m.TranscriptionModified = false;
  DeleteEntry(m, m.Codes, only);
  EXPECT_EQ(First(m.Codes), nullptr);
  EXPECT_EQ(Last(m.Codes), nullptr);
  EXPECT_EQ(CountEntries(m.Codes), 0u);
  EXPECT_TRUE(m.TranscriptionModified);

  std::vector<CatalogEntry*> e;
  for (const char* k : {"A", "B", "C", "D"}) e.push_back(AppendEntry(m, m.Codes, k, "", MemoryCheck::None));
  DeleteEntry(m, m.Codes, e[0]);
  EXPECT_EQ(First(m.Codes), e[1]);
  // Removing the head leaves the new head with no Previous, and removing the tail below leaves the
  // new tail with no Next.
  EXPECT_EQ(Previous(e[1]), nullptr);
  DeleteEntry(m, m.Codes, e[3]);
  EXPECT_EQ(Last(m.Codes), e[2]);
  EXPECT_EQ(Next(e[2]), nullptr);
  DeleteEntry(m, m.Codes, e[1]);
  EXPECT_EQ(Keys(m.Codes), std::vector<std::string>{"C"});
  EXPECT_EQ(FindEntry(m.Codes, "A"), nullptr);
}

TEST(Catalog, DeletedSubjectLeavesNoModeSubjectBehind) {
  Model m;
  CatalogEntry* code = AppendEntry(m, m.Codes, "A   ", "", MemoryCheck::None);
  CatalogEntry* s1 = AppendEntry(m, m.Subjects, "S1  ", "", MemoryCheck::None);
  CatalogEntry* s2 = AppendEntry(m, m.Subjects, "S2  ", "", MemoryCheck::None);
  // ModeSubject is set by hand. Deleting a different subject leaves it in place, while deleting s1
  // must null it.
  code->ModeSubject = s1;
  DeleteEntry(m, m.Subjects, s2);
  EXPECT_EQ(code->ModeSubject, s1);
  DeleteEntry(m, m.Subjects, s1);
  EXPECT_EQ(code->ModeSubject, nullptr);
}

TEST(Catalog, SetEntryKeyKeepsLookupsRight) {
  Model m;
  CatalogEntry* a = AppendEntry(m, m.Codes, "A   ", "", MemoryCheck::None);
  CatalogEntry* b = AppendEntry(m, m.Codes, "B   ", "", MemoryCheck::None);
  m.TranscriptionModified = false;
  SetEntryKey(m, m.Codes, *b, "A   ");
  EXPECT_TRUE(m.TranscriptionModified);
  EXPECT_EQ(FindEntry(m.Codes, "B   "), nullptr);
  EXPECT_EQ(FindEntry(m.Codes, "A   "), a);
  SetEntryKey(m, m.Codes, *a, "Z   ");
  // With a renamed to "Z   ", b becomes the first entry keyed "A   ".
  EXPECT_EQ(FindEntry(m.Codes, "A   "), b);
  // Renamed back, the earlier entry is again the first with its key.
  SetEntryKey(m, m.Codes, *a, "A   ");
  EXPECT_EQ(FindEntry(m.Codes, "A   "), a);
}

TEST(Catalog, ClearLeavesTheModifiedMarkAlone) {
  Model m;
  AppendEntry(m, m.Codes, "A", "", MemoryCheck::None);
  m.TranscriptionModified = false;
  // ClearCatalog takes only the list, not the Model, so the modified flag keeps its false value.
  ClearCatalog(m.Codes);
  EXPECT_EQ(CountEntries(m.Codes), 0u);
  EXPECT_EQ(FindEntry(m.Codes, "A"), nullptr);
  EXPECT_FALSE(m.TranscriptionModified);
  AppendEntry(m, m.Codes, "A", "", MemoryCheck::None);
  EXPECT_NE(FindEntry(m.Codes, "A"), nullptr);
}

TEST(Catalog, MemoryFloorRefusesAndChangesNothing) {
  // A gauge of 4099 bytes is below the floor: Fresh and Cached checks refuse without changing
  // anything, and None skips the check. At 4100 bytes, Fresh succeeds.
  FixedMemoryGauge gauge(4099);
  Model m;
  m.Memory.Gauge = &gauge;
  EXPECT_EQ(AppendEntry(m, m.Codes, "A", "", MemoryCheck::Fresh), nullptr);
  EXPECT_EQ(AppendEntry(m, m.Codes, "A", "", MemoryCheck::Cached), nullptr);
  EXPECT_EQ(CountEntries(m.Codes), 0u);
  EXPECT_FALSE(m.TranscriptionModified);
  EXPECT_NE(AppendEntry(m, m.Codes, "A", "", MemoryCheck::None), nullptr);
  gauge.Bytes = 4100;
  EXPECT_NE(AppendEntry(m, m.Codes, "B", "", MemoryCheck::Fresh), nullptr);
}

TEST(Groups, MembersAreCellsAtStepsOfFive) {
  // Cells start every five characters and need four. In "S1  S2   S3  ", the cell at 5 reads "2
  // " and the one at 10 has only three characters left, so it is dropped.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"S1  ", {"S1  "}},
      {"S1   S2", {"S1  "}},  // 7 characters: the tail S2 is too short
      {"S1  ,S2  ,S3  ", {"S1  ", "S2  ", "S3  "}},
      {"S1  S2   S3  ", {"S1  ", "2   "}},  // no separator: cells slip
  };
  for (const auto& [description, expected] : cases) {
    std::vector<std::string> got;
    for (const KeyCell& k : GroupMembers(description)) got.push_back(k.Str());
    EXPECT_EQ(got, expected) << '"' << description << '"';
  }
}

TEST(Groups, TypedMembersGoIntoCells) {
  // Typed members are split on spaces or commas, padded to four characters and joined by single
  // spaces. A member longer than four characters leaves the whole text as typed.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"   ", ""},
      {"ANA", "ANA "},
      {"ANA LUIS MART", "ANA  LUIS MART"},
      {"ANA  LUIS MART", "ANA  LUIS MART"},  // already in cells: unchanged
      {"  A    B  C ", "A    B    C   "},
      {"S1  ,S2  ,S3  ", "S1   S2   S3  "},
      {"ANA LUISA", "ANA LUISA"},  // a member longer than a key: as typed
  };
  for (const auto& [typed, cells] : cases) EXPECT_EQ(GroupCells(typed), cells) << '"' << typed << '"';
}

TEST(Groups, ValidateGroupReportsTheFirstBadCell) {
  Model m;
  AppendEntry(m, m.Subjects, "S1  ", "", MemoryCheck::None);
  AppendEntry(m, m.Subjects, "S2  ", "", MemoryCheck::None);
  AppendEntry(m, m.Subjects, "*G  ", "S1   S2  ", MemoryCheck::None);
  AppendEntry(m, m.Subjects, "S3", "", MemoryCheck::None);
  // ValidateGroup returns 0 when the description is accepted, else a message number for the first
  // bad cell. That is why "S9   *G  " reports the unknown member before the nested group.
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"S1   S2  ", 0},
      {"S1   S2", 0},  // only the first cell is checked
      {"*G   S1  ", MessageNumber::GroupInGroup},
      {"S1   *G  ", MessageNumber::GroupInGroup},
      {"S9   *G  ", MessageNumber::UnknownGroupMember},
      {"S3  ", MessageNumber::UnknownGroupMember},  // a short key needs its own cell
      {"s1  ", MessageNumber::UnknownGroupMember},
  };
  for (const auto& [description, message] : cases) {
    EXPECT_EQ(ValidateGroup(m.Subjects, description), message) << '"' << description << '"';
  }
}

TEST(Groups, SubjectInGroupSearchesGroupDescriptionsOnly) {
  // Only descriptions of group entries are searched. S1 is not a group, so the S2 inside its
  // description is not counted, while S3 is found even though no S3 entry exists.
  Model m;
  AppendEntry(m, m.Subjects, "S1  ", "S2   in a description", MemoryCheck::None);
  AppendEntry(m, m.Subjects, "*G  ", "S1   S3  ", MemoryCheck::None);
  EXPECT_TRUE(SubjectInGroup(m.Subjects, "S1  "));
  EXPECT_TRUE(SubjectInGroup(m.Subjects, "S3  "));
  EXPECT_FALSE(SubjectInGroup(m.Subjects, "S2  "));
  EXPECT_FALSE(SubjectInGroup(m.Subjects, ""));
}

}  // namespace
}  // namespace valdo
