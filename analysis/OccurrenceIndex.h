#pragma once
// Counting many partition texts in many observations at once. Counting each
// text in each observation separately costs a substring search per pair
// (hundreds of millions for a large study); the index instead walks a trie of
// all texts from every position of an observation once, and applies the
// consuming rule of CountOccurrences per text to the matches in order of
// their start: the same counts, text by text.
#include <cstdint>
#include <string_view>
#include <vector>

namespace valdo {

struct OccurrenceIndex {
  // The trie: the root's children in a full table, every other node's
  // children as a run of edges sorted by byte.
  std::vector<std::int32_t> RootChild = std::vector<std::int32_t>(256, -1);
  std::vector<std::uint32_t> FirstEdge;   // per node; node 0 is the root
  std::vector<std::uint16_t> EdgeCount;   // per node
  std::vector<unsigned char> EdgeByte;
  std::vector<std::int32_t> EdgeTarget;
  std::vector<std::int32_t> Ends;         // per node: the distinct text ending there, or -1
  std::vector<std::uint32_t> TextLength;  // per distinct text
  std::vector<std::int32_t> TextOfPart;   // per part given: its distinct text, -1 for an empty part
};

// Where each distinct text may match again within the observation being
// scanned; reused from one observation to the next.
struct OccurrenceScan {
  std::vector<std::uint32_t> Observation;  // per distinct text: the scan that last matched it
  std::vector<std::uint32_t> NextStart;    // per distinct text: the first start a new match may have
  std::uint32_t Current = 0;
  std::vector<std::uint64_t> Counts;       // per distinct text
};

OccurrenceIndex BuildOccurrenceIndex(const std::vector<std::string_view>& parts);

// A scan with every count at 0, for this index.
OccurrenceScan StartScan(const OccurrenceIndex& index);

// Adds the occurrences of every text in the observation.
void ScanObservation(const OccurrenceIndex& index, OccurrenceScan& scan, std::string_view observation);

// The count of part number i (as given to BuildOccurrenceIndex).
std::uint64_t PartCount(const OccurrenceIndex& index, const OccurrenceScan& scan, std::size_t i);

}  // namespace valdo
