/*
 * Recomputes the two-observer figures (reliability, Cohen's Kappa, the optimal interval and the
 * phi cells) from the first observer's transcript and the bytes of a second observer's file.
 * Several functions share the transcript's Hidden marks. The callers first hide every record with
 * SetAllHidden. LiteralMatchInWindow then unhides each record it pairs, so that record is never
 * paired again, and LiteralVisible counts the pairings. Two scanners read the second file: both
 * skip the same header lines and catalogue sections, and LiteralSecondFileScan keeps the first
 * pair of each line while LiteralSecondEvents keeps all three.
 */
#pragma once
// The two-observer analyses written out step by step over the model: every
// match walks the transcript from its head, the Kappa attribution walks it
// for every line, the counts walk it for every pair. The oracle of the fast
// analyses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Model.h"
#include "support/LiteralReading.h"

namespace valdo::test {

// One record line of the second file: its time in whole hundredths plus the first code and subject
// columns, each passed through PadKey.
struct LiteralSecondRecord {
  std::int64_t Hundredths;
  std::string Code;
  std::string Subject;
};

// A window of whole hundredths around t: |t' - t| <= interval / 2.
inline std::int64_t LiteralHalf(double interval) { return std::llround(interval * 100) / 2; }

// The record lines of a second file after its header: both catalogue
// sections skipped, then lines up to the end marker; the line read when the
// file ends is not used.
inline std::vector<LiteralSecondRecord> LiteralSecondFileScan(const std::string& bytes) {
  LineReader reader(bytes);
  // The two fixed-width reads take the header lines; each of the two loops below then skips one
  // catalogue section up to its ListEnd, or up to the end of the bytes.
  reader.Read(90);
  reader.Read(90);
  for (int section = 0; section < 2; ++section) {
    while (!reader.Eof()) {
      if (reader.Read() == ListEnd) break;
    }
  }
  std::vector<LiteralSecondRecord> records;
  std::string line = reader.Read();
  while (line != ListEnd) {
    // Eof is tested after the read, so when the bytes end before the marker the last line read is
    // dropped rather than kept.
    if (reader.Eof()) break;
    // Only columns 8–11 and 20–23 are taken: the first code and subject of the line.
    records.push_back({TimeToHundredths(Cut(line, 0, 8)), PadKey(Cut(line, 8, 4)).Str(), PadKey(Cut(line, 20, 4)).Str()});
    line = reader.Read();
  }
  return records;
}

// Finds, walking from the head, the first record that lies in [lo, hi], matches the code and
// subject and is still hidden, then unhides it so later searches skip it. The walk stops at the
// first record later than hi.
inline bool LiteralMatchInWindow(TranscriptList& transcript, const std::string& code, const std::string& subject,
                                 std::int64_t lo, std::int64_t hi) {
  for (TranscriptRecord* r = First(transcript); r; r = Next(r)) {
    const std::int64_t t = TimeToHundredths(r->Time());
    if (t > hi) return false;
    if (lo <= t && t <= hi && RecordMatches(r, code, subject) && r->Hidden()) {
      SetHidden(*r, false);
      return true;
    }
  }
  return false;
}

// Four blanks on either side give 0. Two empty strings count records. Otherwise each of the three
// pairs counts on its own, with an empty string matching anything, so one record can add up to 3.
inline std::uint32_t LiteralCountPairs(const TranscriptList& transcript, const std::string& c, const std::string& s) {
  if (c == "    " || s == "    ") return 0;
  std::uint32_t count = 0;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r)) {
    if (c.empty() && s.empty()) {
      ++count;
      continue;
    }
    const std::string codes[3] = {r->Pairs[0].Code.Str(), r->Pairs[1].Code.Str(), r->Pairs[2].Code.Str()};
    const std::string subjects[3] = {r->Pairs[0].Subject.Str(), r->Pairs[1].Subject.Str(), r->Pairs[2].Subject.Str()};
    for (int i = 0; i < 3; ++i) {
      if ((c.empty() || codes[i] == c) && (s.empty() || subjects[i] == s)) ++count;
    }
  }
  return count;
}

inline std::uint32_t LiteralVisible(const TranscriptList& transcript) {
  std::uint32_t count = 0;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r)) count += r->Hidden() ? 0 : 1;
  return count;
}

