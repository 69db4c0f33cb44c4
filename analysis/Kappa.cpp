/*
 * Computes Cohen's kappa between two judges' events. An event is a code/subject cell whose code is
 * not the no-key, tagged with its record position. KappaOfEvents numbers categories in sorted text
 * order and matches each second-judge event greedily: first with the earliest unmatched
 * first-judge event of its category within tolerance, then with any unmatched one. Matches and
 * leftovers fill a (k+1)×(k+1) table whose last row and column stand for none. From that table
 * come Po, Pc, kappa and per-record marks, which StoreKappaMarks writes into the transcript.
 */
#include "analysis/Kappa.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <numeric>
#include <utility>

#include "analysis/SecondFileScan.h"

namespace valdo {

namespace {

// The events of a list still unmatched, in list order: Find(i) is the first
// unmatched position at or after i (positions past the end mean none).
class Unmatched {
 public:
  // Union-find over count + 1 positions. The extra position is the end sentinel that Find reaches
  // once every later event is taken.
  explicit Unmatched(std::size_t count) : Next(count + 1) { std::iota(Next.begin(), Next.end(), std::size_t{0}); }
  std::size_t Find(std::size_t i) {
    std::size_t root = i;
    while (Next[root] != root) root = Next[root];
    while (Next[i] != root) i = std::exchange(Next[i], root);
    return root;
  }
  // Links i to its successor, so Find passes over it from then on.
  void Take(std::size_t i) { Next[i] = i + 1; }

 private:
  std::vector<std::size_t> Next;
};

// First-judge events by position, searched for the first unmatched event
// within tolerance of a time. When the times never go down (as a transcript
// keeps them) the search starts at the first event late enough and stops at
// the first unmatched one; otherwise it walks every unmatched event.
class Candidates {
 public:
  Candidates(const std::vector<JudgeEvent>& events, std::vector<std::size_t> members)
      : Events(events), Members(std::move(members)), Free(Members.size()) {
    // One decreasing time among the members turns off the ordered search.
    for (std::size_t i = 1; i < Members.size(); ++i) {
      if (Events[Members[i]].Hundredths < Events[Members[i - 1]].Hundredths) Ordered = false;
    }
  }

  // The position in Members of the first unmatched event within tolerance,
  // or Members.size().
  std::size_t FindWithin(std::int64_t time, std::int64_t tolerance) {
    std::size_t start = 0;
    // Skips to the first member with 2·(time − t) ≤ tolerance, i.e. t ≥ time − tolerance/2.
    // Doubling keeps the half exact in integers: with time 1000 and tolerance 25, t = 988 fits and
    // 987 does not.
    if (Ordered) {
      start = static_cast<std::size_t>(
          std::partition_point(Members.begin(), Members.end(),
                               [&](std::size_t e) { return 2 * (time - Events[e].Hundredths) > tolerance; }) -
          Members.begin());
    }
    for (std::size_t i = Free.Find(start); i < Members.size(); i = Free.Find(i + 1)) {
      const std::int64_t gap = Events[Members[i]].Hundredths - time;
      if (2 * std::llabs(gap) <= tolerance) return i;
      // Every event before start is too early, so the first free event from start on either fits
      // or is already too late, and so are all later ones.
      if (Ordered) break;
    }
    return Members.size();
  }

  std::size_t Event(std::size_t i) const { return Members[i]; }
  std::size_t Size() const { return Members.size(); }
  void Take(std::size_t i) { Free.Take(i); }

 private:
  // Held by reference: the events vector must outlive this object.
  const std::vector<JudgeEvent>& Events;
  std::vector<std::size_t> Members;
  Unmatched Free;
  bool Ordered = true;
};

std::string CategoryText(const JudgeEvent& e) { return e.Code.Str() + " " + e.Subject.Str(); }

}  // namespace

// 0.25 s gives 25 hundredths.
std::int64_t ToleranceHundredths(double intervalSeconds) { return std::llround(intervalSeconds * 100); }

std::vector<JudgeEvent> TranscriptEvents(const TranscriptList& transcript) {
  std::vector<JudgeEvent> events;
  // Counts every record, including those with no event, so Record indexes the transcript directly.
  std::size_t position = 0;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r), ++position) {
    const std::int64_t time = TimeToHundredths(r->Time());
    for (const CodeSubjectPair& pair : r->Pairs) {
      if (!IsNoKey(pair.Code.View())) events.push_back({time, pair.Code, pair.Subject, position});
    }
  }
  return events;
}

