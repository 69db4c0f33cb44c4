#pragma once
// The printed time table of the time analyses and the pattern search: every
// listed record with its seconds, key pair and difference, "*" on the rows
// matching the table's pair, and the mean (none for the pattern search).
#include "analysis/TimeAnalyses.h"
#include "reports/ReportDocument.h"

namespace valdo {

ReportDocument TimeTableReport(const TimeTableResult& result);

}  // namespace valdo