struct LiteralReliability {
  std::uint32_t A = 0, D = 0;
  double R = 0;
};

inline LiteralReliability LiteralReliabilitySteps(Model& model, const std::string& secondFile, double interval) {
  LiteralReliability out;
  SetAllHidden(model.Transcript, true);
  for (const LiteralSecondRecord& x : LiteralSecondFileScan(secondFile)) {
    const std::int64_t lo = x.Hundredths - LiteralHalf(interval);
    const std::int64_t hi = x.Hundredths + LiteralHalf(interval);
    // A second-file record with no free first-observer record within ±LiteralHalf(interval) counts
    // as a disagreement.
    if (!LiteralMatchInWindow(model.Transcript, x.Code, x.Subject, lo, hi)) out.D = out.D + 1;
  }
  // Only the searches unhid records, so the visible records are the agreements.
  out.A = LiteralVisible(model.Transcript);
  const std::uint32_t n1 = LiteralCountPairs(model.Transcript, "", "");
  // Adds the first-observer records that no second record claimed. For example, 10 records and 8
  // second lines of which 6 matched give A=6, D=2+4=6 and R=0.5.
  out.D = out.D + n1 - out.A;
  if (out.A + out.D != 0) out.R = static_cast<double>(out.A) / static_cast<double>(out.A + out.D);
  return out;
}

// Kappa's alignment read literally: the events as text labels, every
// search from the head of the first judge's events, the rows as two label
// lists ("none" for no event) and Cohen's formula over them.
struct LiteralKappaEvent {
  std::int64_t Hundredths;
  std::string Label;
  bool Taken = false;
};

// Each pair whose code is neither empty nor four blanks becomes one event labelled "code subject";
// all events from one record share its time.
inline std::vector<LiteralKappaEvent> LiteralFirstEvents(const TranscriptList& transcript) {
  std::vector<LiteralKappaEvent> events;
  for (const TranscriptRecord* r = First(transcript); r; r = Next(r)) {
    for (int i = 0; i < 3; ++i) {
      if (r->Pairs[i].Code.Str() == "    " || r->Pairs[i].Code.Str().empty()) continue;
      events.push_back({TimeToHundredths(r->Time()), r->Pairs[i].Code.Str() + " " + r->Pairs[i].Subject.Str()});
    }
  }
  return events;
}

inline std::vector<LiteralKappaEvent> LiteralSecondEvents(const std::string& bytes) {
  LineReader reader(bytes);
  reader.Read(90);
  reader.Read(90);
  for (int section = 0; section < 2; ++section) {
    while (!reader.Eof()) {
      if (reader.Read() == ListEnd) break;
    }
  }
  std::vector<LiteralKappaEvent> events;
  std::string line = reader.Read();
  while (line != ListEnd) {
    if (reader.Eof()) break;
    for (int i = 0; i < 3; ++i) {
      // Pair i has its code at column 8+4i and its subject at 20+4i.
      const std::string code = PadKey(Cut(line, 8 + 4 * i, 4)).Str();
      if (code == "    ") continue;
      events.push_back({TimeToHundredths(Cut(line, 0, 8)), code + " " + PadKey(Cut(line, 20 + 4 * i, 4)).Str()});
    }
    line = reader.Read();
  }
  return events;
}

struct LiteralKappa {
  std::vector<std::string> FirstLabels, SecondLabels;  // one per aligned row
  double Po = 0, Pc = 0, Kappa = 0;
};

