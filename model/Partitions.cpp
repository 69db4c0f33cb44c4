/*
 * Implements the partition list over a SequenceTree whose per-subtree aggregate is the entry with
 * the greatest Text. PartitionAccess, the friend of both classes, also keeps TextCount, a count of
 * entries per Text that lets PartitionExists answer with a hash lookup instead of a walk.
 * Insertion descends from the root using the Greatest aggregate to find its place. The free
 * functions wrap these helpers, apply the memory floor, turn std::bad_alloc into a failure result
 * and set PartitionsModified on success. Each change of a Text has to update both TextCount and
 * the Greatest aggregates on the path to the root.
 */
#include "model/Partitions.h"

#include <new>

#include "model/Model.h"

namespace valdo {

namespace {
using Tree = SequenceTree<PartitionEntry>;
}

struct PartitionAccess {
  static Tree& Entries(PartitionList& list) { return list.Entries; }
  static const Tree& Entries(const PartitionList& list) { return list.Entries; }

  static const std::string& Greatest(const PartitionEntry* e) { return e->Greatest->TextValue; }

  // The first entry in list order whose Text is not smaller than text: the
  // entry the walk from the head stops at, sorted list or not.
  static PartitionEntry* FirstNotSmaller(const PartitionList& list, std::string_view text) {
    // The root's Greatest covers the whole list; when even that is smaller, no entry qualifies and
    // the new one goes at the end.
    PartitionEntry* n = list.Entries.Root();
    if (n == nullptr || Greatest(n) < text) return nullptr;
    while (true) {
      PartitionEntry* left = Tree::LeftOf(n);
      // The left subtree precedes n, so any qualifying entry there comes first; otherwise n,
      // otherwise the right subtree, which must hold one because this subtree's greatest
      // qualified, so the loop never reaches none.
      if (left && Greatest(left) >= text) {
        n = left;
      } else if (n->TextValue >= text) {
        return n;
      } else {
        n = Tree::RightOf(n);
      }
    }
  }

  // Several entries may share a Text; the map keeps only counts above zero.
  static void Count(PartitionList& list, const std::string& text) { ++list.TextCount[text]; }

  static void Uncount(PartitionList& list, const std::string& text) {
    auto it = list.TextCount.find(text);
    // A Text missing from the map is ignored.
    if (it != list.TextCount.end() && --it->second == 0) list.TextCount.erase(it);
  }

  // Nothing changes when memory runs out (std::bad_alloc).
  static PartitionEntry* Insert(PartitionList& list, std::string_view text, std::string_view label) {
    // The entry is filled and counted before it is linked, so when Make, the string copies or
    // Count throw, only the unlinked node needs undoing. A 60-character text keeps its first 50.
    PartitionEntry* e = list.Entries.Make();
    try {
      e->TextValue.assign(text.substr(0, PartitionTextLimit));
      e->Label.assign(label.substr(0, LabelLimit));
      Count(list, e->TextValue);
    } catch (...) {
      list.Entries.Discard(e);
      throw;
    }
    // The search reads the Text already cut, so the position matches what is stored.
    list.Entries.InsertBefore(e, FirstNotSmaller(list, e->TextValue));
    return e;
  }

  static void Delete(PartitionList& list, PartitionEntry* e) {
    // Uncount comes first because Remove destroys the entry whose Text it reads.
    Uncount(list, e->TextValue);
    list.Entries.Remove(e);
  }

  static void SetText(PartitionList& list, PartitionEntry& e, std::string_view text) {
    // The new Text is built and counted before the old one is uncounted, so a throw here leaves
    // entry and counts unchanged. Counting first also keeps the count above zero when the new Text
    // equals the old.
    std::string fresh(text.substr(0, PartitionTextLimit));
    Count(list, fresh);
    Uncount(list, e.TextValue);
    e.TextValue.swap(fresh);
    // The entry keeps its place; only the Greatest aggregates up to the root are recomputed, so
    // the list may stop being sorted.
    Tree::PullPath(&e);
  }

  static void Clear(PartitionList& list) {
    list.Entries.Clear();
    list.TextCount.clear();
  }

  static bool Exists(const PartitionList& list, std::string_view text) {
    return list.TextCount.find(std::string(text)) != list.TextCount.end();
  }
};

void PartitionEntry::PullAggregates() {
  // SequenceTree calls this after both children are current; on a tie the entry itself is kept.
  Greatest = this;
  for (const PartitionEntry* child : {Tree::LeftOf(this), Tree::RightOf(this)}) {
    if (child && child->Greatest->TextValue > Greatest->TextValue) Greatest = child->Greatest;
  }
}

PartitionEntry* InsertPartition(Model& model, PartitionList& list, std::string_view text, std::string_view label,
                                MemoryCheck check) {
  // The memory floor is checked before anything is allocated.
  if (!PassesMemoryCheck(model.Memory, check)) return nullptr;
  PartitionEntry* e;
  try {
    e = PartitionAccess::Insert(list, text, label);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // The charge counts the entry and both strings' capacities, and is made only once insertion
  // succeeded.
  NoteAllocation(model.Memory, sizeof(PartitionEntry) + e->Text().capacity() + e->Label.capacity());
  model.PartitionsModified = true;
  return e;
}

void DeletePartition(Model& model, PartitionList& list, PartitionEntry* entry) {
  // A none entry changes nothing, not even PartitionsModified.
  if (entry == nullptr) return;
  PartitionAccess::Delete(list, entry);
  model.PartitionsModified = true;
}

bool SetPartitionText(Model& model, PartitionList& list, PartitionEntry& entry, std::string_view text) {
  try {
    PartitionAccess::SetText(list, entry, text);
  } catch (const std::bad_alloc&) {
    return false;
  }
  model.PartitionsModified = true;
  return true;
}

// PartitionsModified is not set here.
void ClearPartitions(PartitionList& list) { PartitionAccess::Clear(list); }

std::size_t CountPartitions(const PartitionList& list) { return PartitionAccess::Entries(list).Count(); }

bool PartitionExists(const PartitionList& list, std::string_view text) { return PartitionAccess::Exists(list, text); }

PartitionEntry* First(const PartitionList& list) { return PartitionAccess::Entries(list).Head(); }
PartitionEntry* Last(const PartitionList& list) { return PartitionAccess::Entries(list).Tail(); }
PartitionEntry* Next(const PartitionEntry* entry) { return Tree::Next(entry); }
PartitionEntry* Previous(const PartitionEntry* entry) { return Tree::Previous(entry); }
std::size_t Position(const PartitionEntry* entry) { return Tree::Rank(entry); }
PartitionEntry* PartitionAt(const PartitionList& list, std::size_t position) {
  return PartitionAccess::Entries(list).At(position);
}

}  // namespace valdo
