/*
 * Finds, for a pair, the first unmatched record in list order that a walk would take within lo and
 * hi, using a structure chosen by Index.Ascending. With ascending times, a gallop from the pair's
 * last position finds the first record not below lo, and the path-compressed forest Free skips
 * matched positions. Otherwise a max tree per pair, built on first use, finds the leftmost
 * unmatched record whose time is at least lo among those met. MarkMatched removes a taken record
 * from the structure of every pair it holds, so no pair takes it twice.
 */
#include "analysis/WindowMatching.h"

#include <algorithm>
#include <limits>

namespace valdo {

namespace {

// Matched and padding leaves hold negative infinity, which max never prefers and which is never at
// least a finite lo, so their subtrees are pruned.
constexpr double Used = -std::numeric_limits<double>::infinity();

// The first of the ascending values not below lo, searched outwards from a
// position given as a hint with steps that double.
std::uint32_t GallopLowerBound(const double* values, std::uint32_t size, double lo, std::uint32_t hint) {
  std::uint32_t low, high;  // the answer lies in [low, high]
  if (hint > size) hint = size;
  // Forward gallop: probes hint+1, +2, +4 and so on until a value is not below lo. With hint 10
  // and answer 15, probes 11, 12, 14 and 18 leave low 15 and high 18.
  if (hint < size && values[hint] < lo) {
    std::uint32_t step = 1;
    low = hint + 1;
    while (hint + step < size && values[hint + step] < lo) {
      low = hint + step + 1;
      step *= 2;
    }
    high = hint + step < size ? hint + step : size;
  } else {
    std::uint32_t step = 1;
    high = hint;
    while (step <= hint && !(values[hint - step] < lo)) {
      high = hint - step;
      step *= 2;
    }
    low = step <= hint ? hint - step + 1 : 0;
  }
  return static_cast<std::uint32_t>(std::lower_bound(values + low, values + high, lo) - values);
}

// The leftmost leaf below limit whose time is at least lo, or none.
std::uint32_t Leftmost(const std::vector<double>& largest, std::uint32_t node, std::uint32_t from, std::uint32_t width,
                       std::uint32_t limit, double lo) {
  // Prunes subtrees that start at or past limit, are fully matched, or have a largest time below
  // lo. For leaves 5, Used, 9, 2 with lo 6, the left half's largest (5) fails, and the right half
  // yields leaf 2.
  if (from >= limit || largest[node] == Used || !(largest[node] >= lo)) return NoPair;
  if (width == 1) return from;
  const std::uint32_t half = width / 2;
  const std::uint32_t left = Leftmost(largest, 2 * node, from, half, limit, lo);
  if (left != NoPair) return left;
  return Leftmost(largest, 2 * node + 1, from + half, half, limit, lo);
}

}  // namespace

WindowMatcher::WindowMatcher(const StudyIndex& index)
    : Index(index), Hint(index.PairCounts.size(), 0), MatchedFlags(RecordCount(index), 0),
      Trees(index.PairCounts.size()) {
  UnmatchAll();
}

void WindowMatcher::UnmatchAll() {
  std::fill(MatchedFlags.begin(), MatchedFlags.end(), 0);
  Count = 0;
  if (Index.Ascending) {
    const std::size_t pairs = Index.PairCounts.size();
    // Each pair gets one sentinel slot, so pair p's slice starts at PairStart[p] + p and has size
    // + 1 entries.
    Free.resize(Index.PairRecords.size() + pairs);
    for (std::size_t pair = 0; pair < pairs; ++pair) {
      std::uint32_t* free = Free.data() + Index.PairStart[pair] + pair;
      const std::uint32_t size = Index.PairStart[pair + 1] - Index.PairStart[pair];
      for (std::uint32_t k = 0; k <= size; ++k) free[k] = k;
    }
  } else {
    for (Tree& tree : Trees) tree = Tree{};
  }
}

WindowMatcher::Tree& WindowMatcher::TreeOf(std::uint32_t pair) {
  Tree& tree = Trees[pair];
  if (tree.Leaves != 0) return tree;
  const std::uint32_t begin = Index.PairStart[pair];
  const std::uint32_t size = Index.PairStart[pair + 1] - begin;
  tree.Leaves = 1;
  while (tree.Leaves < size) tree.Leaves *= 2;
  tree.Largest.assign(2 * tree.Leaves, Used);
  for (std::uint32_t i = 0; i < size; ++i) {
    const std::uint32_t record = Index.PairRecords[begin + i];
    if (!MatchedFlags[record]) tree.Largest[tree.Leaves + i] = Index.Hundredths[record];
  }
  for (std::uint32_t node = tree.Leaves - 1; node >= 1; --node) {
    tree.Largest[node] = std::max(tree.Largest[2 * node], tree.Largest[2 * node + 1]);
  }
  return tree;
}

void WindowMatcher::Remove(std::uint32_t pair, std::uint32_t at) {
  if (Index.Ascending) {
    // A matched position points at the next one; FirstFree follows the chain.
    Free[Index.PairStart[pair] + pair + at] = at + 1;
    return;
  }
  Tree& tree = Trees[pair];
  if (tree.Leaves == 0) return;  // built later from the flags
  std::uint32_t node = tree.Leaves + at;
  tree.Largest[node] = Used;
  for (node /= 2; node >= 1; node /= 2) {
    tree.Largest[node] = std::max(tree.Largest[2 * node], tree.Largest[2 * node + 1]);
  }
}

std::uint32_t WindowMatcher::FirstFree(std::uint32_t pair, std::uint32_t from) {
  std::uint32_t* free = Free.data() + Index.PairStart[pair] + pair;
  std::uint32_t root = from;
  while (free[root] != root) root = free[root];
  while (free[from] != root) {
    const std::uint32_t next = free[from];
    free[from] = root;
    from = next;
  }
  return root;
}

bool WindowMatcher::Match(std::uint32_t pair, double lo, double hi) {
  if (pair == NoPair) return false;
  const auto first = Index.PairReach.begin() + Index.PairStart[pair];
  const auto last = Index.PairReach.begin() + Index.PairStart[pair + 1];
  if (Index.Ascending) {
    const auto size = static_cast<std::uint32_t>(last - first);
    const std::uint32_t from = GallopLowerBound(&*first, size, lo, Hint[pair]);
    Hint[pair] = from;
    const std::uint32_t at = FirstFree(pair, from);
    // at equal to size is the sentinel: there is no free record at or after lo.
    if (first + at == last || first[at] > hi) return false;
    return TakeAt(pair, at);
  }
  Tree& tree = TreeOf(pair);
  if (tree.Largest[1] == Used || !(tree.Largest[1] >= lo)) return false;
  // The walk stops at the first record whose time is above hi.
  const auto met = static_cast<std::uint32_t>(std::upper_bound(first, last, hi) - first);
  return Take(pair, tree, met, lo);
}

bool WindowMatcher::MatchForward(std::uint32_t pair, double lo, double hi, Sweep& sweep) {
  if (pair == NoPair) return false;
  const double* reach = Index.PairReach.data() + Index.PairStart[pair];
  const std::uint32_t size = Index.PairStart[pair + 1] - Index.PairStart[pair];
  while (sweep.Met < size && !(reach[sweep.Met] > hi)) ++sweep.Met;
  if (Index.Ascending) {
    while (sweep.From < size && reach[sweep.From] < lo) ++sweep.From;
    const std::uint32_t at = FirstFree(pair, sweep.From);
    // The free record must come before the first record above hi.
    return at < sweep.Met && TakeAt(pair, at);
  }
  Tree& tree = TreeOf(pair);
  if (tree.Largest[1] == Used || !(tree.Largest[1] >= lo)) return false;
  return Take(pair, tree, sweep.Met, lo);
}

bool WindowMatcher::Take(std::uint32_t pair, Tree& tree, std::uint32_t met, double lo) {
  const std::uint32_t at = Leftmost(tree.Largest, 1, 0, tree.Leaves, met, lo);
  return at != NoPair && TakeAt(pair, at);
}

bool WindowMatcher::TakeAt(std::uint32_t pair, std::uint32_t at) {
  MarkMatched(Index.PairRecords[Index.PairStart[pair] + at]);
  return true;
}

void WindowMatcher::MarkMatched(std::uint32_t record) {
  MatchedFlags[record] = 1;
  ++Count;
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t slotAt = Index.SlotIndex[3 * record + i];
    if (slotAt != NoPair) Remove(Index.SlotPair[3 * record + i], slotAt);
  }
}

void StoreMatchMarks(TranscriptList& transcript, const std::vector<std::uint8_t>& matched) {
  SetAllHidden(transcript, true);
  std::size_t position = 0;
  // Stops at the shorter of the transcript and the flags; records past the flags stay Hidden.
  for (TranscriptRecord* r = First(transcript); r && position < matched.size(); r = Next(r), ++position) {
    if (matched[position]) SetHidden(*r, false);
  }
}

}  // namespace valdo
