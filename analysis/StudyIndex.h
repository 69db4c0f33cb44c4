#pragma once
// The study's records as the two-observer analyses walk them: each record's
// time in whole hundredths in list order, and for each (code, subject) pair the
// records that hold it. Built once per analysis, so that matching and
// counting never walk the transcript from its head.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Catalog.h"
#include "model/Transcript.h"

namespace valdo {

inline constexpr std::uint32_t NoPair = 0xFFFFFFFFu;

struct StudyIndex {
  // TimeToHundredths of each record's Time, in list order: whole numbers,
  // exact in a double, so that times compare and step without rounding.
  std::vector<double> Hundredths;
  // The largest time up to each position: a walk from the head that stops at
  // the first time above hi stops at the first position whose reach is
  // above hi, whatever the order of badly formed times.
  std::vector<double> Reach;
  // Times never decrease along the list (always so for well-formed stamps):
  // then Reach is Hundredths.
  bool Ascending = true;
  // For each pair: the positions of the records holding it in any of their
  // three pairs, ascending, each record once (PairStart[id] to
  // PairStart[id + 1] in PairRecords), and CountPairs of the pair (a record
  // counts once per pair that holds it).
  std::vector<std::uint32_t> PairStart;
  std::vector<std::uint32_t> PairRecords;
  std::vector<std::uint32_t> PairCounts;
  // Reach of each entry of PairRecords: ascending within a pair, so the
  // records of a pair that a walk stopping above hi meets are a prefix.
  std::vector<double> PairReach;
  // For each record, the pair of each of its three pairs and where the record
  // stands in that pair's list.
  std::vector<std::uint32_t> SlotPair;
  std::vector<std::uint32_t> SlotIndex;
  // Pairs whose code is a given key, over all subjects (CountPairs of the
  // code and the empty subject).
  std::unordered_map<std::uint32_t, std::uint32_t> CodeCounts;
  std::unordered_map<std::uint64_t, std::uint32_t> PairIds;
};

StudyIndex BuildStudyIndex(const TranscriptList& transcript);

inline std::size_t RecordCount(const StudyIndex& index) { return index.Hundredths.size(); }

// The pair of a code and a subject key (each padded to 4, as the records
// hold them), or NoPair when no record holds it.
std::uint32_t FindPair(const StudyIndex& index, std::string_view code, std::string_view subject);

// CountPairs of a code and a subject key: 0 for a key of four blanks.
std::uint32_t CountPairsOf(const StudyIndex& index, std::string_view code, std::string_view subject);

// CountPairs of a code key and the empty subject.
std::uint32_t CountCodePairs(const StudyIndex& index, std::string_view code);

}  // namespace valdo
