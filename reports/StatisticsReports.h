#pragma once
// The reports of the statistics windows: the frequency table, the table of
// descriptive statistics per code and Student's t, each a ReportDocument
// ready for WriteReport (reports/PageWriter.h).
#include <cstdint>
#include <string_view>

#include "analysis/StudentT.h"
#include "model/Catalog.h"
#include "reports/ReportDocument.h"

namespace valdo {

// Every code with the frequency (Stat1) and percentage (Stat2) that the
// frequency view left for the subject shown; the subject, its mode code, the
// range and the total head the first page. A page check before each code.
ReportDocument FrequencyReport(const CodeList& codes, std::string_view subjectKey, std::string_view modeKey,
                               std::int64_t range, std::int64_t total);

// Every code with the slots that CodeStatistics left: NS, Fr, Me, the key of
// Mo, Md, DM, Vr, DT. A page check before each code.
ReportDocument StatisticsReport(const CodeList& codes);

// The one page of a t test: both files, both codes, t, the degrees of
// freedom, the table's percentile and the exact two-sided p. Texts are code
// page 437.
ReportDocument StudentReport(const StudentResult& result);

}  // namespace valdo
