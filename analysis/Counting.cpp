/*
 * Tallies the (code, subject) cells of a transcript and turns the tallies into the statistic slots
 * of catalog entries. The PairCounts constructor walks the transcript once. It gives each distinct
 * code and subject text a dense index, counts each pair and fills a code-by-subject matrix, which
 * Count and Exact then read. CountPairs reaches the same figures by walking the transcript
 * directly. CodeFrequencies, SubjectFrequencies and CodeStatistics write into the Stat slots of
 * the lists. CodeFrequencies adds to Stat1, so ComputeFrequencyView and the export clear the codes
 * before each call.
 */
#include "analysis/Counting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace valdo {

namespace {

bool IsFourBlankKey(std::string_view key) { return key == FourBlankKey; }

// Percentage of n in total; 0 for a total of 0.
double Share(double n, double total) { return total != 0 ? n * 100 / total : 0; }

}  // namespace

// A key of up to 4 bytes and its length in one integer; never 0, so that a
// key of any length (the empty one included) is a valid map key.
std::uint64_t PairCounts::Pack(std::string_view key) {
  // The key's bytes fill the low 32 bits in memory order, and its length plus one sits from bit 32
  // up. "A" packs as 'A' | 2 << 32 and "A\0" as 'A' | 3 << 32, so the two keys differ. The empty
  // key packs as 1 << 32, so no key packs to 0.
  std::uint64_t value = 0;
  std::memcpy(&value, key.data(), key.size());
  return value | static_cast<std::uint64_t>(key.size() + 1) << 32;
}

PairCounts::PairCounts(const TranscriptList& transcript) {
  // pairIndex maps (code index << 32 | subject index) to a slot. pairCounts holds each slot's
  // count, and pairKeys turns a slot back into its two indices for the matrix.
  std::unordered_map<std::uint64_t, std::uint32_t, PackHash> pairIndex;
  std::vector<std::uint32_t> pairCounts;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairKeys;
  // Both registers the key and counts it. On first sight it appends a zero total under the next
  // free index, then every call increments that index's total.
  auto intern = [](std::unordered_map<std::uint64_t, std::uint32_t, PackHash>& index,
                   std::vector<std::uint32_t>& totals, std::string_view key) {
    auto [it, added] = index.try_emplace(Pack(key), static_cast<std::uint32_t>(totals.size()));
    if (added) totals.push_back(0);
    ++totals[it->second];
    return it->second;
  };
  // Consecutive records often repeat a pair; the last one found is kept.
  std::uint64_t lastCode[PairCount] = {};
  // The caches start at 0, which Pack never returns, so the first record can never take the
  // shortcut. Each of the PairCount cell positions has its own cache.
  std::uint64_t lastSubject[PairCount] = {};
  std::uint32_t lastSlot[PairCount] = {};
  for (const TranscriptRecord* record = First(transcript); record; record = Next(record)) {
    ++Records;
    for (std::size_t p = 0; p < PairCount; ++p) {
      const CodeSubjectPair& pair = record->Pairs[p];
      const std::uint64_t codeKey = Pack(pair.Code);
      const std::uint64_t subjectKey = Pack(pair.Subject);
      // A hit must bump the same three tallies as the slow path (pair, code total, subject total),
      // or the results would differ from interning every cell.
      if (codeKey == lastCode[p] && subjectKey == lastSubject[p]) {
        ++pairCounts[lastSlot[p]];
        ++CodeTotals[pairKeys[lastSlot[p]].first];
        ++SubjectTotals[pairKeys[lastSlot[p]].second];
        continue;
      }
      const std::uint32_t code = intern(CodeIndex, CodeTotals, pair.Code);
      const std::uint32_t subject = intern(SubjectIndex, SubjectTotals, pair.Subject);
      // Both indices fit in 32 bits, so each distinct pair gets one 64-bit key.
      auto [it, added] = pairIndex.try_emplace(static_cast<std::uint64_t>(code) << 32 | subject,
                                               static_cast<std::uint32_t>(pairCounts.size()));
      if (added) {
        pairCounts.push_back(0);
        pairKeys.emplace_back(code, subject);
      }
      ++pairCounts[it->second];
      lastCode[p] = codeKey;
      lastSubject[p] = subjectKey;
      lastSlot[p] = it->second;
    }
  }
  // Pairs never seen stay 0; the matrix holds distinct codes × distinct subjects cells.
  Matrix.assign(CodeTotals.size(), std::vector<std::uint32_t>(SubjectTotals.size(), 0));
  for (std::size_t i = 0; i < pairKeys.size(); ++i) Matrix[pairKeys[i].first][pairKeys[i].second] = pairCounts[i];
}

