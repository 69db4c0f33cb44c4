// The model's lists against the literal walks, on random sequences of
// operations: equal times, odd time texts, short keys, renamed keys,
// partitions whose text changed in place.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "LiteralLists.h"
#include "model/Model.h"

namespace valdo {
namespace {

// Wraps an mt19937 seeded from the test parameter, so each seed replays the same sequence of
// operations.
class Random {
 public:
  explicit Random(unsigned seed) : Engine(seed) {}
  // Uniform in [0, n-1]. n must not be zero, which is why every branch that picks an index runs
  // only when the list is non-empty.
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(Engine); }
  // Chance(10) is true for draws 0 to 9 of 0 to 99, ten in a hundred.
  bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  std::mt19937 Engine;
};

std::string RandomTime(Random& rnd) {
  // About one time in ten comes from these malformed texts, among them the empty text, so the
  // ordering must hold for times that are not well formed.
  static const char* const odd[] = {"", "0001", "ab", "99999999", "0000010", "0000010a", "\xff", " 0000100"};
  if (rnd.Chance(10)) return rnd.Pick(odd);
  // A narrow range, so that equal times are common.
  return ComposeTimeStamp(0, 0, static_cast<int>(rnd.Below(12)), static_cast<int>(rnd.Below(3))).Str();
}

// Walks list and oracle together, checking time, id, hidden flag and both absolute and visible
// positions in both directions. It ends with the visible count and a backward walk from the tail,
// so broken back links also show.
void ExpectSameTranscript(const TranscriptList& list, const literal::Transcript& oracle) {
  ASSERT_EQ(CountRecords(list), oracle.Records.size());
  std::size_t visible = 0;
  const TranscriptRecord* r = First(list);
  std::size_t i = 0;
  for (const literal::Record& o : oracle.Records) {
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->Time(), o.Time) << "at " << i;
    ASSERT_EQ(r->Observation, o.Id) << "at " << i;
    ASSERT_EQ(r->Hidden(), o.Hidden) << "at " << i;
    ASSERT_EQ(Position(r), i);
    ASSERT_EQ(RecordAt(list, i), r);
    // A hidden record's visible position is checked too: it equals the number of visible records
    // before it.
    ASSERT_EQ(VisiblePosition(r), visible);
    if (!o.Hidden) {
      ASSERT_EQ(VisibleRecordAt(list, visible), r);
      ++visible;
    }
    r = Next(r);
    ++i;
  }
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(CountVisible(list), visible);
  std::size_t back = 0;
  for (const TranscriptRecord* p = Last(list); p; p = Previous(p)) ++back;
  EXPECT_EQ(back, oracle.Records.size());
}

class TranscriptOracle : public ::testing::TestWithParam<unsigned> {};

