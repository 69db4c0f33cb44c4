#pragma once
// The two-observer analyses written out step by step over the model: every
// match walks the transcript from its head, the Kappa attribution walks it
// for every line, the counts walk it for every pair. The oracle of the fast
// analyses.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Model.h"
#include "support/LiteralReading.h"

namespace valdo::test {

struct LiteralSecondRecord {
  double Seconds;
  std::string Code;
  std::string Subject;
};

// The record lines of a second file after its header: both catalogue
// sections skipped, then lines up to the end marker; the line read when the
// file ends is not used.
inline std::vector<LiteralSecondRecord> LiteralSecondFileScan(const std::string& bytes) {
  LineReader reader(bytes);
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
    if (reader.Eof()) break;
    records.push_back({TimeToSeconds(Cut(line, 0, 8)), PadKey(Cut(line, 8, 4)).Str(), PadKey(Cut(line, 20, 4)).Str()});
    line = reader.Read();
  }
  return records;
}

inline bool LiteralMatchInWindow(TranscriptList& transcript, const std::string& code, const std::string& subject,
                                 double lo, double hi) {
  for (TranscriptRecord* r = First(transcript); r; r = Next(r)) {
    const double t = TimeToSeconds(r->Time());
    if (t > hi) return false;
    if (lo <= t && t <= hi && RecordMatches(r, code, subject) && r->Hidden()) {
      SetHidden(*r, false);
      return true;
    }
  }
  return false;
}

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
    const double lo = x.Seconds - interval / 2;
    const double hi = x.Seconds + interval / 2;
    if (!LiteralMatchInWindow(model.Transcript, x.Code, x.Subject, lo, hi)) out.D = out.D + 1;
  }
  out.A = LiteralVisible(model.Transcript);
  const std::uint32_t n1 = LiteralCountPairs(model.Transcript, "", "");
  out.D = out.D + n1 - out.A;
  if (out.A + out.D != 0) out.R = static_cast<double>(out.A) / static_cast<double>(out.A + out.D);
  return out;
}

struct LiteralKappa {
  std::uint32_t N1 = 0, N2 = 0, A = 0;
  double S = 0, Po = 0, Pc = 0, Kappa = 0;
};

inline LiteralKappa LiteralKappaSteps(Model& model, const std::string& secondFile, double interval) {
  LiteralKappa out;
  SetAllHidden(model.Transcript, true);
  for (TranscriptRecord* r = First(model.Transcript); r; r = Next(r)) r->KappaCount = 0;
  for (const LiteralSecondRecord& x : LiteralSecondFileScan(secondFile)) {
    out.N2 = out.N2 + 1;
    for (TranscriptRecord* r = First(model.Transcript); r; r = Next(r)) {
      if (RecordMatches(r, x.Code, x.Subject)) {
        r->KappaCount = r->KappaCount + 1;
        break;
      }
    }
    const double lo = x.Seconds - interval / 2;
    const double hi = x.Seconds + interval / 2;
    LiteralMatchInWindow(model.Transcript, x.Code, x.Subject, lo, hi);
  }
  out.A = LiteralVisible(model.Transcript);
  out.N1 = LiteralCountPairs(model.Transcript, "", "");
  for (const TranscriptRecord* r = First(model.Transcript); r; r = Next(r)) {
    const std::string codes[3] = {r->Pairs[0].Code.Str(), r->Pairs[1].Code.Str(), r->Pairs[2].Code.Str()};
    const std::string subjects[3] = {r->Pairs[0].Subject.Str(), r->Pairs[1].Subject.Str(), r->Pairs[2].Subject.Str()};
    for (int i = 0; i < 3; ++i) {
      out.S = out.S + static_cast<double>(LiteralCountPairs(model.Transcript, codes[i], subjects[i])) *
                          static_cast<double>(r->KappaCount);
    }
  }
  if (out.N1 != 0 && out.N2 != 0) out.Pc = out.S / (static_cast<double>(out.N1) * static_cast<double>(out.N2));
  const std::uint32_t m = out.N1 < out.N2 ? out.N1 : out.N2;
  if (m != 0) out.Po = static_cast<double>(out.A) / m;
  if (out.Pc != 1) out.Kappa = (out.Po - out.Pc) / (1 - out.Pc);
  return out;
}

inline std::int64_t LiteralWindowsWith(const TranscriptList& transcript, const std::string& code,
                                       const std::string& subject, double interval) {
  std::int64_t count = 0;
  const TranscriptRecord* r = First(transcript);
  if (!r) return 0;
  double start = TimeToSeconds(r->Time());
  double end = start - 0.01;
  while (r) {
    start = end + 0.01;
    end = start + interval;
    bool found = false;
    while (r && !(TimeToSeconds(r->Time()) > end)) {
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
  const double first = TimeToSeconds(First(model.Transcript)->Time());
  const double last = TimeToSeconds(Last(model.Transcript)->Time());
  const double span = last - first;
  std::uint32_t k = 0, n = 0;
  for (const CatalogEntry* e = First(model.Codes); e; e = Next(e)) {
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
  for (int i = 1; i < 4; ++i) q[i] = static_cast<double>(out.W[i]) / static_cast<double>(out.W[0]);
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
  SetAllHidden(t, true);
  for (TranscriptRecord* r = First(t); r; r = Next(r)) {
    if (!RecordMatches(r, yc, ys)) continue;
    const double s = TimeToSeconds(r->Time());
    if (!LiteralMatchInWindow(t, xc, xs, s - I / 2, s + I / 2)) out.A = out.A + 1;
  }
  SetAllHidden(t, true);
  for (TranscriptRecord* r = First(t); r; r = Next(r)) {
    if (!RecordMatches(r, xc, xs)) continue;
    const double s = TimeToSeconds(r->Time());
    if (LiteralMatchInWindow(t, yc, ys, s - I / 2, s + I / 2)) out.B = out.B + 1;
  }
  SetAllHidden(t, true);
  if (First(t)) {
    double lo = TimeToSeconds(First(t)->Time());
    const double last = TimeToSeconds(Last(t)->Time());
    do {
      const double hi = lo + I;
      if (!LiteralMatchInWindow(t, xc, xs, lo, hi) && !LiteralMatchInWindow(t, yc, ys, lo, hi)) out.C = out.C + 1;
      lo = lo + 0.01;
    } while (!(lo > last));
  }
  SetAllHidden(t, true);
  for (TranscriptRecord* r = First(t); r; r = Next(r)) {
    if (!RecordMatches(r, xc, xs)) continue;
    const double s = TimeToSeconds(r->Time());
    if (!LiteralMatchInWindow(t, yc, ys, s - I / 2, s + I / 2)) out.D = out.D + 1;
  }
  return out;
}

}  // namespace valdo::test
