/*
 * Keeps a transcript as a SequenceTree of records ordered by Time text, each node also holding
 * VisibleCount, the number of records in its subtree whose Hidden is clear, which PullAggregates
 * recomputes from the children. TranscriptAccess holds all the code that reaches private fields:
 * time searches that pick where a record is linked, walks over visible records guided by the
 * counts, and the bulk-load steps. InsertRecord stages a value, makes a node, links it at a time
 * bound and notes its footprint. TranscriptLoader stages values in blocks, and Finish either sorts
 * them once and merges them with one Rebuild, or links each one alone.
 */
#include "model/Transcript.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "model/Model.h"

namespace valdo {

namespace {
using Tree = SequenceTree<TranscriptRecord>;
}

// Together with the friend declarations in the header, this is the only code that touches the tree
// and the private record fields.
struct TranscriptAccess {
  static Tree& Records(TranscriptList& list) { return list.Records; }
  static const Tree& Records(const TranscriptList& list) { return list.Records; }

  // A missing child counts as no visible records, so leaves need no special case.
  static std::uint32_t Visible(const TranscriptRecord* r) { return r ? r->VisibleCount : 0; }

  // Builds the stored form before any node exists, so a failure while staging leaves the list
  // unchanged.
  static TranscriptLoader::Staged Stage(const RecordValue& value) {
    TranscriptLoader::Staged staged{value.Time, {}, ObservationText(value.Observation)};
    for (std::size_t i = 0; i < PairCount; ++i) {
      staged.Pairs[i] = {PadKey(value.Pairs[i].Code), PadKey(value.Pairs[i].Subject)};
    }
    return staged;
  }

  // Allocates the node but does not link it; the caller must Link it or pass it to MergeSorted.
  // The staged observation is moved from.
  static TranscriptRecord* Make(TranscriptList& list, TranscriptLoader::Staged&& staged) {
    TranscriptRecord* r = list.Records.Make();
    r->TimeValue = staged.Time;
    r->Pairs = staged.Pairs;
    r->Observation = std::move(staged.Observation);
    return r;
  }

  // A record's node, and the heap block of an observation too long to fit in it.
  static std::size_t Footprint(const ObservationText& observation) {
    // An observation within InlineCapacity adds nothing; a longer one adds its whole length.
    std::size_t text = observation.size();
    return sizeof(TranscriptRecord) + (text > ObservationText::InlineCapacity ? text : 0);
  }

  static void SetHidden(TranscriptRecord& r, bool hidden) {
    // Skipping an unchanged flag avoids the walk to the root; PullPath refreshes VisibleCount on
    // every ancestor.
    if (r.HiddenFlag == hidden) return;
    r.HiddenFlag = hidden;
    Tree::PullPath(&r);
  }

  static void SetAllHidden(TranscriptList& list, bool hidden) {
    for (TranscriptRecord* r = list.Records.Head(); r; r = Tree::Next(r)) {
      r->HiddenFlag = hidden;
      // No PullPath is needed here: once every flag is equal, each subtree's count is either 0 or
      // its size, so every node is set directly in one O(n) pass.
      r->VisibleCount = hidden ? 0 : static_cast<std::uint32_t>(Tree::SizeOf(r));
    }
  }

  // The leftmost (rightmost) visible record of a subtree that has one.
  static TranscriptRecord* LeftmostVisible(TranscriptRecord* n) {
    // Goes left while the left subtree has a visible record, otherwise takes this node if visible,
    // otherwise goes right; null when the subtree has none.
    while (n) {
      if (Visible(Tree::LeftOf(n)) > 0) {
        n = Tree::LeftOf(n);
      } else if (!n->HiddenFlag) {
        return n;
      } else {
        n = Tree::RightOf(n);
      }
    }
    return nullptr;
  }

