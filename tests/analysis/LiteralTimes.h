/*
 * Re-runs the time analyses over a plain Study whose records carry Hidden and IntervalEnd flags.
 * Each analysis method first hides every record, then unhides the records it reports and marks
 * where intervals end. Along the way it adds the gaps to SumHundredths and Count. Table then turns
 * the visible records into rows, taking each difference from the previous visible record.
 */
#pragma once
// The time analyses as their plain steps describe them: Hidden and
// IntervalEnd set record by record, "the previous visible record" found by
// walking back, and the time table read from those marks. Slow, obviously
// right, and the oracle of analysis/TimeAnalyses.h.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/TimeAnalyses.h"
#include "model/TimeStamp.h"

namespace valdo::literal_times {

struct Record {
  std::string Time;
  std::string Code[3];
  std::string Subject[3];
  bool Hidden = false;
  bool IntervalEnd = false;
};

struct Study {
  std::vector<Record> Records;
  std::int64_t SumHundredths = 0;  // whole hundredths: the sum is exact
  // The number of intervals added to SumHundredths; Mean divides by it.
  long Count = 0;

  // A record matches when any one of its three pairs does; an empty code or subject matches
  // anything.
  bool Matches(long i, const std::string& code, const std::string& subject) const {
    const Record& r = Records[static_cast<std::size_t>(i)];
    for (int k = 0; k < 3; ++k) {
      if ((code.empty() || r.Code[k] == code) && (subject.empty() || r.Subject[k] == subject)) return true;
    }
    return false;
  }
  bool Matches(long i, const EventPair& p) const { return Matches(i, p.Code.Str(), p.Subject.Str()); }
  double Seconds(long i) const { return TimeToSeconds(Records[static_cast<std::size_t>(i)].Time); }
  std::int64_t Hundredths(long i) const { return TimeToHundredths(Records[static_cast<std::size_t>(i)].Time); }
  double Sum() const { return static_cast<double>(SumHundredths) / 100; }
  Record& At(long i) { return Records[static_cast<std::size_t>(i)]; }
  long Size() const { return static_cast<long>(Records.size()); }

  // Returns -1 when no earlier record is visible.
  long PreviousVisible(long i) const {
    for (long p = i - 1; p >= 0; --p) {
      if (!Records[static_cast<std::size_t>(p)].Hidden) return p;
    }
    return -1;
  }
  void SetAllHidden(bool hidden) {
    for (Record& r : Records) r.Hidden = hidden;
  }
  void ClearIntervalEnds() {
    for (Record& r : Records) r.IntervalEnd = false;
  }
  double Mean() const { return Count == 0 ? 0.0 : Sum() / static_cast<double>(Count); }

  // All records start hidden, so the previous visible record is the previous match. Matches at
  // 1.00 s and 3.50 s add 250 hundredths and 1 to Count. The totals are not reset here, so
  // repeated calls accumulate.
  void TimesOfOneCode(const EventPair& p) {
    SetAllHidden(true);
    for (long r = 0; r < Size(); ++r) {
      if (!Matches(r, p)) continue;
      At(r).Hidden = false;
      At(r).IntervalEnd = true;
      const long previous = PreviousVisible(r);
      if (previous >= 0) {
        SumHundredths += Hundredths(r) - Hundredths(previous);
        Count += 1;
      }
    }
  }

  // Step 1 of the two-code passes, for last matching `from`.
  void Step(long& last, long r, const EventPair& from, const EventPair& to) {
    // start holds last from before r is looked at, so when r matches both from and to, the
    // interval still runs from the earlier record.
    const long start = last;
    if (Matches(r, from)) last = r;
    if (Matches(r, to)) {
      At(start).Hidden = false;
      At(r).Hidden = false;
      SumHundredths += Hundredths(r) - Hundredths(start);
      // The gap is always added, but it is counted only when some record before r is visible.
      if (PreviousVisible(r) >= 0) Count += 1;
      At(r).IntervalEnd = true;
      // The to record becomes the start of the next interval, and its pair decides the next
      // direction.
      last = r;
    }
  }

  void Differences(const EventPair& a, const EventPair& b) {
    SetAllHidden(true);
    ClearIntervalEnds();
    long last = 0;
    while (last < Size() && !Matches(last, a) && !Matches(last, b)) ++last;
    for (long r = last; r < Size(); ++r) {
      // The direction follows what last matches, with a taking precedence when last matches both.
      if (Matches(last, a))
        Step(last, r, a, b);
      else if (Matches(last, b))
        Step(last, r, b, a);
    }
  }

  void Ordered(const EventPair& a, const EventPair& b) {
    SetAllHidden(true);
    ClearIntervalEnds();
    long last = 0;
    while (last < Size() && !Matches(last, a)) ++last;
    for (long r = last; r < Size(); ++r) {
      if (Matches(last, a)) {
        Step(last, r, a, b);
      } else if (Matches(last, b) && Matches(r, a)) {
        At(last).Hidden = false;
        At(r).Hidden = false;
        last = r;
      }
    }
  }

  void Patterns(const EventPair& p) {
    SetAllHidden(true);
    ClearIntervalEnds();
    for (long r = 0; r < Size(); ++r) {
      if (!Matches(r, p)) continue;
      At(r).Hidden = false;
      At(r).IntervalEnd = true;
      // Neighbours are clamped to the list: a match at index 1 of 10 records leaves indices 0 to 4
      // visible.
      for (long k = 1; k <= 3; ++k) {
        if (r - k >= 0) At(r - k).Hidden = false;
        if (r + k < Size()) At(r + k).Hidden = false;
      }
    }
  }
};

// A row of the time table read from the marks.
struct Row {
  long Index;
  bool IntervalEnd;
  double Seconds;
  bool ShowsDifference;
  double Difference;
  bool Matches;
};

std::vector<Row> Table(const Study& s, DifferenceMode mode, const std::string& code, const std::string& subject) {
  std::vector<Row> rows;
  for (long r = 0; r < s.Size(); ++r) {
    if (s.Records[static_cast<std::size_t>(r)].Hidden) continue;
    const long p = s.PreviousVisible(r);
    const bool end = s.Records[static_cast<std::size_t>(r)].IntervalEnd;
    // A difference is shown only when a previous visible record exists, and then either for every
    // row or only at interval ends.
    const bool shows = p >= 0 && (mode == DifferenceMode::AllRows || end);
    rows.push_back({r, end, s.Seconds(r), shows, shows ? static_cast<double>(std::llabs(s.Hundredths(r) - s.Hundredths(p))) / 100 : 0.0,
                    s.Matches(r, code, subject)});
  }
  return rows;
}

}  // namespace valdo::literal_times
