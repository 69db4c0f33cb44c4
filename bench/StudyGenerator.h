#pragma once
// Synthetic transcription files for the benchmarks: the same options always
// give the same bytes.
#include <cstdint>
#include <string>

namespace valdo::bench {

struct StudyOptions {
  int Version = 2;                  // 1: one pair per record, 2: three pairs
  std::uint64_t Records = 1000;
  int Codes = 40;
  int Subjects = 12;
  int Groups = 1;                   // groups *G00, *G01, ... of three subjects each
  bool Shuffled = true;             // times in random order, else ascending
  std::uint64_t RecordsPerTime = 4; // records sharing one time stamp
  int ObservationLength = 30;
  std::uint64_t Seed = 1;
};

// Writes the study to path (CR LF lines, a clock line at the end); false when
// the file could not be written.
bool GenerateStudy(const StudyOptions& options, const std::string& path);

}  // namespace valdo::bench
