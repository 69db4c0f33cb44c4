#pragma once
// The reports of the partition analyses: label statistics, partition
// statistics of one reference subject and the mean length of utterance. The
// statistics reports read Frequency and Percentage as the analysis left them
// in the entries.
#include <cstdint>
#include <string_view>

#include "model/Partitions.h"
#include "reports/ReportDocument.h"

namespace valdo {

// One row per entry: text (23) and label (22) cut and padded, Frequency and
// Percentage. A page check before each entry, which counts one.
ReportDocument LabelStatisticsReport(const PartitionList& partitions, std::string_view partitionFileName);
ReportDocument PartitionStatisticsReport(const PartitionList& partitions, std::string_view partitionFileName,
                                         std::string_view subjectKey, std::int32_t totalWords);

// One page: the subject, its letters and words, and the mean length text as
// the window shows it.
ReportDocument MeanLengthReport(std::string_view partitionFileName, std::string_view subjectKey,
                                std::string_view subjectDescription, double totalLetters, double totalWords,
                                std::string_view meanLength);

}  // namespace valdo
