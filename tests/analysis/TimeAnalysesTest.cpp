// The time analyses on the studies their users reason about: one code, two
// codes both ways and in order, the pattern search's contexts, and the marks
// each leaves on the records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/TimeAnalyses.h"
#include "analysis/TimeStudy.h"
#include "platform/CodePage.h"

namespace valdo {
namespace {

using test::AddEvents;
using test::At;

// As the pickers give keys: padded, or empty (any) after Esc.
KeyCell Picked(std::string_view key) { return key.empty() ? KeyCell() : PadKey(key); }
// An EventPair is built from two picked keys, so an empty string stands for "any" in that half.
EventPair Pair(const char* code, const char* subject) { return {Picked(code), Picked(subject)}; }
// Both keys are empty, as after Esc in both pickers, so the pair matches every record.
EventPair Any() { return {}; }

// Positions from 1 of the listed records, and the rows showing a difference
// with that difference.
std::vector<std::size_t> ListedPositions(const TimeTableResult& result) {
  std::vector<std::size_t> positions;
  // Position counts from 0, so 1 is added to give the 1-based positions the tests list.
  for (const ListedRecord& l : result.Listed) positions.push_back(Position(l.Record) + 1);
  return positions;
}

std::vector<std::string> Differences(const TimeTableResult& result) {
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < result.Listed.size(); ++i) {
    const TimeRowFigures f = RowFigures(result, i);
    // Rows without a difference show "-"; the others show two decimals, as in the table.
    char text[32] = "-";
    if (f.ShowsDifference) std::snprintf(text, sizeof text, "%.2f", f.Difference);
    shown.push_back(text);
  }
  return shown;
}

TEST(TimesOfOneCode, ListsEveryEventAndAveragesTheGaps) {
  Model m;
  AddEvents(m, {{At(10), "A", "S1"}, {At(11), "B", "S1"}, {At(12, 50), "A", "S1"}, {At(20), "A", "S1"},
                {At(21), "A", "S2"}});
  // The B at 11 s and the A/S2 at 21 s are left out. Gaps: 12.50 - 10 = 2.50 and 20 - 12.50 =
  // 7.50, so Count is 2 and Mean is 10 / 2 = 5.0.
  const TimeTableResult r = TimesOfOneCode(m.Transcript, Pair("A", "S1"));
  EXPECT_EQ(ListedPositions(r), (std::vector<std::size_t>{1, 3, 4}));
  EXPECT_EQ(Differences(r), (std::vector<std::string>{"-", "2.50", "7.50"}));
  EXPECT_EQ(r.Count, 2);
  EXPECT_DOUBLE_EQ(r.Mean, 5.0);
  EXPECT_EQ(r.Title, "Tiempos para un solo código"_cp);
  EXPECT_EQ(r.Mode, DifferenceMode::AllRows);
  // The times of one code never mark a row as matching, unlike the pattern search.
  for (std::size_t i = 0; i < r.Listed.size(); ++i) EXPECT_FALSE(RowFigures(r, i).Matches) << i;
}

TEST(TimesOfOneCode, WithoutAnIntervalTheMeanIsZero) {
  for (const std::vector<test::TimeEvent>& events :
       {std::vector<test::TimeEvent>{}, {{At(5), "A", "S1"}}, {{At(5), "B", "S1"}, {At(6), "B", "S1"}}}) {
    Model m;
    AddEvents(m, events);
    const TimeTableResult r = TimesOfOneCode(m.Transcript, Pair("A", "S1"));
    EXPECT_EQ(r.Count, 0);
    EXPECT_EQ(r.Mean, 0.0);
  }
}

TEST(TimesOfOneCode, EqualTimesGiveZeroGaps) {
  Model m;
  AddEvents(m, {{At(7), "A", "S1"}, {At(7), "A", "S1"}, {At(7), "A", "S2"}});
  // An empty subject matches any subject, so the A/S2 record joins in; three equal times give two
  // gaps of 0.
  const TimeTableResult r = TimesOfOneCode(m.Transcript, Pair("A", ""));
  EXPECT_EQ(Differences(r), (std::vector<std::string>{"-", "0.00", "0.00"}));
  EXPECT_EQ(r.Count, 2);
  EXPECT_EQ(r.Mean, 0.0);
}

TEST(TimesOfOneCode, EscInBothPickersListsEveryRecord) {
  Model m;
  AddEvents(m, {{At(1), "A", "S1"}, {At(4), "B", "S2"}, {At(10), "    ", "    "}});
  // Every record is listed, the blank one included; the gaps of 3 and 6 s give a mean of 4.5.
  const TimeTableResult r = TimesOfOneCode(m.Transcript, Any());
  EXPECT_EQ(ListedPositions(r), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(r.Mean, 4.5);
}

TEST(TimesOfOneCode, AnyPairOfTheRecordCounts) {
  Model m;
  // The match is in the second pair of record 2 and the third pair of record 3; gaps of 2 and 3 s
  // give 2.5.
  AddEvents(m, {{At(1), "A", "S1"}, {At(3), "B", "S1", "A", "S1"}, {At(6), "C", "S1", "C", "S2", "A", "S1"}});
  const TimeTableResult r = TimesOfOneCode(m.Transcript, Pair("A", "S1"));
  EXPECT_EQ(ListedPositions(r), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(r.Mean, 2.5);
}

// A at 1 s, A at 2 s, B at 5 s, B at 6 s, A at 9 s.
void AddTwoCodeStudy(Model& m) {
  AddEvents(m, {{At(1), "A", "S1"}, {At(2), "A", "S1"}, {At(5), "B", "S1"}, {At(6), "B", "S1"}, {At(9), "A", "S1"}});
}

TEST(DifferencesBetweenCodes, MeasureFromEachRunToTheOtherPair) {
  Model m;
  AddTwoCodeStudy(m);
  // Each run is measured from its last record to the first record of the other pair: A at 2 s to B
  // at 5 s, and B at 6 s to A at 9 s, both 3.00. The records inside a run (1 s) and the later B at
  // 6 s show no gap of their own.
  const TimeTableResult r = DifferencesBetweenCodes(m.Transcript, Pair("A", "S1"), Pair("B", "S1"));
  EXPECT_EQ(ListedPositions(r), (std::vector<std::size_t>{2, 3, 4, 5}));
  EXPECT_EQ(Differences(r), (std::vector<std::string>{"-", "3.00", "-", "3.00"}));
  EXPECT_EQ(r.Count, 2);
  EXPECT_DOUBLE_EQ(r.Mean, 3.0);
  EXPECT_EQ(r.Title, "Tiempos para dos códigos"_cp);
  EXPECT_EQ(r.Mode, DifferenceMode::IntervalEndRows);
}

TEST(OrderedDifferences, MeasureOnlyFromTheFirstPairToTheSecond) {
  Model m;
  AddTwoCodeStudy(m);
  // Only A-to-B counts: A at 2 s to B at 5 s. The A at 9 s is listed as a start, but no B follows
  // it, so Count is 1.
  const TimeTableResult r = OrderedDifferences(m.Transcript, Pair("A", "S1"), Pair("B", "S1"));
  EXPECT_EQ(ListedPositions(r), (std::vector<std::size_t>{2, 3, 5}));
  EXPECT_EQ(Differences(r), (std::vector<std::string>{"-", "3.00", "-"}));
  EXPECT_EQ(r.Count, 1);
  EXPECT_DOUBLE_EQ(r.Mean, 3.0);
  EXPECT_EQ(r.Title, "Tiempos para dos códigos"_cp);
}

TEST(DifferencesBetweenCodes, ARecordOfBothPairsClosesAndStartsAnInterval) {
  Model m;
  // Record 1 acts as the A: it runs 3 s to the B at 4 s, then that B runs 4 s to the A at 8 s, so
  // Sum is 7 and Mean is 3.5.
  AddEvents(m, {{At(1), "A", "S1", "B", "S1"}, {At(4), "B", "S1"}, {At(8), "A", "S1"}});
  // The first record is its own start: listed and marked, no interval counted.
  const TimeTableResult r = DifferencesBetweenCodes(m.Transcript, Pair("A", "S1"), Pair("B", "S1"));
  EXPECT_EQ(ListedPositions(r), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(r.Count, 2);
  EXPECT_DOUBLE_EQ(r.Sum, 7.0);
  EXPECT_DOUBLE_EQ(r.Mean, 3.5);
}

TEST(DifferencesBetweenCodes, NothingMatchedOrOnlyOnePair) {
  Model m;
  AddEvents(m, {{At(1), "A", "S1"}, {At(2), "A", "S1"}});
  // No B at all; order with no B; and a first pair (C) that never occurs. Each lists nothing and
  // has a mean of 0.
  for (const TimeTableResult& r : {DifferencesBetweenCodes(m.Transcript, Pair("A", "S1"), Pair("B", "S1")),
                                   OrderedDifferences(m.Transcript, Pair("A", "S1"), Pair("B", "S1")),
                                   OrderedDifferences(m.Transcript, Pair("C", "S1"), Pair("A", "S1"))}) {
    EXPECT_TRUE(r.Listed.empty());
    EXPECT_EQ(r.Mean, 0.0);
  }
}

// Twelve records, one a second; the pair's occurrences at the given positions.
Model PatternStudy(const std::vector<int>& occurrences, int records = 12) {
  Model m;
  for (int p = 1; p <= records; ++p) {
    bool hit = false;
    for (int o : occurrences) hit = hit || o == p;
    // One record per call, at p seconds: code P where p is an occurrence, X elsewhere, always
    // subject S1.
    AddEvents(m, {{At(p), hit ? "P" : "X", "S1"}});
  }
  return m;
}

// Inclusive on both ends, and empty when from > to.
std::vector<std::size_t> Range(std::size_t from, std::size_t to) {
  std::vector<std::size_t> r;
  for (std::size_t p = from; p <= to; ++p) r.push_back(p);
  return r;
}

TEST(PatternSearch, ListsThreeRecordsOfContextOnEachSide) {
  struct Case {
    std::vector<int> Occurrences;
    std::vector<std::size_t> Listed;
  };
  // The occurrence at 1 brings in 1 to 4 and the one at 9 brings in 6 to 12; 5 is four records
  // from each, so it is left out.
  std::vector<std::size_t> oneAndNine = Range(1, 4);
  for (std::size_t p : Range(6, 12)) oneAndNine.push_back(p);
  const Case cases[] = {
      {{2}, Range(1, 5)},           // fewer neighbours before
      {{12}, Range(9, 12)},         // fewer after
      {{1, 8}, Range(1, 11)},       // three apart: one block
      {{1, 9}, oneAndNine},         // four apart: position 5 left out
      {{5, 6, 7}, Range(2, 10)},    // consecutive occurrences
      {{}, {}},
  };
  for (const Case& c : cases) {
    Model m = PatternStudy(c.Occurrences);
    const TimeTableResult r = PatternSearch(m.Transcript, Pair("P", "S1"));
    EXPECT_EQ(ListedPositions(r), c.Listed) << testing::PrintToString(c.Occurrences);
    EXPECT_EQ(r.Mean, 0.0);
    EXPECT_EQ(r.Title, "Búsqueda de patrones"_cp);
    for (std::size_t i = 0; i < r.Listed.size(); ++i) {
      const bool occurrence = r.Listed[i].Record->Pairs[0].Code == "P   ";
      // Only occurrence rows carry the interval-end mark and the highlight. Every row after the
      // first shows a difference, context rows included.
      EXPECT_EQ(r.Listed[i].IntervalEnd, occurrence);
      EXPECT_EQ(RowFigures(r, i).Matches, occurrence);
      EXPECT_EQ(RowFigures(r, i).ShowsDifference, i > 0);
    }
  }
}

TEST(PatternSearch, EscInBothPickersListsEverythingAsMatching) {
  // Nine records with one P. The any-pair matches all of them, so every row is listed and
  // highlighted.
  Model m = PatternStudy({3}, 9);
  const TimeTableResult r = PatternSearch(m.Transcript, Any());
  EXPECT_EQ(ListedPositions(r), Range(1, 9));
  for (std::size_t i = 0; i < r.Listed.size(); ++i) EXPECT_TRUE(RowFigures(r, i).Matches);
}

TEST(StoreTimeMarks, LeavesHiddenAndIntervalEndAsTheAnalysisSays) {
  Model m;
  AddTwoCodeStudy(m);
  // Every mark is set beforehand, so the checks can see which marks storing clears.
  for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) r->IntervalEnd = true;
  m.TranscriptionModified = false;
  // The times of one code leave IntervalEnd on records they do not list.
  StoreTimeMarks(m.Transcript, TimesOfOneCode(m.Transcript, Pair("B", "S1")));
  std::string hidden, ends;
  for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
    hidden += r->Hidden() ? 'h' : '.';
    ends += r->IntervalEnd ? 'e' : '.';
  }
  // Only records 3 and 4 are B/S1, so the others are hidden and two stay visible.
  EXPECT_EQ(hidden, "hh..h");
  EXPECT_EQ(ends, "eeeee");
  EXPECT_EQ(CountVisible(m.Transcript), 2u);

  StoreTimeMarks(m.Transcript, OrderedDifferences(m.Transcript, Pair("A", "S1"), Pair("B", "S1")));
  hidden.clear();
  ends.clear();
  for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
    hidden += r->Hidden() ? 'h' : '.';
    ends += r->IntervalEnd ? 'e' : '.';
  }
  EXPECT_EQ(hidden, "h..h.");
  // Ordered A-to-B lists 2, 3 and 5 and marks only the B at 5 s. Unlike the previous analysis, it
  // clears the marks it leaves on the other records.
  EXPECT_EQ(ends, "..e..");
  // The last record's previous visible record skips the hidden fourth and gives the third;
  // RecordAt counts from 0.
  EXPECT_EQ(PreviousVisible(Last(m.Transcript)), RecordAt(m.Transcript, 2));
  EXPECT_FALSE(m.TranscriptionModified);
}

}  // namespace
}  // namespace valdo
