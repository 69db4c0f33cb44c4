#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Printer.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

struct PrinterTest : ::testing::Test {
  static std::string Contents(const fs::path& path) { return test::ReadBytes(path); }

  test::TempDir Temp{"valdo-printer"};
  const fs::path& Dir = Temp.Root;
};

// Form feed, CR LF, box drawing, an accented letter and a NUL.
const std::string Page = std::string("\xCD\xCD Fichero\r\n\xA2\x0C\r\n\0!", 15);

}  // namespace

TEST_F(PrinterTest, DefaultIsLpt1PrnInTheStartDirectoryAppendedUnchanged) {
  const fs::path file = Dir / "LPT1.PRN";
  {
    std::ofstream(file, std::ios::binary) << "before\r\n";
  }
  {
    SystemPrinter printer("", Dir.string());
    EXPECT_FALSE(printer.IsCommand());
    EXPECT_EQ(printer.Target(), file.string());
    EXPECT_TRUE(printer.Write(Page));
    EXPECT_TRUE(printer.Write("x"));
    EXPECT_TRUE(printer.EndReport());
    // Every write has reached the file before the printer is gone.
    EXPECT_EQ(Contents(file), "before\r\n" + Page + "x");
  }
  EXPECT_EQ(Contents(file), "before\r\n" + Page + "x");
}

TEST_F(PrinterTest, NothingIsCreatedUntilSomethingIsPrinted) {
  SystemPrinter printer("", Dir.string());
  EXPECT_TRUE(printer.EndReport());
  EXPECT_FALSE(fs::exists(Dir / "LPT1.PRN"));
}

TEST_F(PrinterTest, RelativePathIsTakenFromTheStartDirectory) {
  SystemPrinter relative("out/printer.txt", Dir.string());
  EXPECT_EQ(relative.Target(), (Dir / "out/printer.txt").string());
  SystemPrinter absolute("/dev/null", Dir.string());
  EXPECT_EQ(absolute.Target(), "/dev/null");
}

TEST_F(PrinterTest, CommandGetsEachReportAsOneJob) {
  const fs::path file = Dir / "jobs";
  SystemPrinter printer("|cat >> '" + file.string() + "'; echo job >> '" + file.string() + "'; echo noise",
                        Dir.string());
  EXPECT_TRUE(printer.IsCommand());
  EXPECT_TRUE(printer.Write(Page));
  EXPECT_TRUE(printer.EndReport());
  EXPECT_EQ(Contents(file), Page + "job\n");
  EXPECT_TRUE(printer.Write("second"));
  EXPECT_TRUE(printer.EndReport());
  EXPECT_EQ(Contents(file), Page + "job\nsecondjob\n");
}

TEST_F(PrinterTest, FailuresAreReportedNotFatal) {
  SystemPrinter missingDirectory("no/such/dir/file", Dir.string());
  EXPECT_FALSE(missingDirectory.Write(Page));
  EXPECT_FALSE(missingDirectory.EndReport());
  EXPECT_TRUE(missingDirectory.EndReport());  // the status was cleared

  SystemPrinter full("/dev/full", Dir.string());
  EXPECT_FALSE(full.Write(Page));
  EXPECT_FALSE(full.EndReport());

  // A command that quits at once: the pipe breaks, the program carries on.
  SystemPrinter quitting("|exit 3", Dir.string());
  const std::string big(1 << 20, 'x');
  bool allWritten = quitting.Write(big) && quitting.Write(big);
  EXPECT_FALSE(allWritten);
  EXPECT_FALSE(quitting.EndReport());

  SystemPrinter failing("|cat >/dev/null; exit 1", Dir.string());
  EXPECT_TRUE(failing.Write("a"));
  EXPECT_FALSE(failing.EndReport());
}

TEST_F(PrinterTest, FaultsSayWhatWentWrong) {
  SystemPrinter denied((Dir / "no/such/dir/file").string(), Dir.string());
  EXPECT_FALSE(denied.Write(Page));
  EXPECT_FALSE(denied.EndReport());
  EXPECT_EQ(denied.LastFault().What, PrinterFault::Kind::Open);
  EXPECT_EQ(denied.LastFault().Error, ENOENT);

  SystemPrinter missing("|no-such-printer-command-here", Dir.string());
  missing.Write(Page);
  EXPECT_FALSE(missing.EndReport());
  EXPECT_EQ(missing.LastFault().What, PrinterFault::Kind::CommandFailed);
  EXPECT_EQ(missing.LastFault().ExitStatus, 127);

  SystemPrinter failing("|cat >/dev/null; exit 4", Dir.string());
  EXPECT_TRUE(failing.Write(Page));
  EXPECT_FALSE(failing.EndReport());
  EXPECT_EQ(failing.LastFault().ExitStatus, 4);
  // The next report starts clean.
  SystemPrinter fine("|cat >/dev/null", Dir.string());
  EXPECT_TRUE(fine.Write(Page));
  EXPECT_TRUE(fine.EndReport());
  EXPECT_EQ(fine.LastFault().What, PrinterFault::Kind::None);
}

// A FIFO that nobody reads, or a reader that takes nothing, fails the report
// instead of freezing the program.
TEST_F(PrinterTest, NobodyReadingIsNotWaitedForEver) {
  const fs::path fifo = Dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  SystemPrinter unread(fifo.string(), Dir.string());
  EXPECT_FALSE(unread.Write(Page));
  EXPECT_FALSE(unread.EndReport());
  EXPECT_EQ(unread.LastFault().What, PrinterFault::Kind::NotReady);

  // A reader that holds the FIFO open and never reads.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  SystemPrinter stalled(fifo.string(), Dir.string());
  stalled.PatienceMs = 100;
  const std::string big(1 << 20, 'x');
  EXPECT_FALSE(stalled.Write(big));
  EXPECT_FALSE(stalled.EndReport());
  EXPECT_EQ(stalled.LastFault().What, PrinterFault::Kind::NotReady);
  close(reader);

  // A command that never reads its input nor ends.
  SystemPrinter sleeping("|sleep 30", Dir.string());
  sleeping.PatienceMs = 100;
  EXPECT_FALSE(sleeping.Write(big));
  EXPECT_FALSE(sleeping.EndReport());
  EXPECT_EQ(sleeping.LastFault().What, PrinterFault::Kind::NotReady);
}

// A command abandoned for not reading is ended with everything it started,
// not only the shell.
TEST_F(PrinterTest, AnAbandonedCommandLeavesNoProcessBehind) {
  const fs::path pidFile = Dir / "pid";
  SystemPrinter sleeping("|sleep 77 & echo $! > '" + pidFile.string() + "'; wait", Dir.string());
  sleeping.PatienceMs = 100;
  EXPECT_FALSE(sleeping.Write(std::string(1 << 20, 'x')));
  EXPECT_FALSE(sleeping.EndReport());
  const pid_t left = std::stoi(Contents(pidFile));
  ASSERT_GT(left, 0);
  // Gone, or a zombie waiting for the system to collect it.
  auto running = [&] {
    std::ifstream stat("/proc/" + std::to_string(left) + "/stat");
    std::string pid, name, state;
    return static_cast<bool>(stat >> pid >> name >> state) && state != "Z";
  };
  for (int i = 0; i < 200 && running(); ++i) usleep(10000);
  EXPECT_FALSE(running());
}

// A printer file that is a study in use, by its name or a link, is refused
// and the study keeps its bytes; any other printer file takes the report.
TEST_F(PrinterTest, AStudyInUseIsNeverThePrinter) {
  test::WriteBytes(Dir / "E.TRN", "study");
  test::WriteBytes(Dir / "E.PRT", "partitions");
  fs::create_symlink("E.TRN", Dir / "link");
  const std::vector<std::string> inUse = {(Dir / "E.TRN").string(), (Dir / "E.PRT").string()};
  for (const std::string name : {"E.TRN", "E.PRT", "link", "./E.TRN"}) {
    SystemPrinter printer(name, Dir.string());
    EXPECT_FALSE(printer.BeginReport(inUse)) << name;
    EXPECT_FALSE(printer.Write(Page)) << name;
    EXPECT_FALSE(printer.EndReport()) << name;
    EXPECT_EQ(printer.LastFault().What, PrinterFault::Kind::FileInUse) << name;
  }
  EXPECT_EQ(Contents(Dir / "E.TRN"), "study");
  EXPECT_EQ(Contents(Dir / "E.PRT"), "partitions");

  SystemPrinter other("LPT1.PRN", Dir.string());
  EXPECT_TRUE(other.BeginReport(inUse));
  EXPECT_TRUE(other.Write(Page));
  EXPECT_TRUE(other.EndReport());
  EXPECT_EQ(Contents(Dir / "LPT1.PRN"), Page);
}

}  // namespace valdo
