#include "reports/JudgeTables.h"

namespace valdo {

CsvTable ReliabilityTable(const ReliabilityReportData& data) {
  return {{"fichero1", "fichero2", "intervalo_s", "acuerdos", "desacuerdos", "fiabilidad"},
          {{CsvText(data.FirstFile), CsvText(data.SecondFile), CsvNumber(data.Interval), CsvWhole(data.Agreements),
            CsvWhole(data.Disagreements), CsvNumber(data.Reliability)}}};
}

}  // namespace valdo
