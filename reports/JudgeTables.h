#pragma once
// The table of the inter-judge reliability window.
#include "reports/CsvTable.h"
#include "reports/JudgeReports.h"

namespace valdo {

// fichero1,fichero2,intervalo_s,acuerdos,desacuerdos,fiabilidad: one row.
CsvTable ReliabilityTable(const ReliabilityReportData& data);

}  // namespace valdo