std::vector<JudgeEvent> SecondFileEvents(LineReader& secondFile) {
  std::vector<JudgeEvent> events;
  // Counts second-file records in scan order, whether or not they yield events.
  std::size_t position = 0;
  SecondFileScan(secondFile, [&](const SecondJudgeRecord& record) {
    for (const CodeSubjectPair& pair : record.Pairs) {
      if (!IsNoKey(pair.Code.View())) events.push_back({record.Hundredths, pair.Code, pair.Subject, position});
    }
    ++position;
  });
  return events;
}

KappaResult KappaOfEvents(const std::vector<JudgeEvent>& first, const std::vector<JudgeEvent>& second,
                          std::int64_t tolerance, std::size_t firstRecords) {
  KappaResult result;
  result.FirstEvents = static_cast<std::uint32_t>(first.size());
  result.SecondEvents = static_cast<std::uint32_t>(second.size());

  // Each event's category once; then the categories numbered in key order.
  std::unordered_map<std::string, int> seen;
  std::vector<int> firstCategory, secondCategory;
  const auto provisional = [&](const JudgeEvent& e) {
    // The argument is evaluated before insertion, so new categories get 0, 1, 2… in order of first
    // appearance.
    return seen.try_emplace(CategoryText(e), static_cast<int>(seen.size())).first->second;
  };
  for (const JudgeEvent& e : first) firstCategory.push_back(provisional(e));
  for (const JudgeEvent& e : second) secondCategory.push_back(provisional(e));
  std::vector<std::pair<std::string, int>> sorted(seen.begin(), seen.end());
  // Ranking by sorted text makes the category numbers independent of hash and event order.
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> rank(sorted.size());
  for (const auto& [text, id] : sorted) {
    rank[static_cast<std::size_t>(id)] = static_cast<int>(result.Categories.size());
    result.Categories.push_back(text);
  }
  for (int& c : firstCategory) c = rank[static_cast<std::size_t>(c)];
  for (int& c : secondCategory) c = rank[static_cast<std::size_t>(c)];
  const auto firstOf = [&](std::size_t f) { return firstCategory[f]; };
  const auto secondOf = [&](std::size_t s) { return secondCategory[s]; };
  const std::size_t k = result.Categories.size();

  std::vector<std::vector<std::size_t>> byCategory(k);
  std::vector<std::size_t> all(first.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  for (std::size_t i = 0; i < first.size(); ++i) byCategory[static_cast<std::size_t>(firstOf(i))].push_back(i);
  // Maps each first-judge event to its index inside its category's list, so take can mark it in
  // both searches. It must be built before the lists are moved below.
  std::vector<std::size_t> positionInCategory(first.size());
  for (const auto& members : byCategory) {
    for (std::size_t p = 0; p < members.size(); ++p) positionInCategory[members[p]] = p;
  }
  std::vector<Candidates> sameCategory;
  for (auto& members : byCategory) sameCategory.emplace_back(first, std::move(members));
  Candidates anyCategory(first, all);

  constexpr std::size_t None = static_cast<std::size_t>(-1);
  std::vector<std::size_t> partnerOfSecond(second.size(), None);
  std::vector<std::size_t> partnerOfFirst(first.size(), None);
  const auto take = [&](std::size_t s, std::size_t f) {
    partnerOfSecond[s] = f;
    partnerOfFirst[f] = s;
    sameCategory[static_cast<std::size_t>(firstOf(f))].Take(positionInCategory[f]);
    anyCategory.Take(f);
  };
  // Same-category matches are all settled before any cross-category pairing. A cross-category
  // match then lands off the diagonal.
  for (std::size_t s = 0; s < second.size(); ++s) {
    Candidates& own = sameCategory[static_cast<std::size_t>(secondOf(s))];
    const std::size_t found = own.FindWithin(second[s].Hundredths, tolerance);
    if (found != own.Size()) take(s, own.Event(found));
  }
  for (std::size_t s = 0; s < second.size(); ++s) {
    if (partnerOfSecond[s] != None) continue;
    const std::size_t found = anyCategory.FindWithin(second[s].Hundredths, tolerance);
    if (found != anyCategory.Size()) take(s, anyCategory.Event(found));
  }

  // The rows: every first-judge event with its partner or none, then every
  // second-judge event left.
  result.Table.assign(k + 1, std::vector<std::uint32_t>(k + 1, 0));
  // NoneCategory maps to the extra row and column at index k.
  const auto cell = [&](int c) { return c == NoneCategory ? k : static_cast<std::size_t>(c); };
  const auto add = [&](std::int64_t time, int row, int column) {
    ++result.Table[cell(row)][cell(column)];
    ++result.Rows;
    if (row == column) {
      ++result.Agreements;
    } else {
      result.Disagreements.push_back({time, row, column});
    }
  };
  result.Matched.assign(firstRecords, 0);
  result.RecordAgreements.assign(firstRecords, 0);
  std::vector<std::uint8_t> disagreed(firstRecords, 0);
  // A record stays marked as matched only while every one of its events agrees. Agree then
  // disagree leaves 0, and disagree then agree also stays 0.
  for (std::size_t f = 0; f < first.size(); ++f) {
    const std::size_t s = partnerOfFirst[f];
    const int row = firstOf(f);
    const int column = s == None ? NoneCategory : secondOf(s);
    add(first[f].Hundredths, row, column);
    // Events whose record lies past firstRecords feed the table but get no mark.
    if (first[f].Record < firstRecords) {
      if (row == column) {
        ++result.RecordAgreements[first[f].Record];
        result.Matched[first[f].Record] = disagreed[first[f].Record] ? 0 : 1;
      } else {
        disagreed[first[f].Record] = 1;
        result.Matched[first[f].Record] = 0;
      }
    }
  }
  for (std::size_t s = 0; s < second.size(); ++s) {
    if (partnerOfSecond[s] == None) add(second[s].Hundredths, NoneCategory, secondOf(s));
  }
  // Stable sorting keeps the first-judge rows ahead of the second-only rows at equal times.
  std::stable_sort(result.Disagreements.begin(), result.Disagreements.end(),
                   [](const KappaDisagreement& a, const KappaDisagreement& b) { return a.Hundredths < b.Hundredths; });

  if (result.Rows != 0) {
    const double n = result.Rows;
    result.Po = result.Agreements / n;
    for (std::size_t c = 0; c <= k; ++c) {
      double row = 0, column = 0;
      for (std::size_t j = 0; j <= k; ++j) {
        row += result.Table[c][j];
        column += result.Table[j][c];
      }
      // Pc sums the product of each category's row share and column share. For example, n = 10
      // with Po = 0.7 and Pc = 0.5 gives kappa = 0.4.
      result.Pc += (row / n) * (column / n);
    }
    // When Pc is 1, Kappa keeps its default value.
    if (result.Pc != 1) result.Kappa = (result.Po - result.Pc) / (1 - result.Pc);
  }
  return result;
}

KappaResult ComputeKappa(const TranscriptList& first, LineReader& secondFile, std::int64_t tolerance) {
  std::size_t records = 0;
  // The record count sizes the per-record marks.
  for (const TranscriptRecord* r = First(first); r; r = Next(r)) ++records;
  return KappaOfEvents(TranscriptEvents(first), SecondFileEvents(secondFile), tolerance, records);
}

void StoreKappaMarks(TranscriptList& transcript, const KappaResult& result) {
  std::size_t position = 0;
  for (TranscriptRecord* r = First(transcript); r; r = Next(r), ++position) {
    const bool known = position < result.Matched.size();
    // Hidden is set on every record that is not fully matched, or that lies beyond the result.
    // KappaCount takes the record's agreeing events.
    SetHidden(*r, !(known && result.Matched[position]));
    r->KappaCount = known ? result.RecordAgreements[position] : 0;
  }
}

}  // namespace valdo
