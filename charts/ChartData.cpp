/*
 * Fills the chart data for one browsed entry: it runs the frequency counting against the other
 * list, copies each category entry's key and statistics in list order, and takes the rounded top
 * frequency as the bar scale. PieCategories then turns those categories into pie slices.
 */
#include "charts/ChartData.h"

#include <cmath>

namespace valdo {

double Nearest(double value) { return std::round(value); }

CatalogList& BrowsedList(Model& model, ChartFamily family) {
  return family == ChartFamily::Subject ? model.Subjects : model.Codes;
}

ChartData CountChart(Model& model, const PairCounts& counts, ChartFamily family, const CatalogEntry& current) {
  const std::string key = current.Key().Str();
  CatalogList* categories = nullptr;
  if (family == ChartFamily::Subject) {
    // The total is the pair count of the key with an empty partner; the two families put the key
    // on opposite sides of the pair.
    const double total = counts.Count("", key);
    ClearStatistics(model.Codes);
    CodeFrequencies(counts, model.Codes, model.Subjects, key, total);
    categories = &model.Codes;
  } else {
    const double total = counts.Count(key, "");
    SubjectFrequencies(counts, model.Subjects, key, total);
    categories = &model.Subjects;
  }
  ChartData data;
  data.Family = family;
  data.Caption = key.empty() ? "GENERAL" : key;
  data.Paging = Previous(&current) != nullptr || Next(&current) != nullptr;
  for (const CatalogEntry* e = First(*categories); e; e = Next(e)) data.Categories.push_back({e->Key().Str(), e->Stat1, e->Stat2});
  if (const CatalogEntry* most = MostFrequentEntry(*categories)) data.Max = Nearest(most->Stat1);
  return data;
}

std::vector<ChartCategory> PieCategories(const ChartData& data) {
  if (data.Family != ChartFamily::Code) return data.Categories;
  std::vector<ChartCategory> slices;
  double sum = 0;
  for (const ChartCategory& c : data.Categories) {
    if (IsGroupKey(c.Key)) continue;
    slices.push_back(c);
    sum += c.Stat1;
  }
  // Example: subjects counting 3 and 1, with a group beside them skipped, give sum 4 and so 75 and
  // 25; a zero sum gives 0 to every slice, which the pie then leaves out.
  for (ChartCategory& c : slices) c.Stat2 = sum != 0 ? c.Stat1 * 100 / sum : 0;
  return slices;
}

}  // namespace valdo