inline LiteralKappa LiteralKappaSteps(const Model& model, const std::string& secondFile, std::int64_t tolerance) {
  std::vector<LiteralKappaEvent> first = LiteralFirstEvents(model.Transcript);
  std::vector<LiteralKappaEvent> second = LiteralSecondEvents(secondFile);
  // partner[s] is the index into first of the event paired with second[s], or -1 while it has
  // none.
  std::vector<int> partner(second.size(), -1);
  const auto within = [&](const LiteralKappaEvent& a, const LiteralKappaEvent& b) {
    const std::int64_t gap = a.Hundredths > b.Hundredths ? a.Hundredths - b.Hundredths : b.Hundredths - a.Hundredths;
    // Two events are within tolerance when their gap is at most half of it: tolerance 100 allows
    // gaps up to 50 hundredths.
    return 2 * gap <= tolerance;
  };
  // Pass 0 pairs only events with equal labels; pass 1 pairs the leftovers by time alone. A
  // same-label partner therefore wins over an earlier event with another label. Each pass takes
  // the first free first event in list order.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t s = 0; s < second.size(); ++s) {
      if (partner[s] >= 0) continue;
      for (std::size_t f = 0; f < first.size(); ++f) {
        if (first[f].Taken || !within(first[f], second[s])) continue;
        if (pass == 0 && first[f].Label != second[s].Label) continue;
        first[f].Taken = true;
        partner[s] = static_cast<int>(f);
        break;
      }
    }
  }
  LiteralKappa out;
  std::vector<int> partnerOfFirst(first.size(), -1);
  for (std::size_t s = 0; s < second.size(); ++s) {
    if (partner[s] >= 0) partnerOfFirst[static_cast<std::size_t>(partner[s])] = static_cast<int>(s);
  }
  // One row per first event, with its partner's label or "none", then one row per unpaired second
  // event with "none" on the first side.
  for (std::size_t f = 0; f < first.size(); ++f) {
    out.FirstLabels.push_back(first[f].Label);
    out.SecondLabels.push_back(partnerOfFirst[f] >= 0 ? second[static_cast<std::size_t>(partnerOfFirst[f])].Label : "none");
  }
  for (std::size_t s = 0; s < second.size(); ++s) {
    if (partner[s] >= 0) continue;
    out.FirstLabels.push_back("none");
    out.SecondLabels.push_back(second[s].Label);
  }
  const double n = static_cast<double>(out.FirstLabels.size());
  if (n == 0) return out;
  // The distinct labels of both sides, "none" included, over which chance agreement is summed.
  std::vector<std::string> labels = out.FirstLabels;
  labels.insert(labels.end(), out.SecondLabels.begin(), out.SecondLabels.end());
  std::sort(labels.begin(), labels.end());
  labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
  double agree = 0;
  for (std::size_t i = 0; i < out.FirstLabels.size(); ++i) agree += out.FirstLabels[i] == out.SecondLabels[i] ? 1 : 0;
  out.Po = agree / n;
  // Pc sums the product of each label's two marginal shares. Rows (A,A) and (B,none) give Po 0.5,
  // Pc 0.5·0.5 = 0.25 and Kappa 0.25/0.75 = 1/3.
  for (const std::string& label : labels) {
    const double p = static_cast<double>(std::count(out.FirstLabels.begin(), out.FirstLabels.end(), label)) / n;
    const double q = static_cast<double>(std::count(out.SecondLabels.begin(), out.SecondLabels.end(), label)) / n;
    out.Pc += p * q;
  }
  // Pc is 1 only when every row has the same single label on both sides; Kappa then stays 0.
  if (out.Pc != 1) out.Kappa = (out.Po - out.Pc) / (1 - out.Pc);
  return out;
}

// Splits time, from the first record on, into consecutive windows and counts the windows that hold
// at least one record matching the code and subject.
inline std::int64_t LiteralWindowsWith(const TranscriptList& transcript, const std::string& code,
                                       const std::string& subject, double interval) {
  std::int64_t count = 0;
  const TranscriptRecord* r = First(transcript);
  if (!r) return 0;
  std::int64_t start = TimeToHundredths(r->Time());
  std::int64_t end = start - 1;
  while (r) {
    start = end + 1;
    // Each window covers llround(interval*100)+1 hundredths inclusive: with the first record at 0
    // and interval 1, the windows are [0,100], [101,201], and so on.
    end = start + std::llround(interval * 100);
    bool found = false;
    // A window that no record falls in consumes nothing and counts as empty; the tiling ends once
    // the records run out.
    while (r && !(TimeToHundredths(r->Time()) > end)) {
      if (RecordMatches(r, code, subject)) found = true;
      r = Next(r);
    }
    if (found) count = count + 1;
  }
  return count;
}

struct LiteralOptimal {
  double I[4] = {0, 0, 0, 0};
  std::int64_t W[4] = {0, 0, 0, 0};
  int Best = 0;
};

