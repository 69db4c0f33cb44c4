#pragma once
// Agreement between two judges: the inter-judge reliability. The first judge's records are the study in memory (through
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
// [t - interval / 2, t + interval / 2], in whole hundredths (the interval
// taken to the nearest hundredth); D counts the second-judge records
// without a partner and the first-judge records without one.
ReliabilityResult ComputeReliability(const StudyIndex& study, LineReader& secondFile, double interval);

}  // namespace valdo
