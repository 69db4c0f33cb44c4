#pragma once
// The catalogues: CodeList and SubjectList (and the subject list that the
// dependent t test keeps aside) are lists of CatalogEntry in order of
// creation, with an index by key.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/KeyCell.h"
#include "model/MemoryFloor.h"
#include "model/SequenceTree.h"

namespace valdo {

struct Model;

inline constexpr std::size_t DescriptionLimit = 100;

// One code or subject. Key is read through Key() and changed only through
// SetEntryKey, which keeps the list's index in step; every other field is
// free to change.
class CatalogEntry : public SequenceNode<CatalogEntry> {
 public:
  const KeyCell& Key() const { return KeyValue; }

  std::string Description;  // at most DescriptionLimit characters
  double Stat1 = 0;
  double Stat2 = 0;
  double Stat3 = 0;
  CatalogEntry* ModeSubject = nullptr;  // statistic slot 4: a SubjectList entry, not owned
  double Stat5 = 0;
  double Stat6 = 0;
  double Stat7 = 0;
  double Stat8 = 0;

 private:
  friend class SequenceTree<CatalogEntry>;
  friend struct CatalogAccess;
  void PullAggregates() {}

  KeyCell KeyValue;
  std::uint64_t Serial = 0;  // order of creation, for the first entry of a key
};

class CatalogList {
 public:
  CatalogList() = default;
  // A list moved from is left empty (the dependent t test sets one aside).
  CatalogList(CatalogList&& other) noexcept
      : Entries(std::move(other.Entries)), ByKey(std::move(other.ByKey)), NextSerial(other.NextSerial) {
    other.ByKey.clear();
  }
  CatalogList& operator=(CatalogList&& other) noexcept {
    if (this != &other) {
      Entries = std::move(other.Entries);
      ByKey = std::move(other.ByKey);
      NextSerial = other.NextSerial;
      other.ByKey.clear();
    }
    return *this;
  }

 private:
  friend struct CatalogAccess;
  SequenceTree<CatalogEntry> Entries;
  // Every entry of a key, in list order.
  std::unordered_map<KeyCell, std::vector<CatalogEntry*>, KeyCellHash> ByKey;
  std::uint64_t NextSerial = 1;
};

using CodeList = CatalogList;
using SubjectList = CatalogList;

// Which catalogue an operation works on.
enum class CatalogKind { Codes, Subjects };

// Creates an entry at the end of the list with the key cut to 4 characters
// (stored as passed, not padded) and the description cut to 100; statistic
// slots at 0. Sets TranscriptionModified of the model whatever the list.
// None when the memory check refuses or memory is exhausted (then show
// MessageNumber::NoMemory).
CatalogEntry* AppendEntry(Model& model, CatalogList& list, std::string_view key, std::string_view description,
                          MemoryCheck check);

// The first entry whose key equals the key cut to 4 characters, or none.
CatalogEntry* FindEntry(const CatalogList& list, std::string_view key);

// The entry that a key cell of a record or group names: FindEntry, except
// that a blank cell means "none" and names nothing, even when a stored file
// brought an entry with a blank key.
CatalogEntry* EntryOfCell(const CatalogList& list, std::string_view cell);

// True when an entry other than excluded has exactly this key (cut to 4);
// the caller then shows MessageNumber::KeyExists where the user typed the key.
bool KeyExists(const CatalogList& list, std::string_view key, const CatalogEntry* excluded = nullptr);

// Unlinks and frees the entry; sets TranscriptionModified. ModeSubject slots
// of the model's catalogues that referred to a deleted subject become none.
void DeleteEntry(Model& model, CatalogList& list, CatalogEntry* entry);

// DeleteEntry of every entry for which doomed holds, with one pass over the
// ModeSubject slots for all of them (the interaction matrix deletes its
// generated entries, possibly tens of thousands, at once). Sets
// TranscriptionModified when an entry was deleted.
void DeleteEntries(Model& model, CatalogList& list, const std::function<bool(const CatalogEntry&)>& doomed);

// Changes the key of an entry in place (cut to 4 characters, stored as
// passed); sets TranscriptionModified. False, and nothing changed, when
// memory is exhausted (then show MessageNumber::NoMemory).
bool SetEntryKey(Model& model, CatalogList& list, CatalogEntry& entry, std::string_view key);

// Frees every entry; the modified mark is not touched.
void ClearCatalog(CatalogList& list);

std::size_t CountEntries(const CatalogList& list);

// Walking the list in order; Next and Previous of none are none.
CatalogEntry* First(const CatalogList& list);
CatalogEntry* Last(const CatalogList& list);
CatalogEntry* Next(const CatalogEntry* entry);
CatalogEntry* Previous(const CatalogEntry* entry);
// Position of an entry in its list, from 0, and the entry at a position
// (none past the end); O(log n).
std::size_t Position(const CatalogEntry* entry);
CatalogEntry* EntryAt(const CatalogList& list, std::size_t position);

// Groups.

// The member cells of a group description: 4 characters at positions 1, 6,
// 11, ... while 4 characters remain; a shorter tail is ignored.
std::vector<KeyCell> GroupMembers(std::string_view description);

// A group description as typed, members separated by one or more blanks
// (or commas), in member cells: each member padded to 4 characters, one blank between
// them ("ANA LUIS" gives "ANA  LUIS"). Unchanged when a member is longer
// than a key, so that the check below refuses it.
std::string GroupCells(std::string_view typed);

// 0 when every member cell is an existing subject that is not a group; else
// MessageNumber::GroupInGroup or MessageNumber::UnknownGroupMember for the first bad cell.
int ValidateGroup(const SubjectList& subjects, std::string_view description);

// True when some group's description holds the key as a substring; never
// for a blank key.
bool SubjectInGroup(const SubjectList& subjects, std::string_view key);

}  // namespace valdo
