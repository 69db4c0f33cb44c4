#include "analysis/WindowMatching.h"

#include <algorithm>
#include <limits>

namespace valdo {

namespace {

constexpr double Used = -std::numeric_limits<double>::infinity();

// The leftmost leaf below limit whose time is at least lo, or none.
std::uint32_t Leftmost(const std::vector<double>& largest, std::uint32_t node, std::uint32_t from, std::uint32_t width,
                       std::uint32_t limit, double lo) {
  if (from >= limit || largest[node] == Used || !(largest[node] >= lo)) return NoPair;
  if (width == 1) return from;
  const std::uint32_t half = width / 2;
  const std::uint32_t left = Leftmost(largest, 2 * node, from, half, limit, lo);
  if (left != NoPair) return left;
  return Leftmost(largest, 2 * node + 1, from + half, half, limit, lo);
}

}  // namespace

WindowMatcher::WindowMatcher(const StudyIndex& index)
    : Index(index), MatchedFlags(RecordCount(index), 0), Trees(index.PairCounts.size()) {}

void WindowMatcher::UnmatchAll() {
  std::fill(MatchedFlags.begin(), MatchedFlags.end(), 0);
  Count = 0;
  for (Tree& tree : Trees) tree = Tree{};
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
    if (!MatchedFlags[record]) tree.Largest[tree.Leaves + i] = Index.Seconds[record];
  }
  for (std::uint32_t node = tree.Leaves - 1; node >= 1; --node) {
    tree.Largest[node] = std::max(tree.Largest[2 * node], tree.Largest[2 * node + 1]);
  }
  return tree;
}

void WindowMatcher::Remove(std::uint32_t pair, std::uint32_t at) {
  Tree& tree = Trees[pair];
  if (tree.Leaves == 0) return;  // built later from the flags
  std::uint32_t node = tree.Leaves + at;
  tree.Largest[node] = Used;
  for (node /= 2; node >= 1; node /= 2) {
    tree.Largest[node] = std::max(tree.Largest[2 * node], tree.Largest[2 * node + 1]);
  }
}

bool WindowMatcher::Match(std::uint32_t pair, double lo, double hi) {
  if (pair == NoPair) return false;
  Tree& tree = TreeOf(pair);
  if (tree.Largest[1] == Used || !(tree.Largest[1] >= lo)) return false;
  // The walk stops at the first record whose time is above hi.
  const auto first = Index.PairReach.begin() + Index.PairStart[pair];
  const auto last = Index.PairReach.begin() + Index.PairStart[pair + 1];
  const auto met = static_cast<std::uint32_t>(std::upper_bound(first, last, hi) - first);
  return Take(pair, tree, met, lo);
}

bool WindowMatcher::MatchForward(std::uint32_t pair, double lo, double hi, Sweep& sweep) {
  if (pair == NoPair) return false;
  const double* reach = Index.PairReach.data() + Index.PairStart[pair];
  const std::uint32_t size = Index.PairStart[pair + 1] - Index.PairStart[pair];
  while (sweep.Met < size && !(reach[sweep.Met] > hi)) ++sweep.Met;
  Tree& tree = TreeOf(pair);
  if (tree.Largest[1] == Used || !(tree.Largest[1] >= lo)) return false;
  return Take(pair, tree, sweep.Met, lo);
}

bool WindowMatcher::Take(std::uint32_t pair, Tree& tree, std::uint32_t met, double lo) {
  const std::uint32_t at = Leftmost(tree.Largest, 1, 0, tree.Leaves, met, lo);
  if (at == NoPair) return false;
  const std::uint32_t record = Index.PairRecords[Index.PairStart[pair] + at];
  MatchedFlags[record] = 1;
  ++Count;
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t slotAt = Index.SlotIndex[3 * record + i];
    if (slotAt != NoPair) Remove(Index.SlotPair[3 * record + i], slotAt);
  }
  return true;
}

void StoreMatchMarks(TranscriptList& transcript, const std::vector<std::uint8_t>& matched) {
  SetAllHidden(transcript, true);
  std::size_t position = 0;
  for (TranscriptRecord* r = First(transcript); r && position < matched.size(); r = Next(r), ++position) {
    if (matched[position]) SetHidden(*r, false);
  }
}

}  // namespace valdo
