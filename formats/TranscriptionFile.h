#pragma once
// The transcription file (.TRN): the code catalogue, the subject catalogue,
// the transcript and the observation clock, as CR LF lines of code page 437.
//
//   SignatureLine
//   TranscriptionKindLine
//   one line per code: Key then Description          ListEndLine
//   one line per subject (groups too), the same      ListEndLine
//   one line per record, in Transcript order:        ListEndLine
//     Time (1-8), the codes of the three pairs (9-20), their subjects (21-32),
//     Observation (33 onward)
//   the ObservationClock as hhmmsscc
//
// These operations never draw. Each returns the number of the message the
// caller shows (waiting for a key), or 0:
//   - a file error number (FileErrorNumber: 2, 3, 4, 5, 12, 100, 101, 150, or
//     the system's own number): nothing was read or written;
//   - MessageNumber::NotTranscriptionFile: the file does not begin with the
//     two header lines; nothing changed;
//   - MessageNumber::NoMemory: memory ran short; lines that did not fit were
//     left out, and the operation otherwise took place.
//
// Modified marks: ReadTranscription leaves both marks alone (the caller
// clears TranscriptionModified when the result is 0 or NoMemory).
// WriteTranscription leaves them alone too: the caller clears
// TranscriptionModified only on 0, so that a failed save keeps the work
// marked as unsaved. The merges set TranscriptionModified through the entries
// and records they add (and keep what they added before a read failure).
// File names are the caller's: these functions take the name to read or
// write (code page 437, like every text) and remember nothing.
//
// The readers by name take a file saved as UTF-8 too (formats/StudyEncoding.h)
// and, when asked, tell which encoding the file had.
#include <string>
#include <string_view>

#include "formats/LineReader.h"
#include "formats/StudyEncoding.h"
#include "formats/TextSink.h"
#include "model/Model.h"

namespace valdo {

// Replaces CodeList, SubjectList, Transcript and ObservationClock with the
// file's content; records of equal Time keep their order in the file, so
// that a file whose times are in order is written back byte for byte. On any result but 0 and NoMemory the model is unchanged (a file
// that fails part way through is not half loaded). PartitionList untouched.
int ReadTranscription(const std::string& name, Model& model, StudyEncoding* encoding = nullptr);

// Writes the model through the safe save: on failure the file of that name is
// as it was before.
int WriteTranscription(const std::string& name, const Model& model);

// Adds the file's codes (or subjects) whose keys the catalogue lacks, in file
// order; a key repeated in the file keeps its first line.
int MergeCatalog(const std::string& name, Model& model, CatalogKind which, StudyEncoding* encoding = nullptr);

// Adds the file's codes and subjects as MergeCatalog does, then all its
// records, each after the records of equal Time (those of the model, then
// those read before it); the clock is not read.
int MergeRecords(const std::string& name, Model& model, StudyEncoding* encoding = nullptr);

// The same operations over bytes already at hand (the converter, the tests
// and the fuzzers use them). ReadTranscriptionFrom replaces the parts of the
// model as ReadTranscription does.
int ReadTranscriptionFrom(ByteSource& source, Model& model);
void WriteTranscriptionTo(TextSink& out, const Model& model);

// Pieces of the layout, for readers of their own (the second file of the
// two-observer analyses) and for the version-1 converter.

// Reads the two header lines and tells whether they are SignatureLine (or
// the signature given) and the kind line given.
bool ReadHeader(LineReader& reader, std::string_view signature, std::string_view kindLine);

// Skips lines up to and including the first ListEndLine (a whole section);
// false when the file ends first.
bool SkipSection(LineReader& reader);

// Reads catalogue lines up to the ListEndLine into list (not cleared first),
// adding each line whose key the list lacks while the memory floor holds;
// skipped is set when a line was left out for memory. The line read when the
// file ends is not taken: a section that runs to the end of the file without
// its ListEndLine loses its last line.
void ReadCatalogSection(LineReader& reader, Model& model, CatalogList& list, bool& skipped);

// A record line is taken only while strictly more than MemoryFloor bytes are
// free (a catalogue line needs MemoryFloor).
bool RecordFitsInMemory(MemoryWatch& watch);

// Cuts a record line into its fields: the time, the three codes, the three
// subjects and the observation (cut to 231). A short line gives short or
// empty fields.
void CutRecordLine(std::string_view line, RecordValue& value);

// The observation clock from the clock line: characters 1-2, 3-4, 5-6, 7-8,
// each a decimal number with leading blanks allowed, 0 when not a number.
ClockTime ReadClockLine(std::string_view line);

// Writes one catalogue section with its ListEndLine, one record line, and the
// clock line.
void WriteCatalogSection(TextSink& out, const CatalogList& list);
void WriteRecordLine(TextSink& out, const TranscriptRecord& record);
void WriteClockLine(TextSink& out, const ClockTime& clock);

}  // namespace valdo
