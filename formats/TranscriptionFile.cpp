/*
 * Reads, merges and writes the transcription file. A LineReader walks the header, the two
 * catalogue sections, the record section and the clock line. ReadTranscriptionFrom loads into a
 * separate Model and moves its parts into the caller's model only after a read with no error. The
 * merges add straight into the caller's model. Memory is checked against MemoryFloor before each
 * catalogue line and record line, and by the merges before each section. Lines that do not fit are
 * left out and flagged in a shared bool that turns into NoMemory. Writing builds fixed-position
 * record lines and sends everything through a TextSink.
 */
#include "formats/TranscriptionFile.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "formats/FileMarkers.h"
#include "model/MessageNumbers.h"
#include "platform/Directory.h"

namespace valdo {

namespace {

std::string_view Field(std::string_view line, std::size_t from, std::size_t length) {
  // A start past the line gives an empty field instead of the exception substr would throw. For
  // example, a 10-byte line asked for the observation at offset 32 gives an empty view.
  return from < line.size() ? line.substr(from, length) : std::string_view();
}

// A key as stored: the character 0 that earlier interaction matrices wrote
// into generated keys reads as "0", the character they write now.
std::string StoredKey(std::string_view field) {
  std::string key(field);
  std::replace(key.begin(), key.end(), '\0', '0');
  return key;
}

// Reads record lines up to the ListEndLine, handing each to add.
template <class Add>
void ReadRecordSection(LineReader& reader, MemoryWatch& watch, bool& skipped, Add add) {
  RecordValue value;
  std::string_view line = reader.ReadLine(RecordLineKeep);
  // A line read when the input ends is not taken, as in ReadCatalogSection.
  while (line != ListEndLine && !reader.AtEnd()) {
    if (RecordFitsInMemory(watch)) {
      CutRecordLine(line, value);
      add(value);
    } else {
      skipped = true;
    }
    line = reader.ReadLine(RecordLineKeep);
  }
}

// A record that memory could not hold is left out, as below the floor.
void Load(TranscriptLoader& loader, const RecordValue& value, bool& skipped) {
  if (!loader.Add(value)) skipped = true;
}

// Opens the file in its encoding and tells the caller which it was.
int OpenForReading(const std::string& name, StudyFile& file, StudyEncoding* encoding) {
  const int error = file.Open(SystemPath(name));
  if (error == 0 && encoding != nullptr) *encoding = file.Encoding();
  return error;
}

// Every read starts from a fresh figure: a reading left from earlier work may
// be long out of date.
void StartReading(MemoryWatch& watch) { FreeMemory(watch); }

int HeaderResult(LineReader& reader) {
  // A failed read looks like the end of the file to the reader, so a header mismatch is reported
  // as that error number when one happened.
  return ReadHeader(reader, SignatureLine, TranscriptionKindLine) ? 0
         : reader.Error() != 0                                     ? reader.Error()
                                                                   : MessageNumber::NotTranscriptionFile;
}

// A merge reads a catalogue section only while strictly more than
// MemoryFloor bytes are free.
bool SectionFitsInMemory(MemoryWatch& watch) { return MemoryFloorHolds(watch, MemoryFloor + 1); }

int EndResult(LineReader& reader, Model& model, bool skipped) {
  if (reader.Error() != 0) return reader.Error();
  return skipped ? MessageNumber::NoMemory : CheckMemoryFloor(model.Memory);
}

}  // namespace

bool RecordFitsInMemory(MemoryWatch& watch) { return MemoryFloorHolds(watch, MemoryFloor + 1); }

void ReadCatalogSection(LineReader& reader, Model& model, CatalogList& list, bool& skipped) {
  std::string_view line = reader.ReadLine(CatalogLineKeep);
  while (line != ListEndLine && !reader.AtEnd()) {
    const std::string key = StoredKey(line.substr(0, KeyLength));
    // Keys already in the list, from the model or from an earlier line of this file, are passed
    // over, so the first line of a key wins.
    if (!KeyExists(list, key)) {
      // The allocator may fail even above the floor: the line is then left
      // out just the same.
      if (!MemoryFloorHolds(model.Memory) ||
          AppendEntry(model, list, key, Field(line, KeyLength, DescriptionLimit), MemoryCheck::None) == nullptr) {
        skipped = true;
      }
    }
    line = reader.ReadLine(CatalogLineKeep);
  }
}

bool SkipSection(LineReader& reader) {
  while (!reader.AtEnd()) {
    // Keeping one byte more than the marker means a longer line that merely starts with the marker
    // does not compare equal.
    if (reader.ReadLine(ListEndLine.size() + 1) == ListEndLine) return true;
  }
  return false;
}

bool ReadHeader(LineReader& reader, std::string_view signature, std::string_view kindLine) {
  // Both lines are read even when the first does not match, so the reader is past the header
  // either way.
  bool first = reader.ReadLine(HeaderLineKeep) == signature;
  bool second = reader.ReadLine(HeaderLineKeep) == kindLine;
  return first && second;
}

void CutRecordLine(std::string_view line, RecordValue& value) {
  value.Time = Field(line, 0, TimeStampLength);
  // The three codes, then the three subjects.
  const std::size_t subjects = TimeStampLength + PairCount * KeyLength;
  for (std::size_t i = 0; i < PairCount; ++i) {
    value.Pairs[i].Code = PadKey(StoredKey(Field(line, TimeStampLength + i * KeyLength, KeyLength)));
    value.Pairs[i].Subject = PadKey(StoredKey(Field(line, subjects + i * KeyLength, KeyLength)));
  }
  value.Observation.assign(Field(line, RecordFieldsLength, ObservationLimit));
}

ClockTime ReadClockLine(std::string_view line) { return ComponentsOf(line); }

int ReadTranscriptionFrom(ByteSource& source, Model& model) {
  LineReader reader(source);
  if (int header = HeaderResult(reader)) return header;
  // Read aside and put in place only once the whole file has been read.
  Model loaded;
  loaded.Memory = model.Memory;
  StartReading(loaded.Memory);
  bool skipped = false;
  ReadCatalogSection(reader, loaded, loaded.Codes, skipped);
  ReadCatalogSection(reader, loaded, loaded.Subjects, skipped);
  {
    TranscriptLoader loader(loaded, loaded.Transcript, EqualTimes::InReadingOrder);
    ReadRecordSection(reader, loaded.Memory, skipped, [&](const RecordValue& value) { Load(loader, value, skipped); });
    if (!loader.Finish()) skipped = true;
  }
  // The result is worked out before the clock line is read. A read error while reading the clock
  // still wins, through the next check.
  int result = EndResult(reader, loaded, skipped);
  ClockTime clock = ReadClockLine(reader.ReadLine(HeaderLineKeep));
  if (reader.Error() != 0) return reader.Error();
  // Results other than 0 and NoMemory return before the model is touched. The partitions are never
  // touched.
  if (result != 0 && result != MessageNumber::NoMemory) return result;
  model.Codes = std::move(loaded.Codes);
  model.Subjects = std::move(loaded.Subjects);
  model.Transcript = std::move(loaded.Transcript);
  model.ObservationClock = clock;
  model.Memory = loaded.Memory;
  return result;
}

int ReadTranscription(const std::string& name, Model& model, StudyEncoding* encoding) {
  StudyFile file;
  if (int error = OpenForReading(name, file, encoding)) return error;
  return ReadTranscriptionFrom(file.Source(), model);
}

int MergeCatalog(const std::string& name, Model& model, CatalogKind which, StudyEncoding* encoding) {
  StudyFile file;
  if (int error = OpenForReading(name, file, encoding)) return error;
  LineReader reader(file.Source());
  if (int header = HeaderResult(reader)) return header;
  // For subjects, the code section is skipped first. If the file ends before its end marker, the
  // function returns reader.Error(), which is 0 when the file simply ended, and nothing is merged.
  if (which == CatalogKind::Subjects && !SkipSection(reader)) return reader.Error();
  StartReading(model.Memory);
  // Unlike MergeRecords, a catalogue merge adds nothing at all when the floor is not strictly
  // exceeded at the start.
  if (!SectionFitsInMemory(model.Memory)) return MessageNumber::NoMemory;
  bool skipped = false;
  ReadCatalogSection(reader, model, which == CatalogKind::Codes ? model.Codes : model.Subjects, skipped);
  return EndResult(reader, model, skipped);
}

int MergeRecords(const std::string& name, Model& model, StudyEncoding* encoding) {
  StudyFile file;
  if (int error = OpenForReading(name, file, encoding)) return error;
  LineReader reader(file.Source());
  if (int header = HeaderResult(reader)) return header;
  StartReading(model.Memory);
  bool skipped = false;
  // Codes come first, then subjects, as in the file. A section that does not fit is skipped so
  // that the reader stays lined up with the next section.
  for (CatalogList* list : {&model.Codes, &model.Subjects}) {
    if (SectionFitsInMemory(model.Memory)) {
      ReadCatalogSection(reader, model, *list, skipped);
    } else {
      skipped = true;
      SkipSection(reader);
    }
  }
  // Records go straight into the model, so those added before a read error stay there.
  TranscriptLoader loader(model, model.Transcript, EqualTimes::InReadingOrder);
  ReadRecordSection(reader, model.Memory, skipped, [&](const RecordValue& value) { Load(loader, value, skipped); });
  if (!loader.Finish()) skipped = true;
  return EndResult(reader, model, skipped);
}

void WriteCatalogSection(TextSink& out, const CatalogList& list) {
  for (const CatalogEntry* entry = First(list); entry != nullptr; entry = Next(entry)) {
    // The key and the description share one line with nothing between them, matching the cut at
    // KeyLength in ReadCatalogSection.
    out.Write(entry->Key().View());
    out.Line(std::string_view(entry->Description).substr(0, DescriptionLimit));
  }
  out.Line(ListEndLine);
}

void WriteRecordLine(TextSink& out, const TranscriptRecord& record) {
  // Every field keeps its positions, whatever a short value holds.
  char line[RecordLineKeep + 2];
  // Only the fixed fields are blanked; the observation bytes are copied in after them and nothing
  // is padded past its end.
  std::memset(line, ' ', RecordFieldsLength);
  std::string_view time = record.Time().View();
  std::memcpy(line, time.data(), time.size());
  // The three codes, then the three subjects.
  const std::size_t subjects = TimeStampLength + PairCount * KeyLength;
  for (std::size_t i = 0; i < PairCount; ++i) {
    const KeyCell& code = record.Pairs[i].Code;
    const KeyCell& subject = record.Pairs[i].Subject;
    std::memcpy(line + TimeStampLength + i * KeyLength, code.data(), code.size());
    std::memcpy(line + subjects + i * KeyLength, subject.data(), subject.size());
  }
  std::size_t at = subjects + PairCount * KeyLength;
  std::size_t observation = std::min(record.Observation.size(), ObservationLimit);
  std::memcpy(line + at, record.Observation.data(), observation);
  at += observation;
  line[at++] = '\r';
  line[at++] = '\n';
  out.Write(std::string_view(line, at));
}

void WriteClockLine(TextSink& out, const ClockTime& clock) { out.Line(ComposeTimeStamp(clock).View()); }

void WriteTranscriptionTo(TextSink& out, const Model& model) {
  out.Line(SignatureLine);
  out.Line(TranscriptionKindLine);
  WriteCatalogSection(out, model.Codes);
  WriteCatalogSection(out, model.Subjects);
  for (const TranscriptRecord* record = First(model.Transcript); record != nullptr; record = Next(record)) {
    WriteRecordLine(out, *record);
  }
  // The end marker closes the record section; the clock line follows it as the last line.
  out.Line(ListEndLine);
  WriteClockLine(out, model.ObservationClock);
}

int WriteTranscription(const std::string& name, const Model& model) {
  SafeSave file;
  if (int error = file.Create(SystemPath(name))) return error;
  TextSink out(file);
  WriteTranscriptionTo(out, model);
  // The bytes written only replace the named file through Commit, whose error number is the
  // result.
  return file.Commit();
}

}  // namespace valdo
