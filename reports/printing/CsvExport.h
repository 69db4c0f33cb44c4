#pragma once
// The CSV key of the result windows ("C" or "c"): the result's table written
// beside the study as NOMBRE-INFORME.csv, where NOMBRE is the transcription
// file's name without its extension and INFORME the report's name in
// valdo-informe; when that name exists, NOMBRE-INFORME-2.csv and so on, so
// that no file is ever replaced. A message names the file written, or says
// why none was.
//
//   view.Csv = [&] { ExportCsv(app, "estadistica", [&] { return StatisticsTable(rows); }); };
#include <functional>
#include <string>
#include <string_view>

#include "reports/CsvTable.h"

namespace valdo {

struct Application;

// The name (code page 437, without the numbering) that the table of a
// report gets beside the transcription file.
std::string CsvFileStem(std::string_view transcriptionFileName, std::string_view reportName);

struct CsvExportResult {
  int Error = 0;     // 0, or the message number of the failure
  std::string Name;  // code page 437, the name written when Error is 0
};

// Writes the table beside the transcription file, never over a file.
CsvExportResult WriteCsvBesideStudy(std::string_view transcriptionFileName, std::string_view reportName,
                                    const CsvTable& table);

// The message line of the outcome (code page 437).
std::string CsvExportMessage(const CsvExportResult& result);

// Builds and writes the table and shows the message (waiting for a key).
void ExportCsv(Application& app, std::string_view reportName, const std::function<CsvTable()>& build);

}  // namespace valdo
