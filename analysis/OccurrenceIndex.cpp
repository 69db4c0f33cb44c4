/*
 * Builds a byte trie of the distinct non-empty part texts, flattens it into sorted edge runs, and
 * counts every text in many observations with one walk per start position. BuildOccurrenceIndex
 * maps each part to its distinct text. StartScan sizes the per-text counters for that index.
 * ScanObservation is then called once per observation and adds to the counts, and PartCount reads
 * a part's total at the end. A scan only makes sense with the index it was started from, and its
 * counts add up across all the observations scanned.
 */
#include "analysis/OccurrenceIndex.h"

#include <map>
#include <string>
#include <unordered_map>

namespace valdo {

OccurrenceIndex BuildOccurrenceIndex(const std::vector<std::string_view>& parts) {
  OccurrenceIndex index;
  // A plain trie first, flattened below.
  std::vector<std::map<unsigned char, std::int32_t>> children(1);
  std::vector<std::int32_t> ends(1, -1);
  std::unordered_map<std::string_view, std::int32_t> distinct;
  index.TextOfPart.reserve(parts.size());
  for (std::string_view part : parts) {
    if (part.empty()) {
      index.TextOfPart.push_back(-1);
      continue;
    }
    // Parts with the same text share one distinct text, numbered by its position in TextLength.
    // Only the first such part inserts into the trie, so two parts "ab" report the same count.
    auto [known, added] = distinct.emplace(part, static_cast<std::int32_t>(index.TextLength.size()));
    index.TextOfPart.push_back(known->second);
    if (!added) continue;
    index.TextLength.push_back(static_cast<std::uint32_t>(part.size()));
    std::int32_t node = 0;
    for (char c : part) {
      // std::map keeps a node's children sorted by byte, which the flattened runs below keep for
      // Child's binary search. A new node's id is children.size() before it is appended.
      auto [child, fresh] = children[node].emplace(static_cast<unsigned char>(c), static_cast<std::int32_t>(children.size()));
      if (fresh) {
        children.emplace_back();
        ends.push_back(-1);
      }
      node = child->second;
    }
    // The text is new here, so no other distinct text already ends at this node.
    ends[node] = known->second;
  }
  index.Ends = std::move(ends);
  index.FirstEdge.resize(children.size());
  index.EdgeCount.resize(children.size());
  // Nodes are laid out in id order, each with its edges as one contiguous run starting at
  // FirstEdge. The root's edges also fill RootChild, so a scan start is a single table lookup.
  for (std::size_t node = 0; node < children.size(); ++node) {
    index.FirstEdge[node] = static_cast<std::uint32_t>(index.EdgeByte.size());
    index.EdgeCount[node] = static_cast<std::uint16_t>(children[node].size());
    for (auto [byte, target] : children[node]) {
      index.EdgeByte.push_back(byte);
      index.EdgeTarget.push_back(target);
      if (node == 0) index.RootChild[byte] = target;
    }
  }
  return index;
}

OccurrenceScan StartScan(const OccurrenceIndex& index) {
  OccurrenceScan scan;
  scan.Observation.assign(index.TextLength.size(), 0);
  scan.NextStart.assign(index.TextLength.size(), 0);
  scan.Counts.assign(index.TextLength.size(), 0);
  return scan;
}

namespace {

// Binary search of the node's sorted run for the first edge whose byte is not below byte. It
// returns that edge's target when the byte is equal, and -1 when no child exists.
std::int32_t Child(const OccurrenceIndex& index, std::int32_t node, unsigned char byte) {
  const std::uint32_t first = index.FirstEdge[node];
  std::uint32_t low = first;
  std::uint32_t high = first + index.EdgeCount[node];
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (index.EdgeByte[middle] < byte)
      low = middle + 1;
    else
      high = middle;
  }
  return low < first + index.EdgeCount[node] && index.EdgeByte[low] == byte ? index.EdgeTarget[low] : -1;
}

}  // namespace

void ScanObservation(const OccurrenceIndex& index, OccurrenceScan& scan, std::string_view observation) {
  // Numbering the observations lets the NextStart values of earlier observations be reset lazily,
  // on a text's first match, instead of clearing every vector on each call. Observation starts at
  // 0 and the first call makes Current 1, so no text looks matched yet.
  ++scan.Current;
  const auto* bytes = reinterpret_cast<const unsigned char*>(observation.data());
  const std::size_t length = observation.size();
  // From each start the walk descends the trie while the bytes allow. Every node passed that ends
  // a text is a match of that text beginning at start, so one text's matches arrive in order of
  // their start.
  for (std::size_t start = 0; start < length; ++start) {
    std::int32_t node = index.RootChild[bytes[start]];
    std::size_t next = start + 1;
    while (node >= 0) {
      const std::int32_t text = index.Ends[node];
      if (text >= 0) {
        if (scan.Observation[text] != scan.Current) {
          scan.Observation[text] = scan.Current;
          scan.NextStart[text] = 0;
        }
        // A match counts unless it begins inside an earlier counted match or
        // on the character that match consumed.
        if (start >= scan.NextStart[text]) {
          ++scan.Counts[text];
          // The +1 also skips the byte after the match. For "ab" in "abab", the match at 0 sets
          // NextStart to 3, the match at 2 is skipped, and the count is 1.
          scan.NextStart[text] = static_cast<std::uint32_t>(start + index.TextLength[text] + 1);
        }
      }
      // The walk also ends when Child finds no edge for the next byte and returns -1.
      if (next == length) break;
      node = Child(index, node, bytes[next++]);
    }
  }
}

std::uint64_t PartCount(const OccurrenceIndex& index, const OccurrenceScan& scan, std::size_t i) {
  // An empty part never entered the trie and reports 0.
  const std::int32_t text = index.TextOfPart[i];
  return text < 0 ? 0 : scan.Counts[text];
}

}  // namespace valdo
