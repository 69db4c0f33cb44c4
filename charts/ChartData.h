#pragma once
// What one chart shows: the frequency counting of the current entry of the
// browsed list, read from the category list's entries after it.
#include <string>
#include <vector>

#include "analysis/Counting.h"
#include "model/Model.h"

namespace valdo {

// Subject charts browse the subjects and show the codes; code charts the
// reverse.
enum class ChartFamily { Subject, Code };

struct ChartCategory {
  std::string Key;
  double Stat1 = 0;  // the frequency (a whole count)
  double Stat2 = 0;  // the percentage
};

struct ChartData {
  ChartFamily Family = ChartFamily::Subject;
  std::string Caption;  // the current key, "GENERAL" for the empty key
  bool Paging = false;  // the current entry has a previous or a next one
  std::vector<ChartCategory> Categories;
  double Max = 0;  // nearest(Stat1) of the most frequent category
};

// The list the family steps through.
CatalogList& BrowsedList(Model& model, ChartFamily family);

// Counts for the current entry of the browsed list and reads the result.
// The frequencies and percentages stay in the category entries, as the
// frequency analysis leaves them.
ChartData CountChart(Model& model, const PairCounts& counts, ChartFamily family, const CatalogEntry& current);

// The slices of a pie, a whole whose percentages add up to 100: the pie of
// a code takes the individual subjects only, each its share of their sum (a
// group beside its members would count them twice; the bar charts keep the
// groups); the pie of a subject its codes as counted.
std::vector<ChartCategory> PieCategories(const ChartData& data);

// nearest: to the nearest whole number, halves away from zero.
double Nearest(double value);

}  // namespace valdo
