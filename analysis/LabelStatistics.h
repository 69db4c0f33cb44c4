#pragma once
// Label statistics: for every partition, how many partitions carry the same
// label (exact comparison, case and blanks count), as a count and as a
// percentage of all partitions.
#include <vector>

#include "analysis/PartitionStatistics.h"
#include "model/Partitions.h"

namespace valdo {

// One row per entry, in list order; entries sharing a label share figures.
std::vector<PartitionFigures> ComputeLabelStatistics(const PartitionList& partitions);

}  // namespace valdo