TEST_P(TranscriptOracle, RandomOperationsGiveTheLiteralOrder) {
  Random rnd(GetParam());
  Model m;
  literal::Transcript oracle;
  // Keeps the pointer handed out for each id, to prove later that nodes are never moved or reused
  // while live.
  std::unordered_map<std::string, TranscriptRecord*> held;  // nodes kept across operations
  int nextId = 0;
  // op decides the step: under 30 inserts, 30 to 36 loads a batch, 37 to 69 deletes, 70 to 89
  // hides one record, 90 and 91 hide all, the rest queries. An empty list always inserts.
  for (int step = 0; step < 2500; ++step) {
    std::size_t size = oracle.Records.size();
    std::size_t op = rnd.Below(100);
    if (op < 30 || size == 0) {
      RecordValue v;
      v.Time = RandomTime(rnd);
      v.Observation = std::to_string(nextId++);
      TranscriptRecord* r = InsertRecord(m, m.Transcript, v, MemoryCheck::None);
      // The oracle's plain Insert mirrors InsertRecord's newest-first place among equal times.
      oracle.Insert(v.Time.Str(), v.Observation);
      held[v.Observation] = r;
    } else if (op < 37) {
      // A batch through the loader, as a reader or a merge adds records.
      const EqualTimes placement = rnd.Chance(50) ? EqualTimes::NewestFirst : EqualTimes::InReadingOrder;
      TranscriptLoader loader(m, m.Transcript, placement);
      // Half the batches hold 0 to 3 records and half 0 to 39, so small and larger loads both
      // occur, and a batch may be empty.
      std::size_t count = rnd.Chance(50) ? rnd.Below(4) : rnd.Below(40);
      for (std::size_t k = 0; k < count; ++k) {
        RecordValue v;
        v.Time = RandomTime(rnd);
        v.Observation = std::to_string(nextId++);
        loader.Add(v);
        if (placement == EqualTimes::NewestFirst) {
          oracle.Insert(v.Time.Str(), v.Observation);
        } else {
          oracle.InsertAfterEqualTimes(v.Time.Str(), v.Observation);
        }
      }
      // Records added through the loader are only placed when it finishes, so held is rebuilt from
      // a full walk afterwards.
      loader.Finish();
      for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) held[r->Observation] = r;
    } else if (op < 70) {
      std::size_t index = rnd.Below(size);
      auto it = oracle.At(index);
      TranscriptRecord* r = RecordAt(m.Transcript, index);
      // The node at this index must be the very one stored for its id, so position and node
      // identity agree.
      ASSERT_EQ(r, held[it->Id]);
      DeleteRecord(m, m.Transcript, r);
      held.erase(it->Id);
      oracle.Records.erase(it);
    } else if (op < 90) {
      std::size_t index = rnd.Below(size);
      bool hidden = rnd.Chance(80);
      oracle.At(index)->Hidden = hidden;
      SetHidden(*RecordAt(m.Transcript, index), hidden);
    } else if (op < 92) {
      bool hidden = rnd.Chance(70);
      for (literal::Record& o : oracle.Records) o.Hidden = hidden;
      SetAllHidden(m.Transcript, hidden);
    } else {
      std::size_t index = rnd.Below(size);
      TranscriptRecord* r = RecordAt(m.Transcript, index);
      // The oracle gives -1 when no visible neighbour exists, which maps to nullptr.
      long next = oracle.NextVisible(index);
      long previous = oracle.PreviousVisible(index);
      EXPECT_EQ(NextVisible(r), next < 0 ? nullptr : RecordAt(m.Transcript, static_cast<std::size_t>(next)));
      EXPECT_EQ(PreviousVisible(r),
                previous < 0 ? nullptr : RecordAt(m.Transcript, static_cast<std::size_t>(previous)));
      std::string time = RandomTime(rnd);
      // Counts the records with a time smaller than the probe; FirstAtOrAfter must stop at that
      // index.
      std::size_t at = 0;
      for (const literal::Record& o : oracle.Records) {
        if (o.Time >= time) break;
        ++at;
      }
      EXPECT_EQ(FirstAtOrAfter(m.Transcript, time), RecordAt(m.Transcript, at));
    }
    // A full comparison every 97 steps keeps the run short while still catching drift early.
    if (step % 97 == 0) {
      ASSERT_NO_FATAL_FAILURE(ExpectSameTranscript(m.Transcript, oracle));
      // Nodes never move: every pointer handed out still shows its record.
      for (const auto& [id, r] : held) ASSERT_EQ(r->Observation, id);
    }
  }
  ASSERT_NO_FATAL_FAILURE(ExpectSameTranscript(m.Transcript, oracle));
  // Visible walks from the head and from the tail match the literal ones.
  std::vector<std::string> forward;
  std::vector<std::string> expected;
  for (const TranscriptRecord* r = FirstVisible(m.Transcript); r; r = NextVisible(r)) forward.push_back(r->Observation);
  for (const literal::Record& o : oracle.Records) {
    if (!o.Hidden) expected.push_back(o.Id);
  }
  EXPECT_EQ(forward, expected);
  std::vector<std::string> backward;
  for (const TranscriptRecord* r = LastVisible(m.Transcript); r; r = PreviousVisible(r)) {
    // Inserting at the front turns the tail-to-head walk back into head-to-tail order for the
    // comparison.
    backward.insert(backward.begin(), r->Observation);
  }
  EXPECT_EQ(backward, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TranscriptOracle, ::testing::Values(1u, 2u, 3u, 4u));

class PartitionOracle : public ::testing::TestWithParam<unsigned> {};

