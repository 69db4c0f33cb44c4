#pragma once
// Times between events: the times of one (code, subject) pair, the
// differences between two pairs (either way, or only from the first to the
// second), and the pattern search, which lists every occurrence of a pair
// with three records of context on each side. Each pass walks the
// Transcript once, in time order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/KeyCell.h"
#include "model/Transcript.h"

namespace valdo {

// A pair chosen for an analysis; an empty side matches any key (Esc in a
// picker).
struct EventPair {
  KeyCell Code;
  KeyCell Subject;
};

enum class TimeAnalysisKind { OneCode, TwoCodes, OrderedTwoCodes, Patterns };

// Which listed rows show their difference to the previous listed row.
enum class DifferenceMode { AllRows, IntervalEndRows };

// A record the analysis lists (its Hidden mark cleared), with the
// IntervalEnd mark the analysis leaves on it.
struct ListedRecord {
  TranscriptRecord* Record = nullptr;
  bool IntervalEnd = false;
};

// Everything the time table, its printed report and valdo-informe show.
struct TimeTableResult {
  TimeAnalysisKind Kind = TimeAnalysisKind::OneCode;
  std::string Title;       // code page 437
  DifferenceMode Mode = DifferenceMode::AllRows;
  KeyCell MatchCode;       // rows matching this pair stand out
  KeyCell MatchSubject;
  std::vector<ListedRecord> Listed;  // in Transcript order
  std::int64_t SumHundredths = 0;  // the intervals added up exactly
  double Sum = 0;                  // SumHundredths in seconds
  std::int64_t Count = 0;
  double Mean = 0;         // Sum / Count, 0 without an interval
};

// The key the three time analyses give the table: it matches no record.
KeyCell NoMatchKey();

// The table titles, code page 437.
std::string TimeTableTitle(TimeAnalysisKind kind);
bool IsPatternTitle(std::string_view title);

// Every record matching the pair is listed and closes an interval from the
// previous one; all rows show their difference.
TimeTableResult TimesOfOneCode(const TranscriptList& list, const EventPair& pair);

// Each run of events of one pair ends with an interval from its last event
// to the next event of the other pair; both ends are listed.
TimeTableResult DifferencesBetweenCodes(const TranscriptList& list, const EventPair& first,
                                        const EventPair& second);

// Only intervals from an event of the first pair to the next event of the
// second; the first event of the first pair after a measured one is listed
// without a difference.
TimeTableResult OrderedDifferences(const TranscriptList& list, const EventPair& first, const EventPair& second);

// Every occurrence of the pair and the three records before and after it
// (fewer at the ends); overlapping contexts are listed once. Mean 0.
TimeTableResult PatternSearch(const TranscriptList& list, const EventPair& pair);

// Leaves the analysis' marks on the records, as the time table and later
// commands read them: every record Hidden except the listed ones, and
// IntervalEnd as listed. The analyses of two codes and the pattern search
// clear IntervalEnd on the other records too; the times of one code leave it
// there. Neither mark is saved nor sets a modified mark.
void StoreTimeMarks(TranscriptList& list, const TimeTableResult& result);

// The figures of listed row i: its seconds, and its difference to the
// previous listed row when it has one and the mode shows it.
struct TimeRowFigures {
  double Seconds = 0;
  bool HasPrevious = false;
  bool ShowsDifference = false;
  double Difference = 0;  // |seconds - seconds of the previous listed row|, from whole hundredths
  bool Matches = false;   // the row's record matches the table's pair
};
TimeRowFigures RowFigures(const TimeTableResult& result, std::size_t i);

}  // namespace valdo
