// The time analyses against their literal passes (analysis/LiteralTimes.h)
// and the time table read from their marks. Random studies with equal
// times, blank keys, events in any of the three pairs and pairs that match
// anything.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/LiteralTimes.h"
#include "analysis/TimeAnalyses.h"
#include "model/Model.h"

namespace valdo {
namespace {

namespace literal = literal_times;

// Seeded Mersenne Twister, so each seed of the suite replays the same forty studies and a failure
// can be reproduced from its seed.
class Random {
 public:
  explicit Random(unsigned seed) : Engine(seed) {}
  // Uniform over 0 to n-1 inclusive, so n must be at least 1; Below(3) gives 0, 1 or 2.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Engine); }
  template <std::size_t N>
  const char* Pick(const char* const (&options)[N]) {
    // The array's length N is taken from its type, so every entry, the empty and blank ones
    // included, can be chosen.
    return options[Below(static_cast<int>(N))];
  }

 private:
  std::mt19937 Engine;
};

// Keys as stored in records: unpadded, empty or all blanks, so the analyses meet keys of every
// form.
constexpr const char* Codes[] = {"A", "B", "C", "", "    "};
constexpr const char* Subjects[] = {"S1", "S2", "", "*G"};
// Keys as the analyses are asked for them: padded to four characters, blank, or empty.
constexpr const char* ChosenCodes[] = {"A   ", "B   ", "C   ", "    ", ""};
constexpr const char* ChosenSubjects[] = {"S1  ", "S2  ", "    ", ""};

EventPair RandomPair(Random& rnd) { return {rnd.Pick(ChosenCodes), rnd.Pick(ChosenSubjects)}; }

class TimeOracle : public testing::TestWithParam<unsigned> {};

TEST_P(TimeOracle, PassesAndTableEqualTheLiteralSteps) {
  Random rnd(GetParam());
  for (int study = 0; study < 40; ++study) {
    Model m;
    // One study in four gets 0 to 3 records, so empty and tiny transcripts come up often; the rest
    // get up to 59.
    const int records = rnd.Below(4) == 0 ? rnd.Below(4) : rnd.Below(60);
    for (int i = 0; i < records; ++i) {
      RecordValue v;
      char time[9];
      // hhmmsscc with zero hours and minutes, 0 to 39 seconds and hundredths 0, 25 or 50, so equal
      // times are common; 7 and 2 give "00000750". Nine bytes hold the eight digits and the
      // terminator.
      std::snprintf(time, sizeof time, "0000%02d%02d", rnd.Below(40), rnd.Below(3) * 25);
      v.Time = time;
      v.Pairs[0].Code = rnd.Pick(Codes);
      v.Pairs[0].Subject = rnd.Pick(Subjects);
      // The second pair is filled in one record in three and the third in one in five; otherwise
      // they keep their default keys.
      if (rnd.Below(3) == 0) {
        v.Pairs[1].Code = rnd.Pick(Codes);
        v.Pairs[1].Subject = rnd.Pick(Subjects);
      }
      if (rnd.Below(5) == 0) {
        v.Pairs[2].Code = rnd.Pick(Codes);
        v.Pairs[2].Subject = rnd.Pick(Subjects);
      }
      InsertRecord(m, m.Transcript, v, MemoryCheck::None);
    }
    // Marks left by an earlier command, the same on both sides.
    literal::Study s;
    // Each record's marks are set at random and copied into the literal study in transcript order,
    // so both sides start from the same marks.
    for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
      const bool hidden = rnd.Below(2) == 0;
      SetHidden(*r, hidden);
      r->IntervalEnd = rnd.Below(2) == 0;
      s.Records.push_back({r->Time().Str(),
                           {r->Pairs[0].Code.Str(), r->Pairs[1].Code.Str(), r->Pairs[2].Code.Str()},
                           {r->Pairs[0].Subject.Str(), r->Pairs[1].Subject.Str(), r->Pairs[2].Subject.Str()},
                           hidden,
                           r->IntervalEnd});
    }

    const int kind = rnd.Below(4);
    const EventPair a = RandomPair(rnd);
    // One time in four both pairs are the same, which tests an interval from a pair to itself.
    const EventPair b = rnd.Below(4) == 0 ? a : RandomPair(rnd);
    TimeTableResult result;
    switch (kind) {
      case 0:
        result = TimesOfOneCode(m.Transcript, a);
        s.TimesOfOneCode(a);
        break;
      case 1:
        result = DifferencesBetweenCodes(m.Transcript, a, b);
        s.Differences(a, b);
        break;
      case 2:
        result = OrderedDifferences(m.Transcript, a, b);
        s.Ordered(a, b);
        break;
      default:
        result = PatternSearch(m.Transcript, a);
        break;
    }
    // The literal pattern pass runs here rather than in the switch; it still runs only for kind 3,
    // so both sides do the same work.
    if (kind == 3) s.Patterns(a);
    SCOPED_TRACE(testing::Message() << "study " << study << " kind " << kind << " records " << records);

    const std::string code = result.MatchCode.Str();
    const std::string subject = result.MatchSubject.Str();
    EXPECT_EQ(result.Sum, s.Sum());
    EXPECT_EQ(result.Count, s.Count);
    // The pattern search computes no mean, so zero is expected whatever the literal pass would
    // give.
    EXPECT_EQ(result.Mean, kind == 3 ? 0.0 : s.Mean());

    // The expected rows are built with the result's own mode and match keys. ASSERT_EQ stops the
    // study before the loop could index past either list.
    const std::vector<literal::Row> rows = literal::Table(s, result.Mode, code, subject);
    ASSERT_EQ(result.Listed.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TimeRowFigures f = RowFigures(result, i);
      EXPECT_EQ(static_cast<long>(Position(result.Listed[i].Record)), rows[i].Index) << i;
      EXPECT_EQ(result.Listed[i].IntervalEnd, rows[i].IntervalEnd) << i;
      EXPECT_EQ(f.Seconds, rows[i].Seconds) << i;
      EXPECT_EQ(f.ShowsDifference, rows[i].ShowsDifference) << i;
      // The difference is compared only on rows that show one; on other rows its value is not
      // checked.
      if (f.ShowsDifference) {
        EXPECT_EQ(f.Difference, rows[i].Difference) << i;
      }
      EXPECT_EQ(f.Matches, rows[i].Matches) << i;
    }

    // Cleared first, so the check at the end shows that storing the marks leaves the modified flag
    // unset.
    m.TranscriptionModified = false;
    StoreTimeMarks(m.Transcript, result);
    std::size_t i = 0;
    // The literal passes update the study's marks. After storing, every record must carry the same
    // Hidden and IntervalEnd, and the visible count must equal the number of table rows.
    for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r), ++i) {
      EXPECT_EQ(r->Hidden(), s.Records[i].Hidden) << i;
      EXPECT_EQ(r->IntervalEnd, s.Records[i].IntervalEnd) << i;
    }
    EXPECT_EQ(CountVisible(m.Transcript), rows.size());
    EXPECT_FALSE(m.TranscriptionModified);
  }
}

// Range excludes its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, TimeOracle, testing::Range(1u, 9u));

}  // namespace
}  // namespace valdo
