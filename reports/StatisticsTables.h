#pragma once
// The tables of the statistics windows: the frequency views and the
// descriptive statistics per code.
#include <string>
#include <vector>

#include "analysis/Counting.h"
#include "reports/CsvTable.h"

namespace valdo {

// The frequency view of one reference subject (or group), by its key.
struct SubjectFrequencyView {
  std::string SubjectKey;  // code page 437, as in the SubjectList
  FrequencyResult Result;
};

// sujeto,codigo,frecuencia,porcentaje: each view in the given order, each
// code in CodeList order.
CsvTable FrequencyTable(const std::vector<SubjectFrequencyView>& views);

// codigo,ns,fr,me,mo,md,dm,vr,dt: one row per code; mo is the mode
// subject's key (empty without one).
CsvTable StatisticsTable(const std::vector<CodeStatisticsEntry>& rows);

}  // namespace valdo
