#pragma once
// The rows of the two-observer reports: the first file is the study in
// memory, the second judge's file is read line by line as the window reads
// it; the interval goes through the time dialog's fields (hundredths) as in
// the window.
#include "informe/Informe.h"

namespace valdo {

ReportDocument ReliabilityInforme(InformeInput& in);
ReportDocument KappaInforme(InformeInput& in);
CsvTable KappaCsv(InformeInput& in);
// The agreement table and the disagreements of the Kappa window's table.
ReportDocument KappaAgreementInforme(InformeInput& in);
CsvTable KappaAgreementCsv(InformeInput& in);
// Two --par; --intervalo SECONDS, or the optimal interval by default.
ReportDocument PhiInforme(InformeInput& in);
CsvTable PhiCsv(InformeInput& in);

// The reliability as its --csv table.
CsvTable ReliabilityCsv(InformeInput& in);

}  // namespace valdo