  static TranscriptRecord* RightmostVisible(TranscriptRecord* n) {
    while (n) {
      if (Visible(Tree::RightOf(n)) > 0) {
        n = Tree::RightOf(n);
      } else if (!n->HiddenFlag) {
        return n;
      } else {
        n = Tree::LeftOf(n);
      }
    }
    return nullptr;
  }

  static TranscriptRecord* NextVisible(const TranscriptRecord* r) {
    // A visible record in the right subtree comes first; otherwise climb, and the first ancestor
    // reached from its left child, or its right subtree, follows r. Ancestors reached from the
    // right precede r and are passed over.
    TranscriptRecord* x = Tree::RightOf(r);
    if (Visible(x) > 0) return LeftmostVisible(x);
    for (const TranscriptRecord* c = r; Tree::ParentOf(c); c = Tree::ParentOf(c)) {
      TranscriptRecord* p = Tree::ParentOf(c);
      if (c == Tree::LeftOf(p)) {
        if (!p->HiddenFlag) return p;
        if (Visible(Tree::RightOf(p)) > 0) return LeftmostVisible(Tree::RightOf(p));
      }
    }
    return nullptr;
  }

  static TranscriptRecord* PreviousVisible(const TranscriptRecord* r) {
    // Mirror of NextVisible: the left subtree, then ancestors reached from their right child.
    TranscriptRecord* x = Tree::LeftOf(r);
    if (Visible(x) > 0) return RightmostVisible(x);
    for (const TranscriptRecord* c = r; Tree::ParentOf(c); c = Tree::ParentOf(c)) {
      TranscriptRecord* p = Tree::ParentOf(c);
      if (c == Tree::RightOf(p)) {
        if (!p->HiddenFlag) return p;
        if (Visible(Tree::LeftOf(p)) > 0) return RightmostVisible(Tree::LeftOf(p));
      }
    }
    return nullptr;
  }

  static std::size_t VisiblePosition(const TranscriptRecord* r) {
    // Adds, for each ancestor reached from its right, its left subtree and itself if visible.
    // Example: 2 visible on r's left, parent p visible with 3 on its left gives 2 + 3 + 1 = 6.
    std::size_t position = Visible(Tree::LeftOf(r));
    for (const TranscriptRecord* c = r; Tree::ParentOf(c); c = Tree::ParentOf(c)) {
      const TranscriptRecord* p = Tree::ParentOf(c);
      if (c == Tree::RightOf(p)) position += Visible(Tree::LeftOf(p)) + (p->HiddenFlag ? 0 : 1);
    }
    return position;
  }

  static TranscriptRecord* VisibleAt(const TranscriptList& list, std::size_t position) {
    TranscriptRecord* n = list.Records.Root();
    // Skips whole left subtrees by their counts; a visible node uses up one position. Example:
    // position 4 with 3 on the left leaves 1, this visible node leaves 0, and the search goes
    // right.
    while (n) {
      std::size_t left = Visible(Tree::LeftOf(n));
      if (position < left) {
        n = Tree::LeftOf(n);
        continue;
      }
      position -= left;
      if (!n->HiddenFlag) {
        if (position == 0) return n;
        --position;
      }
      n = Tree::RightOf(n);
    }
    return nullptr;
  }

  // The first record whose Time is not smaller than time. The list is always
  // in ascending Time, so this is the record the walk from the head stops at.
  static TranscriptRecord* LowerBound(const TranscriptList& list, std::string_view time) {
    TranscriptRecord* tail = list.Records.Tail();
    // When even the tail is smaller no record qualifies; this also ends appends in time order
    // without a descent. Comparison is by text.
    if (tail == nullptr || tail->TimeValue < time) return nullptr;
    TranscriptRecord* found = nullptr;
    for (TranscriptRecord* n = list.Records.Root(); n;) {
      // Each qualifying node is remembered and the search goes left for an earlier one, so the
      // last one remembered is the first.
      if (n->TimeValue >= time) {
        found = n;
        n = Tree::LeftOf(n);
      } else {
        n = Tree::RightOf(n);
      }
    }
    return found;
  }

