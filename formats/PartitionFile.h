#pragma once
// The partition file (.PRT): the PartitionList as CR LF lines of code page
// 437, after the two header lines SignatureLine and PartitionKindLine, two
// lines per entry (its Text, then its Label) in list order, and no end line.
// A reader stops early at a ListEndLine where a Text is expected.
//
// Results as for the transcription file (formats/TranscriptionFile.h): 0, a
// file error number, MessageNumber::NotPartitionFile for a file that is not a
// partition file, or MessageNumber::NoMemory when entries were left out.
//
// Modified marks: neither function touches them. The caller clears
// PartitionsModified when ReadPartitions gives 0 or NoMemory and when
// WritePartitions gives 0; a failed save keeps it set. TranscriptionModified
// is never involved.
#include <string>

#include "formats/StudyEncoding.h"
#include "formats/TextSink.h"
#include "model/Model.h"
#include "platform/FileIo.h"

namespace valdo {

// Replaces the PartitionList with the file's entries, in Text order. On any
// result but 0 and NoMemory the list is unchanged. A file saved as UTF-8 is
// converted (formats/StudyEncoding.h); encoding, when given, tells which.
int ReadPartitions(const std::string& name, Model& model, StudyEncoding* encoding = nullptr);

// Writes the PartitionList through the safe save: on failure the file of that
// name is as it was before.
int WritePartitions(const std::string& name, const Model& model);

int ReadPartitionsFrom(ByteSource& source, Model& model);
void WritePartitionsTo(TextSink& out, const Model& model);

}  // namespace valdo
