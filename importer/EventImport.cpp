/*
 * Turns an events table and optional code and subject catalogue tables into the model's catalogues
 * and transcript. ImportStudy first parses any given catalogues. ReadEventRows then groups the
 * event rows into PendingRecords while interning code and subject names into NameLists.
 * BuildCatalog turns each NameList into keys and catalogue entries, and a TranscriptLoader loads
 * the records into a separate Model. Only after every step succeeds are the catalogues and
 * transcript moved into the caller's model, and each ImportError is rethrown as an ImportFault
 * naming its table.
 */
#include "importer/EventImport.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <utility>

#include "importer/DelimitedText.h"
#include "importer/EventTime.h"
#include "importer/GeneratedKeys.h"
#include "importer/ImportError.h"
#include "platform/Utf8Text.h"

namespace valdo {

namespace {

// Marks an empty code or subject in a pair; it is never an index into a NameList.
constexpr std::int32_t NoName = -1;

// Trims tabs as well as spaces. It is used for header names, times and par, while keys and names
// lose only trailing spaces.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Lowers ASCII only, so header names match without regard to case, but accented letters must be
// typed exactly as the code lists them.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Faults inside a table carry its kind once they leave it.
[[noreturn]] void Fail(std::size_t line, std::string reason) { throw ImportError{line, std::move(reason)}; }

// A key as typed in a table: code page 437 throughout, at most 4 characters.
KeyCell StrictKey(std::string_view utf8, std::size_t line) {
  std::size_t replaced = 0;
  const std::string key = Cp437FromUtf8Counting(utf8, replaced);
  // Any replaced character makes the key a fault. Texts differ: there a replacement is only
  // counted in the notes.
  if (replaced != 0) Fail(line, "clave con caracteres que el código 437 no tiene: " + std::string(utf8));
  // The length is checked after conversion, so it counts code page 437 bytes, not UTF-8 bytes.
  if (key.size() > KeyLength) Fail(line, "clave de más de 4 caracteres: " + std::string(utf8));
  return PadKey(key);
}

// A text of the study appended to texts: code page 437, cut to its limit;
// true when it was cut.
bool AppendStudyText(std::string& texts, std::string_view utf8, std::size_t limit, ImportNotes& notes) {
  const std::size_t at = texts.size();
  AppendCp437FromUtf8(texts, utf8, notes.Replaced);
  // Only the bytes this call appended are measured and cut, and the earlier contents of texts
  // stay. For example, with limit 3 and abcde appended after 10 bytes, texts ends at 13 bytes.
  const bool cut = texts.size() - at > limit;
  if (cut) texts.resize(at + limit);
  return cut;
}

// A text of the study: code page 437, cut to its limit.
std::string StudyText(std::string_view utf8, std::size_t limit, ImportNotes& notes, bool& cut) {
  std::string text = Cp437FromUtf8Counting(utf8, notes.Replaced);
  cut = text.size() > limit;
  if (cut) text.resize(limit);
  return text;
}

// A catalogue table as read: Entries in table order, and Index from each key to its position in
// Entries. Index is used to refuse repeated keys here and, in BuildCatalog, to find the event keys
// the table lacks.
struct CatalogTable {
  std::vector<std::pair<KeyCell, std::string>> Entries;
  std::unordered_map<KeyCell, std::size_t, KeyCellHash> Index;
};

CatalogTable ReadCatalogTable(std::string_view text, ImportNotes& notes) {
  text = WithoutByteOrderMark(text);
  DelimitedReader reader(text, SeparatorOf(text));
  std::vector<std::string> fields;
  // A Line of 0 stands for the whole table, as in ImportFault.
  if (!reader.Next(fields)) Fail(0, "la tabla está vacía (falta la cabecera clave,descripcion)");
  int keyColumn = -1;
  int descriptionColumn = -1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string name = Lower(TrimBlanks(fields[i]));
    // Names are trimmed and lowered, so " Clave " matches. An empty header cell counts as unknown
    // too.
    if (name != "clave" && name != "descripcion") Fail(reader.RowLine(), "columna desconocida: " + fields[i]);
    int& column = name == "clave" ? keyColumn : descriptionColumn;
    if (column >= 0) Fail(reader.RowLine(), "columna repetida: " + fields[i]);
    column = static_cast<int>(i);
  }
  // descripcion may be absent, and then every entry gets an empty description; clave may not be
  // absent.
  if (keyColumn < 0) Fail(reader.RowLine(), "falta la columna clave");
  CatalogTable table;
  const std::size_t width = fields.size();
  while (reader.Next(fields)) {
    const std::size_t line = reader.RowLine();
    if (fields.size() != width) {
      Fail(line, std::to_string(fields.size()) + " campos donde la cabecera tiene " + std::to_string(width));
    }
    // Only trailing spaces are dropped, so leading blanks stay part of the key and count toward
    // its length.
    const std::string_view typed = TrimTrailingBlanks(fields[static_cast<std::size_t>(keyColumn)]);
    if (typed.empty()) Fail(line, "falta la clave");
    const KeyCell key = StrictKey(typed, line);
    // emplace fails when the key is already indexed, and that refuses the row.
    if (!table.Index.emplace(key, table.Entries.size()).second) Fail(line, "clave repetida: " + std::string(typed));
    bool cut = false;
    std::string description =
        descriptionColumn < 0 ? std::string()
                              : StudyText(fields[static_cast<std::size_t>(descriptionColumn)], DescriptionLimit, notes, cut);
    // Each cut description counts once in the notes, and the entry keeps the cut text.
    if (cut) ++notes.CutDescriptions;
    table.Entries.emplace_back(key, std::move(description));
  }
  return table;
}

// Hash tables looked up by a view, without making a string for each row.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
// With is_transparent and std::equal_to<>, find takes a string_view directly. So NameList and
// RecordIndex look up each field without allocating, and a string is made only for a new name.
template <class Value>
using TextTable = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// The names an events table uses for codes or subjects, each once, in the
// order of their first use.
struct NameList {
  std::vector<std::string> Names;  // UTF-8, trailing blanks removed
  // The line on which each name first appears, so faults about a name raised later in BuildCatalog
  // point to that first use.
  std::vector<std::size_t> FirstLine;
  TextTable<std::int32_t> Index;

