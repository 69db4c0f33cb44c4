/*
 * Flattens the statistics windows' results into CSV tables with one row per code, per view and
 * code, or per category. Keys pass through CsvKey and figures through CsvNumber.
 */
#include "reports/StatisticsTables.h"

namespace valdo {

CsvTable FrequencyTable(const std::vector<SubjectFrequencyView>& views) {
  CsvTable table{{"sujeto", "codigo", "frecuencia", "porcentaje"}, {}};
  // Rows follow the order of the views and, within each view, the order of Result.Codes. The
  // subject key is converted once per view.
  for (const SubjectFrequencyView& view : views) {
    const std::string subject = CsvKey(view.SubjectKey);
    for (const CodeFrequency& code : view.Result.Codes) {
      table.Rows.push_back(
          {subject, CsvKey(code.Code->Key().View()), CsvNumber(code.Frequency), CsvNumber(code.Percentage)});
    }
  }
  return table;
}

CsvTable CategoryTable(CategoryKind kind, std::string_view entryKey, const std::vector<CategoryFigures>& categories) {
  CsvTable table;
  // Only the header order changes with kind; each row still puts the entry key first and the
  // category key second.
  table.Columns = kind == CategoryKind::CodesOfSubject ? CsvRow{"sujeto", "codigo", "frecuencia", "porcentaje"}
                                                       : CsvRow{"codigo", "sujeto", "frecuencia", "porcentaje"};
  const std::string entry = CsvKey(entryKey);
  for (const CategoryFigures& category : categories) {
    table.Rows.push_back(
        {entry, CsvKey(category.Key), CsvNumber(category.Frequency), CsvNumber(category.Percentage)});
  }
  return table;
}

CsvTable StatisticsTable(const std::vector<CodeStatisticsEntry>& rows) {
  CsvTable table{{"codigo", "ns", "fr", "me", "mo", "md", "dm", "vr", "dt"}, {}};
  for (const CodeStatisticsEntry& entry : rows) {
    const CodeStatisticsRow& r = entry.Row;
    // A null Mo leaves the mo field empty.
    table.Rows.push_back({CsvKey(entry.Code->Key().View()), CsvNumber(r.NS), CsvNumber(r.Fr), CsvNumber(r.Me),
                          r.Mo ? CsvKey(r.Mo->Key().View()) : std::string(), CsvNumber(r.Md), CsvNumber(r.DM),
                          CsvNumber(r.Vr), CsvNumber(r.DT)});
  }
  return table;
}

}  // namespace valdo
