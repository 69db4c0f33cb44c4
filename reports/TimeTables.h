#pragma once
// The table of the time analyses and the pattern search.
#include "analysis/TimeAnalyses.h"
#include "reports/CsvTable.h"

namespace valdo {

// registro,tiempo,tiempo_s,codigo,sujeto,diferencia,coincide: one row per
// listed record, registro its position in the transcript from 1, its first
// pair's keys, diferencia the seconds from the previous listed row where
// the table shows one (else empty), coincide 1 on the rows matching the
// table's pair (the ones marked "*"), else 0.
CsvTable TimeTable(const TimeTableResult& result);

}  // namespace valdo
