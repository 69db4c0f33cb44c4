/*
 * Reads a version-1 transcription into the model. The header is checked first, and only a matching
 * one clears the model. The code catalogue, the subject catalogue, the record lines up to the list
 * end and the clock line then follow in that order. CutVersion1RecordLine cuts each record line
 * into fixed fields.
 */
#include "converter/Version1File.h"

#include "formats/FileMarkers.h"
#include "formats/TranscriptionFile.h"

namespace valdo {

namespace {

// A field starting past the line's end is empty, and substr clips one that runs past it.
std::string_view Field(std::string_view line, std::size_t from, std::size_t length) {
  return from < line.size() ? line.substr(from, length) : std::string_view();
}

constexpr std::size_t Version1LineKeep = Version1RecordFieldsLength + ObservationLimit;

}  // namespace

void CutVersion1RecordLine(std::string_view line, RecordValue& value) {
  value.Time = Field(line, 0, TimeStampLength);
  value.Pairs[0].Code = PadKey(Field(line, TimeStampLength, KeyLength));
  value.Pairs[0].Subject = PadKey(Field(line, TimeStampLength + KeyLength, KeyLength));
  for (std::size_t i = 1; i < PairCount; ++i) value.Pairs[i] = {PadKey(""), PadKey("")};
  value.Observation.assign(Field(line, Version1RecordFieldsLength, ObservationLimit));
}

Version1Reading ReadVersion1(ByteSource& source, Model& model, std::ostream& console) {
  Version1Reading reading;
  LineReader reader(source);
  reading.Recognised = ReadHeader(reader, Version1SignatureLine, TranscriptionKindLine);
  reading.Error = reader.Error();
  // An unrecognised or unreadable header returns before anything in the model is cleared.
  if (!reading.Recognised || reading.Error != 0) return reading;
  FreeMemory(model.Memory);

  console << "  Codigos." << std::flush;
  ClearCatalog(model.Codes);
  ReadCatalogSection(reader, model, model.Codes, reading.MemoryShort);
  console << "  Sujetos." << std::flush;
  ClearCatalog(model.Subjects);
  ReadCatalogSection(reader, model, model.Subjects, reading.MemoryShort);
  console << " Transcripcion." << std::flush;
  ClearTranscript(model.Transcript);
  {
    TranscriptLoader loader(model, model.Transcript, EqualTimes::NewestFirst);
    RecordValue value;
    std::string_view line = reader.ReadLine(Version1LineKeep);
    while (line != ListEndLine && !reader.AtEnd()) {
      // A record that would not fit is skipped and the reading is marked short.
      if (RecordFitsInMemory(model.Memory)) {
        CutVersion1RecordLine(line, value);
        if (!loader.Add(value)) reading.MemoryShort = true;
      } else {
        reading.MemoryShort = true;
      }
      line = reader.ReadLine(Version1LineKeep);
    }
    if (!loader.Finish()) reading.MemoryShort = true;
  }
  if (CheckMemoryFloor(model.Memory) != 0) reading.MemoryShort = true;
  // The clock line is read after the list end. The error is taken again here, so a failure in any
  // part is reported.
  model.ObservationClock = ReadClockLine(reader.ReadLine(HeaderLineKeep));
  reading.Error = reader.Error();
  return reading;
}

}  // namespace valdo
