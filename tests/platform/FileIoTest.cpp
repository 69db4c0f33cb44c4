/*
 * Tests SafeSave, which writes a new version of a file and replaces the old one only on Commit,
 * and InputFile, which opens only regular files for reading. Create returns an error number at
 * once, and after a failed Create, Commit returns the same number. Links are followed to the file
 * they name, the file's mode is kept, and anything that is not a regular file is refused with 5.
 * Entries lists the temporary directory so each test can check that a failure leaves no stray file
 * behind.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

class FileIoTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return Temp.Path(name); }

  static std::string Contents(const std::string& path) { return test::ReadBytes(path); }
  static void Put(const std::string& path, const std::string& bytes) { test::WriteBytes(path, bytes); }

  // Lists every name except "." and "..", so a leftover temporary file would show up in the
  // result.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    DIR* d = opendir(Temp.Root.c_str());
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
    return names;
  }

  test::TempDir Temp{"valdo-fileio"};
};

TEST_F(FileIoTest, SafeSaveReplacesTheFileAndKeepsItsMode) {
  Put(Path("a.trn"), "old");
  chmod(Path("a.trn").c_str(), 0640);
  SafeSave save;
  ASSERT_EQ(save.Create(Path("a.trn")), 0);
  std::string big(3 << 20, 'z');  // larger than the buffer
  save.Write("new ");
  save.Write(big);
  save.Write(" end");
  EXPECT_EQ(Contents(Path("a.trn")), "old");  // nothing replaced before the commit
  EXPECT_EQ(save.Commit(), 0);
  EXPECT_EQ(Contents(Path("a.trn")), "new " + big + " end");
  struct stat info;
  ASSERT_EQ(stat(Path("a.trn").c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // Only the one name remains: the new contents took its place, and no temporary file was left.
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.trn"});
}

// The link itself stays a link, and the file it names gets the new contents.
TEST_F(FileIoTest, SafeSaveThroughALinkReplacesTheLinkedFile) {
  Put(Path("real.trn"), "old");
  ASSERT_EQ(symlink("real.trn", Path("link.trn").c_str()), 0);
  SafeSave save;
  ASSERT_EQ(save.Create(Path("link.trn")), 0);
  save.Write("new");
  ASSERT_EQ(save.Commit(), 0);
  struct stat info;
  ASSERT_EQ(lstat(Path("link.trn").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(Contents(Path("real.trn")), "new");
}

// Two links, the last one dangling: Create follows both and creates sub/new.trn, and both links
// survive.
TEST_F(FileIoTest, SafeSaveThroughADanglingLinkCreatesTheFileItNames) {
  mkdir(Path("sub").c_str(), 0755);
  ASSERT_EQ(symlink("sub/new.trn", Path("link.trn").c_str()), 0);
  ASSERT_EQ(symlink(Path("link.trn").c_str(), Path("chain.trn").c_str()), 0);
  SafeSave save;
  ASSERT_EQ(save.Create(Path("chain.trn")), 0);
  save.Write("new");
  ASSERT_EQ(save.Commit(), 0);
  EXPECT_EQ(Contents(Path("sub/new.trn")), "new");
  for (const char* link : {"link.trn", "chain.trn"}) {
    struct stat info;
    ASSERT_EQ(lstat(Path(link).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
  }
}

// Only a regular file is ever replaced: whatever else stands under the name,
// reached directly or through a link, is refused and left as it was.
TEST_F(FileIoTest, SafeSaveRefusesWhatIsNotARegularFile) {
  // "device" reaches a character device through a link, and "to-fifo" reaches the FIFO through a
  // link.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("/dev/null", Path("device").c_str()), 0);
  ASSERT_EQ(symlink("fifo", Path("to-fifo").c_str()), 0);
  mkdir(Path("sub").c_str(), 0755);
  for (const char* name : {"fifo", "device", "to-fifo", "sub"}) {
    SafeSave save;
    EXPECT_EQ(save.Create(Path(name)), 5) << name;
    save.Write("x");
    EXPECT_EQ(save.Commit(), 5) << name;
  }
  struct stat info;
  ASSERT_EQ(lstat(Path("fifo").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(lstat(Path("device").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  // The four entries are the FIFO, the two links and the directory.
  EXPECT_EQ(Entries().size(), 4u) << "no temporary file left";
}

// A name the file system cannot hold, and no name at all, fail at Create
// with their own numbers, before anything is written.
TEST_F(FileIoTest, SafeSaveRefusesNamesThatCannotBeFiles) {
  SafeSave tooLong;
  // The 304-byte name is over the file system's limit for one name, and the error maps to
  // OtherSystemErrorNumber.
  EXPECT_EQ(tooLong.Create(Path(std::string(300, 'a') + ".trn")), OtherSystemErrorNumber);
  SafeSave empty;
  EXPECT_EQ(empty.Create(""), 2);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(FileIoTest, SafeSaveFailuresGiveTheErrorNumberAndLeaveNoTrace) {
  SafeSave missingDirectory;
  EXPECT_EQ(missingDirectory.Create(Path("none/a.trn")), 2);
  // Commit repeats the number that Create gave.
  EXPECT_EQ(missingDirectory.Commit(), 2);

  mkdir(Path("sub").c_str(), 0755);
  SafeSave directory;
  EXPECT_EQ(directory.Create(Path("sub")), 5);
  EXPECT_EQ(Entries(), std::vector<std::string>{"sub"});
}

TEST_F(FileIoTest, SafeSaveKeepsAReadOnlyFile) {
  // The superuser bypasses the 0444 mode, so the refusal cannot be observed.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  Put(Path("a.trn"), "old");
  chmod(Path("a.trn").c_str(), 0444);
  SafeSave save;
  EXPECT_EQ(save.Create(Path("a.trn")), 5);
  EXPECT_EQ(save.Commit(), 5);
  EXPECT_EQ(Contents(Path("a.trn")), "old");
}

TEST_F(FileIoTest, WriteFailingAfterCreationLeavesTheOldFile) {
  Put(Path("a.trn"), "old content");
  // A file-size limit makes the writes fail part way (EFBIG), like a full disk.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  // With SIGXFSZ ignored, going past the limit makes the write fail with EFBIG instead of ending
  // the process.
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int created, committed;
  {
    SafeSave save;
    created = save.Create(Path("a.trn"));
    save.Write(std::string(5000, 'x'));
    committed = save.Commit();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(created, 0);
  // Shown as the disk write error, never as the raw system number.
  EXPECT_EQ(committed, 101);
  EXPECT_EQ(Contents(Path("a.trn")), "old content");
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.trn"});
}

// A missing file gives 2, and a directory or a FIFO gives 5. Read returns the bytes it got and
// then 0 at the end, and Error stays 0 after a clean end.
TEST_F(FileIoTest, InputFileRefusesWhatIsNotARegularFile) {
  InputFile file;
  EXPECT_EQ(file.Open(Path("missing")), 2);
  EXPECT_EQ(file.Open(Temp.Root.string()), 5);
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  EXPECT_EQ(file.Open(Path("fifo")), 5);  // and does not wait for a writer
  Put(Path("a"), "abc");
  ASSERT_EQ(file.Open(Path("a")), 0);
  char buffer[8];
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 3u);
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
  EXPECT_EQ(file.Error(), 0);
}

}  // namespace
}  // namespace valdo
