#pragma once
// Cohen's Kappa between two judges' transcriptions of one episode: their
// events aligned in time into an agreement table.
//
// An event is a pair of a record whose code is not blank, in file order
// (records in order, pairs 1 to 3); its category is its code and subject
// keys together. Two events are within the tolerance T (whole hundredths)
// when twice the difference of their times is at most T. Alignment: first,
// each second-judge event in order takes the first unmatched first-judge
// event of its own category within tolerance (an agreement); then each
// still unmatched second-judge event takes the first unmatched first-judge
// event of any category within tolerance (a confusion); every event left
// over is aligned with "none".
#include <cstdint>
#include <string>
#include <vector>

#include "formats/LineReader.h"
#include "model/KeyCell.h"
#include "model/Transcript.h"

namespace valdo {

struct JudgeEvent {
  std::int64_t Hundredths = 0;
  KeyCell Code;
  KeyCell Subject;
  std::size_t Record = 0;  // position of its record in its file
};

// Row or column "none" of the table is index Categories.size().
inline constexpr int NoneCategory = -1;

struct KappaDisagreement {
  std::int64_t Hundredths = 0;  // the first judge's time, or the second's when the first has no event
  int First = NoneCategory;     // category indexes, NoneCategory for none
  int Second = NoneCategory;
};

struct KappaResult {
  std::uint32_t FirstEvents = 0;
  std::uint32_t SecondEvents = 0;
  std::uint32_t Rows = 0;  // aligned rows
  std::uint32_t Agreements = 0;
  double Po = 0;  // share of the rows on the diagonal
  double Pc = 0;  // sum over categories (none included) of the product of the judges' shares
  double Kappa = 0;
  // The categories in key order, each "CODE SUBJ" (code, a blank, subject).
  std::vector<std::string> Categories;
  // (categories + 1) x (categories + 1): first judge's category by row,
  // second judge's by column, none last.
  std::vector<std::vector<std::uint32_t>> Table;
  std::vector<KappaDisagreement> Disagreements;  // in time order
  // Per first-judge record: 1 when it has events and all of them agreed.
  std::vector<std::uint8_t> Matched;
  // Per first-judge record: its events that agreed.
  std::vector<std::uint32_t> RecordAgreements;
};

// The tolerance of a dialog interval in seconds, in whole hundredths.
std::int64_t ToleranceHundredths(double intervalSeconds);

std::vector<JudgeEvent> TranscriptEvents(const TranscriptList& transcript);
// The second file after its header (ReadSecondFileHeader).
std::vector<JudgeEvent> SecondFileEvents(LineReader& secondFile);

// The alignment, its table and Kappa; firstRecords sizes Matched.
KappaResult KappaOfEvents(const std::vector<JudgeEvent>& first, const std::vector<JudgeEvent>& second,
                          std::int64_t tolerance, std::size_t firstRecords);

KappaResult ComputeKappa(const TranscriptList& first, LineReader& secondFile, std::int64_t tolerance);

// The matching into the records' Hidden flags (set when not matched) and
// each record's agreed events into its KappaCount.
void StoreKappaMarks(TranscriptList& transcript, const KappaResult& result);

}  // namespace valdo