  // The first record whose Time is greater than time.
  static TranscriptRecord* UpperBound(const TranscriptList& list, std::string_view time) {
    TranscriptRecord* tail = list.Records.Tail();
    // Strictly greater, so a record of equal Time lies before the bound.
    if (tail == nullptr || tail->TimeValue <= time) return nullptr;
    TranscriptRecord* found = nullptr;
    for (TranscriptRecord* n = list.Records.Root(); n;) {
      if (n->TimeValue > time) {
        found = n;
        n = Tree::LeftOf(n);
      } else {
        n = Tree::RightOf(n);
      }
    }
    return found;
  }

  static void Link(TranscriptList& list, TranscriptRecord* r, EqualTimes placement = EqualTimes::NewestFirst) {
    // NewestFirst goes in front of equal times, InReadingOrder after them; a null bound puts the
    // record at the end.
    list.Records.InsertBefore(r, placement == EqualTimes::NewestFirst ? LowerBound(list, r->TimeValue)
                                                                      : UpperBound(list, r->TimeValue));
  }

  // Packed holds the time's bytes with the first byte most significant, Length breaks ties and
  // Index points back to the staged record.
  struct Order {
    std::uint64_t Packed;
    std::uint32_t Length;
    std::uint32_t Index;
  };

  // Positions of times in the order that inserting each, one after the
  // other, gives them: ascending, and among equal times the later first
  // (NewestFirst) or in the order added. A byte-wise radix sort, least
  // significant byte first, on the time packed into 8 bytes and then its
  // length (a shorter time before a longer one it begins); being stable, it
  // keeps equal times in the order it starts from, the last added first or
  // the first.
  template <class TimeAt>
  static std::vector<Order> InsertionOrder(std::size_t count, TimeAt timeAt, EqualTimes placement) {
    std::vector<Order> order(count);
    for (std::size_t i = 0; i < count; ++i) {
      // For NewestFirst the input runs from the last added, so the stable sort leaves the later of
      // equal times first.
      const std::size_t index = placement == EqualTimes::NewestFirst ? count - 1 - i : i;
      const TimeStamp& t = timeAt(index);
      std::uint64_t packed = 0;
      for (std::size_t k = 0; k < TimeStampLength; ++k) {
        // Missing bytes are 0: "0102" packs as its four bytes then four zeros, with Length 4.
        packed = packed << 8 | (k < t.size() ? static_cast<unsigned char>(t[k]) : 0u);
      }
      order[i] = {packed, static_cast<std::uint32_t>(t.size()), static_cast<std::uint32_t>(index)};
    }
    // Pass 0 sorts by Length, the least significant key; passes 1 to 8 sort by the bytes from the
    // last character to the first.
    constexpr int Digits = TimeStampLength + 1;  // the length, then the bytes from the last
    auto digit = [](const Order& o, int d) -> unsigned {
      return d == 0 ? o.Length : static_cast<unsigned>(o.Packed >> (8 * (d - 1)) & 0xff);
    };
    // Every pass's histogram depends only on the values, so all nine are counted in one scan.
    std::vector<std::array<std::size_t, 256>> counts(Digits);
    for (auto& c : counts) c.fill(0);
    for (const Order& o : order) {
      for (int d = 0; d < Digits; ++d) ++counts[d][digit(o, d)];
    }
    std::vector<Order> spare(count);
    for (int d = 0; d < Digits; ++d) {
      auto& c = counts[d];
      // For example, when every time has length 8, pass 0 is skipped.
      if (std::find(c.begin(), c.end(), count) != c.end()) continue;  // one value: nothing moves
      std::size_t at = 0;
      // Turns counts into starting offsets: counts 2, 0, 3 become 0, 2, 2.
      for (std::size_t& n : c) at += std::exchange(n, at);
      // Scattering in the current order keeps the sort stable.
      for (const Order& o : order) spare[c[digit(o, d)]++] = o;
      order.swap(spare);
    }
    return order;
  }

