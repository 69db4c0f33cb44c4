/*
 * Reference versions of the frequency and per-code statistics, which recount by walking the whole
 * transcript for every figure. LiteralCountPairs is the primitive that every other function here
 * calls. The frequency functions write counts and percentages into Stat1 and Stat2 of catalogue
 * entries and fold member counts into '*' group subjects. LiteralCodeStatistics fills all the
 * statistic fields of each code from its per-subject counts. Results live in the Model's catalogue
 * entries, so each call overwrites or adds to what the last one left.
 */
#pragma once
// The counting operations step by step as they are defined: a transcript
// walk for every count. The oracle of the one-pass counting (tests) and the
// figure it is measured against (bench).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Model.h"

namespace valdo::literal {

// Counts pair slots whose code equals c and whose subject equals s; an empty argument matches
// anything. A blank four-space key always counts 0. When both arguments are empty, records are
// counted, not slots. For a record holding (A,S1), (A,S2), (B,S1): c "A" with s "" gives 2, and
// both empty gives 1.
inline std::uint32_t LiteralCountPairs(const Model& m, std::string_view c, std::string_view s) {
  if (c == "    " || s == "    ") return 0;
  if (c.empty() && s.empty()) {
    std::uint32_t records = 0;
    for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) ++records;
    return records;
  }
  std::uint32_t count = 0;
  for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
    for (int p = 0; p < 3; ++p) {
      if ((c.empty() || (p == 0   ? r->Pairs[0].Code
                         : p == 1 ? r->Pairs[1].Code
                                  : r->Pairs[2].Code) == c) &&
          (s.empty() || (p == 0   ? r->Pairs[0].Subject
                         : p == 1 ? r->Pairs[1].Subject
                                  : r->Pairs[2].Subject) == s))
        count = count + 1;
    }
  }
  return count;
}

inline void LiteralClear(CatalogList& list) {
  for (CatalogEntry* e = First(list); e; e = Next(e)) {
    e->Stat1 = 0, e->Stat2 = 0, e->Stat3 = 0, e->ModeSubject = nullptr;
    e->Stat5 = 0, e->Stat6 = 0, e->Stat7 = 0, e->Stat8 = 0;
  }
}

inline void LiteralCodeStep(Model& m, std::string_view s, double t) {
  for (CatalogEntry* e = First(m.Codes); e; e = Next(e)) {
    const std::uint32_t n = LiteralCountPairs(m, e->Key(), s);
    // Stat1 is added to, not set, and nothing here clears it, so the counts of a group's members
    // pile onto the group's own count.
    e->Stat1 = e->Stat1 + n;
    if (t != 0)
      e->Stat2 = static_cast<double>(n) * 100 / t;
    else
      e->Stat2 = 0;
  }
}

inline void LiteralCodeFrequencies(Model& m, std::string_view s, double t) {
  LiteralCodeStep(m, s, t);
  // Only a subject key starting with '*' goes on to member summing. Any other subject keeps Stat2
  // as a percentage of t.
  if (s.empty() || s[0] != '*') return;
  CatalogEntry* g = nullptr;
  for (CatalogEntry* e = First(m.Subjects); e && !g; e = Next(e))
    if (e->Key() == s) g = e;
  if (g && g->Key()[0] == '*') {
    const std::string d = g->Description;
    // The description is read as 4-character member keys, each followed by one separator
    // character. For example, "S1  ,S2  " yields S1 and S2. Members missing from the subject
    // catalogue are skipped.
    for (std::size_t p = 0; p + 4 <= d.size(); p += 5) {
      const std::string member = d.substr(p, 4);
      bool exists = false;
      for (CatalogEntry* e = First(m.Subjects); e; e = Next(e)) exists = exists || e->Key() == member;
      if (exists) LiteralCodeStep(m, member, 0);
    }
  }
  // The percentages are rewritten as shares of the summed Stat1: counts 3 and 1 give 75 and 25. A
  // zero sum divides by a huge number, so every share is 0.
  double sum = 0;
  for (CatalogEntry* e = First(m.Codes); e; e = Next(e)) sum = sum + e->Stat1;
  if (g) g->Stat1 = sum;
  double divisor = sum;
  if (sum == 0) divisor = 999999999;
  for (CatalogEntry* e = First(m.Codes); e; e = Next(e)) e->Stat2 = e->Stat1 * 100 / divisor;
}

