#pragma once
// The PartitionList: labelled pieces of observation text, kept in Text order
// as they are inserted. The partition editor may change a Text in place
// (SetPartitionText), after which the list need not be sorted; an insertion
// still goes in front of the first entry, from the head, whose Text is not
// smaller than the new one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "model/MemoryFloor.h"
#include "model/SequenceTree.h"

namespace valdo {

struct Model;

inline constexpr std::size_t PartitionTextLimit = 50;
inline constexpr std::size_t LabelLimit = 50;

// Text is read through Text() and changed only through SetPartitionText;
// Label, Frequency and Percentage are free to change (Label at most 50).
class PartitionEntry : public SequenceNode<PartitionEntry> {
 public:
  const std::string& Text() const { return TextValue; }
  std::string Label;
  double Frequency = 0;
  double Percentage = 0;

 private:
  friend class SequenceTree<PartitionEntry>;
  friend struct PartitionAccess;
  void PullAggregates();

  std::string TextValue;
  const PartitionEntry* Greatest = this;  // the entry of the subtree with the greatest Text
};

class PartitionList {
 public:
  PartitionList() = default;
  // A list moved from is left empty.
  PartitionList(PartitionList&& other) noexcept
      : Entries(std::move(other.Entries)), TextCount(std::move(other.TextCount)) {
    other.TextCount.clear();
  }
  PartitionList& operator=(PartitionList&& other) noexcept {
    if (this != &other) {
      Entries = std::move(other.Entries);
      TextCount = std::move(other.TextCount);
      other.TextCount.clear();
    }
    return *this;
  }

 private:
  friend struct PartitionAccess;
  SequenceTree<PartitionEntry> Entries;
  std::unordered_map<std::string, std::uint32_t> TextCount;
};

// Links a new entry (text and label cut to 50) in front of the first entry,
// from the head, whose Text is not smaller than text, or at the end; sets
// PartitionsModified. None when the memory check refuses or memory is
// exhausted (then show MessageNumber::NoMemory).
PartitionEntry* InsertPartition(Model& model, PartitionList& list, std::string_view text, std::string_view label,
                                MemoryCheck check);

// Unlinks and frees the entry; sets PartitionsModified.
void DeletePartition(Model& model, PartitionList& list, PartitionEntry* entry);

// Changes the Text of an entry in place (cut to 50), without moving it; sets
// PartitionsModified. False, and nothing changed, when memory is exhausted
// (then show MessageNumber::NoMemory).
bool SetPartitionText(Model& model, PartitionList& list, PartitionEntry& entry, std::string_view text);

// Frees every entry.
void ClearPartitions(PartitionList& list);

std::size_t CountPartitions(const PartitionList& list);

// True when an entry has exactly this Text (the label is not compared).
bool PartitionExists(const PartitionList& list, std::string_view text);

// Walking the list in order; Next and Previous of none are none.
PartitionEntry* First(const PartitionList& list);
PartitionEntry* Last(const PartitionList& list);
PartitionEntry* Next(const PartitionEntry* entry);
PartitionEntry* Previous(const PartitionEntry* entry);
std::size_t Position(const PartitionEntry* entry);
PartitionEntry* PartitionAt(const PartitionList& list, std::size_t position);

}  // namespace valdo
