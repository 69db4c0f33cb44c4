/*
 * Builds one CSV row per listed record of a TimeTableResult, taking the figures from RowFigures
 * and the keys from the record's first pair.
 */
#include "reports/TimeTables.h"

#include <string>

namespace valdo {

CsvTable TimeTable(const TimeTableResult& result) {
  CsvTable table{{"registro", "tiempo", "tiempo_s", "codigo", "sujeto", "diferencia", "coincide"}, {}};
  for (std::size_t i = 0; i < result.Listed.size(); ++i) {
    const TimeRowFigures f = RowFigures(result, i);
    const TranscriptRecord& r = *result.Listed[i].Record;
    // The +1 makes the first transcript record registro 1. A difference is written only where
    // ShowsDifference is set.
    table.Rows.push_back({CsvWhole(static_cast<std::int64_t>(Position(&r) + 1)), CsvClock(r.Time().View()),
                          CsvNumber(f.Seconds), CsvKey(r.Pairs[0].Code.View()), CsvKey(r.Pairs[0].Subject.View()),
                          f.ShowsDifference ? CsvNumber(f.Difference) : std::string(), f.Matches ? "1" : "0"});
  }
  return table;
}

}  // namespace valdo