inline LiteralOptimal LiteralOptimalInterval(const Model& model, const std::string& xc, const std::string& xs,
                                             const std::string& yc, const std::string& ys) {
  LiteralOptimal out;
  // Dereferences the first and last records, so the transcript must hold at least one.
  const double first = TimeToSeconds(First(model.Transcript)->Time());
  const double last = TimeToSeconds(Last(model.Transcript)->Time());
  const double span = last - first;
  std::uint32_t k = 0, n = 0;
  for (const CatalogEntry* e = First(model.Codes); e; e = Next(e)) {
    // k counts catalogue codes that occur at least once in the transcript; n counts every
    // catalogue code.
    if (LiteralCountPairs(model.Transcript, e->Key().Str(), "") > 0) ++k;
    ++n;
  }
  out.I[0] = 1;
  out.I[1] = std::fabs(span / n);
  out.I[2] = std::fabs(span / k);
  out.I[3] = std::fabs(span / (LiteralCountPairs(model.Transcript, xc, xs) + LiteralCountPairs(model.Transcript, yc, ys)));
  for (int i = 0; i < 4; ++i) {
    out.W[i] = LiteralWindowsWith(model.Transcript, xc, xs, out.I[i]) + LiteralWindowsWith(model.Transcript, yc, ys, out.I[i]);
  }
  double q[4];
  // Each candidate is scored by its window count relative to the one-second windows of I[0].
  for (int i = 1; i < 4; ++i) q[i] = static_cast<double>(out.W[i]) / static_cast<double>(out.W[0]);
  // Best is the 1-based number of the chosen candidate. It is 2 or 3, whichever of q[1] and q[2]
  // is higher, with a tie going to 3. It becomes 4 when q[3] beats that choice, so I[0] is never
  // chosen.
  int best = q[1] > q[2] ? 2 : 3;
  if (q[3] > q[best - 1]) best = 4;
  out.Best = best;
  return out;
}

struct LiteralPhiCells {
  std::int64_t A = 0, B = 0, C = 0, D = 0;
};

inline LiteralPhiCells LiteralPhiSteps(Model& model, const std::string& xc, const std::string& xs,
                                       const std::string& yc, const std::string& ys, double I) {
  LiteralPhiCells out;
  TranscriptList& t = model.Transcript;
  // Each cell starts from all records hidden, so pairings made for one cell do not use up records
  // for the next.
  SetAllHidden(t, true);
  for (TranscriptRecord* r = First(t); r; r = Next(r)) {
    if (!RecordMatches(r, yc, ys)) continue;
    const std::int64_t s = TimeToHundredths(r->Time());
    // A counts y records with no free x within ±LiteralHalf(I). Found x records stay unhidden for
    // the rest of this loop, so each x pairs with at most one y.
    if (!LiteralMatchInWindow(t, xc, xs, s - LiteralHalf(I), s + LiteralHalf(I))) out.A = out.A + 1;
  }
  SetAllHidden(t, true);
  for (TranscriptRecord* r = First(t); r; r = Next(r)) {
    if (!RecordMatches(r, xc, xs)) continue;
    const std::int64_t s = TimeToHundredths(r->Time());
    // B counts x records that find a free y within the half window.
    if (LiteralMatchInWindow(t, yc, ys, s - LiteralHalf(I), s + LiteralHalf(I))) out.B = out.B + 1;
  }
  SetAllHidden(t, true);
  if (First(t)) {
    std::int64_t lo = TimeToHundredths(First(t)->Time());
    const std::int64_t last = TimeToHundredths(Last(t)->Time());
    // C starts a window of llround(I*100) hundredths at every hundredth from the first to the last
    // time. It counts the windows in which neither an x nor a y is still hidden in range. Found
    // records stay unhidden, so a later overlapping window does not find them again.
    do {
      const std::int64_t hi = lo + std::llround(I * 100);
      if (!LiteralMatchInWindow(t, xc, xs, lo, hi) && !LiteralMatchInWindow(t, yc, ys, lo, hi)) out.C = out.C + 1;
      lo = lo + 1;
    } while (!(lo > last));
  }
  SetAllHidden(t, true);
  for (TranscriptRecord* r = First(t); r; r = Next(r)) {
    if (!RecordMatches(r, xc, xs)) continue;
    const std::int64_t s = TimeToHundredths(r->Time());
    // D counts x records with no free y within the half window.
    if (!LiteralMatchInWindow(t, yc, ys, s - LiteralHalf(I), s + LiteralHalf(I))) out.D = out.D + 1;
  }
  return out;
}

}  // namespace valdo::test
