/*
 * Checks the time-ordered transcript list: inserts with the newest first among equal times, times
 * compared as text, keys padded and observations cut on insert, deletion and relinking. It also
 * covers matching codes and subjects within one pair, renaming, visibility walks, lookups by time,
 * refusal at the memory floor, and TranscriptLoader in both placements. Value builds a record with
 * only the first pair filled, and Order flattens the list to time/observation strings.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Memory.h"

namespace valdo {
namespace {

// Only the first pair is set; InsertRecord turns the other pairs into four blanks.
RecordValue Value(const char* time, const char* observation = "", const char* code1 = "A",
                  const char* subject1 = "S1") {
  RecordValue v;
  v.Time = time;
  v.Pairs[0].Code = code1;
  v.Pairs[0].Subject = subject1;
  v.Observation = observation;
  return v;
}

std::vector<std::string> Order(const TranscriptList& list) {
  std::vector<std::string> order;
  for (const TranscriptRecord* r = First(list); r; r = Next(r)) {
    // The observation is appended only when present, so a bare time means an empty observation.
    order.push_back(r->Time().Str() + (r->Observation.empty() ? "" : "/" + r->Observation.Str()));
  }
  return order;
}

TEST(Transcript, InsertKeepsTimeOrderNewestFirstAmongEqualTimes) {
  Model m;
  InsertRecord(m, m.Transcript, Value("00000500"), MemoryCheck::None);
  InsertRecord(m, m.Transcript, Value("00000100"), MemoryCheck::None);
  InsertRecord(m, m.Transcript, Value("00000300", "first"), MemoryCheck::None);
  EXPECT_EQ(Order(m.Transcript), (std::vector<std::string>{"00000100", "00000300/first", "00000500"}));
  // The second record at 00000300 goes ahead of the first: the newest comes first among equal
  // times.
  InsertRecord(m, m.Transcript, Value("00000300", "second"), MemoryCheck::None);
  InsertRecord(m, m.Transcript, Value("00000900"), MemoryCheck::None);
  InsertRecord(m, m.Transcript, Value("00000000"), MemoryCheck::None);
  EXPECT_EQ(Order(m.Transcript), (std::vector<std::string>{"00000000", "00000100", "00000300/second",
                                                           "00000300/first", "00000500", "00000900"}));
  EXPECT_EQ(First(m.Transcript)->Time(), "00000000");
  EXPECT_EQ(Last(m.Transcript)->Time(), "00000900");
  EXPECT_TRUE(m.TranscriptionModified);
}

TEST(Transcript, TimesCompareAsText) {
  Model m;
  // Times compare byte by byte: "" sorts first, and "00000100" comes before "0001" because '0' <
  // '1' at the fourth byte.
  for (const char* t : {"00000100", "0001", "ab", "", "000001000"}) {
    InsertRecord(m, m.Transcript, Value(t), MemoryCheck::None);
  }
  // The nine-character time was cut to 8 and equals the first one.
  EXPECT_EQ(Order(m.Transcript), (std::vector<std::string>{"", "00000100", "00000100", "0001", "ab"}));
}

TEST(Transcript, InsertPadsKeysCutsObservationAndClearsWorkFields) {
  Model m;
  RecordValue v = Value("00010203", "", "A", "S1");
  v.Observation = std::string(300, 'o');
  TranscriptRecord* r = InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  // Short keys are padded with blanks to four characters, and unused pairs hold four blanks.
  EXPECT_EQ(r->Pairs[0].Code, "A   ");
  EXPECT_EQ(r->Pairs[0].Subject, "S1  ");
  EXPECT_EQ(r->Pairs[1].Code, "    ");
  EXPECT_EQ(r->Pairs[2].Code, "    ");
  EXPECT_EQ(r->Pairs[1].Subject, "    ");
  EXPECT_EQ(r->Pairs[2].Subject, "    ");
  // The 300-character observation is cut to 231.
  EXPECT_EQ(r->Observation.size(), 231u);
  EXPECT_FALSE(r->Hidden());
  EXPECT_FALSE(r->IntervalEnd);
  EXPECT_EQ(r->KappaCount, 0u);
}

TEST(Transcript, DeleteRecordRelinksAndMarks) {
  Model m;
  TranscriptRecord* a = InsertRecord(m, m.Transcript, Value("00000100"), MemoryCheck::None);
  TranscriptRecord* b = InsertRecord(m, m.Transcript, Value("00000200"), MemoryCheck::None);
  TranscriptRecord* c = InsertRecord(m, m.Transcript, Value("00000300"), MemoryCheck::None);
  // Cleared so the check below shows that deleting sets the flag.
  m.TranscriptionModified = false;
  DeleteRecord(m, m.Transcript, b);
  EXPECT_TRUE(m.TranscriptionModified);
  EXPECT_EQ(Next(a), c);
  EXPECT_EQ(Previous(c), a);
  DeleteRecord(m, m.Transcript, a);
  DeleteRecord(m, m.Transcript, c);
  EXPECT_EQ(First(m.Transcript), nullptr);
  EXPECT_EQ(CountRecords(m.Transcript), 0u);
}

TEST(Transcript, RecordMatchesReadsPairsTogether) {
  Model m;
  RecordValue split = Value("00000100", "", "A", "S2");
  split.Pairs[1].Code = "B";
  split.Pairs[1].Subject = "S1";
  TranscriptRecord* r = InsertRecord(m, m.Transcript, split, MemoryCheck::None);
  RecordValue third = split;
  third.Pairs[2].Code = "A";
  third.Pairs[2].Subject = "S1";
  TranscriptRecord* t = InsertRecord(m, m.Transcript, third, MemoryCheck::None);
  struct Case {
    const char* Code;
    const char* Subject;
    bool Split;
    bool Third;
  };
  // A code and subject match only within one pair, and an empty argument matches any value. Split
  // holds A/S2 and B/S1, so A with S1 fails there, while third's A/S1 pair matches. Four blanks
  // are a real key that only a blank pair holds, so third, with every pair filled, fails.
  const Case cases[] = {
      {"A   ", "S1  ", false, true}, {"A   ", "S2  ", true, true}, {"B   ", "", true, true},
      {"", "S1  ", true, true},      {"", "", true, true},          {"C   ", "", false, false},
      {"A", "", false, false},  // an unpadded key is another key
      {"    ", "", true, false},  // four blanks are a key, held by an empty pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Code) + "/" + c.Subject);
    EXPECT_EQ(RecordMatches(r, c.Code, c.Subject), c.Split);
    EXPECT_EQ(RecordMatches(t, c.Code, c.Subject), c.Third);
  }
  // A null record matches nothing.
  EXPECT_FALSE(RecordMatches(nullptr, "", ""));
  RecordValue single = Value("00000200", "", "C", "S3");
  // The blank second and third pairs match four blanks for code and subject.
  EXPECT_TRUE(RecordMatches(InsertRecord(m, m.Transcript, single, MemoryCheck::None), "    ", "    "));
}

TEST(Transcript, InUseAndRename) {
  Model m;
  RecordValue v = Value("00000100", "", "A", "S1");
  v.Pairs[2].Code = "B";
  v.Pairs[1].Subject = "S2";
  TranscriptRecord* r = InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  // CodeInUse and SubjectInUse compare padded keys exactly and look only at their own half of each
  // pair: B counts as a code, S1 does not.
  EXPECT_TRUE(CodeInUse(m.Transcript, "B   "));
  EXPECT_FALSE(CodeInUse(m.Transcript, "B"));
  EXPECT_FALSE(CodeInUse(m.Transcript, "S1  "));
  EXPECT_TRUE(SubjectInUse(m.Transcript, "S2  "));
  EXPECT_FALSE(SubjectInUse(m.Transcript, "A   "));
  m.TranscriptionModified = false;
  // Renaming a key no record uses leaves the modified flag cleared.
  RenameCode(m, m.Transcript, "Z   ", "Y");
  EXPECT_FALSE(m.TranscriptionModified);
  // The new key is padded ("C" becomes "C   "), and only pairs whose code matched change.
  RenameCode(m, m.Transcript, "B   ", "C");
  EXPECT_EQ(r->Pairs[2].Code, "C   ");
  EXPECT_EQ(r->Pairs[0].Code, "A   ");
  EXPECT_TRUE(m.TranscriptionModified);
  RenameSubject(m, m.Transcript, "S1  ", "T");
  EXPECT_EQ(r->Pairs[0].Subject, "T   ");
  EXPECT_EQ(r->Pairs[1].Subject, "S2  ");
  EXPECT_EQ(r->Pairs[0].Code, "A   ");
}

TEST(Transcript, VisibilityWalks) {
  Model m;
  std::vector<TranscriptRecord*> r;
  for (int i = 0; i < 6; ++i) {
    // Times 0 to 5 seconds keep the list in insertion order, so r[i] sits at position i.
    r.push_back(InsertRecord(m, m.Transcript, Value(ComposeTimeStamp(0, 0, i, 0).Str().c_str()),
                             MemoryCheck::None));
  }
  SetAllHidden(m.Transcript, true);
  EXPECT_EQ(FirstVisible(m.Transcript), nullptr);
  EXPECT_EQ(NextVisible(r[0]), nullptr);
  EXPECT_EQ(CountVisible(m.Transcript), 0u);
  SetHidden(*r[1], false);
  SetHidden(*r[4], false);
  EXPECT_EQ(NextVisible(r[1]), r[4]);
  EXPECT_EQ(NextVisible(r[4]), nullptr);
  EXPECT_EQ(PreviousVisible(r[4]), r[1]);
  EXPECT_EQ(PreviousVisible(r[3]), r[1]);
  EXPECT_EQ(NextVisible(r[0]), r[1]);
  EXPECT_EQ(FirstVisible(m.Transcript), r[1]);
  EXPECT_EQ(LastVisible(m.Transcript), r[4]);
  // Only r[1] is visible before r[4], so its visible position is 1.
  EXPECT_EQ(VisiblePosition(r[4]), 1u);
  EXPECT_EQ(VisibleRecordAt(m.Transcript, 1), r[4]);
  // An index past the visible count gives nullptr.
  EXPECT_EQ(VisibleRecordAt(m.Transcript, 2), nullptr);
  EXPECT_EQ(NextVisible(nullptr), nullptr);
  EXPECT_EQ(PreviousVisible(nullptr), nullptr);
  SetAllHidden(m.Transcript, false);
  EXPECT_EQ(CountVisible(m.Transcript), 6u);
  EXPECT_EQ(NextVisible(r[2]), r[3]);
}

TEST(Transcript, FirstAtOrAfterIsWhereAnInsertGoes) {
  Model m;
  for (const char* t : {"00000100", "00000300", "00000300", "00000500"}) {
    InsertRecord(m, m.Transcript, Value(t), MemoryCheck::None);
  }
  // FirstAtOrAfter returns the first record whose time is not smaller than the probe. For 00000300
  // that is the first of the two equal records at index 1, for 00000301 it is 00000500 at index 3,
  // and past the last time it is nullptr.
  EXPECT_EQ(FirstAtOrAfter(m.Transcript, "00000300"), RecordAt(m.Transcript, 1));
  EXPECT_EQ(FirstAtOrAfter(m.Transcript, "00000301"), RecordAt(m.Transcript, 3));
  EXPECT_EQ(FirstAtOrAfter(m.Transcript, "00000000"), First(m.Transcript));
  EXPECT_EQ(FirstAtOrAfter(m.Transcript, "00000501"), nullptr);
}

TEST(Transcript, MemoryFloorRefusesAndChangesNothing) {
  // 100 free bytes fail the Fresh check, so the insert is refused and neither list nor flag
  // changes.
  FixedMemoryGauge gauge(100);
  Model m;
  m.Memory.Gauge = &gauge;
  EXPECT_EQ(InsertRecord(m, m.Transcript, Value("00000100"), MemoryCheck::Fresh), nullptr);
  EXPECT_EQ(CountRecords(m.Transcript), 0u);
  EXPECT_FALSE(m.TranscriptionModified);
}

TEST(TranscriptLoader, GivesTheOrderOfInsertingOneByOne) {
  struct Case {
    EqualTimes Placement;
    std::vector<std::string> Expected;
  };
  // NewestFirst places each loaded record ahead of equal times, giving d, b, old. InReadingOrder
  // places it after them, giving old, b, d.
  const Case cases[] = {
      {EqualTimes::NewestFirst, {"00000100/c", "00000300/d", "00000300/b", "00000300/old", "00000500/a"}},
      {EqualTimes::InReadingOrder, {"00000100/c", "00000300/old", "00000300/b", "00000300/d", "00000500/a"}},
  };
  for (const Case& c : cases) {
    Model m;
    InsertRecord(m, m.Transcript, Value("00000300", "old"), MemoryCheck::None);
    m.TranscriptionModified = false;
    {
      TranscriptLoader loader(m, m.Transcript, c.Placement);
      loader.Add(Value("00000500", "a"));
      loader.Add(Value("00000300", "b"));
      loader.Add(Value("00000100", "c"));
      loader.Add(Value("00000300", "d"));
      // The loader holds its records until it ends, so the list still has only the record inserted
      // before; they are placed and the flag set when the scope closes.
      EXPECT_EQ(CountRecords(m.Transcript), 1u);
    }
    EXPECT_EQ(Order(m.Transcript), c.Expected);
    EXPECT_TRUE(m.TranscriptionModified);
  }
}

// Against inserting one by one: InsertRecord for NewestFirst, and for
// InReadingOrder the same walk past the records of equal time, both on small
// loads into a large list (records linked one at a time) and large ones
// (sorted and relinked).
TEST(TranscriptLoader, LargeLoadsMatchInsertingOneByOne) {
  // A fixed seed makes the 3000 values the same on every run.
  std::mt19937 rng(5);
  const char* odd[] = {"", "0", "00", "0000010", "00000100", "\xff\xff", "9", "00000099", "0000\x01"};
  std::vector<RecordValue> values(3000);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // About a quarter of the times are malformed texts; the rest fall within 30 seconds, so equal
    // times are frequent.
    values[i].Time = rng() % 4 == 0 ? TimeStamp(odd[rng() % 9]) : ComposeTimeStamp(0, 0, rng() % 30, rng() % 2);
    values[i].Observation = std::to_string(i);
  }
  for (EqualTimes placement : {EqualTimes::NewestFirst, EqualTimes::InReadingOrder}) {
    // With 150 records already present the loader adds 2850, a large load. With 2950 present it
    // adds 50, a small load into a large list.
    for (std::size_t already : {std::size_t{150}, std::size_t{2950}}) {
      std::vector<std::string> times, oneByOne;  // walked literally
      Model loaded;
      for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string time = values[i].Time.Str();
        // Records inserted directly go newest-first; in reading order, loaded records walk past
        // equal times.
        const bool pastEqual = placement == EqualTimes::InReadingOrder && i >= already;
        std::size_t at = 0;
        while (at < times.size() && (times[at] < time || (pastEqual && times[at] == time))) ++at;
        times.insert(times.begin() + static_cast<std::ptrdiff_t>(at), time);
        oneByOne.insert(oneByOne.begin() + static_cast<std::ptrdiff_t>(at), time + "/" + values[i].Observation);
        // Only the first records, up to already, are inserted directly; the rest go through the
        // loader below.
        if (i < already) InsertRecord(loaded, loaded.Transcript, values[i], MemoryCheck::None);
      }
      {
        TranscriptLoader loader(loaded, loaded.Transcript, placement);
        for (std::size_t i = already; i < values.size(); ++i) loader.Add(values[i]);
      }
      // The loaded list must equal the literal insertion order.
      EXPECT_EQ(Order(loaded.Transcript), oneByOne) << already;
    }
  }
}

}  // namespace
}  // namespace valdo
