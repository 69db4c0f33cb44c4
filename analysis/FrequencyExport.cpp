/*
 * Builds the spreadsheet frequency text. The header lists the code keys. Each subject entry then
 * runs one CodeFrequencies pass over freshly cleared codes and writes each code's rounded Stat1,
 * followed by a constant 0 cell.
 */
#include "analysis/FrequencyExport.h"

#include <cmath>

namespace valdo {

std::string FrequencyFileText(const PairCounts& counts, Model& model) {
  // The total only scales Stat2, which the file does not show.
  constexpr double ExportTotal = 10;
  // The empty quoted cell heads the subject-key column.
  std::string text = "\"\"";
  for (const CatalogEntry* code = First(model.Codes); code; code = Next(code)) {
    text += ",\"";
    text += code->Key().View();
    text += '"';
  }
  text += "\r\n";
  for (const CatalogEntry* subject = First(model.Subjects); subject; subject = Next(subject)) {
    // Cleared for each row because CodeFrequencies adds to Stat1.
    ClearStatistics(model.Codes);
    CodeFrequencies(counts, model.Codes, model.Subjects, subject->Key(), ExportTotal);
    text += '"';
    text += subject->Key().View();
    text += '"';
    for (const CatalogEntry* code = First(model.Codes); code; code = Next(code)) {
      text += ',';
      text += std::to_string(std::llround(code->Stat1));
      text += ",0";
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace valdo