// Texts longer than KeyLength return 0 before Pack, which copies every byte of the key into one
// 64-bit value. Here the empty text and four blanks are ordinary keys.
std::uint32_t PairCounts::Exact(std::string_view code, std::string_view subject) const {
  if (code.size() > KeyLength || subject.size() > KeyLength) return 0;
  const auto c = CodeIndex.find(Pack(code));
  if (c == CodeIndex.end()) return 0;
  const auto s = SubjectIndex.find(Pack(subject));
  if (s == SubjectIndex.end()) return 0;
  return Matrix[c->second][s->second];
}

// The order matters. The four-blank key wins over emptiness, and two empty filters give the record
// count. One empty filter reads a per-key total, e.g. Count("", "S") gives every pair with subject
// S in any cell. Otherwise Exact is used.
std::uint32_t PairCounts::Count(std::string_view code, std::string_view subject) const {
  if (IsFourBlankKey(code) || IsFourBlankKey(subject)) return 0;
  if (code.empty() && subject.empty()) return Records;
  if (code.size() > KeyLength || subject.size() > KeyLength) return 0;
  if (code.empty()) {
    const auto s = SubjectIndex.find(Pack(subject));
    return s == SubjectIndex.end() ? 0 : SubjectTotals[s->second];
  }
  if (subject.empty()) {
    const auto c = CodeIndex.find(Pack(code));
    return c == CodeIndex.end() ? 0 : CodeTotals[c->second];
  }
  return Exact(code, subject);
}

// Compares the texts directly on every cell, so each call costs one full walk.
std::uint32_t CountPairs(const TranscriptList& transcript, std::string_view code, std::string_view subject) {
  if (IsFourBlankKey(code) || IsFourBlankKey(subject)) return 0;
  if (code.empty() && subject.empty()) return static_cast<std::uint32_t>(CountRecords(transcript));
  std::uint32_t count = 0;
  for (const TranscriptRecord* record = First(transcript); record; record = Next(record)) {
    for (const CodeSubjectPair& pair : record->Pairs) {
      if ((code.empty() || pair.Code == code) && (subject.empty() || pair.Subject == subject)) ++count;
    }
  }
  return count;
}

void ClearStatistics(CatalogList& list) {
  for (CatalogEntry* entry = First(list); entry; entry = Next(entry)) {
    // Slot four is ModeSubject, so the numeric slots skip Stat4.
    entry->Stat1 = entry->Stat2 = entry->Stat3 = 0;
    entry->ModeSubject = nullptr;
    entry->Stat5 = entry->Stat6 = entry->Stat7 = entry->Stat8 = 0;
  }
}

namespace {

// Stat1 accumulates across calls, while Stat2 is overwritten with this call's share only. With a
// total of 0, Share makes it 0.
void AddCodeCounts(const PairCounts& counts, CodeList& codes, std::string_view subject, double total) {
  for (CatalogEntry* code = First(codes); code; code = Next(code)) {
    const double n = counts.Count(code->Key(), subject);
    code->Stat1 = code->Stat1 + n;
    code->Stat2 = Share(n, total);
  }
}

}  // namespace

void CodeFrequencies(const PairCounts& counts, CodeList& codes, SubjectList& subjects, std::string_view subject,
                     double total) {
  AddCodeCounts(counts, codes, subject, total);
  // For a plain key, Stat2 stays each code's share of the given total.
  if (!IsGroupKey(subject)) return;
  CatalogEntry* group = FindEntry(subjects, subject);
  if (group && IsGroupKey(group->Key())) {
    for (const KeyCell& member : GroupMembers(group->Description)) {
      // Member keys with no SubjectList entry are skipped. Members are added with total 0 because
      // their Stat2 is recomputed below.
      if (FindEntry(subjects, member)) AddCodeCounts(counts, codes, member, 0);
    }
  }
  // The sum covers whatever Stat1 held before the call, which is why the list must be cleared
  // first. Sums of 3 and 1 give Stat2 values of 75 and 25.
  double sum = 0;
  for (const CatalogEntry* code = First(codes); code; code = Next(code)) sum = sum + code->Stat1;
  // A group key with no entry still uses the sum as divisor but stores it nowhere.
  if (group) group->Stat1 = sum;
  // With a sum of 0, every Stat1 is 0 here, so each share comes out 0 without dividing by zero.
  const double divisor = sum != 0 ? sum : EmptyGroupDivisor;
  for (CatalogEntry* code = First(codes); code; code = Next(code)) code->Stat2 = code->Stat1 * 100 / divisor;
}

