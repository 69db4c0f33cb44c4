/*
 * Checks how data files are found along the application's ordered list of directories, the list
 * and file names a new application starts with, and that two applications share no screen, model
 * or name state. Each test builds its own TestApp; the first sets its directories to a temporary
 * tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"
#include "support/TestApp.h"

namespace valdo {
namespace {

using test::TestApp;

TEST(Application, DataFilesAreLookedForInOrder) {
  namespace fs = std::filesystem;
  const test::TempDir temp("valdo-data");
  const fs::path& base = temp.Root;
  fs::create_directories(base / "first");
  fs::create_directories(base / "second");
  std::ofstream(base / "second" / "STIDENT.TBL") << "x";
  std::ofstream(base / "first" / "VALDO.HLP") << "x";
  std::ofstream(base / "second" / "VALDO.HLP") << "x";
  // CHART.FNT exists only as a directory, and not in "second" at all, so the lookup must skip the
  // directory and return an empty string.
  fs::create_directories(base / "first" / "CHART.FNT");  // a directory is not the file

  TestApp t;
  t.App.DataDirectories = {(base / "first").string(), (base / "second").string()};
  // The file is in both directories; the earlier entry of the list wins.
  EXPECT_EQ(FindDataFile(t.App, "VALDO.HLP"), (base / "first" / "VALDO.HLP").string());
  EXPECT_EQ(FindDataFile(t.App, "STIDENT.TBL"), (base / "second" / "STIDENT.TBL").string());
  EXPECT_EQ(FindDataFile(t.App, "CHART.FNT"), "");
}

TEST(Application, ShipsWithTheCurrentDirectoryFirstAndTheHelpFileFound) {
  TestApp t;
  ASSERT_FALSE(t.App.DataDirectories.empty());
  // The default list begins with an empty entry, and through the defaults the help file must be
  // found from where the tests run.
  EXPECT_EQ(t.App.DataDirectories.front(), "");
  EXPECT_FALSE(FindDataFile(t.App, "VALDO.HLP").empty());
}

TEST(Application, InstancesAreIndependent) {
  TestApp a, b;
  // Changes to one application's screen, modified flag and file name must leave the other at its
  // defaults.
  PutText(a.App, 1, 1, "a", 7, 0);
  a.App.Model.TranscriptionModified = true;
  a.App.TranscriptionFileName = "X.TRN";
  EXPECT_EQ(b.At(1, 1, 1), " ");
  EXPECT_FALSE(b.App.Model.TranscriptionModified);
  EXPECT_EQ(b.App.TranscriptionFileName, "NoName.TRN");
  EXPECT_EQ(b.App.PartitionFileName, "NoName.PRT");
  EXPECT_EQ(b.App.TranscriptionMask, "*.TRN");
  EXPECT_EQ(b.App.PartitionMask, "*.PRT");
  EXPECT_EQ(b.App.MenuPosition, (MenuSelection{1, 1}));
}

}  // namespace
}  // namespace valdo
