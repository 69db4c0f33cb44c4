#pragma once
// MatchInWindow over a StudyIndex: the record a walk from the head of the
// transcript would take (the first one, in list order, before the walk meets
// a time above hi, whose time is at least lo, that holds the pair and is not
// matched yet), found in logarithmic time. Times, lo and hi are in whole
// hundredths (StudyIndex::Hundredths). Records start unmatched (every
// Hidden flag set); a match uses a record up for every pair it holds.
#include <cstdint>
#include <vector>

#include "analysis/StudyIndex.h"

namespace valdo {

class WindowMatcher {
 public:
  explicit WindowMatcher(const StudyIndex& index);

  // Every record unmatched again (SetAllHidden(true)).
  void UnmatchAll();

  // True when a record was found and marked matched.
  bool Match(std::uint32_t pair, double lo, double hi);

  // The same for calls whose hi never decreases (a window sliding forward):
  // the records of the pair that the walk meets are found by moving the
  // sweep's position forward instead of a search. One sweep per pair.
  struct Sweep {
    std::uint32_t Met = 0;
    std::uint32_t From = 0;  // ascending times: the first record at or after lo
  };
  bool MatchForward(std::uint32_t pair, double lo, double hi, Sweep& sweep);

  // One flag per record position: 1 when matched (Hidden clear).
  const std::vector<std::uint8_t>& Matched() const { return MatchedFlags; }
  std::uint32_t MatchedCount() const { return Count; }

 private:
  // A tree over a pair's records: the largest time among its unmatched ones.
  struct Tree {
    std::uint32_t Leaves = 0;  // a power of two
    std::vector<double> Largest;
  };
  Tree& TreeOf(std::uint32_t pair);
  // Takes the leftmost unmatched record among the first `met` of the pair
  // whose time is at least lo.
  bool Take(std::uint32_t pair, Tree& tree, std::uint32_t met, double lo);
  void Remove(std::uint32_t pair, std::uint32_t at);

  // Ascending times: the records of a pair at or after lo are a suffix of its
  // list and those up to hi a prefix, so the first unmatched one from a
  // position is found through Free, a forest where each matched position
  // points past itself (one tree per pair, ending at a sentinel).
  std::uint32_t FirstFree(std::uint32_t pair, std::uint32_t from);
  bool TakeAt(std::uint32_t pair, std::uint32_t at);
  void MarkMatched(std::uint32_t record);

  const StudyIndex& Index;
  std::vector<std::uint32_t> Free;
  // Where the last search of each pair ended: a second file written in time
  // order asks for nearby records one after the other.
  std::vector<std::uint32_t> Hint;
  std::vector<std::uint8_t> MatchedFlags;
  std::uint32_t Count = 0;
  std::vector<Tree> Trees;  // built when a pair is first matched against
};

// Writes the matching into the Hidden flags: matched records clear, every
// other record set.
void StoreMatchMarks(TranscriptList& transcript, const std::vector<std::uint8_t>& matched);

}  // namespace valdo
