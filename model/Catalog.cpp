/*
 * Keeps each catalogue as a SequenceTree of entries in creation order, plus a key index whose
 * buckets hold a key's entries sorted by creation serial, so a bucket's front is always the
 * earliest entry of that key. CatalogAccess is the only code that touches those private members.
 * The free functions wrap it, apply the memory check, turn std::bad_alloc into a null or false
 * result and set TranscriptionModified. Deleting subjects also clears the ModeSubject slots that
 * named them in both catalogues. The group helpers turn typed member lists into fixed-width cells
 * and check them against the subjects.
 */
#include "model/Catalog.h"

#include <algorithm>
#include <new>
#include <unordered_set>

#include "model/MessageNumbers.h"
#include "model/Model.h"

namespace valdo {

struct CatalogAccess {
  using Tree = SequenceTree<CatalogEntry>;
  using Bucket = std::vector<CatalogEntry*>;

  static Tree& Entries(CatalogList& list) { return list.Entries; }
  static const Tree& Entries(const CatalogList& list) { return list.Entries; }

  // The entries of a key in list order, or none.
  static const Bucket* Find(const CatalogList& list, const KeyCell& key) {
    auto it = list.ByKey.find(key);
    // An empty bucket counts as absent, because a failed Index can leave one behind.
    return it == list.ByKey.end() || it->second.empty() ? nullptr : &it->second;
  }

  // May throw std::bad_alloc, leaving at most an empty bucket behind.
  static void Index(CatalogList& list, CatalogEntry* entry, const KeyCell& key) {
    // operator[] creates the bucket before the insert, so an insert that throws leaves it empty.
    Bucket& bucket = list.ByKey[key];
    // Sorting by Serial matters because SetKey can move an old entry into a bucket of newer ones:
    // serials 3 and 9 with entry 5 give 3, 5, 9.
    auto at = std::upper_bound(bucket.begin(), bucket.end(), entry->Serial,
                               [](std::uint64_t serial, const CatalogEntry* e) { return serial < e->Serial; });
    bucket.insert(at, entry);
  }

  static void Unindex(CatalogList& list, CatalogEntry* entry, const KeyCell& key) {
    auto it = list.ByKey.find(key);
    if (it == list.ByKey.end()) return;
    std::erase(it->second, entry);
    if (it->second.empty()) list.ByKey.erase(it);
  }

  // Nothing changes when memory runs out (std::bad_alloc).
  static CatalogEntry* Create(CatalogList& list, std::string_view key, std::string_view description) {
    // The node is made but not linked, so Discard can undo every step if one throws.
    CatalogEntry* entry = list.Entries.Make();
    try {
      entry->KeyValue = KeyCell(key);
      entry->Description.assign(description.substr(0, DescriptionLimit));
      entry->Serial = list.NextSerial;
      Index(list, entry, entry->KeyValue);
    } catch (...) {
      list.Entries.Discard(entry);
      throw;
    }
    // The serial is consumed and the node linked only after every step that can throw has
    // succeeded.
    ++list.NextSerial;
    list.Entries.InsertBefore(entry, nullptr);
    return entry;
  }

  static void Delete(CatalogList& list, CatalogEntry* entry) {
    // Unindex comes first because Remove frees the entry, and the bucket compares by its pointer.
    Unindex(list, entry, entry->KeyValue);
    list.Entries.Remove(entry);
  }

  static void SetKey(CatalogList& list, CatalogEntry& entry, std::string_view key) {
    KeyCell fresh(key);
    // Without this return, Index would add a second copy to the same bucket, and std::erase in
    // Unindex would then drop both, leaving the entry unindexed.
    if (fresh == entry.KeyValue) return;
    // Indexing the new key before dropping the old one means a bad_alloc here leaves the entry
    // still filed under its old key.
    Index(list, &entry, fresh);
    Unindex(list, &entry, entry.KeyValue);
    entry.KeyValue = fresh;
  }