  // Gives the id of name and adds the name when it is new. A name that is blank after trimming
  // gives NoName, an empty place.
  std::int32_t Intern(std::string_view name, std::size_t line) {
    name = TrimTrailingBlanks(name);
    if (name.empty()) return NoName;
    // Consecutive rows often repeat a name, and comparing with the last id found skips the hash
    // lookup.
    if (LastId != NoName && Names[static_cast<std::size_t>(LastId)] == name) return LastId;
    if (const auto at = Index.find(name); at != Index.end()) return LastId = at->second;
    LastId = static_cast<std::int32_t>(Names.size());
    Index.emplace(std::string(name), LastId);
    Names.emplace_back(name);
    FirstLine.push_back(line);
    return LastId;
  }

 private:
  std::int32_t LastId = NoName;
};

// The record each registro value names. Whole numbers that only grow, as an
// exported transcript numbers its records, are kept in a sorted list; any
// other value in a hash table.
class RecordIndex {
 public:
  // The record of name, or next (then true) when name is new.
  std::pair<std::size_t, bool> Find(std::string_view name, std::size_t next) {
    // A number larger than every number seen so far is appended, which keeps Rising sorted without
    // a search. For example, 1, 2 and 5 go in directly. A later 3 is then looked up by binary
    // search, is not found, and falls through to Others.
    if (const std::optional<std::int64_t> number = Number(name); number && (Rising.empty() || *number > Rising.back().first)) {
      Rising.emplace_back(*number, next);
      return {next, true};
    } else if (number) {
      // Pairing with 0 puts the search before any entry of the same number, and each number is
      // stored at most once.
      const auto at = std::lower_bound(Rising.begin(), Rising.end(), std::pair(*number, std::size_t{0}));
      if (at != Rising.end() && at->first == *number) return {at->second, false};
    }
    // A text that is not a number, or a number out of order that is not in Rising, is looked up by
    // its text.
    if (const auto at = Others.find(name); at != Others.end()) return {at->second, false};
    Others.emplace(std::string(name), next);
    return {next, true};
  }

