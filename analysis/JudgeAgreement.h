#pragma once
// Agreement between two judges: the inter-judge reliability and Cohen's
// Kappa index. The first judge's records are the study in memory (through
// its StudyIndex); the second judge's file is read line by line, after its
// header, by SecondFileScan.
#include <cstdint>
#include <vector>

#include "analysis/StudyIndex.h"
#include "formats/LineReader.h"
#include "model/Transcript.h"

namespace valdo {

struct ReliabilityResult {
  std::uint32_t Agreements = 0;     // A
  std::uint32_t Disagreements = 0;  // D
  double Reliability = 0;           // A / (A + D); 0 when both files are empty
  std::vector<std::uint8_t> Matched;  // per record position: matched by the second judge
};

// Each second-judge record (t, code, subject) matches within
// [t - interval / 2, t + interval / 2]; D counts the second-judge records
// without a partner and the first-judge records without one.
ReliabilityResult ComputeReliability(const StudyIndex& study, LineReader& secondFile, double interval);

struct KappaResult {
  std::uint32_t FirstRecords = 0;   // N1
  std::uint32_t SecondRecords = 0;  // N2
  std::uint32_t Agreements = 0;     // A
  double ChanceSum = 0;             // S
  double Po = 0;
  double Pc = 0;
  double Kappa = 0;
  std::vector<std::uint8_t> Matched;
  // Per record position: the second-judge records attributed to it (the
  // first record, in list order, that holds the second judge's pair).
  std::vector<std::uint32_t> KappaCounts;
};

KappaResult ComputeKappa(const StudyIndex& study, LineReader& secondFile, double interval);

// Po, Pc and Kappa from the counts, each division guarded: Pc 0 when either
// file has no record, Po 0 when the smaller count is 0, Kappa 0 when Pc is 1.
void KappaFormulas(KappaResult& result);

// Writes the counters into the records' KappaCount and the matching into
// their Hidden flags.
void StoreKappaMarks(TranscriptList& transcript, const KappaResult& result);

}  // namespace valdo
