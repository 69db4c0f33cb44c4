#pragma once
// Version-1 transcription files, the input of cnv1to2. They differ from the
// current format in the signature, in the record lines (one pair: time 1-8,
// code 9-12, subject 13-16, observation from 17) and in that the clock line
// may be missing.
#include <ostream>
#include <string_view>

#include "formats/LineReader.h"
#include "model/Model.h"

namespace valdo {

inline constexpr std::string_view Version1SignatureLine = "#{VALDOMERICUS ver. 1.0.}#";
inline constexpr std::size_t Version1RecordFieldsLength = TimeStampLength + 2 * KeyLength;

// The record value of a version-1 line: its pair becomes pair 1, pairs 2 and
// 3 are four blanks, the observation is cut to 231.
void CutVersion1RecordLine(std::string_view line, RecordValue& value);

struct Version1Reading {
  bool Recognised = false;   // the two header lines were those of version 1
  bool MemoryShort = false;  // lines were left out, or memory is below the floor
  int Error = 0;             // the error number of a failed read
};

// Reads a whole version-1 file into the model's catalogues, transcript and
// clock (emptied first), writing the progress texts "  Codigos.", "  Sujetos."
// and " Transcripcion." to console as each part begins. Records with equal
// times come out in the reverse of their order in the file.
Version1Reading ReadVersion1(ByteSource& source, Model& model, std::ostream& console);

}  // namespace valdo