 private:
  // A whole number written without leading zeros (so that its text and its
  // value name the same record).
  static std::optional<std::int64_t> Number(std::string_view text) {
    // More than 18 digits could overflow int64_t. A leading zero would make 07 and 7 the same
    // record, so such texts are kept as text.
    if (text.empty() || text.size() > 18 || (text[0] == '0' && text.size() > 1)) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  }

  std::vector<std::pair<std::int64_t, std::size_t>> Rising;
  TextTable<std::size_t> Others;
};

// A record as read: its observation lies in the rows' text buffer.
struct PendingRecord {
  std::int64_t Time = 0;
  // Indexes into the NameLists of EventRows, or NoName for an empty place. Placed tells which
  // places a row has filled, because a filled place may still hold NoName when its cells are
  // blank.
  std::array<std::int32_t, PairCount> Codes{NoName, NoName, NoName};
  std::array<std::int32_t, PairCount> Subjects{NoName, NoName, NoName};
  std::array<bool, PairCount> Placed{};
  // The observation is kept as an offset and length, not a view, because Observations keeps
  // growing and may move its bytes.
  std::size_t ObservationAt = 0;
  std::size_t ObservationLength = 0;
};

// The position of each known column in the header, -1 when absent, and Width, the number of fields
// every row must have.
struct Columns {
  int Record = -1;
  int Time = -1;
  int Seconds = -1;
  int Pair = -1;
  int Code = -1;
  int Subject = -1;
  int Observation = -1;
  std::size_t Width = 0;
};

Columns HeaderColumns(const std::vector<std::string>& fields, std::size_t line) {
  Columns columns;
  columns.Width = fields.size();
  // Pointers to members let one loop fill whichever field a header name matches.
  const std::pair<const char*, int Columns::*> known[] = {
      {"registro", &Columns::Record}, {"tiempo", &Columns::Time},       {"tiempo_s", &Columns::Seconds},
      {"par", &Columns::Pair},        {"codigo", &Columns::Code},       {"sujeto", &Columns::Subject},
      {"observacion", &Columns::Observation}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string name = Lower(TrimBlanks(fields[i]));
    int Columns::*member = nullptr;
    for (const auto& [text, field] : known) {
      if (name == text) member = field;
    }
    if (member == nullptr) Fail(line, "columna desconocida: " + fields[i]);
    if (columns.*member >= 0) Fail(line, "columna repetida: " + fields[i]);
    columns.*member = static_cast<int>(i);
  }
  if (columns.Time < 0 && columns.Seconds < 0) Fail(line, "falta la columna tiempo o tiempo_s");
  if (columns.Code < 0) Fail(line, "falta la columna codigo");
  if (columns.Subject < 0) Fail(line, "falta la columna sujeto");
  return columns;
}

// Three tab-separated fields, the first a number of seconds: no header.
bool IsBareLayout(const std::vector<std::string>& fields, char separator) {
  // Only a tab-separated first row qualifies, so a CSV table always needs a header. For example,
  // the row 12.5, Ana, corre (tab-separated) reads as 12.5 s, subject Ana, code corre.
  return separator == '\t' && fields.size() == 3 && ParseEventSeconds(TrimBlanks(fields[0])).has_value();
}

std::int64_t RowTime(const std::vector<std::string>& fields, const Columns& columns, std::size_t line) {
  // When both tiempo and tiempo_s are present, only tiempo is read. It also accepts plain seconds
  // through ParseEventTime.
  const bool clock = columns.Time >= 0;
  const std::string_view text = TrimBlanks(fields[static_cast<std::size_t>(clock ? columns.Time : columns.Seconds)]);
  if (text.empty()) Fail(line, "falta el tiempo");
  const std::optional<std::int64_t> time = clock ? ParseEventTime(text) : ParseEventSeconds(text);
  if (!time) Fail(line, "tiempo no válido: " + std::string(text));
  // Neither parser reads a sign, so only the upper bound needs checking.
  if (*time > LargestEventTime) Fail(line, "tiempo fuera de 0 a 99:59:59.99: " + std::string(text));
  return *time;
}

struct EventRows {
  std::vector<PendingRecord> Records;
  std::string Observations;  // the records' observations, one after another
  NameList Codes;
  NameList Subjects;
};

void ReadEventRows(std::string_view text, EventRows& rows, ImportNotes& notes) {
  text = WithoutByteOrderMark(text);
  const char separator = SeparatorOf(text);
  DelimitedReader reader(text, separator);
  std::vector<std::string> fields;
  // An empty events table gives no records, not a fault.
  if (!reader.Next(fields)) return;
  Columns columns;
  bool haveRow = false;
  if (IsBareLayout(fields, separator)) {
    columns.Seconds = 0;
    columns.Subject = 1;
    columns.Code = 2;
    columns.Width = 3;
    // In this layout the first row is data, so it is handled before the next row is read.
    haveRow = true;
  } else {
    columns = HeaderColumns(fields, reader.RowLine());
  }
  RecordIndex recordOf;
  // The name and index of the previous row's record, so consecutive rows of one record skip
  // RecordIndex.
  std::string lastRecord;
  std::size_t lastIndex = 0;
  while (haveRow || reader.Next(fields)) {
    haveRow = false;
    const std::size_t line = reader.RowLine();
    if (fields.size() != columns.Width) {
      Fail(line, std::to_string(fields.size()) + " campos donde la cabecera tiene " + std::to_string(columns.Width));
    }
    const std::int64_t time = RowTime(fields, columns, line);
    // The observation is appended before its record is known, so the copy from a joining row is
    // removed again below.
    const std::size_t observationAt = rows.Observations.size();
    if (columns.Observation >= 0 &&
        AppendStudyText(rows.Observations, fields[static_cast<std::size_t>(columns.Observation)], ObservationLimit, notes) &&
        notes.CutObservations++ == 0) {
      notes.FirstCutLine = line;
    }
    const std::size_t observationLength = rows.Observations.size() - observationAt;

    // The record this row belongs to.
    std::size_t index = rows.Records.size();
    bool joins = false;
    if (columns.Record >= 0) {
      const std::string& name = fields[static_cast<std::size_t>(columns.Record)];
      // The raw field is compared without trimming, so " 7" and "7" name different records.
      if (!rows.Records.empty() && name == lastRecord) {
        index = lastIndex;
        joins = true;
      } else {
        // A new name gets Records.size(), the index that the record about to be added will take.
        const auto [found, added] = recordOf.Find(name, index);
        index = found;
        joins = !added;
        lastRecord = name;
        lastIndex = index;
      }
    }
    if (!joins) {
      PendingRecord& record = rows.Records.emplace_back();
      record.Time = time;
      record.ObservationAt = observationAt;
      record.ObservationLength = observationLength;
    } else {
      PendingRecord& record = rows.Records[index];
      // Every row of a record must carry the same time.
      if (record.Time != time) Fail(line, "tiempo distinto del de las otras filas de su registro");
      const std::string_view observation(rows.Observations.data() + observationAt, observationLength);
      const std::string_view held(rows.Observations.data() + record.ObservationAt, record.ObservationLength);
      // A record keeps the first non-empty observation among its rows. Later rows must repeat it
      // or leave it blank, and both texts are compared after conversion and cutting.
      if (held.empty()) {
        record.ObservationAt = observationAt;
        record.ObservationLength = observationLength;
      } else {
        if (!observation.empty() && observation != held) {
          Fail(line, "observación distinta de la de las otras filas de su registro");
        }
        // The record keeps the text it has: the row's copy goes.
        rows.Observations.resize(observationAt);
      }
    }
    PendingRecord& record = rows.Records[index];
    // PairCount stands for "no place chosen yet".
    std::size_t place = PairCount;
    const std::string_view pair = columns.Pair < 0 ? std::string_view() : TrimBlanks(fields[static_cast<std::size_t>(columns.Pair)]);
    if (pair.empty()) {
      // Without par, the first free place is taken. For example, a row with par 2 and then a row
      // without par fill pairs 2 and 1.
      for (std::size_t i = 0; i < PairCount && place == PairCount; ++i) {
        if (!record.Placed[i]) place = i;
      }
      if (place == PairCount) Fail(line, "más de tres pares en un registro");
    } else {
      if (pair.size() != 1 || pair[0] < '1' || pair[0] > '3') Fail(line, "par no válido (1, 2 o 3): " + std::string(pair));
      place = static_cast<std::size_t>(pair[0] - '1');
      if (record.Placed[place]) Fail(line, "par " + std::string(pair) + " repetido en su registro");
    }
    // A place is marked even when both of its names are blank, so a later row of the record cannot
    // take it.
    record.Placed[place] = true;
    record.Codes[place] = rows.Codes.Intern(fields[static_cast<std::size_t>(columns.Code)], line);
    record.Subjects[place] = rows.Subjects.Intern(fields[static_cast<std::size_t>(columns.Subject)], line);
  }
}

// The catalogue of one kind, and the key of each name the events use.
std::vector<KeyCell> BuildCatalog(const NameList& names, const std::optional<CatalogTable>& given, bool subjects,
                                  Model& model, CatalogList& list, std::vector<std::string>& added,
                                  std::vector<KeyOfName>& generated, ImportNotes& notes) {
  // keys[i] is the key of the name with id i. ImportStudy maps the ids stored in records to keys
  // through this vector.
  std::vector<KeyCell> keys(names.Names.size());
  if (given) {
    // With a given catalogue, its entries come first in table order. After them comes each key the
    // events use that the table lacks, with an empty description, and that key is also listed in
    // added.
    for (const auto& [key, description] : given->Entries) AppendEntry(model, list, key, description, MemoryCheck::None);
    for (std::size_t i = 0; i < names.Names.size(); ++i) {
      // Event names must then be valid keys themselves, and a fault cites the line where the name
      // was first used.
      keys[i] = StrictKey(names.Names[i], names.FirstLine[i]);
      if (given->Index.count(keys[i]) == 0) {
        AppendEntry(model, list, keys[i], "", MemoryCheck::None);
        added.push_back(keys[i].Str());
      }
    }
    return keys;
  }
  // Without a catalogue, names are converted first. A name that IsKeyName accepts goes through
  // StrictKey only for its checks, so a replaced character there is a fault; in other names
  // replacements are only counted.
  std::vector<std::string> converted(names.Names.size());
  for (std::size_t i = 0; i < names.Names.size(); ++i) {
    std::size_t replaced = 0;
    converted[i] = Cp437FromUtf8Counting(names.Names[i], replaced);
    if (IsKeyName(converted[i])) {
      StrictKey(names.Names[i], names.FirstLine[i]);
    } else {
      notes.Replaced += replaced;
    }
  }
  // KeysForNames receives every converted name at once. An empty key in its answer is treated as a
  // fault.
  keys = KeysForNames(converted, subjects);
  for (std::size_t i = 0; i < names.Names.size(); ++i) {
    if (keys[i].empty()) Fail(names.FirstLine[i], "demasiados nombres que empiezan igual: " + names.Names[i]);
    const bool named = !IsKeyName(converted[i]);
    if (named) {
      // A name longer than DescriptionLimit is counted as a cut description, while generated keeps
      // the whole converted name.
      if (converted[i].size() > DescriptionLimit) ++notes.CutDescriptions;
      generated.push_back({keys[i].Str(), converted[i]});
    }
    // A name that is a key itself gets an empty description.
    AppendEntry(model, list, keys[i], named ? std::string_view(converted[i]) : std::string_view(), MemoryCheck::None);
  }
  return keys;
}

std::optional<CatalogTable> GivenCatalog(const std::optional<std::string_view>& text, ImportTable table,
                                         ImportNotes& notes) {
  // Without the table there is no catalogue, and BuildCatalog then makes the keys from the names.
  if (!text) return std::nullopt;
  try {
    return ReadCatalogTable(*text, notes);
  } catch (const ImportError& error) {
    // The line-level error is tagged with the table it came from.
    throw ImportFault{table, error.Line, error.Reason};
  }
}

// time is in hundredths: 360000 to the hour, 6000 to the minute and 100 to the second. For
// example, 372350 is 1 h 2 min 3.50 s.
TimeStamp StampOf(std::int64_t time) {
  return ComposeTimeStamp(static_cast<int>(time / 360000), static_cast<int>(time / 6000 % 60),
                          static_cast<int>(time / 100 % 60), static_cast<int>(time % 100));
}

ClockTime ClockOf(std::int64_t time) {
  return {static_cast<int>(time / 360000), static_cast<int>(time / 6000 % 60), static_cast<int>(time / 100 % 60),
          static_cast<int>(time % 100)};
}

}  // namespace

