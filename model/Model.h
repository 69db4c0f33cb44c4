#pragma once
// The one observation model of a run: both catalogues, the transcript, the
// partitions, the modified marks, the observation clock and the memory floor.
#include "model/Catalog.h"
#include "model/KeyCell.h"
#include "model/MemoryFloor.h"
#include "model/Partitions.h"
#include "model/TimeStamp.h"
#include "model/Transcript.h"

namespace valdo {

struct Model {
  CodeList Codes;
  SubjectList Subjects;
  TranscriptList Transcript;
  PartitionList Partitions;
  bool TranscriptionModified = false;
  bool PartitionsModified = false;
  ClockTime ObservationClock;
  MemoryWatch Memory;  // set Memory.Gauge to apply the memory floor
};

}  // namespace valdo
