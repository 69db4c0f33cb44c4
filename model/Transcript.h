#pragma once
// The Transcript: TranscriptRecords in ascending Time; a record inserted with
// the Time of existing ones goes in front of all of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/KeyCell.h"
#include "model/MemoryFloor.h"
#include "model/ObservationText.h"
#include "model/SequenceTree.h"
#include "model/TimeStamp.h"

namespace valdo {

struct Model;

// A record's codes and subjects go in pairs: the first pair is the one
// every record must have, the other two are the optional interaction keys.
struct CodeSubjectPair {
  KeyCell Code;
  KeyCell Subject;
};
constexpr std::size_t PairCount = 3;
using CodeSubjectPairs = std::array<CodeSubjectPair, PairCount>;

// What the editors and the readers hand to InsertRecord.
struct RecordValue {
  TimeStamp Time = ZeroTimeStamp;
  CodeSubjectPairs Pairs;
  std::string Observation;
};

// One record of a list. Time never changes in place (a changed record is
// deleted and inserted again) and Hidden changes only through SetHidden or
// SetAllHidden, which keep the counts behind NextVisible right; every other
// field is free to change.
class TranscriptRecord : public SequenceNode<TranscriptRecord> {
 public:
  const TimeStamp& Time() const { return TimeValue; }
  CodeSubjectPairs Pairs;
  ObservationText Observation;
  bool Hidden() const { return HiddenFlag; }
  bool IntervalEnd = false;
  std::uint32_t KappaCount = 0;

 private:
  friend class SequenceTree<TranscriptRecord>;
  friend struct TranscriptAccess;
  void PullAggregates();

  TimeStamp TimeValue;
  bool HiddenFlag = false;
  std::uint32_t VisibleCount = 1;  // records of the subtree whose Hidden is clear
};

class TranscriptList {
 public:
  TranscriptList() = default;
  TranscriptList(TranscriptList&&) noexcept = default;
  TranscriptList& operator=(TranscriptList&&) noexcept = default;

 private:
  friend struct TranscriptAccess;
  SequenceTree<TranscriptRecord> Records;
};

// Where a loaded record goes among the records of its Time: in front of them
// all, as InsertRecord puts it (the newest first), or after them all, so that
// records of equal Time keep the order in which they were read.
enum class EqualTimes { NewestFirst, InReadingOrder };

// Copies the value (observation cut to 231 characters, each key cell padded
// to 4 with blanks), clears the work fields and links the record in front of
// the first record whose Time is not smaller (text comparison), or at the
// end. Sets TranscriptionModified whatever the list. None when the memory
// check refuses or memory is exhausted (then show MessageNumber::NoMemory).
// With InReadingOrder the record goes after the records of its Time instead,
// so that records captured within one hundredth keep the order of capture.
TranscriptRecord* InsertRecord(Model& model, TranscriptList& list, const RecordValue& value, MemoryCheck check,
                               EqualTimes placement);
TranscriptRecord* InsertRecord(Model& model, TranscriptList& list, const RecordValue& value, MemoryCheck check);

// Unlinks and frees the record; sets TranscriptionModified.
void DeleteRecord(Model& model, TranscriptList& list, TranscriptRecord* record);

// Frees every record.
void ClearTranscript(TranscriptList& list);

std::size_t CountRecords(const TranscriptList& list);


// Loads many records at once with exactly the order that inserting each
// value, in the order added, would give (InsertRecord, or for InReadingOrder
// the insertion after the records of equal Time): one sort and one relinking
// of the list for the whole load instead of a tree search per record (so use
// one loader per file, not one per record). The records join the list at
// Finish (or when the loader ends); until then the list is unchanged. No
// memory check: a reader tests MemoryFloorHolds per line itself.
class TranscriptLoader {
 public:
  TranscriptLoader(Model& model, TranscriptList& list, EqualTimes placement = EqualTimes::NewestFirst);
  TranscriptLoader(const TranscriptLoader&) = delete;
  TranscriptLoader& operator=(const TranscriptLoader&) = delete;
  ~TranscriptLoader();

  // False when memory is exhausted: the record is left out.
  bool Add(const RecordValue& value);
  // Links the added records into the list; sets TranscriptionModified when
  // there were any. False when memory ran out for some of them: those are
  // left out.
  bool Finish();

 private:
  friend struct TranscriptAccess;

  // A record as it will be stored: keys padded, observation cut.
  struct Staged {
    TimeStamp Time;
    CodeSubjectPairs Pairs;
    ObservationText Observation;
  };

  // The records wait in blocks (growing never copies them) and become nodes
  // in list order at Finish, so that the list lies in memory in its order.
  static constexpr std::size_t BlockSize = 4096;
  Model& TheModel;
  TranscriptList& List;
  EqualTimes Placement;
  std::vector<std::vector<Staged>> Blocks;
  std::size_t Count = 0;
};

// Walking the list in order; Next and Previous of none are none.
TranscriptRecord* First(const TranscriptList& list);
TranscriptRecord* Last(const TranscriptList& list);
TranscriptRecord* Next(const TranscriptRecord* record);
TranscriptRecord* Previous(const TranscriptRecord* record);
// Position from 0 and the record at a position (none past the end); O(log n).
std::size_t Position(const TranscriptRecord* record);
TranscriptRecord* RecordAt(const TranscriptList& list, std::size_t position);

// The first record whose Time is not smaller than time (text comparison), or
// none: where InsertRecord would put a record of that time; O(log n).
TranscriptRecord* FirstAtOrAfter(const TranscriptList& list, std::string_view time);

// Visibility.
void SetHidden(TranscriptRecord& record, bool hidden);
void SetAllHidden(TranscriptList& list, bool hidden);
// The nearest following / preceding record whose Hidden is clear, or none
// (none for none); O(log n) however many hidden records lie between.
TranscriptRecord* NextVisible(const TranscriptRecord* record);
TranscriptRecord* PreviousVisible(const TranscriptRecord* record);
TranscriptRecord* FirstVisible(const TranscriptList& list);
TranscriptRecord* LastVisible(const TranscriptList& list);
std::size_t CountVisible(const TranscriptList& list);
// Among the visible records: the number of visible records before a record
// (its position from 0 when it is visible) and the visible record at a
// position (none past the end); O(log n).
std::size_t VisiblePosition(const TranscriptRecord* record);
TranscriptRecord* VisibleRecordAt(const TranscriptList& list, std::size_t position);

// True when one of the three pairs fits: code empty or equal, and subject
// empty or equal.
// False for none. An empty key is a text of length 0 (four blanks are a key).
bool RecordMatches(const TranscriptRecord* record, std::string_view code, std::string_view subject);

// A blank key cell means "none": it is never in use and never renamed.

// True when some record holds the key as the code of one of its pairs.
bool CodeInUse(const TranscriptList& list, std::string_view code);
// True when some record holds the key as the subject of one of its pairs.
bool SubjectInUse(const TranscriptList& list, std::string_view subject);

// Every code cell (subject cell) equal to the old key becomes the new key
// padded to 4; nothing for a blank old key. Sets TranscriptionModified when
// a record changed.
void RenameCode(Model& model, TranscriptList& list, std::string_view oldKey, std::string_view newKey);
void RenameSubject(Model& model, TranscriptList& list, std::string_view oldKey, std::string_view newKey);

}  // namespace valdo
