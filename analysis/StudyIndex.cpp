/*
 * Builds the StudyIndex in two passes over the records. The first pass records each time and the
 * running largest time. It also gives each distinct packed (code, subject) key an id in order of
 * first meeting, counts slots per id and per code, and stores each slot's id in SlotPair. The
 * second pass turns SlotPair into per-pair record lists by a counting sort: counts, prefix sums
 * into PairStart, then a fill that also writes SlotIndex. Lookups pack their keys the same way and
 * search PairIds or CodeCounts.
 */
#include "analysis/StudyIndex.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/KeyCell.h"
#include "model/TimeStamp.h"

namespace valdo {

namespace {

// A key cell of 4 bytes (records keep them padded) as one number.
std::uint32_t PackKey(std::string_view key) {
  const KeyCell padded = PadKey(key);
  std::uint32_t packed = 0;
  // The bytes are copied in machine order; the packed number serves only for equality and hashing,
  // never for ordering keys.
  std::memcpy(&packed, padded.data(), KeyLength);
  return packed;
}

std::uint64_t PackPair(std::string_view code, std::string_view subject) {
  // The code goes in the high 32 bits and the subject in the low ones, so key >> 32 recovers the
  // code.
  return (std::uint64_t{PackKey(code)} << 32) | PackKey(subject);
}

bool IsBlankKey(std::string_view key) { return PadKey(key) == "    "; }

std::array<std::uint64_t, 3> PairsOf(const TranscriptRecord& record) {
  const CodeSubjectPairs& p = record.Pairs;
  return {PackPair(p[0].Code, p[0].Subject), PackPair(p[1].Code, p[1].Subject), PackPair(p[2].Code, p[2].Subject)};
}

std::array<std::uint32_t, 3> CodesOf(const TranscriptRecord& record) {
  return {PackKey(record.Pairs[0].Code), PackKey(record.Pairs[1].Code), PackKey(record.Pairs[2].Code)};
}

}  // namespace

StudyIndex BuildStudyIndex(const TranscriptList& transcript) {
  StudyIndex index;
  const std::size_t n = CountRecords(transcript);
  index.Hundredths.reserve(n);
  index.Reach.reserve(n);
  index.SlotPair.reserve(3 * n);
  std::vector<std::uint32_t> slotCounts;  // CountPairs per pair, blank keys included for now
  std::vector<bool> blank;                // a pair with a four-blank code or subject
  const std::uint32_t blankKey = PackKey("    ");
  double reach = 0;
  std::uint64_t lastKey = 0;
  std::uint32_t lastId = NoPair;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r)) {
    const double time = static_cast<double>(TimeToHundredths(r->Time()));
    // A time below the largest seen so far, e.g. 500 after 700, clears Ascending while Reach stays
    // at 700.
    if (!index.Hundredths.empty() && time < reach) index.Ascending = false;
    reach = index.Hundredths.empty() ? time : std::max(reach, time);
    index.Hundredths.push_back(time);
    index.Reach.push_back(reach);
    for (const std::uint64_t key : PairsOf(*r)) {
      std::uint32_t id = lastId;
      // Consecutive slots with the same key reuse the last id without a hash lookup. lastId ==
      // NoPair forces a lookup for the very first slot, since lastKey's starting 0 could equal a
      // real packed key.
      if (key != lastKey || lastId == NoPair) {
        auto [at, added] = index.PairIds.try_emplace(key, static_cast<std::uint32_t>(slotCounts.size()));
        if (added) {
          slotCounts.push_back(0);
          blank.push_back(static_cast<std::uint32_t>(key >> 32) == blankKey ||
                          static_cast<std::uint32_t>(key) == blankKey);
        }
        id = at->second;
        lastKey = key;
        lastId = id;
      }
      // Counting is per slot: a record holding the same pair in two slots adds 2.
      ++slotCounts[id];
      index.SlotPair.push_back(id);
    }
    for (const std::uint32_t code : CodesOf(*r)) {
      // Codes count per slot with any subject, a blank subject included; only a blank code is left
      // out.
      if (code != blankKey) ++index.CodeCounts[code];
    }
  }

  // Each record once in the list of each pair it holds.
  const std::size_t pairs = slotCounts.size();
  index.PairStart.assign(pairs + 1, 0);
  index.SlotIndex.assign(index.SlotPair.size(), NoPair);
  for (std::size_t record = 0; record < n; ++record) {
    const std::uint32_t* slot = &index.SlotPair[3 * record];
    for (int i = 0; i < 3; ++i) {
      bool repeated = false;
      // A pair repeated within a record enters its list once, and its later slot keeps SlotIndex
      // NoPair. Slots {5, 5, 7} add one record to pair 5 and one to pair 7.
      for (int j = 0; j < i; ++j) repeated = repeated || slot[j] == slot[i];
      if (!repeated) ++index.PairStart[slot[i] + 1];
    }
  }
  // After the prefix sums, PairStart[id] is where the list of id starts in PairRecords, and
  // PairStart[pairs] is the total.
  for (std::size_t id = 0; id < pairs; ++id) index.PairStart[id + 1] += index.PairStart[id];
  index.PairRecords.resize(index.PairStart[pairs]);
  // Each pair gets a write cursor starting at its list's start. Records go in ascending order, so
  // each list comes out ascending.
  std::vector<std::uint32_t> fill(index.PairStart.begin(), index.PairStart.end() - 1);
  for (std::size_t record = 0; record < n; ++record) {
    const std::uint32_t* slot = &index.SlotPair[3 * record];
    for (int i = 0; i < 3; ++i) {
      bool repeated = false;
      for (int j = 0; j < i; ++j) repeated = repeated || slot[j] == slot[i];
      if (repeated) continue;
      const std::uint32_t at = fill[slot[i]]++;
      index.PairRecords[at] = static_cast<std::uint32_t>(record);
      // This is the record's position within the pair's own list, not within PairRecords.
      index.SlotIndex[3 * record + i] = at - index.PairStart[slot[i]];
    }
  }
  index.PairReach.resize(index.PairRecords.size());
  // Reach never decreases along the list and each list is ascending, so PairReach ascends within
  // each pair.
  for (std::size_t i = 0; i < index.PairRecords.size(); ++i) index.PairReach[i] = index.Reach[index.PairRecords[i]];
  index.PairCounts.resize(pairs);
  // Pairs with a blank code or subject keep their id and list but count 0.
  for (std::size_t id = 0; id < pairs; ++id) index.PairCounts[id] = blank[id] ? 0 : slotCounts[id];
  return index;
}

std::uint32_t FindPair(const StudyIndex& index, std::string_view code, std::string_view subject) {
  const auto at = index.PairIds.find(PackPair(code, subject));
  return at == index.PairIds.end() ? NoPair : at->second;
}

std::uint32_t CountPairsOf(const StudyIndex& index, std::string_view code, std::string_view subject) {
  // Blank keys give 0 before the lookup, matching the zero PairCounts of blank pairs.
  if (IsBlankKey(code) || IsBlankKey(subject)) return 0;
  const std::uint32_t id = FindPair(index, code, subject);
  return id == NoPair ? 0 : index.PairCounts[id];
}

std::uint32_t CountCodePairs(const StudyIndex& index, std::string_view code) {
  if (IsBlankKey(code)) return 0;
  const auto at = index.CodeCounts.find(PackKey(code));
  return at == index.CodeCounts.end() ? 0 : at->second;
}

}  // namespace valdo
