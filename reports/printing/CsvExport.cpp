/*
 * Names, writes and reports a CSV export. CsvFileStem derives the code page 437 name,
 * WriteCsvBesideStudy writes it under its system form with a numbered suffix and maps the result
 * back, and ExportCsv builds the table, writes it and always shows the outcome message.
 */
#include "reports/printing/CsvExport.h"

#include <new>

#include "model/MessageNumbers.h"
#include "model/Messages.h"
#include "platform/Directory.h"
#include "platform/NewFile.h"
#include "session/Application.h"
#include "ui/MessageBox.h"

namespace valdo {

std::string CsvFileStem(std::string_view transcriptionFileName, std::string_view reportName) {
  const std::size_t slash = transcriptionFileName.rfind('/');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = transcriptionFileName.rfind('.');
  // A dot at or before the name's start is kept. So "datos/sesion.txt" gives
  // "datos/sesion-estadistica", while "datos/.perfil" gives "datos/.perfil-estadistica".
  if (dot == std::string_view::npos || dot <= start) dot = transcriptionFileName.size();
  return std::string(transcriptionFileName.substr(0, dot)) + "-" + std::string(reportName);
}

CsvExportResult WriteCsvBesideStudy(std::string_view transcriptionFileName, std::string_view reportName,
                                    const CsvTable& table) {
  const std::string stem = CsvFileStem(transcriptionFileName, reportName);
  const std::string systemStem = SystemPath(stem);
  const NewFileResult written = WriteNumberedNewFile(systemStem, ".csv", CsvDocument(table));
  if (written.Error != 0) return {written.Error, {}};
  // The numbering and the suffix are ASCII: the same bytes in both forms.
  return {0, stem + written.Path.substr(systemStem.size())};
}

std::string CsvExportMessage(const CsvExportResult& result) {
  if (result.Error != 0) return MessageText(result.Error);
  return MessageText(MessageNumber::CsvTableWritten) + ShownPath(result.Name);
}

void ExportCsv(Application& app, std::string_view reportName, const std::function<CsvTable()>& build) {
  CsvExportResult result;
  try {
    // build runs inside the try, so running out of memory while building or while writing the
    // table ends in the NoMemory message.
    result = WriteCsvBesideStudy(app.TranscriptionFileName, reportName, build());
  } catch (const std::bad_alloc&) {
    result.Error = MessageNumber::NoMemory;
  }
  MessageBoxText(app, CsvExportMessage(result), true);
}

}  // namespace valdo
