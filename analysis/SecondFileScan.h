#pragma once
// The second judge's transcription file, read line by line and never
// loaded: its header is checked, its two catalogue sections are skipped, and
// the first pair and the time of each record line go to the caller's step.
#include <string>

#include "formats/FileMarkers.h"
#include "formats/LineReader.h"
#include "formats/TranscriptionFile.h"
#include "model/KeyCell.h"
#include "model/TimeStamp.h"

namespace valdo {

// What a record line of the second file gives: its time in seconds and its
// first code and subject, padded as the readers pad them (its second and
// third pairs take no part).
struct SecondJudgeRecord {
  double Seconds = 0;
  KeyCell Code;
  KeyCell Subject;
};

// The file's first two lines: true when they are the transcription header.
inline bool ReadSecondFileHeader(LineReader& reader) {
  return ReadHeader(reader, SignatureLine, TranscriptionKindLine);
}

// After the header: skips both catalogues, then hands each record line up to
// the ListEndLine to step. As the readers do, the line read when the file
// ends is not used (a file that ends without its ListEndLine loses its last
// record line).
template <class Step>
void SecondFileScan(LineReader& reader, Step&& step) {
  SkipSection(reader);
  SkipSection(reader);
  RecordValue value;
  SecondJudgeRecord record;
  std::string_view line = reader.ReadLine(RecordLineKeep);
  while (line != ListEndLine && !reader.AtEnd()) {
    CutRecordLine(line, value);
    record.Seconds = TimeToSeconds(value.Time);
    record.Code = value.Pairs[0].Code;
    record.Subject = value.Pairs[0].Subject;
    step(static_cast<const SecondJudgeRecord&>(record));
    line = reader.ReadLine(RecordLineKeep);
  }
}

}  // namespace valdo
