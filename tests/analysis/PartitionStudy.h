/*
 * Fill a Model through the same insert and append calls the program uses, so tests can write
 * readable literals. Observation and partition text is written in UTF-8 and converted with
 * Cp437FromUtf8 before it is stored. Record subject keys go through PadKey; AddSubjects stores its
 * keys as given.
 */
#pragma once
// A small study for the partition analyses: subjects, records with their
// subject cells and observation, partitions with their labels.
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/CodePage.h"

namespace valdo::test {

struct StudyRecord {
  std::string Time;
  std::string Subject1, Subject2, Subject3;
  std::string Observation;  // UTF-8
};

inline void AddRecords(Model& model, const std::vector<StudyRecord>& records) {
  for (const StudyRecord& r : records) {
    RecordValue value;
    value.Time = r.Time;
    // Only the first subject pair gets a code; the other two keep whatever RecordValue gives by
    // default.
    value.Pairs[0].Code = "C1";
    value.Pairs[0].Subject = PadKey(r.Subject1);
    value.Pairs[1].Subject = PadKey(r.Subject2);
    value.Pairs[2].Subject = PadKey(r.Subject3);
    // The stored observation is the converted text, so letter counts in the tests see it after
    // conversion.
    value.Observation = Cp437FromUtf8(r.Observation);
    InsertRecord(model, model.Transcript, value, MemoryCheck::None);
  }
}

inline void AddPartitions(Model& model, const std::vector<std::pair<std::string, std::string>>& partitions) {
  for (const auto& [text, label] : partitions)
    InsertPartition(model, model.Partitions, Cp437FromUtf8(text), Cp437FromUtf8(label), MemoryCheck::None);
}

inline void AddSubjects(Model& model, const std::vector<std::string>& keys) {
  // Each subject's name is "Sujeto " followed by its key; the key is not passed through PadKey.
  for (const std::string& key : keys) AppendEntry(model, model.Subjects, key, "Sujeto " + key, MemoryCheck::None);
}

}  // namespace valdo::test