void SubjectFrequencies(const PairCounts& counts, SubjectList& subjects, std::string_view code, double total) {
  // Stat1 is assigned here, not added, so no clearing is needed before this pass.
  for (CatalogEntry* subject = First(subjects); subject; subject = Next(subject)) {
    const double n = counts.Count(code, subject->Key());
    subject->Stat1 = n;
    subject->Stat2 = Share(n, total);
  }
  // Groups are visited in list order. A member that is itself a group already carries its own
  // members' sums only if it comes earlier in the list.
  for (CatalogEntry* group = First(subjects); group; group = Next(group)) {
    if (!IsGroupKey(group->Key())) continue;
    for (const KeyCell& member : GroupMembers(group->Description)) {
      if (const CatalogEntry* entry = FindEntry(subjects, member)) {
        group->Stat1 = group->Stat1 + entry->Stat1;
        group->Stat2 = group->Stat2 + entry->Stat2;
      }
    }
  }
}

// Strict comparison keeps the earliest entry among ties.
CatalogEntry* MostFrequentEntry(const CatalogList& list) {
  CatalogEntry* best = First(list);
  for (CatalogEntry* entry = best; entry; entry = Next(entry)) {
    if (entry->Stat1 > best->Stat1) best = entry;
  }
  return best;
}

CatalogEntry* LeastFrequentEntry(const CatalogList& list) {
  CatalogEntry* best = First(list);
  for (CatalogEntry* entry = best; entry; entry = Next(entry)) {
    if (entry->Stat1 < best->Stat1) best = entry;
  }
  return best;
}

namespace {

// Whether each subject entry is the first of its key: the one that the
// per-code tally of NS finds for a pair.
std::vector<bool> FirstOfTheirKeys(const SubjectList& subjects) {
  std::vector<bool> first;
  for (const CatalogEntry* subject = First(subjects); subject; subject = Next(subject)) {
    // True only when FindEntry on this entry's key returns this very entry, so later duplicates of
    // a key are false.
    first.push_back(FindEntry(subjects, subject->Key()) == subject);
  }
  return first;
}

// values is a caller-owned buffer reused across codes, and is cleared on entry. It is left sorted
// on return.
CodeStatisticsRow StatisticsRow(const PairCounts& counts, const SubjectList& subjects,
                                const std::vector<bool>& firstOfKey, std::string_view code,
                                std::vector<std::uint32_t>& values) {
  CodeStatisticsRow row;
  values.clear();
  std::size_t position = 0;
  std::uint32_t ns = 0;
  for (const CatalogEntry* subject = First(subjects); subject; subject = Next(subject), ++position) {
    // NS uses Exact and only the first entry of each key, so duplicate keys are counted once and
    // empty or four-blank keys are taken literally. values uses Count for every entry, groups
    // included.
    if (firstOfKey[position] && counts.Exact(code, subject->Key()) != 0) ++ns;
    values.push_back(counts.Count(code, subject->Key()));
  }
  const std::size_t k = values.size();
  row.NS = ns;
  // Fr is every pair of the code with any subject.
  row.Fr = counts.Count(code, "");
  row.Me = row.NS != 0 ? row.Fr / row.NS : 0;
  // A nonzero NS means at least one subject entry, so k is at least 1 and the division is defined.
  if (row.NS != 0) {
    double sum = 0;
    for (const std::uint32_t x : values) sum = sum + std::fabs(x - row.Me);
    row.DM = sum / static_cast<double>(k);
  }
  std::uint32_t best = 0;
  // Mo starts at the first entry, so it stays there when every count is 0. Strict > keeps the
  // earliest maximum.
  row.Mo = First(subjects);
  position = 0;
  for (CatalogEntry* subject = First(subjects); subject; subject = Next(subject), ++position) {
    if (values[position] > best) {
      best = values[position];
      row.Mo = subject;
    }
  }
  if (k != 0) {
    double sum = 0;
    for (const std::uint32_t x : values) {
      const double d = x - row.Me;
      sum = sum + d * d;
    }
    row.Vr = sum / static_cast<double>(k);
  }
  row.DT = std::sqrt(std::fabs(row.Vr));
  std::sort(values.begin(), values.end());
  if (k != 0) {
    // m is the lower middle value: k = 4 picks values[1], and k = 5 picks values[2].
    const std::uint32_t m = values[(k + 1) / 2 - 1];
    const std::size_t below = static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), m) - values.begin());
    const std::size_t equal = static_cast<std::size_t>(std::upper_bound(values.begin(), values.end(), m) - values.begin()) - below;
    const double f = static_cast<double>(equal);
    const double F = static_cast<double>(below);
    // Grouped-data median with class [m - 0.5, m + 0.5): L + (k/2 - F)/f. For values {0, 1, 1, 3}:
    // m = 1, F = 1, f = 2, so Md = 0.5 + (2 - 1)/2 = 1.0. For {0, 0, 2}: Md = -0.5 + 1.5/2 = 0.25.
    row.Md = f != 0 ? (m - 0.5) + (static_cast<double>(k) / 2 - F) / f : 0;
  }
  return row;
}

}  // namespace

