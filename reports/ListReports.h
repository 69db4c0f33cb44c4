#pragma once
// The reports of the list windows: codes list, subjects list, transcription
// sheet and partition list, each a ReportDocument ready for WriteReport
// (reports/PageWriter.h).
#include <string_view>

#include "model/Catalog.h"
#include "model/Partitions.h"
#include "model/Transcript.h"
#include "reports/ReportDocument.h"

namespace valdo {

// Widths of the transcription sheet's observation pieces: on the record's
// line (from column 43) and on the continuation lines (from column 24).
inline constexpr std::size_t SheetFirstWidth = 48;
inline constexpr std::size_t SheetLaterWidth = 55;
// Width of each column of the partition list.
inline constexpr std::size_t PartitionColumnWidth = 33;

// Every code, key and wrapped description; a page check after each line.
ReportDocument CodeListReport(const CodeList& codes);
ReportDocument SubjectListReport(const SubjectList& subjects);

// Every record whose Hidden flag is clear: time, the six key cells and the
// observation wrapped at 48 then 55 columns; LineCounter from 6, a page
// check after each line.
ReportDocument TranscriptionSheetReport(const TranscriptList& transcript);

// Every partition, text and label side by side, each wrapped at 33 columns;
// partitionFileName (code page 437) is shown in the title. A page check
// before each entry, which counts one more than its lines.
ReportDocument PartitionListReport(const PartitionList& partitions, std::string_view partitionFileName);

}  // namespace valdo