std::optional<ImportFault> ImportStudy(const ImportTables& tables, Model& model, ImportNotes& notes) {
  try {
    const std::optional<CatalogTable> codes = GivenCatalog(tables.Codes, ImportTable::Codes, notes);
    const std::optional<CatalogTable> subjects = GivenCatalog(tables.Subjects, ImportTable::Subjects, notes);
    Model built;
    // Records load into a separate Model that gets the caller's Memory. The caller's model is
    // changed only after everything has succeeded.
    built.Memory = model.Memory;
    std::int64_t last = 0;
    // Faults raised while reading events and building catalogues from event names are charged to
    // the events table. Catalogue table faults were already converted by GivenCatalog.
    try {
      EventRows rows;
      ReadEventRows(tables.Events, rows, notes);
      const std::vector<KeyCell> codeKeys =
          BuildCatalog(rows.Codes, codes, false, built, built.Codes, notes.AddedCodes, notes.CodeNames, notes);
      const std::vector<KeyCell> subjectKeys = BuildCatalog(rows.Subjects, subjects, true, built, built.Subjects,
                                                            notes.AddedSubjects, notes.SubjectNames, notes);
      // InReadingOrder keeps the table's order among records with equal times.
      TranscriptLoader loader(built, built.Transcript, EqualTimes::InReadingOrder);
      // One RecordValue is reused. Its time, every pair and its observation are overwritten for
      // each record.
      RecordValue value;
      for (PendingRecord& record : rows.Records) {
        value.Time = StampOf(record.Time);
        for (std::size_t i = 0; i < PairCount; ++i) {
          // NoName leaves an empty KeyCell in the pair.
          value.Pairs[i].Code = record.Codes[i] == NoName ? KeyCell() : codeKeys[static_cast<std::size_t>(record.Codes[i])];
          value.Pairs[i].Subject =
              record.Subjects[i] == NoName ? KeyCell() : subjectKeys[static_cast<std::size_t>(record.Subjects[i])];
        }
        value.Observation.assign(rows.Observations, record.ObservationAt, record.ObservationLength);
        // A false from Add or Finish is reported as lack of memory for the whole table.
        if (!loader.Add(value)) Fail(0, "no hay memoria para todos los registros");
        // The latest time becomes the default clock, not the time of the last row.
        if (record.Time > last) last = record.Time;
      }
      if (!loader.Finish()) Fail(0, "no hay memoria para todos los registros");
    } catch (const ImportError& error) {
      throw ImportFault{ImportTable::Events, error.Line, error.Reason};
    }
    // Reached only when nothing has thrown, so a fault leaves the caller's model as it was.
    model.Codes = std::move(built.Codes);
    model.Subjects = std::move(built.Subjects);
    model.Transcript = std::move(built.Transcript);
    // A given Clock overrides the latest record time. Both are hundredths, turned into a clock by
    // ClockOf.
    model.ObservationClock = ClockOf(tables.Clock.value_or(last));
    model.TranscriptionModified = true;
    return std::nullopt;
  } catch (const ImportFault& fault) {
    // The first fault stops the import and is returned rather than thrown.
    return fault;
  }
}

}  // namespace valdo
