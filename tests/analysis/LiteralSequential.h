#pragma once
// The sequential analysis read literally from its definitions: the sequence
// as a list of code texts, each cell counted by a scan of every position,
// every figure from its formula. The oracle of the one-pass analysis.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/Model.h"

namespace valdo::literal {

struct LiteralSequence {
  std::vector<std::string> Codes;   // in the order the analysis must give
  std::vector<std::string> Events;  // code texts in transcript order
};

// The pair belongs to the subject: its key, or for a group its key or the
// key of a member that is a listed subject. Every pair when there is none.
inline bool LiteralBelongs(const Model& m, const std::string& pairSubject, const std::optional<std::string>& subject) {
  if (!subject) return true;
  if (*subject == "    ") return false;
  if (pairSubject == *subject) return true;
  if ((*subject)[0] != '*') return false;
  const CatalogEntry* group = FindEntry(m.Subjects, *subject);
  if (!group || group->Key().View()[0] != '*') return false;
  const std::string& members = group->Description;
  for (std::size_t at = 0; at + 4 <= members.size(); at += 5) {
    const std::string member = members.substr(at, 4);
    if (member == pairSubject && FindEntry(m.Subjects, member)) return true;
  }
  return false;
}

inline LiteralSequence LiteralSequenceOf(const Model& m, const std::optional<std::string>& subject) {
  LiteralSequence s;
  for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
    for (int p = 0; p < 3; ++p) {
      const std::string code = r->Pairs[p].Code.Str();
      if (code == "    ") continue;
      if (!LiteralBelongs(m, r->Pairs[p].Subject.Str(), subject)) continue;
      s.Events.push_back(code);
    }
  }
  auto occurs = [&](const std::string& code) {
    for (const std::string& e : s.Events)
      if (e == code) return true;
    return false;
  };
  auto listed = [&](const std::string& code) {
    for (const std::string& c : s.Codes)
      if (c == code) return true;
    return false;
  };
  for (const CatalogEntry* e = First(m.Codes); e; e = Next(e)) {
    std::string key = e->Key().Str();
    key.resize(4, ' ');
    if (occurs(key) && !listed(key)) s.Codes.push_back(key);
  }
  for (const std::string& e : s.Events)
    if (!listed(e)) s.Codes.push_back(e);
  return s;
}

struct LiteralCell {
  double X = 0, E = 0;
  std::optional<double> P, Z, Q;
};

struct LiteralTable {
  std::vector<std::vector<LiteralCell>> Cells;
  double N = 0, ChiSquare = 0, G2 = 0;
  int Df = 0;
};

inline LiteralTable LiteralLagTable(const LiteralSequence& s, int lag) {
  const std::size_t k = s.Codes.size();
  LiteralTable t;
  t.Cells.assign(k, std::vector<LiteralCell>(k));
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = 0; j < k; ++j)
      for (std::size_t pos = 0; pos + lag < s.Events.size(); ++pos)
        if (s.Events[pos] == s.Codes[i] && s.Events[pos + lag] == s.Codes[j]) t.Cells[i][j].X += 1;
  std::vector<double> row(k, 0), column(k, 0);
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = 0; j < k; ++j) row[i] += t.Cells[i][j].X, column[j] += t.Cells[i][j].X, t.N += t.Cells[i][j].X;
  int rows = 0, columns = 0;
  for (std::size_t i = 0; i < k; ++i) rows += row[i] > 0, columns += column[i] > 0;
  t.Df = rows > 0 && columns > 0 ? (rows - 1) * (columns - 1) : 0;
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < k; ++j) {
      LiteralCell& c = t.Cells[i][j];
      c.E = t.N > 0 ? row[i] * column[j] / t.N : 0;
      if (row[i] != 0) c.P = c.X / row[i];
      const double root = t.N > 0 ? std::sqrt(c.E * (1 - row[i] / t.N) * (1 - column[j] / t.N)) : 0;
      if (root != 0) c.Z = (c.X - c.E) / root;
      const double a = c.X, b = row[i] - a, cc = column[j] - a, d = t.N - row[i] - column[j] + a;
      if (a * d + b * cc != 0) c.Q = (a * d - b * cc) / (a * d + b * cc);
      if (c.E > 0) t.ChiSquare += (c.X - c.E) * (c.X - c.E) / c.E;
      if (c.X > 0) t.G2 += 2 * c.X * std::log(c.X / c.E);
    }
  }
  return t;
}

}  // namespace valdo::literal