CodeStatisticsRow CodeStatisticsOf(const PairCounts& counts, const SubjectList& subjects, std::string_view code) {
  std::vector<std::uint32_t> values;
  return StatisticsRow(counts, subjects, FirstOfTheirKeys(subjects), code, values);
}

void CodeStatistics(const PairCounts& counts, CodeList& codes, SubjectList& subjects) {
  // The first-of-key flags and the values buffer are built once and shared by every code's row.
  const std::vector<bool> firstOfKey = FirstOfTheirKeys(subjects);
  std::vector<std::uint32_t> values;
  for (CatalogEntry* code = First(codes); code; code = Next(code)) {
    const CodeStatisticsRow row = StatisticsRow(counts, subjects, firstOfKey, code->Key(), values);
    code->Stat1 = row.NS;
    code->Stat2 = row.Fr;
    code->Stat3 = row.Me;
    code->ModeSubject = row.Mo;
    code->Stat5 = row.Md;
    code->Stat6 = row.DM;
    code->Stat7 = row.Vr;
    code->Stat8 = row.DT;
  }
  // An empty CodeList returns here and leaves the subjects untouched.
  const CatalogEntry* last = Last(codes);
  if (!last) return;
  ClearStatistics(subjects);
  std::size_t position = 0;
  for (CatalogEntry* subject = First(subjects); subject; subject = Next(subject), ++position) {
    // Only first-of-key entries get the last code's exact count; all other entries keep the 0 from
    // clearing.
    if (firstOfKey[position]) subject->Stat1 = counts.Exact(last->Key(), subject->Key());
  }
}

FrequencyView ComputeFrequencyView(const PairCounts& counts, CodeList& codes, SubjectList& subjects,
                                   std::string_view subject) {
  // This is the subject's pairs with any code. For a group key, these are the group's own pairs
  // only.
  double total = counts.Count("", subject);
  ClearStatistics(codes);
  CodeFrequencies(counts, codes, subjects, subject, total);
  FrequencyView view;
  view.Mode = MostFrequentEntry(codes);
  // Range is the largest Stat1 minus the smallest, rounded; it stays 0 for an empty CodeList.
  if (view.Mode) view.Range = std::llround(view.Mode->Stat1 - LeastFrequentEntry(codes)->Stat1);
  if (IsGroupKey(subject)) {
    // For a group, the shown total becomes the sum over codes that CodeFrequencies stored in the
    // group's Stat1.
    if (const CatalogEntry* group = FindEntry(subjects, subject)) total = group->Stat1;
  }
  view.Total = std::llround(total);
  return view;
}

FrequencyResult CodeFrequencyResult(const PairCounts& counts, CodeList& codes, SubjectList& subjects,
                                    std::string_view subject) {
  FrequencyResult result;
  result.View = ComputeFrequencyView(counts, codes, subjects, subject);
  for (const CatalogEntry* code = First(codes); code; code = Next(code)) {
    // Stat1 and Stat2 are copied after the view has filled them. Each row points into the
    // CodeList.
    result.Codes.push_back({code, code->Stat1, code->Stat2});
  }
  return result;
}

std::vector<CodeStatisticsEntry> CodeStatisticsRows(const PairCounts& counts, const CodeList& codes,
                                                    const SubjectList& subjects) {
  // Unlike CodeStatistics, no slot is written, so the lists can stay const.
  const std::vector<bool> firstOfKey = FirstOfTheirKeys(subjects);
  std::vector<std::uint32_t> values;
  std::vector<CodeStatisticsEntry> rows;
  for (const CatalogEntry* code = First(codes); code; code = Next(code)) {
    rows.push_back({code, StatisticsRow(counts, subjects, firstOfKey, code->Key(), values)});
  }
  return rows;
}

}  // namespace valdo