TEST_P(PartitionOracle, RandomOperationsGiveTheLiteralOrder) {
  Random rnd(GetParam());
  // Texts that begin one another, the empty text, a byte above 127 and an uppercase letter test
  // byte order and prefix order.
  static const char* const texts[] = {"", "a", "ab", "abc", "b", "ba", "casa", "come", "perro", "z", "\x82", "A"};
  Model m;
  literal::Partitions oracle;
  int nextId = 0;
  for (int step = 0; step < 3000; ++step) {
    std::size_t size = oracle.Entries.size();
    std::size_t op = rnd.Below(100);
    // Half the steps insert, 15 in a hundred delete, 20 change a text in place and the rest ask
    // whether a text exists.
    if (op < 50 || size == 0) {
      std::string text = rnd.Pick(texts);
      std::string label = std::to_string(nextId++);
      InsertPartition(m, m.Partitions, text, label, MemoryCheck::None);
      oracle.Insert(text, label);
    } else if (op < 65) {
      std::size_t index = rnd.Below(size);
      DeletePartition(m, m.Partitions, PartitionAt(m.Partitions, index));
      oracle.Entries.erase(std::next(oracle.Entries.begin(), index));
    } else if (op < 85) {
      // The partition editor changes a text in place: the list may no longer be sorted.
      std::size_t index = rnd.Below(size);
      std::string text = rnd.Pick(texts);
      // The entry keeps its place when its text changes; the oracle changes its text in place as
      // well.
      SetPartitionText(m, m.Partitions, *PartitionAt(m.Partitions, index), text);
      std::next(oracle.Entries.begin(), index)->Text = text;
    } else {
      std::string text = rnd.Pick(texts);
      EXPECT_EQ(PartitionExists(m.Partitions, text), oracle.Exists(text)) << text;
    }
    ASSERT_EQ(CountPartitions(m.Partitions), oracle.Entries.size());
    // The full walk runs every 53 steps and once more on the last step, so the final state is
    // always compared.
    if (step % 53 == 0 || step == 2999) {
      const PartitionEntry* e = First(m.Partitions);
      std::size_t i = 0;
      for (const literal::Partition& o : oracle.Entries) {
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->Text(), o.Text) << "at " << i << " step " << step;
        ASSERT_EQ(e->Label, o.Label) << "at " << i << " step " << step;
        ASSERT_EQ(Position(e), i);
        e = Next(e);
        ++i;
      }
      ASSERT_EQ(e, nullptr);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PartitionOracle, ::testing::Values(1u, 2u, 3u, 4u));

class CatalogOracle : public ::testing::TestWithParam<unsigned> {};

TEST_P(CatalogOracle, LookupsFindTheFirstEntryWithTheKey) {
  Random rnd(GetParam());
  // Short keys next to their blank-padded forms, a five-character key, the empty key, four blanks,
  // a group key and an uppercase key.
  static const char* const keys[] = {"a", "a   ", "ab", "ab  ", "abcd", "abcdx", "", "    ", "*G  ", "A   "};
  Model m;
  literal::Catalog oracle;
  int nextId = 0;
  for (int step = 0; step < 3000; ++step) {
    std::size_t size = oracle.Entries.size();
    std::size_t op = rnd.Below(100);
    std::string key = rnd.Pick(keys);
    if (op < 40 || size == 0) {
      std::string id = std::to_string(nextId++);
      AppendEntry(m, m.Codes, key, id, MemoryCheck::None);
      // The oracle holds the key cut to four characters and not padded, so "abcdx" equals "abcd"
      // while "a" and "a   " stay different.
      oracle.Entries.push_back({key.substr(0, 4), id});
    } else if (op < 55) {
      std::size_t index = rnd.Below(size);
      DeleteEntry(m, m.Codes, EntryAt(m.Codes, index));
      oracle.Entries.erase(std::next(oracle.Entries.begin(), index));
    } else if (op < 70) {
      std::size_t index = rnd.Below(size);
      SetEntryKey(m, m.Codes, *EntryAt(m.Codes, index), key);
      std::next(oracle.Entries.begin(), index)->Key = key.substr(0, 4);
    } else {
      // The oracle gives the index of the first entry with the key, or -1. FindEntry must return
      // that same node and report the same position.
      long found = oracle.Find(key);
      CatalogEntry* e = FindEntry(m.Codes, key);
      ASSERT_EQ(e, found < 0 ? nullptr : EntryAt(m.Codes, static_cast<std::size_t>(found))) << '"' << key << '"';
      if (e) {
        ASSERT_EQ(Position(e), static_cast<std::size_t>(found));
      }
      // KeyExists is checked while leaving out one entry picked at random, against the oracle
      // leaving out the same index.
      long excluded = size == 0 ? -1 : static_cast<long>(rnd.Below(size));
      EXPECT_EQ(KeyExists(m.Codes, key, EntryAt(m.Codes, static_cast<std::size_t>(excluded))),
                oracle.KeyExists(key, excluded));
    }
    ASSERT_EQ(CountEntries(m.Codes), oracle.Entries.size());
  }
  // A final walk checks that every entry kept its key and description in the oracle's order.
  const CatalogEntry* e = First(m.Codes);
  for (const literal::Entry& o : oracle.Entries) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Key(), o.Key);
    EXPECT_EQ(e->Description, o.Id);
    e = Next(e);
  }
  EXPECT_EQ(e, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CatalogOracle, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace valdo
