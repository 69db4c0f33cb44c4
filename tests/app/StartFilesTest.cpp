/*
 * Checks how command-line names become the transcription and partition files opened at start-up,
 * and that RunValdo opens them before the menu bar appears. FromArguments prepends a program name,
 * so each case lists only the real arguments. InStudyDirectory writes a small study, ESTUDIO.TRN,
 * into a temporary directory that is current during each test and restored afterwards.
 */
#include "app/StartFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Shell.h"
#include "editing/EditingFixture.h"
#include "formats/TranscriptionFile.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

StartFiles FromArguments(std::vector<const char*> args) {
  args.insert(args.begin(), "valdo");
  return StartFilesFromArguments(static_cast<int>(args.size()), args.data());
}

TEST(StartFiles, NamesAfterTheOptionalMGoToTheirKind) {
  const struct {
    std::vector<const char*> Args;
    StartFiles Expected;
  } cases[] = {
      {{}, {"", ""}},
      {{"m"}, {"", ""}},
      {{"M", "ESTUDIO.TRN"}, {"ESTUDIO.TRN", ""}},
      {{"ESTUDIO.TRN", "ESTUDIO.PRT"}, {"ESTUDIO.TRN", "ESTUDIO.PRT"}},
      {{"m", "habla.prt", "habla.trn"}, {"habla.trn", "habla.prt"}},
      {{"datos/ESTUDIO"}, {"datos/ESTUDIO.TRN", ""}},
      {{"notas.txt"}, {"notas.txt", ""}},
      {{"mono"}, {"mono.TRN", ""}},
      {{"A.TRN", "B.TRN", "C.PRT", "D.PRT"}, {"A.TRN", "C.PRT"}},
      {{"", "A.TRN"}, {"A.TRN", ""}},
  };
  for (const auto& c : cases) {
    const StartFiles got = FromArguments(c.Args);
    EXPECT_EQ(got.Transcription, c.Expected.Transcription) << c.Args.size();
    EXPECT_EQ(got.Partitions, c.Expected.Partitions) << c.Args.size();
  }
}

struct InStudyDirectory : ::testing::Test {
  void SetUp() override {
    Previous = std::filesystem::current_path();
    // The directory is made current before writing, so ESTUDIO.TRN lands in Temp.Root, where the
    // bare names in the tests find it.
    std::filesystem::current_path(Temp.Root);
    Model model;
    AppendEntry(model, model.Codes, "JUEG", "Juega", MemoryCheck::None);
    AppendEntry(model, model.Subjects, "ANA ", "Ana", MemoryCheck::None);
    model.ObservationClock = {0, 1, 2, 3};
    ASSERT_EQ(WriteTranscription("ESTUDIO.TRN", model), 0);
  }
  void TearDown() override { std::filesystem::current_path(Previous); }
  test::TempDir Temp{"valdo-start-files"};
  std::filesystem::path Previous;
};

// The About box first, then the study, then the bar; leaving at once asks
// nothing.
TEST_F(InStudyDirectory, TheNamedStudyIsOpenWhenTheMenuBarComes) {
  test::EditorApp t;
  t.Key(' ').Enter().Up().Enter();
  const char* args[] = {"valdo", "m", "ESTUDIO"};
  EXPECT_EQ(RunValdo(t.App, 3, args), 0);
  EXPECT_TRUE(t.App.Monochrome);
  EXPECT_EQ(t.App.TranscriptionFileName, (Temp.Root / "ESTUDIO.TRN").string());
  EXPECT_TRUE(t.Saw(3, 5, "JUEG│Juega"));
  EXPECT_TRUE(t.Saw(60, 1, "00:01:02.03"));
  EXPECT_FALSE(t.M.TranscriptionModified);
}

TEST_F(InStudyDirectory, AFileThatCannotBeReadSaysSoAsAbrirDoes) {
  test::EditorApp t;
  // Each x dismisses the message for one missing file. Both names then fall back to NoName, and
  // the loop still ends normally through the exit.
  t.Key(' ').Key('x').Key('x').Enter().Up().Enter();  // one message per file
  const char* args[] = {"valdo", "FALTA.TRN", "FALTA.PRT"};
  EXPECT_EQ(RunValdo(t.App, 3, args), 0);
  EXPECT_TRUE(t.Showed(2));
  EXPECT_EQ(t.App.TranscriptionFileName, "NoName.TRN");
  EXPECT_EQ(t.App.PartitionFileName, "NoName.PRT");
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo
