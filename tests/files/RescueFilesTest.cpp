// Rescue files: unsaved work written beside the files in use when the
// session ends without the user.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/FileCommands.h"
#include "formats/PartitionFile.h"
#include "files/RescueFiles.h"
#include "files/StudyFixture.h"
#include "platform/Directory.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;
using test::EditorApp;

class Rescue : public test::StudyTest {};

TEST_F(Rescue, NamesStandBesideTheFileInUseOrInTheStartDirectory) {
  struct Case {
    const char* InUse;
    const char* Expected;
  };
  const Case cases[] = {
      {"/datos/ENSAYO.TRN", "/datos/ENSAYO-rescate.TRN"},
      {"/datos/ensayo.trn", "/datos/ensayo-rescate.TRN"},
      {"/datos/SIN", "/datos/SIN-rescate.TRN"},
      {"/datos/ENSAYO-rescate.TRN", "/datos/ENSAYO-rescate-rescate.TRN"},
      {"NoName.TRN", "/inicio/NoName-rescate.TRN"},
  };
  for (const Case& c : cases) EXPECT_EQ(RescueName(c.InUse, "NoName.TRN", ".TRN", "/inicio"), c.Expected) << c.InUse;
  EXPECT_EQ(RescueName("NoName.PRT", "NoName.PRT", ".PRT", "/"), "/NoName-rescate.PRT");
}

// Only the parts with unsaved changes are written, each to its rescue file;
// the files in use stay as they were.
TEST_F(Rescue, WritesTheUnsavedPartsAndNeverTheFilesInUse) {
  fs::create_directory("datos");
  fs::create_directory("inicio");
  WriteStudy("datos/ENSAYO.TRN");
  const std::string before = Bytes("datos/ENSAYO.TRN");
  EditorApp t;
  ASSERT_TRUE(OpenTranscriptionFile(t.App, "datos/ENSAYO.TRN"));
  const std::string start = AbsolutePath("inicio");
  RescueOutcome nothing = RescueUnsavedWork(t.App, start);
  EXPECT_TRUE(nothing.Written.empty());
  EXPECT_TRUE(nothing.Failed.empty());

  t.Code("MIO ", "sin grabar");
  RescueOutcome transcription = RescueUnsavedWork(t.App, start);
  EXPECT_EQ(transcription.Written, std::vector<std::string>{AbsolutePath("datos/ENSAYO-rescate.TRN")});
  EXPECT_EQ(Bytes("datos/ENSAYO.TRN"), before);
  Model rescued;
  ASSERT_EQ(ReadTranscription("datos/ENSAYO-rescate.TRN", rescued), 0);
  EXPECT_NE(FindEntry(rescued.Codes, "MIO "), nullptr);
  EXPECT_EQ(CountRecords(rescued.Transcript), 2u);

  t.M.TranscriptionModified = false;
  InsertPartition(t.M, t.M.Partitions, "casa", "N", MemoryCheck::None);
  RescueOutcome partitions = RescueUnsavedWork(t.App, start);
  EXPECT_EQ(partitions.Written, std::vector<std::string>{start + "/NoName-rescate.PRT"});
  Model read;
  ASSERT_EQ(ReadPartitions(start + "/NoName-rescate.PRT", read), 0);
  EXPECT_EQ(CountPartitions(read.Partitions), 1u);
  EXPECT_FALSE(fs::exists("NoName-rescate.TRN"));

  // A rescue that cannot be written says so and touches nothing else.
  t.App.PartitionFileName = AbsolutePath("falta/p.prt");
  RescueOutcome failed = RescueUnsavedWork(t.App, start);
  ASSERT_EQ(failed.Failed.size(), 1u);
  EXPECT_EQ(failed.Failed[0].second, 2);
}

}  // namespace
}  // namespace valdo
