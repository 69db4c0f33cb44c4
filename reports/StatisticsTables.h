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

// The categories that a chart draws for one entry: the codes of a subject
// (sujeto,codigo,frecuencia,porcentaje) or the subjects of a code
// (codigo,sujeto,frecuencia,porcentaje), the entry's key first in each row.
enum class CategoryKind { CodesOfSubject, SubjectsOfCode };
struct CategoryFigures {
  std::string Key;  // code page 437
  double Frequency = 0;
  double Percentage = 0;
};
CsvTable CategoryTable(CategoryKind kind, std::string_view entryKey, const std::vector<CategoryFigures>& categories);

// codigo,ns,fr,me,mo,md,dm,vr,dt: one row per code; mo is the mode
// subject's key (empty without one).
CsvTable StatisticsTable(const std::vector<CodeStatisticsEntry>& rows);

}  // namespace valdo
