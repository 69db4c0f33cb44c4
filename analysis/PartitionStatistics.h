#pragma once
// Partition statistics for one reference subject: the words and letters of
// the subject's observations, how often each partition text occurs in them,
// and the mean length of utterance built on those counts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Model.h"

namespace valdo {

// The figures of one partition entry, in list order.
struct PartitionFigures {
  double Frequency = 0;
  double Percentage = 0;
};

struct SubjectTotals {
  std::int32_t TotalWords = 0;
  std::int32_t TotalLetters = 0;
};

struct PartitionStatistics {
  std::string Subject;
  SubjectTotals Totals;
  std::vector<PartitionFigures> Rows;  // one per partition entry, in list order
  double Morphemes = 0;                // the sum of the rows' Frequency, in list order
};

// True when one of the record's three subject cells equals key exactly; with
// an empty key, every record. A group key is compared as itself, so records
// that name only the group's members do not count.
bool NamesSubject(const TranscriptRecord& record, std::string_view key);

SubjectTotals ComputeSubjectTotals(const TranscriptList& transcript, std::string_view key);

// Per entry: Frequency, the occurrences of its Text in the observations of the
// records of key (consuming rule of CountOccurrences); Percentage,
// Frequency x 100 / total, or 0 when total is 0.
std::vector<PartitionFigures> PartitionFrequencies(const PartitionList& partitions, const TranscriptList& transcript,
                                                   std::int32_t total, std::string_view key);

// Totals, then the frequencies relative to the subject's words, and the morphemes.
PartitionStatistics ComputePartitionStatistics(const Model& model, std::string_view key);

// The mean length of utterance as the window and the report show it:
// morphemes / words with width 5 and 2 decimals, or "    0     " without words.
std::string MeanLengthText(const PartitionStatistics& statistics);

// Leaves the figures in the entries' Frequency and Percentage, where the
// windows and the reports read them.
void StorePartitionFigures(PartitionList& partitions, const std::vector<PartitionFigures>& rows);

}  // namespace valdo