inline void LiteralSubjectFrequencies(Model& m, std::string_view c, double t) {
  for (CatalogEntry* e = First(m.Subjects); e; e = Next(e)) {
    const std::uint32_t n = LiteralCountPairs(m, c, e->Key());
    e->Stat1 = n;
    if (t != 0)
      e->Stat2 = static_cast<double>(n) * 100 / t;
    else
      e->Stat2 = 0;
  }
  // Each group adds its members' Stat1 and Stat2 onto its own values, which started as the group
  // key's own counts. Only the first catalogue entry matching a member is used.
  for (CatalogEntry* g = First(m.Subjects); g; g = Next(g)) {
    if (g->Key().empty() || g->Key()[0] != '*') continue;
    const std::string d = g->Description;
    for (std::size_t p = 0; p + 4 <= d.size(); p += 5) {
      const std::string member = d.substr(p, 4);
      for (CatalogEntry* e = First(m.Subjects); e; e = Next(e)) {
        if (e->Key() == member) {
          g->Stat1 = g->Stat1 + e->Stat1;
          g->Stat2 = g->Stat2 + e->Stat2;
          break;
        }
      }
    }
  }
}

// Returns the first entry with the strictly greatest, or least, Stat1; on a tie the earliest entry
// wins.
inline CatalogEntry* LiteralExtreme(const CatalogList& list, bool most) {
  CatalogEntry* candidate = First(list);
  for (CatalogEntry* e = First(list); e; e = Next(e)) {
    if (most ? e->Stat1 > candidate->Stat1 : e->Stat1 < candidate->Stat1) candidate = e;
  }
  return candidate;
}

inline void LiteralCodeStatistics(Model& m) {
  std::size_t k = 0;
  for (CatalogEntry* s = First(m.Subjects); s; s = Next(s)) ++k;
  for (CatalogEntry* e = First(m.Codes); e; e = Next(e)) {
    // The subjects' Stat1 fields serve as scratch counters and are reset for each code.
    LiteralClear(m.Subjects);
    for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
      for (int p = 0; p < 3; ++p) {
        if ((p == 0 ? r->Pairs[0].Code : p == 1 ? r->Pairs[1].Code : r->Pairs[2].Code) != e->Key()) continue;
        for (CatalogEntry* s = First(m.Subjects); s; s = Next(s)) {
          if (s->Key() == (p == 0 ? r->Pairs[0].Subject : p == 1 ? r->Pairs[1].Subject : r->Pairs[2].Subject)) {
            s->Stat1 = s->Stat1 + 1;
            break;
          }
        }
      }
    }
    double ns = 0;
    for (CatalogEntry* s = First(m.Subjects); s; s = Next(s))
      if (s->Stat1 != 0) ns = ns + 1;
    const double fr = LiteralCountPairs(m, e->Key(), "");
    double me = 0;
    if (ns != 0) me = fr / ns;
    double dm = 0;
    if (ns != 0) {
      double sum = 0;
      for (CatalogEntry* s = First(m.Subjects); s; s = Next(s)) {
        const std::uint32_t x = LiteralCountPairs(m, e->Key(), s->Key());
        // The mean divides by the ns subjects used, but the deviations are averaged over all k
        // subjects. Counts 4 and 0 with k = 2 give ns 1, me 4, dm (0+4)/2 = 2 and vr (0+16)/2 = 8.
        sum = sum + std::fabs(x - me);
      }
      dm = sum / k;
    }
    std::uint32_t best = 0;
    CatalogEntry* mo = First(m.Subjects);
    for (CatalogEntry* s = First(m.Subjects); s; s = Next(s)) {
      const std::uint32_t x = LiteralCountPairs(m, e->Key(), s->Key());
      // Only a strictly larger count replaces the mode. When every count is 0, the mode stays the
      // first subject.
      if (x > best) best = x, mo = s;
    }
    double vr = 0;
    if (k != 0) {
      double sum = 0;
      for (CatalogEntry* s = First(m.Subjects); s; s = Next(s)) {
        const std::uint32_t x = LiteralCountPairs(m, e->Key(), s->Key());
        sum = sum + (x - me) * (x - me);
      }
      vr = sum / k;
    }
    const double dt = std::sqrt(std::fabs(vr));
    std::vector<std::uint32_t> values;
    for (CatalogEntry* s = First(m.Subjects); s; s = Next(s)) values.push_back(LiteralCountPairs(m, e->Key(), s->Key()));
    std::sort(values.begin(), values.end());
    double md = 0;
    if (k != 0) {
      // Grouped-data median with unit-wide classes. mid is the sorted count at position ceil(k/2).
      // For counts 0, 2, 2: mid is 2, f is 2, below is 1, so md = 1.5 + (1.5 − 1)/2 = 1.75.
      const std::uint32_t mid = values[static_cast<std::size_t>(std::ceil(k / 2.0)) - 1];
      double f = 0, below = 0;
      for (const std::uint32_t v : values) {
        if (v == mid) f = f + 1;
        if (v < mid) below = below + 1;
      }
      if (f != 0) md = (mid - 0.5) + (k / 2.0 - below) / f;
    }
    // After this, the code's Stat1 holds the number of subjects used, not an occurrence count.
    e->Stat1 = ns, e->Stat2 = fr, e->Stat3 = me, e->ModeSubject = mo;
    e->Stat5 = md, e->Stat6 = dm, e->Stat7 = vr, e->Stat8 = dt;
  }
}

}  // namespace valdo::literal
