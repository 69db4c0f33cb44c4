#include "reports/ListTables.h"

#include <string>

#include "model/KeyCell.h"

namespace valdo {

CsvTable CatalogueTable(const CatalogList& list) {
  CsvTable table{{"clave", "descripcion"}, {}};
  for (const CatalogEntry* entry = First(list); entry != nullptr; entry = Next(entry)) {
    table.Rows.push_back({CsvKey(entry->Key().View()), CsvText(entry->Description)});
  }
  return table;
}

CsvTable TranscriptionTable(const TranscriptList& transcript) {
  CsvTable table{{"registro", "tiempo", "tiempo_s", "par", "codigo", "sujeto", "observacion"}, {}};
  table.Rows.reserve(CountVisible(transcript));
  std::int64_t position = 0;
  for (const TranscriptRecord* record = First(transcript); record != nullptr; record = Next(record)) {
    ++position;
    if (record->Hidden()) continue;
    const std::string registro = CsvWhole(position);
    const std::string clock = CsvClock(record->Time().View());
    const std::string seconds = CsvSeconds(record->Time().View());
    const std::string observation = CsvText(record->Observation.View());
    bool listed = false;
    for (std::size_t i = 0; i < PairCount; ++i) {
      const CodeSubjectPair& pair = record->Pairs[i];
      if (IsNoKey(pair.Code.View()) && IsNoKey(pair.Subject.View())) continue;
      table.Rows.push_back({registro, clock, seconds, CsvWhole(static_cast<std::int64_t>(i + 1)),
                            CsvKey(pair.Code.View()), CsvKey(pair.Subject.View()), observation});
      listed = true;
    }
    if (!listed) table.Rows.push_back({registro, clock, seconds, "1", "", "", observation});
  }
  return table;
}

}  // namespace valdo
