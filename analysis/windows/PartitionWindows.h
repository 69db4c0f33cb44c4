#pragma once
// The result windows of the partition analyses: label statistics, partition
// statistics per reference subject and the mean length of utterance, with the
// partition rows and scroll mark the first two share.
#include <cstddef>

namespace valdo {

struct Application;
class PartitionEntry;

// Up to count rows from entry on, from the given screen row; rows without an
// entry are left as they are.
void ShowPartitionRows(Application& app, const PartitionEntry* entry, int firstRow, int count);

// The scroll mark on the bottom edge of a partition window; remaining is the
// number of entries from top to the end of the list.
void ShowRowScrollMark(Application& app, const PartitionEntry* top, std::size_t remaining);

// The Observaciones sub-menu's items 2 to 4.
void ShowLabelStatistics(Application& app);
void ShowPartitionStatistics(Application& app);
void ShowMeanLength(Application& app);

}  // namespace valdo