  static void Clear(CatalogList& list) {
    list.Entries.Clear();
    list.ByKey.clear();
  }
};

CatalogEntry* AppendEntry(Model& model, CatalogList& list, std::string_view key, std::string_view description,
                          MemoryCheck check) {
  // The check runs before anything is allocated, so a refusal changes nothing, not even the
  // modified mark.
  if (!PassesMemoryCheck(model.Memory, check)) return nullptr;
  CatalogEntry* entry;
  try {
    entry = CatalogAccess::Create(list, key, description);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // Adds the node and its description buffer to the bytes counted since the last memory reading,
  // which the cached floor check subtracts.
  NoteAllocation(model.Memory, sizeof(CatalogEntry) + entry->Description.capacity());
  model.TranscriptionModified = true;
  return entry;
}

CatalogEntry* FindEntry(const CatalogList& list, std::string_view key) {
  const auto* bucket = CatalogAccess::Find(list, KeyCell(key));
  return bucket ? bucket->front() : nullptr;
}

CatalogEntry* EntryOfCell(const CatalogList& list, std::string_view cell) {
  return IsNoKey(cell) ? nullptr : FindEntry(list, cell);
}

bool KeyExists(const CatalogList& list, std::string_view key, const CatalogEntry* excluded) {
  const auto* bucket = CatalogAccess::Find(list, KeyCell(key));
  if (bucket == nullptr) return false;
  // With a bucket of one entry that is excluded, the result is false; with two entries it is true
  // whichever is excluded.
  return bucket->size() > 1 || bucket->front() != excluded;
}

void DeleteEntry(Model& model, CatalogList& list, CatalogEntry* entry) {
  if (entry == nullptr) return;
  // ModeSubject slots refer to subjects; a deleted subject must not stay
  // reachable through them.
  if (&list == &model.Subjects) {
    // Both catalogues carry ModeSubject slots, and only slots that point to subjects are cleared,
    // so deleting a code needs no scan.
    for (CatalogList* owner : {&model.Codes, &model.Subjects}) {
      for (CatalogEntry* e = First(*owner); e; e = Next(e)) {
        if (e->ModeSubject == entry) e->ModeSubject = nullptr;
      }
    }
  }
  CatalogAccess::Delete(list, entry);
  model.TranscriptionModified = true;
}

void DeleteEntries(Model& model, CatalogList& list, const std::function<bool(const CatalogEntry&)>& doomed) {
  std::vector<CatalogEntry*> gone;
  for (CatalogEntry* e = First(list); e; e = Next(e)) {
    if (doomed(*e)) gone.push_back(e);
  }
  if (gone.empty()) return;
  if (&list == &model.Subjects) {
    // A hash set keeps the scan linear in the catalogue size, however many entries are doomed.
    const std::unordered_set<const CatalogEntry*> goneSet(gone.begin(), gone.end());
    for (CatalogList* owner : {&model.Codes, &model.Subjects}) {
      for (CatalogEntry* e = First(*owner); e; e = Next(e)) {
        if (e->ModeSubject != nullptr && goneSet.contains(e->ModeSubject)) e->ModeSubject = nullptr;
      }
    }
  }
  // The pointers stay valid until here, because the slots are cleared before any entry is freed.
  for (CatalogEntry* entry : gone) CatalogAccess::Delete(list, entry);
  model.TranscriptionModified = true;
}

bool SetEntryKey(Model& model, CatalogList& list, CatalogEntry& entry, std::string_view key) {
  try {
    CatalogAccess::SetKey(list, entry, key);
  } catch (const std::bad_alloc&) {
    return false;
  }
  model.TranscriptionModified = true;
  return true;
}

// NextSerial and any ModeSubject slots elsewhere are left as they are.
void ClearCatalog(CatalogList& list) { CatalogAccess::Clear(list); }

std::size_t CountEntries(const CatalogList& list) { return CatalogAccess::Entries(list).Count(); }

CatalogEntry* First(const CatalogList& list) { return CatalogAccess::Entries(list).Head(); }
CatalogEntry* Last(const CatalogList& list) { return CatalogAccess::Entries(list).Tail(); }
CatalogEntry* Next(const CatalogEntry* entry) { return CatalogAccess::Tree::Next(entry); }
CatalogEntry* Previous(const CatalogEntry* entry) { return CatalogAccess::Tree::Previous(entry); }
std::size_t Position(const CatalogEntry* entry) { return CatalogAccess::Tree::Rank(entry); }
CatalogEntry* EntryAt(const CatalogList& list, std::size_t position) {
  return CatalogAccess::Entries(list).At(position);
}

std::vector<KeyCell> GroupMembers(std::string_view description) {
  std::vector<KeyCell> members;
  // Cells start every KeyLength + 1 characters. For "ANA  LUIS" (9 characters) that gives "ANA "
  // at 0 and "LUIS" at 5, and the loop stops at 10.
  for (std::size_t p = 0; p + KeyLength <= description.size(); p += KeyLength + 1) {
    members.emplace_back(description.substr(p, KeyLength));
  }
  return members;
}

std::string GroupCells(std::string_view typed) {
  std::string cells;
  std::size_t p = 0;
  // Neither a blank nor a comma can be typed in a key, so both separate.
  constexpr std::string_view separators = " ,";
  while ((p = typed.find_first_not_of(separators, p)) != std::string_view::npos) {
    // find_first_of gives npos for the last member; min turns it into the text's end.
    const std::size_t end = std::min(typed.find_first_of(separators, p), typed.size());
    // For "ANA LUIS", "ANA" becomes "ANA " and "LUIS" stays whole, giving "ANA  LUIS". A
    // five-character member returns the whole text, which GroupMembers then splits into cells that
    // do not match the members.
    if (end - p > KeyLength) return std::string(typed);
    if (!cells.empty()) cells += ' ';
    cells += PadKey(typed.substr(p, end - p)).Str();
    p = end;
  }
  return cells;
}

int ValidateGroup(const SubjectList& subjects, std::string_view description) {
  for (const KeyCell& member : GroupMembers(description)) {
    // The group test comes first, so a group member reports GroupInGroup even though it exists.
    if (IsGroupKey(member)) return MessageNumber::GroupInGroup;
    if (EntryOfCell(subjects, member) == nullptr) return MessageNumber::UnknownGroupMember;
  }
  return 0;
}

bool SubjectInGroup(const SubjectList& subjects, std::string_view key) {
  if (IsNoKey(key)) return false;
  for (const CatalogEntry* e = First(subjects); e; e = Next(e)) {
    if (IsGroupKey(e->Key()) && e->Description.find(key) != std::string::npos) return true;
  }
  return false;
}

}  // namespace valdo
