#pragma once
// The marker lines of the transcription and partition files, and how many
// characters of each kind of line a reader keeps.
#include <cstddef>
#include <string_view>

#include "model/Catalog.h"
#include "model/KeyCell.h"
#include "model/Partitions.h"
#include "model/TimeStamp.h"
#include "model/Transcript.h"

namespace valdo {

inline constexpr std::string_view SignatureLine = "#{VALDOMERICUS ver. 2.0.}#";
inline constexpr std::string_view TranscriptionKindLine = "#{Fichero de transcipciones}#";
inline constexpr std::string_view ListEndLine = "#{Fin Lista}#";
inline constexpr std::string_view PartitionKindLine = "#{Fichero de particiones}#";

// The two header lines and the clock line are read as at most 90 characters.
inline constexpr std::size_t HeaderLineKeep = 90;
// A catalogue line: the key and the description.
inline constexpr std::size_t CatalogLineKeep = KeyLength + DescriptionLimit;
// A record line: time, six key cells, the observation.
inline constexpr std::size_t RecordFieldsLength = TimeStampLength + 6 * KeyLength;
inline constexpr std::size_t RecordLineKeep = RecordFieldsLength + ObservationLimit;
// A partition text or label line.
inline constexpr std::size_t PartitionLineKeep = PartitionTextLimit > LabelLimit ? PartitionTextLimit : LabelLimit;

}  // namespace valdo
