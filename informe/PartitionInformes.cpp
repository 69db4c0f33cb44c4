/*
 * Builds the partition reports (label statistics, partition statistics for a reference subject,
 * and mean length) in printed and CSV form. Each one first refuses a study without partitions,
 * with status 1. The subject variants then take the subject already resolved by CheckKeys, or the
 * first in the catalogue. The printed reports store the computed figures back into the partitions
 * before building, since those reports take the partitions. The CSV variants hand the computed
 * figures straight to the table.
 */
#include "informe/PartitionInformes.h"

#include "analysis/LabelStatistics.h"
#include "analysis/PartitionStatistics.h"
#include "platform/CodePage.h"
#include "reports/PartitionReports.h"
#include "reports/PartitionTables.h"

namespace valdo {

namespace {

// The windows refuse these studies with a message and print nothing.
void RequirePartitions(const InformeInput& in) {
  if (CountPartitions(in.Study.Partitions) == 0) throw InformeError{1, "No hay particiones hechas"};
}

// RequirePartitions runs first, so a study lacking both partitions and subjects reports the
// missing partitions. A --sujeto value was already resolved against the catalogue by CheckKeys.
const CatalogEntry& ReferenceSubject(const InformeInput& in) {
  RequirePartitions(in);
  const CatalogEntry* subject =
      in.Choices.Subject ? FindEntry(in.Study.Subjects, *in.Choices.Subject) : First(in.Study.Subjects);
  if (subject == nullptr) throw InformeError{1, "No hay sujetos introducidos"};
  return *subject;
}

// Writes the per-partition rows into the study's partitions, so that PartitionStatisticsReport,
// which is given the partitions, shows them.
PartitionStatistics StoredStatistics(InformeInput& in, const CatalogEntry& subject) {
  PartitionStatistics statistics = ComputePartitionStatistics(in.Study, subject.Key().View());
  StorePartitionFigures(in.Study.Partitions, statistics.Rows);
  return statistics;
}

}  // namespace

ReportDocument LabelStatisticsInforme(InformeInput& in) {
  RequirePartitions(in);
  // The label figures are stored first because the report reads them from the partitions.
  StorePartitionFigures(in.Study.Partitions, ComputeLabelStatistics(in.Study.Partitions));
  return LabelStatisticsReport(in.Study.Partitions, in.PartitionFileName);
}

ReportDocument PartitionStatisticsInforme(InformeInput& in) {
  const CatalogEntry& subject = ReferenceSubject(in);
  const PartitionStatistics statistics = StoredStatistics(in, subject);
  return PartitionStatisticsReport(in.Study.Partitions, in.PartitionFileName, subject.Key().View(),
                                   statistics.Totals.TotalWords);
}

ReportDocument MeanLengthInforme(InformeInput& in) {
  const CatalogEntry& subject = ReferenceSubject(in);
  const PartitionStatistics statistics = StoredStatistics(in, subject);
  return MeanLengthReport(in.PartitionFileName, subject.Key().View(), subject.Description,
                          statistics.Totals.TotalLetters, statistics.Totals.TotalWords, MeanLengthText(statistics));
}

CsvTable LabelStatisticsCsv(InformeInput& in) {
  RequirePartitions(in);
  return LabelStatisticsTable(in.Study.Partitions, ComputeLabelStatistics(in.Study.Partitions));
}

// Computes the statistics afresh and passes them to the table without storing them in the
// partitions.
CsvTable PartitionStatisticsCsv(InformeInput& in) {
  const CatalogEntry& subject = ReferenceSubject(in);
  return PartitionStatisticsTable(in.Study.Partitions, ComputePartitionStatistics(in.Study, subject.Key().View()));
}

CsvTable MeanLengthCsv(InformeInput& in) {
  const CatalogEntry& subject = ReferenceSubject(in);
  return MeanLengthTable(ComputePartitionStatistics(in.Study, subject.Key().View()));
}

}  // namespace valdo
