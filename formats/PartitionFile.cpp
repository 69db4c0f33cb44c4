/*
 * Reads and writes the partition list as CR LF text. Reading checks the two header lines, then
 * takes lines in pairs (text, then label) into a separate Model until the end marker or the end of
 * the input. The partitions and memory figure move into the caller's model only if no read error
 * came up. Writing puts out the header lines and then each entry's text and label. WritePartitions
 * sends this through a SafeSave that Commit finishes.
 */
#include "formats/PartitionFile.h"

#include <utility>

#include "formats/FileMarkers.h"
#include "formats/LineReader.h"
#include "formats/TranscriptionFile.h"
#include "model/MessageNumbers.h"
#include "platform/Directory.h"

namespace valdo {

int ReadPartitionsFrom(ByteSource& source, Model& model) {
  LineReader reader(source);
  if (!ReadHeader(reader, SignatureLine, PartitionKindLine)) {
    return reader.Error() != 0 ? reader.Error() : MessageNumber::NotPartitionFile;
  }
  // Entries go into a separate Model, so a read error part way through leaves the caller's list as
  // it was.
  Model loaded;
  loaded.Memory = model.Memory;
  FreeMemory(loaded.Memory);  // a fresh figure for this file
  bool skipped = false;
  std::string text;
  std::string_view line = reader.ReadLine(PartitionLineKeep);
  // A text line that turns out to be the last line of the input fails the AtEnd test and is never
  // inserted.
  while (line != ListEndLine && !reader.AtEnd()) {
    text.assign(line.substr(0, PartitionTextLimit));
    std::string_view label = reader.ReadLine(PartitionLineKeep).substr(0, LabelLimit);
    // An entry that does not fit is only flagged. Reading goes on, so the rest of the file is
    // still used up and the end marker is found.
    if (!MemoryFloorHolds(loaded.Memory) ||
        InsertPartition(loaded, loaded.Partitions, text, label, MemoryCheck::None) == nullptr) {
      skipped = true;
    }
    line = reader.ReadLine(PartitionLineKeep);
  }
  if (reader.Error() != 0) return reader.Error();
  int result = skipped ? MessageNumber::NoMemory : CheckMemoryFloor(loaded.Memory);
  // The list is replaced whatever result came from the line above, so after NoMemory the partial
  // list takes effect.
  model.Partitions = std::move(loaded.Partitions);
  model.Memory = loaded.Memory;
  return result;
}

int ReadPartitions(const std::string& name, Model& model, StudyEncoding* encoding) {
  StudyFile file;
  if (int error = file.Open(SystemPath(name))) return error;
  if (encoding != nullptr) *encoding = file.Encoding();
  return ReadPartitionsFrom(file.Source(), model);
}

void WritePartitionsTo(TextSink& out, const Model& model) {
  out.Line(SignatureLine);
  out.Line(PartitionKindLine);
  for (const PartitionEntry* entry = First(model.Partitions); entry != nullptr; entry = Next(entry)) {
    out.Line(std::string_view(entry->Text()).substr(0, PartitionTextLimit));
    out.Line(std::string_view(entry->Label).substr(0, LabelLimit));
  }
}

int WritePartitions(const std::string& name, const Model& model) {
  SafeSave file;
  if (int error = file.Create(SystemPath(name))) return error;
  TextSink out(file);
  WritePartitionsTo(out, model);
  return file.Commit();
}

}  // namespace valdo
