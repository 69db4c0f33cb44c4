/*
 * Builds the time tables. Each pass walks the transcript once through First and Next, appends
 * records to Listed and adds interval lengths as whole hundredths to SumHundredths, from which
 * Finish derives Sum and Mean. Frame gives each result its title, mode and non-matching keys, and
 * only PatternSearch replaces the keys with its pair. StoreTimeMarks writes a result back into the
 * records' Hidden and IntervalEnd marks, and RowFigures turns a listed row into the seconds and
 * difference shown.
 */
#include "analysis/TimeAnalyses.h"

#include <array>
#include <cmath>

#include "platform/CodePage.h"

namespace valdo {

namespace {

bool Matches(const TranscriptRecord* record, const EventPair& pair) {
  return RecordMatches(record, pair.Code.View(), pair.Subject.View());
}

double Seconds(const TranscriptRecord* record) { return TimeToSeconds(record->Time().View()); }
std::int64_t Hundredths(const TranscriptRecord* record) { return TimeToHundredths(record->Time().View()); }

TimeTableResult Frame(TimeAnalysisKind kind, DifferenceMode mode) {
  TimeTableResult result;
  result.Kind = kind;
  result.Title = TimeTableTitle(kind);
  result.Mode = mode;
  result.MatchCode = NoMatchKey();
  result.MatchSubject = NoMatchKey();
  return result;
}

void Finish(TimeTableResult& result) {
  // The sum stays exact in hundredths until here: SumHundredths 1234 with Count 4 gives Sum 12.34
  // and Mean 3.085.
  result.Sum = static_cast<double>(result.SumHundredths) / 100;
  result.Mean = result.Count == 0 ? 0.0 : result.Sum / static_cast<double>(result.Count);
}

// Lists a record unless it is the one listed last: the passes list records
// in Transcript order, and a record can end one interval and start the next.
void List(TimeTableResult& result, TranscriptRecord* record) {
  if (result.Listed.empty() || result.Listed.back().Record != record) result.Listed.push_back({record, false});
}

// An interval closed by r from start (the last event of the other pair):
// both listed, r marked. start is r itself only on the first record, which
// then has no listed record before it and counts no interval.
void Close(TimeTableResult& result, TranscriptRecord* start, TranscriptRecord* r) {
  List(result, start);
  List(result, r);
  result.Listed.back().IntervalEnd = true;
  result.SumHundredths += Hundredths(r) - Hundredths(start);
  if (start != r) ++result.Count;
}

// Step 1 of both two-pair passes, for last matching `from`: remember the
// start, let an event of `from` become the last, and close an interval on
// an event of `to`.
TranscriptRecord* Measure(TimeTableResult& result, TranscriptRecord* last, TranscriptRecord* r,
                                const EventPair& from, const EventPair& to) {
  // start is taken before last can change, so a record matching both pairs closes the interval
  // from the previous last and not from itself.
  TranscriptRecord* start = last;
  if (Matches(r, from)) last = r;
  if (Matches(r, to)) {
    Close(result, start, r);
    last = r;
  }
  return last;
}

}  // namespace

KeyCell NoMatchKey() { return KeyCell("\xFE\xFE\xFE\xFE"); }

std::string TimeTableTitle(TimeAnalysisKind kind) {
  // Patterns breaks to the return below, so a value outside the enumerators also gets the pattern
  // title.
  switch (kind) {
    case TimeAnalysisKind::OneCode:
      return "Tiempos para un solo código"_cp;
    case TimeAnalysisKind::TwoCodes:
    case TimeAnalysisKind::OrderedTwoCodes:
      return "Tiempos para dos códigos"_cp;
    case TimeAnalysisKind::Patterns:
      break;
  }
  return "Búsqueda de patrones"_cp;
}

bool IsPatternTitle(std::string_view title) { return title == TimeTableTitle(TimeAnalysisKind::Patterns); }

TimeTableResult TimesOfOneCode(const TranscriptList& list, const EventPair& pair) {
  TimeTableResult result = Frame(TimeAnalysisKind::OneCode, DifferenceMode::AllRows);
  std::int64_t previous = 0;
  for (TranscriptRecord* r = First(list); r; r = Next(r)) {
    if (!Matches(r, pair)) continue;
    const std::int64_t time = Hundredths(r);
    // The first matching record opens no interval: matches at 1.00, 3.50 and 4.00 s give Count 2,
    // SumHundredths 300 and Mean 1.50.
    if (!result.Listed.empty()) {
      result.SumHundredths += time - previous;
      ++result.Count;
    }
    result.Listed.push_back({r, true});
    previous = time;
  }
  Finish(result);
  return result;
}

TimeTableResult DifferencesBetweenCodes(const TranscriptList& list, const EventPair& first,
                                        const EventPair& second) {
  TimeTableResult result = Frame(TimeAnalysisKind::TwoCodes, DifferenceMode::IntervalEndRows);
  TranscriptRecord* r = First(list);
  while (r && !Matches(r, first) && !Matches(r, second)) r = Next(r);
  TranscriptRecord* last = r;
  for (; r; r = Next(r)) {
    // While last belongs to first, events of second close intervals, otherwise the reverse. With A
    // at 1 s, A at 2 s and B at 5 s, the second A replaces the first as last, B closes 2 to 5 (3
    // s, Count 1), and the first A is never listed.
    if (Matches(last, first))
      last = Measure(result, last, r, first, second);
    else
      last = Measure(result, last, r, second, first);
  }
  Finish(result);
  return result;
}

TimeTableResult OrderedDifferences(const TranscriptList& list, const EventPair& first, const EventPair& second) {
  TimeTableResult result = Frame(TimeAnalysisKind::OrderedTwoCodes, DifferenceMode::IntervalEndRows);
  TranscriptRecord* r = First(list);
  while (r && !Matches(r, first)) r = Next(r);
  TranscriptRecord* last = r;
  for (; r; r = Next(r)) {
    if (Matches(last, first)) {
      last = Measure(result, last, r, first, second);
    } else if (Matches(last, second) && Matches(r, first)) {
      List(result, last);
      List(result, r);
      last = r;
    }
  }
  Finish(result);
  return result;
}

TimeTableResult PatternSearch(const TranscriptList& list, const EventPair& pair) {
  constexpr std::size_t Context = 3;
  TimeTableResult result = Frame(TimeAnalysisKind::Patterns, DifferenceMode::AllRows);
  result.MatchCode = pair.Code;
  result.MatchSubject = pair.Subject;
  // The last Context records seen, and how many of them are not listed yet.
  std::array<TranscriptRecord*, Context> recent{};
  std::size_t seen = 0;
  std::size_t unlistedBefore = 0;
  std::size_t pendingAfter = 0;
  for (TranscriptRecord* r = First(list); r; r = Next(r), ++seen) {
    if (Matches(r, pair)) {
      // Lists the unlisted records before r from the ring, oldest first: with seen 7 and
      // unlistedBefore 2, slots 5 % 3 = 2 and 6 % 3 = 0 hold records 5 and 6.
      for (std::size_t back = unlistedBefore; back > 0; --back)
        result.Listed.push_back({recent[(seen - back) % Context], false});
      result.Listed.push_back({r, true});
      unlistedBefore = 0;
      pendingAfter = Context;
    } else if (pendingAfter > 0) {
      result.Listed.push_back({r, false});
      --pendingAfter;
    } else if (unlistedBefore < Context) {
      ++unlistedBefore;
    }
    recent[seen % Context] = r;
  }
  return result;
}

void StoreTimeMarks(TranscriptList& list, const TimeTableResult& result) {
  SetAllHidden(list, true);
  if (result.Kind != TimeAnalysisKind::OneCode) {
    for (TranscriptRecord* r = First(list); r; r = Next(r)) r->IntervalEnd = false;
  }
  for (const ListedRecord& listed : result.Listed) {
    SetHidden(*listed.Record, false);
    listed.Record->IntervalEnd = listed.IntervalEnd;
  }
}

TimeRowFigures RowFigures(const TimeTableResult& result, std::size_t i) {
  TimeRowFigures figures;
  const ListedRecord& row = result.Listed[i];
  figures.Seconds = Seconds(row.Record);
  figures.HasPrevious = i > 0;
  figures.ShowsDifference =
      figures.HasPrevious && (result.Mode == DifferenceMode::AllRows || row.IntervalEnd);
  if (figures.ShowsDifference) {
    // The difference is taken in whole hundredths, made positive, then turned into seconds: 1250
    // and 1175 give 0.75.
    figures.Difference =
        static_cast<double>(std::llabs(Hundredths(row.Record) - Hundredths(result.Listed[i - 1].Record))) / 100;
  }
  // Only the pattern search carries a pair here; the other analyses keep NoMatchKey from Frame.
  figures.Matches = RecordMatches(row.Record, result.MatchCode.View(), result.MatchSubject.View());
  return figures;
}

}  // namespace valdo
