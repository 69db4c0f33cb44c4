#pragma once
// Counting of code/subject pairs, the shared ground of the frequency table,
// the descriptive statistics, the spreadsheet export, Student's t, the charts
// and the two-observer analyses.
//
// A pair is one of the three (code, subject) cells of a TranscriptRecord;
// the Hidden flags play no part. A filter is a key or the empty text, which
// stands for "any"; the key of four blanks never counts.
//
// Two ways to count, with identical results:
//   - CountPairs(transcript, code, subject): one walk of the transcript, for
//     a single figure;
//   - PairCounts: one pass over the transcript that answers every
//     CountPairs afterwards in constant time. The operations that fill the
//     statistic slots take one, so a window that recomputes its view on
//     every key pays for the pass once (the model cannot change while it is
//     open). Build it again after the transcript changed.
//
// The slot-filling operations do the same floating-point operations in the
// same order as their step-by-step definitions, so the slots hold the very
// same reals.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Catalog.h"
#include "model/KeyCell.h"
#include "model/Transcript.h"

namespace valdo {

inline constexpr std::string_view FourBlankKey = "    ";

// Divisor of a group's percentages when the group's sum is 0 (every
// percentage is then 0).
inline constexpr double EmptyGroupDivisor = 999999999.0;

// Counts of every (code, subject) text pair of a transcript, taken in one
// pass, with the totals per code, per subject and the number of records.
class PairCounts {
 public:
  PairCounts() = default;
  explicit PairCounts(const TranscriptList& transcript);

  // CountPairs of the transcript this was built from.
  std::uint32_t Count(std::string_view code, std::string_view subject) const;
  // Pairs whose code and subject are exactly these texts, with no "any" and
  // no "none" meaning (what the per-subject tally of CodeStatistics sees).
  std::uint32_t Exact(std::string_view code, std::string_view subject) const;

 private:
  static std::uint64_t Pack(std::string_view key);
  struct PackHash {
    std::size_t operator()(std::uint64_t v) const { return static_cast<std::size_t>(v * 0x9E3779B97F4A7C15ull >> 20); }
  };
  std::uint32_t Records = 0;
  std::unordered_map<std::uint64_t, std::uint32_t, PackHash> CodeIndex;
  std::unordered_map<std::uint64_t, std::uint32_t, PackHash> SubjectIndex;
  std::vector<std::uint32_t> CodeTotals;
  std::vector<std::uint32_t> SubjectTotals;
  std::vector<std::vector<std::uint32_t>> Matrix;  // [code index][subject index]
};

// The number of pairs that fit: 0 when code or subject is the four-blank
// key; the number of records when both are empty; else the pairs whose code
// equals code (or code is empty) and whose subject equals subject (or
// subject is empty). One record can count up to three times.
std::uint32_t CountPairs(const TranscriptList& transcript, std::string_view code, std::string_view subject);

// Every entry's eight statistic slots to 0, ModeSubject to none.
void ClearStatistics(CatalogList& list);

// For the subject filter S and the total T: adds each code's pairs with S to
// its Stat1 and sets Stat2 := n * 100 / T (0 when T is 0). For a group key
// S ("*..."), the pairs of each existing member are added too, the group's
// SubjectList entry gets the sum in Stat1, and Stat2 becomes each code's
// share of that sum. Stat1 is added to: clear the CodeList first.
void CodeFrequencies(const PairCounts& counts, CodeList& codes, SubjectList& subjects, std::string_view subject,
                     double total);

// For the code filter C and the total T: each subject's Stat1 := its pairs
// with C and Stat2 := n * 100 / T (0 when T is 0); then each group adds the
// Stat1 and Stat2 of its existing members, groups in list order.
void SubjectFrequencies(const PairCounts& counts, SubjectList& subjects, std::string_view code, double total);

// The entry with the largest / smallest Stat1, the first in list order
// among equals; none for an empty list.
CatalogEntry* MostFrequentEntry(const CatalogList& list);
CatalogEntry* LeastFrequentEntry(const CatalogList& list);

// The descriptive statistics of one code over the k entries of the
// SubjectList (groups included).
struct CodeStatisticsRow {
  double NS = 0;  // subject entries in which the code occurs
  double Fr = 0;  // pairs of the code
  double Me = 0;  // Fr / NS
  CatalogEntry* Mo = nullptr;  // first subject with the largest count
  double Md = 0;  // interpolated median of the k counts
  double DM = 0;  // mean absolute deviation from Me over k
  double Vr = 0;  // mean squared deviation from Me over k
  double DT = 0;  // square root of |Vr|
};

// One code's row.
CodeStatisticsRow CodeStatisticsOf(const PairCounts& counts, const SubjectList& subjects, std::string_view code);

// Fills every code entry's slots (NS, Fr, Me in Stat1-3, Mo in ModeSubject,
// Md, DM, Vr, DT in Stat5-8) and leaves in each SubjectList entry's Stat1 the
// pairs of the last code of the CodeList with that subject (the first entry
// of a key; other slots cleared), as the per-code tally leaves them.
void CodeStatistics(const PairCounts& counts, CodeList& codes, SubjectList& subjects);

// One view of the frequency window: the codes' Stat1 and Stat2 for the
// reference subject (cleared first), its mode code, the range of the
// frequencies and the total shown (for a group, the sum of its codes).
struct FrequencyView {
  const CatalogEntry* Mode = nullptr;
  std::int64_t Range = 0;
  std::int64_t Total = 0;
};
FrequencyView ComputeFrequencyView(const PairCounts& counts, CodeList& codes, SubjectList& subjects,
                                   std::string_view subject);

// One frequency view as values: the view and every code's frequency and
// percentage, in CodeList order (the codes' slots are left as the view
// leaves them).
struct CodeFrequency {
  const CatalogEntry* Code = nullptr;
  double Frequency = 0;
  double Percentage = 0;
};
struct FrequencyResult {
  FrequencyView View;
  std::vector<CodeFrequency> Codes;
};
FrequencyResult CodeFrequencyResult(const PairCounts& counts, CodeList& codes, SubjectList& subjects,
                                    std::string_view subject);

// Every code's descriptive statistics, in CodeList order.
struct CodeStatisticsEntry {
  const CatalogEntry* Code = nullptr;
  CodeStatisticsRow Row;
};
std::vector<CodeStatisticsEntry> CodeStatisticsRows(const PairCounts& counts, const CodeList& codes,
                                                    const SubjectList& subjects);

}  // namespace valdo
