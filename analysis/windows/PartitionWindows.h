#pragma once
// The result windows of the partition analyses: label statistics, partition
// statistics per reference subject and the mean length of utterance.

namespace valdo {

struct Application;

// The Observaciones sub-menu's items 2 to 4.
void ShowLabelStatistics(Application& app);
void ShowPartitionStatistics(Application& app);
void ShowMeanLength(Application& app);

}  // namespace valdo
