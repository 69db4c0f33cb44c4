#pragma once
// The partition analyses' reports for valdo-informe: computed from the study
// as their windows compute them when they open (the first subject unless
// --sujeto names one), then built as the print key builds them.
#include "informe/Informe.h"

namespace valdo {

ReportDocument LabelStatisticsInforme(InformeInput& in);
ReportDocument PartitionStatisticsInforme(InformeInput& in);
ReportDocument MeanLengthInforme(InformeInput& in);

// The same results as their --csv tables.
CsvTable LabelStatisticsCsv(InformeInput& in);
CsvTable PartitionStatisticsCsv(InformeInput& in);
CsvTable MeanLengthCsv(InformeInput& in);

}  // namespace valdo