  // Relinks the list with records already in insertion order: each goes in
  // front of the records of its time already in the list, or after them.
  // merged is reserved for the whole list, so that nothing is allocated here.
  static void MergeSorted(TranscriptList& list, const std::vector<TranscriptRecord*>& added,
                          std::vector<TranscriptRecord*>& merged, EqualTimes placement) {
    // Both sequences are ascending; old records are taken while smaller, and with InReadingOrder
    // also while equal, which matches linking each new record at LowerBound or UpperBound.
    const bool after = placement == EqualTimes::InReadingOrder;
    TranscriptRecord* old = list.Records.Head();
    for (TranscriptRecord* fresh : added) {
      while (old && (old->TimeValue < fresh->TimeValue || (after && old->TimeValue == fresh->TimeValue))) {
        // merged was reserved for the whole list, so these pushes do not allocate.
        merged.push_back(old);
        old = Tree::Next(old);
      }
      merged.push_back(fresh);
    }
    for (; old; old = Tree::Next(old)) merged.push_back(old);
    list.Records.Rebuild(merged);
  }
};

void TranscriptRecord::PullAggregates() {
  // Called by the tree whenever a node's children change; counts this record unless hidden, plus
  // both children.
  VisibleCount = (HiddenFlag ? 0 : 1) + TranscriptAccess::Visible(Tree::LeftOf(this)) +
                 TranscriptAccess::Visible(Tree::RightOf(this));
}

TranscriptRecord* InsertRecord(Model& model, TranscriptList& list, const RecordValue& value, MemoryCheck check) {
  return InsertRecord(model, list, value, check, EqualTimes::NewestFirst);
}

TranscriptRecord* InsertRecord(Model& model, TranscriptList& list, const RecordValue& value, MemoryCheck check,
                               EqualTimes placement) {
  // Refusal comes before any allocation.
  if (!PassesMemoryCheck(model.Memory, check)) return nullptr;
  TranscriptRecord* r;
  try {
    // A failed allocation returns null with the list unchanged.
    r = TranscriptAccess::Make(list, TranscriptAccess::Stage(value));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  TranscriptAccess::Link(list, r, placement);
  // The footprint is noted only once the record is linked.
  NoteAllocation(model.Memory, TranscriptAccess::Footprint(r->Observation));
  model.TranscriptionModified = true;
  return r;
}

void DeleteRecord(Model& model, TranscriptList& list, TranscriptRecord* record) {
  if (record == nullptr) return;
  TranscriptAccess::Records(list).Remove(record);
  model.TranscriptionModified = true;
}

// Unlike DeleteRecord, leaves TranscriptionModified as it is.
void ClearTranscript(TranscriptList& list) { TranscriptAccess::Records(list).Clear(); }

std::size_t CountRecords(const TranscriptList& list) { return TranscriptAccess::Records(list).Count(); }

TranscriptLoader::TranscriptLoader(Model& model, TranscriptList& list, EqualTimes placement)
    : TheModel(model), List(list), Placement(placement) {}

// Staged records join the list even without an explicit Finish; the result is dropped.
TranscriptLoader::~TranscriptLoader() { Finish(); }

bool TranscriptLoader::Add(const RecordValue& value) {
  try {
    // Each block is reserved to BlockSize, so pushes within it never reallocate and staged records
    // never move before Finish.
    if (Blocks.empty() || Blocks.back().size() == BlockSize) {
      std::vector<Staged> block;
      block.reserve(BlockSize);
      Blocks.push_back(std::move(block));
    }
    Blocks.back().push_back(TranscriptAccess::Stage(value));
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Count and the memory note change only when staging succeeded.
  ++Count;
  NoteAllocation(TheModel.Memory, TranscriptAccess::Footprint(Blocks.back().back().Observation));
  return true;
}

bool TranscriptLoader::Finish() {
  // With nothing staged, TranscriptionModified is left unchanged.
  if (Count == 0) return true;
  // Index i lies in block i / BlockSize at slot i % BlockSize: 5000 is block 1, slot 904.
  auto staged = [this](std::size_t i) -> Staged& { return Blocks[i / BlockSize][i % BlockSize]; };
  // Every work area is taken before the list changes; when memory is short
  // the records go in one by one, which needs none, as far as nodes can be made.
  std::vector<TranscriptAccess::Order> order;
  std::vector<TranscriptRecord*> added;
  std::vector<TranscriptRecord*> merged;
  // Rebuild touches the whole list, so only a load of at least a 32nd of it is relinked: with 3200
  // records, 100 are relinked, while 99 (3168) go one by one.
  bool relink = Count * 32 >= CountRecords(List);
  bool complete = true;
  if (relink) {
    try {
      order = TranscriptAccess::InsertionOrder(Count, [&](std::size_t i) -> const TimeStamp& {
        return staged(i).Time;
      }, Placement);
      added.reserve(Count);
      merged.reserve(CountRecords(List) + Count);
    } catch (const std::bad_alloc&) {
      // The list is still unchanged, so falling back to single links is sound.
      relink = false;
    }
  }
  try {
    if (relink) {
      // The staged records are read in a scattered order: ask for them early.
      constexpr std::size_t Ahead = 16;
      for (std::size_t k = 0; k < Count; ++k) {
        if (k + Ahead < Count) {
          // __builtin_prefetch is a GCC and Clang hint; both ends of the Staged are asked for, as
          // one may cross a cache line.
          const auto* next = reinterpret_cast<const char*>(&staged(order[k + Ahead].Index));
          __builtin_prefetch(next);
          __builtin_prefetch(next + sizeof(Staged) - 1);
        }
        // Nodes are made in sorted order and only linked later by MergeSorted.
        added.push_back(TranscriptAccess::Make(List, std::move(staged(order[k].Index))));
      }
    } else {
      for (std::size_t i = 0; i < Count; ++i) {
        // Links in the order added, exactly as InsertRecord would.
        TranscriptAccess::Link(List, TranscriptAccess::Make(List, std::move(staged(i))), Placement);
      }
    }
  } catch (const std::bad_alloc&) {
    // The records whose nodes could not be made are left out.
    complete = false;
  }
  // Runs after a failure too: every node made is already in added, because added was reserved and
  // Make throws before the push.
  if (relink) TranscriptAccess::MergeSorted(List, added, merged, Placement);
  // Reset so that a later Finish, such as the destructor's, finds nothing to do.
  Blocks.clear();
  Count = 0;
  TheModel.TranscriptionModified = true;
  return complete;
}

TranscriptRecord* First(const TranscriptList& list) { return TranscriptAccess::Records(list).Head(); }
TranscriptRecord* Last(const TranscriptList& list) { return TranscriptAccess::Records(list).Tail(); }
TranscriptRecord* Next(const TranscriptRecord* record) { return Tree::Next(record); }
TranscriptRecord* Previous(const TranscriptRecord* record) { return Tree::Previous(record); }
// Counts hidden records too; VisiblePosition counts only visible ones.
std::size_t Position(const TranscriptRecord* record) { return Tree::Rank(record); }
TranscriptRecord* RecordAt(const TranscriptList& list, std::size_t position) {
  return TranscriptAccess::Records(list).At(position);
}

TranscriptRecord* FirstAtOrAfter(const TranscriptList& list, std::string_view time) {
  return TranscriptAccess::LowerBound(list, time);
}

void SetHidden(TranscriptRecord& record, bool hidden) { TranscriptAccess::SetHidden(record, hidden); }

void SetAllHidden(TranscriptList& list, bool hidden) { TranscriptAccess::SetAllHidden(list, hidden); }

TranscriptRecord* NextVisible(const TranscriptRecord* record) {
  if (record == nullptr) return nullptr;
  TranscriptRecord* next = Tree::Next(record);
  // The neighbour is checked first; the count-guided walk is needed only when it is hidden.
  if (next == nullptr || !next->Hidden()) return next;
  return TranscriptAccess::NextVisible(record);
}

TranscriptRecord* PreviousVisible(const TranscriptRecord* record) {
  if (record == nullptr) return nullptr;
  TranscriptRecord* previous = Tree::Previous(record);
  if (previous == nullptr || !previous->Hidden()) return previous;
  return TranscriptAccess::PreviousVisible(record);
}

TranscriptRecord* FirstVisible(const TranscriptList& list) {
  // Null for an empty list or when every record is hidden.
  return TranscriptAccess::LeftmostVisible(TranscriptAccess::Records(list).Root());
}

TranscriptRecord* LastVisible(const TranscriptList& list) {
  return TranscriptAccess::RightmostVisible(TranscriptAccess::Records(list).Root());
}

std::size_t CountVisible(const TranscriptList& list) {
  return TranscriptAccess::Visible(TranscriptAccess::Records(list).Root());
}

std::size_t VisiblePosition(const TranscriptRecord* record) { return TranscriptAccess::VisiblePosition(record); }

TranscriptRecord* VisibleRecordAt(const TranscriptList& list, std::size_t position) {
  return TranscriptAccess::VisibleAt(list, position);
}

namespace {

// Only a zero-length key matches any cell.
bool Fits(std::string_view cell, std::string_view key) { return key.empty() || cell == key; }

}  // namespace

bool RecordMatches(const TranscriptRecord* record, std::string_view code, std::string_view subject) {
  if (record == nullptr) return false;
  for (const CodeSubjectPair& pair : record->Pairs) {
    if (Fits(pair.Code, code) && Fits(pair.Subject, subject)) return true;
  }
  return false;
}

bool CodeInUse(const TranscriptList& list, std::string_view code) {
  // A blank key is never reported, even where blank cells exist; hidden records are searched too.
  if (IsNoKey(code)) return false;
  for (const TranscriptRecord* r = First(list); r; r = Next(r)) {
    for (const CodeSubjectPair& pair : r->Pairs) {
      if (pair.Code == code) return true;
    }
  }
  return false;
}

bool SubjectInUse(const TranscriptList& list, std::string_view subject) {
  if (IsNoKey(subject)) return false;
  for (const TranscriptRecord* r = First(list); r; r = Next(r)) {
    for (const CodeSubjectPair& pair : r->Pairs) {
      if (pair.Subject == subject) return true;
    }
  }
  return false;
}

namespace {

bool Replace(KeyCell& cell, std::string_view oldKey, const KeyCell& newKey) {
  // Returns whether the cell changed, so that callers can set TranscriptionModified only on a real
  // change.
  if (cell != oldKey) return false;
  cell = newKey;
  return true;
}

}  // namespace

void RenameCode(Model& model, TranscriptList& list, std::string_view oldKey, std::string_view newKey) {
  if (IsNoKey(oldKey)) return;
  // Padded once, outside the loop over all records and pairs.
  KeyCell padded = PadKey(newKey);
  bool changed = false;
  for (TranscriptRecord* r = First(list); r; r = Next(r)) {
    for (CodeSubjectPair& pair : r->Pairs) changed |= Replace(pair.Code, oldKey, padded);
  }
  if (changed) model.TranscriptionModified = true;
}

void RenameSubject(Model& model, TranscriptList& list, std::string_view oldKey, std::string_view newKey) {
  if (IsNoKey(oldKey)) return;
  KeyCell padded = PadKey(newKey);
  bool changed = false;
  for (TranscriptRecord* r = First(list); r; r = Next(r)) {
    for (CodeSubjectPair& pair : r->Pairs) changed |= Replace(pair.Subject, oldKey, padded);
  }
  if (changed) model.TranscriptionModified = true;
}

}  // namespace valdo
