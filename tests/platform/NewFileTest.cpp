#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Directory.h"
#include "platform/NewFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

std::size_t EntriesIn(const fs::path& directory) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) ++count;
  return count;
}

}  // namespace

// Whatever holds the name (a file, a directory, a link to a file, a link to
// nothing), it stays as it was and the table takes the next free number;
// no temporary file is left behind.
TEST(NewFileTest, NeverReplacesWhatHoldsTheName) {
  test::TempDir temp("valdo-newfile");
  const std::string stem = temp.Path("ESTUDIO-codigos");
  struct Case {
    std::string Taken;  // how the plain name is held before the write
  } cases[] = {{"nothing"}, {"file"}, {"directory"}, {"link"}, {"dangling"}};
  for (const Case& c : cases) {
    for (const auto& entry : fs::directory_iterator(temp.Root)) fs::remove_all(entry.path());
    const std::string plain = stem + ".csv";
    test::WriteBytes(temp.Path("OTRO"), "otro");
    if (c.Taken == "file") test::WriteBytes(plain, "viejo");
    if (c.Taken == "directory") fs::create_directory(plain);
    if (c.Taken == "link") fs::create_symlink(temp.Path("OTRO"), plain);
    if (c.Taken == "dangling") fs::create_symlink(temp.Path("NADA"), plain);
    const std::size_t before = EntriesIn(temp.Root);

    const NewFileResult first = WriteNumberedNewFile(stem, ".csv", "a,b\n");
    ASSERT_EQ(first.Error, 0) << c.Taken;
    EXPECT_EQ(first.Path, c.Taken == "nothing" ? plain : stem + "-2.csv") << c.Taken;
    EXPECT_EQ(test::ReadBytes(first.Path), "a,b\n");
    const NewFileResult second = WriteNumberedNewFile(stem, ".csv", "c\n");
    ASSERT_EQ(second.Error, 0);
    EXPECT_EQ(second.Path, c.Taken == "nothing" ? stem + "-2.csv" : stem + "-3.csv") << c.Taken;
    EXPECT_EQ(test::ReadBytes(second.Path), "c\n");

    EXPECT_EQ(EntriesIn(temp.Root), before + 2) << c.Taken;
    EXPECT_EQ(test::ReadBytes(temp.Path("OTRO")), "otro");
    if (c.Taken == "file") {
      EXPECT_EQ(test::ReadBytes(plain), "viejo");
    } else if (c.Taken == "directory") {
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(plain)));
    } else if (c.Taken == "link" || c.Taken == "dangling") {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(plain)));
    }
    EXPECT_FALSE(fs::exists(temp.Path("NADA")));
  }
}

// A directory that is not there, or a file where the directory should be:
// the user's message number, and nothing written.
TEST(NewFileTest, AFailureIsTheMessageNumberAndLeavesNothing) {
  test::TempDir temp("valdo-newfile");
  test::WriteBytes(temp.Path("FICHERO"), "f");
  struct Case {
    std::string Stem;
    int Error;
  } cases[] = {{temp.Path("FALTA/ESTUDIO-codigos"), FileErrorNumber(SystemError{ENOENT}, true)},
               {temp.Path("FICHERO/ESTUDIO-codigos"), FileErrorNumber(SystemError{ENOTDIR}, true)}};
  for (const Case& c : cases) {
    const NewFileResult result = WriteNumberedNewFile(c.Stem, ".csv", "x\n");
    EXPECT_EQ(result.Error, c.Error) << c.Stem;
    EXPECT_EQ(result.Path, "");
  }
  EXPECT_EQ(EntriesIn(temp.Root), 1u);
  EXPECT_EQ(test::ReadBytes(temp.Path("FICHERO")), "f");
}

}  // namespace valdo
