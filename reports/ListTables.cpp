/*
 * Flattens catalogue entries and transcript records into CSV rows. A transcript record gives one
 * row for each pair PairsListed keeps, and a record whose pairs are all blank gives one fallback
 * row. TranscriptionTable holds every row in memory. WriteTranscriptionTable builds the same text
 * one record at a time and hands it to the CsvWriter. In both, registro counts every record,
 * hidden ones included.
 */
#include "reports/ListTables.h"

#include <array>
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

namespace {

CsvRow TranscriptionColumns() { return {"registro", "tiempo", "tiempo_s", "par", "codigo", "sujeto", "observacion"}; }

// The pairs a record lists, in order: those whose code or subject is not
// blank. None means one row for pair 1 with empty keys.
struct ListedPairs {
  // Pair indexes in increasing order; only the first Count entries are set.
  std::array<std::size_t, PairCount> Index{};
  std::size_t Count = 0;
};

ListedPairs PairsListed(const TranscriptRecord& record) {
  ListedPairs listed;
  for (std::size_t i = 0; i < PairCount; ++i) {
    const CodeSubjectPair& pair = record.Pairs[i];
    // A pair is kept when either key is not blank. For example, pairs 1 and 3 filled give Index
    // {0, 2} and Count 2.
    if (!IsNoKey(pair.Code.View()) || !IsNoKey(pair.Subject.View())) listed.Index[listed.Count++] = i;
  }
  return listed;
}

}  // namespace

CsvTable TranscriptionTable(const TranscriptList& transcript) {
  CsvTable table{TranscriptionColumns(), {}};
  // Every record that is not hidden gives at least one row.
  table.Rows.reserve(CountVisible(transcript));
  std::int64_t position = 0;
  for (const TranscriptRecord* record = First(transcript); record != nullptr; record = Next(record)) {
    // The position is counted before the Hidden check, so hidden records still use a number and
    // leave gaps in registro.
    ++position;
    if (record->Hidden()) continue;
    // The shared fields are encoded once and copied into each of the record's rows.
    const CsvRow common = {CsvWhole(position), CsvClock(record->Time().View()), CsvSeconds(record->Time().View()),
                           CsvText(record->Observation.View())};
    const ListedPairs listed = PairsListed(*record);
    if (listed.Count == 0) table.Rows.push_back({common[0], common[1], common[2], "1", "", "", common[3]});
    for (std::size_t k = 0; k < listed.Count; ++k) {
      const CodeSubjectPair& pair = record->Pairs[listed.Index[k]];
      // par is the pair's own index plus one, not its rank among kept pairs. For example, Index
      // {0, 2} gives par 1 and 3.
      table.Rows.push_back({common[0], common[1], common[2], CsvWhole(static_cast<std::int64_t>(listed.Index[k] + 1)),
                            CsvKey(pair.Code.View()), CsvKey(pair.Subject.View()), common[3]});
    }
  }
  return table;
}

// The same rows encoded straight into text: a record's shared fields once,
// then one line per listed pair.
void WriteTranscriptionTable(const TranscriptList& transcript, CsvWriter& writer) {
  // front holds "registro,tiempo,tiempo_s," and back holds ",observacion" plus a newline. Each
  // pair line is front, par, code, subject, back. The buffers are reused from record to record.
  writer.Row(TranscriptionColumns());
  std::string front, back, observation, rows;
  std::int64_t position = 0;
  for (const TranscriptRecord* record = First(transcript); record != nullptr; record = Next(record)) {
    ++position;
    if (record->Hidden()) continue;
    front = CsvWhole(position);
    front.push_back(',');
    front.append(CsvClock(record->Time().View()));
    front.push_back(',');
    front.append(CsvSeconds(record->Time().View()));
    front.push_back(',');
    observation.clear();
    // The observation is encoded once per record and reused by every line of that record.
    AppendCsvText(observation, record->Observation.View());
    back.assign(1, ',');
    AppendCsvField(back, observation);
    back.push_back('\n');
    rows.clear();
    const ListedPairs listed = PairsListed(*record);
    if (listed.Count == 0) {
      rows.append(front);
      // Par 1 with two empty key fields, the same row that TranscriptionTable gives for a record
      // with no kept pair.
      rows.append("1,,");
      rows.append(back);
    }
    for (std::size_t k = 0; k < listed.Count; ++k) {
      const CodeSubjectPair& pair = record->Pairs[listed.Index[k]];
      rows.append(front);
      // The par digit is written directly, which works because PairCount pair indexes stay single
      // digits.
      rows.push_back(static_cast<char>('1' + listed.Index[k]));
      rows.push_back(',');
      AppendCsvField(rows, CsvKey(pair.Code.View()));
      rows.push_back(',');
      AppendCsvField(rows, CsvKey(pair.Subject.View()));
      rows.append(back);
    }
    // One Text call per record, so only that record's lines are built at any time.
    writer.Text(rows);
  }
}

}  // namespace valdo
