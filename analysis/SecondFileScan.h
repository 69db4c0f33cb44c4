#pragma once
// The second judge's transcription file, read line by line and never
// loaded: its header is checked, its two catalogue sections are skipped, and
// the time and the pairs of each record line go to the caller's step.
#include <cstdint>
#include <string>

#include "formats/FileMarkers.h"
#include "formats/LineReader.h"
#include "formats/TranscriptionFile.h"
#include "model/KeyCell.h"
#include "model/TimeStamp.h"

namespace valdo {

// What a record line of the second file gives: its time in seconds and in
// whole hundredths, its first code and subject, padded as the readers pad
// them, and all three of its pairs.
struct SecondJudgeRecord {
  double Seconds = 0;
  std::int64_t Hundredths = 0;
  KeyCell Code;
  KeyCell Subject;
  CodeSubjectPairs Pairs;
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
    record.Hundredths = TimeToHundredths(value.Time);
    record.Pairs = value.Pairs;
    record.Code = value.Pairs[0].Code;
    record.Subject = value.Pairs[0].Subject;
    step(static_cast<const SecondJudgeRecord&>(record));
    line = reader.ReadLine(RecordLineKeep);
  }
}

}  // namespace valdo
