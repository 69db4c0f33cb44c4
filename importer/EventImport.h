#pragma once
// A table of events (and optionally the two catalogues) turned into a study.
//
// The events table is CSV or TSV (told by its first line), UTF-8 with or
// without a byte-order mark. Its header names the columns: tiempo or
// tiempo_s, codigo and sujeto, and optionally registro, par and
// observacion. Rows with the same registro form one record, each pair in
// the place its par gives (or the next free one); without registro each row
// is a record. A table whose first line holds three tab-separated fields, the
// first a number, has no header: seconds, subject, behaviour.
//
// Catalogue tables have the columns clave and descripcion, in their order. A
// key an event uses that its catalogue lacks is added with an empty
// description. Without a catalogue, names of up to 4 characters are keys and
// longer ones get keys of their own (GeneratedKeys.h) with the whole name as
// description.
//
// Texts become code page 437; a character it lacks becomes "?". Records are
// placed in time order, keeping the table's order among equal times.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Model.h"

namespace valdo {

struct ImportTables {
  std::string_view Events;
  std::optional<std::string_view> Codes;
  std::optional<std::string_view> Subjects;
  // The observation clock in hundredths; without it, the last record's time.
  std::optional<std::int64_t> Clock;
};

// Which table a fault or a note is about.
enum class ImportTable { Events, Codes, Subjects };

// A generated key and the name it stands for (code page 437).
struct KeyOfName {
  std::string Key;
  std::string Name;
};

// What the user is told besides the summary.
struct ImportNotes {
  std::vector<std::string> AddedCodes;      // keys missing from --codigos
  std::vector<std::string> AddedSubjects;   // keys missing from --sujetos
  std::vector<KeyOfName> CodeNames;         // generated code keys
  std::vector<KeyOfName> SubjectNames;      // generated subject keys
  std::size_t Replaced = 0;                 // characters turned into "?"
  std::size_t CutObservations = 0;          // observations cut to their limit
  std::size_t FirstCutLine = 0;             // the line of the first of them
  std::size_t CutDescriptions = 0;          // descriptions cut to their limit
};

// A fault in a table: which one, the line (0 for the whole table) and why.
struct ImportFault {
  ImportTable Table = ImportTable::Events;
  std::size_t Line = 0;
  std::string Reason;  // UTF-8
};

// Fills the empty model with the study, or gives the first fault and leaves
// the model as it was.
std::optional<ImportFault> ImportStudy(const ImportTables& tables, Model& model, ImportNotes& notes);

}  // namespace valdo
