#include "analysis/LabelStatistics.h"

#include <string_view>
#include <unordered_map>

namespace valdo {

std::vector<PartitionFigures> ComputeLabelStatistics(const PartitionList& partitions) {
  std::unordered_map<std::string_view, std::size_t> perLabel;
  std::size_t entries = 0;
  for (const PartitionEntry* p = First(partitions); p; p = Next(p), ++entries) ++perLabel[p->Label];
  // The per-label counts, one per distinct label, add up to the number of
  // entries: that is the whole the percentages refer to.
  std::vector<PartitionFigures> rows;
  rows.reserve(entries);
  for (const PartitionEntry* p = First(partitions); p; p = Next(p)) {
    PartitionFigures row;
    row.Frequency = static_cast<double>(perLabel[p->Label]);
    row.Percentage = row.Frequency * 100 / static_cast<double>(entries);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace valdo
