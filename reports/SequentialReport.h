#pragma once
// The sequential analysis as a printed report and as a long table: the
// window's print key and valdo-informe print every statistic's table of one
// lag, then the whole-table figures; the long table has one row for every
// pair of codes.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/SequentialAnalysis.h"
#include "reports/CsvTable.h"
#include "reports/ReportDocument.h"

namespace valdo {

// Columns of codes that fit a printed line (and the window's width).
inline constexpr std::size_t LagColumnsPerBlock = 8;
// A cell's text: the figure right-aligned in 7 columns ("-" where it is
// blank), then "*" when the cell's adjusted residual is significant, else a
// blank.
inline constexpr std::size_t LagCellWidth = 8;
std::string LagCellText(const LagCell& cell, LagStatistic statistic);

// The statistic's name as the window and the report head its table
// (code page 437).
std::string LagStatisticName(LagStatistic statistic);

// "todos los sujetos" when no subject was chosen, else the key (code page 437).
std::string SequenceSubjectText(std::string_view subjectKey);

// The report of one lag: the subject text as SequenceSubjectText gives it,
// the number of events of the sequence and the table.
ReportDocument SequentialReport(std::string_view subjectText, std::size_t events, const LagTable& table);

// The long table: one row per (given, target) pair of codes in table
// order; blank figures are empty fields.
CsvTable SequentialLongTable(const LagTable& table);

}  // namespace valdo
