#pragma once
// The tables of the two-observer windows and of the t tests.
#include "reports/CsvTable.h"
#include "analysis/StudentT.h"
#include "reports/JudgeReports.h"

namespace valdo {

// fichero1,fichero2,intervalo_s,acuerdos,desacuerdos,fiabilidad: one row.
CsvTable ReliabilityTable(const ReliabilityReportData& data);

// fichero1,fichero2,intervalo_s,eventos1,eventos2,filas,acuerdos,po,pc,kappa:
// one row.
CsvTable KappaTable(const KappaReportData& data);

// codigo1,sujeto1,codigo2,sujeto2,eventos: every cell of the agreement table
// (first judge's category, second judge's, events aligned so), zeros
// included; "none" has an empty code and subject.
CsvTable KappaAgreementTable(const KappaResult& figures);

// codigo_x,sujeto_x,codigo_y,sujeto_y,intervalo_s,a,b,c,d,phi: one row.
CsvTable PhiTable(const PhiResult& result);

// fichero1,fichero2,codigo1,codigo2,n1,n2,media1,media2,t,gl,p_tablas,
// p_bilateral: one row (p_tablas empty when the table could not be read).
CsvTable StudentTable(const StudentResult& result);

}  // namespace valdo
