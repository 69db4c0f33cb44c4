#pragma once
// File command tests: an editor application (keys from a script, the screen
// kept at every key read) working in a fresh temporary directory, which is
// the current directory while the test runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editing/EditingFixture.h"
#include "formats/TranscriptionFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo::test {

class StudyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Previous = std::filesystem::current_path();
    std::filesystem::current_path(Root);
  }
  void TearDown() override { std::filesystem::current_path(Previous); }

  // Keys typed into a field whose text is to be replaced: Del over the old
  // text (the cursor starts on its first character), then the new text.
  static void Retype(EditorApp& t, std::size_t oldLength, const std::string& utf8) {
    for (std::size_t i = 0; i < oldLength; ++i) t.Keyboard.TypeExtended(keys::Del);
    t.Text(utf8);
  }

  // A small study written to name: two codes, a subject and two records.
  static void WriteStudy(const std::string& name, const std::string& firstCode = "SAL ") {
    Model model;
    AppendEntry(model, model.Codes, firstCode, "Saluda", MemoryCheck::None);
    AppendEntry(model, model.Codes, "JUG ", "Juega", MemoryCheck::None);
    AppendEntry(model, model.Subjects, "ANA ", "Ana", MemoryCheck::None);
    RecordValue value;
    value.Time = "00000150";
    value.Pairs[0].Code = firstCode;
    value.Pairs[0].Subject = "ANA ";
    value.Observation = "hola";
    InsertRecord(model, model.Transcript, value, MemoryCheck::None);
    value.Time = "00001000";
    value.Pairs[0].Code = "JUG ";
    value.Observation = "corre";
    InsertRecord(model, model.Transcript, value, MemoryCheck::None);
    model.ObservationClock = ClockTime{0, 0, 12, 0};
    ASSERT_EQ(WriteTranscription(name, model), 0);
  }

  static std::string Bytes(const std::string& path) { return ReadBytes(path); }
  static void Touch(const std::string& path) { std::ofstream(path) << "x"; }

  // Removed only after TearDown has left it.
  TempDir Temp{"valdo-study"};
  const std::filesystem::path& Root = Temp.Root;
  std::filesystem::path Previous;
};

}  // namespace valdo::test
