// The real valdo in a pseudo-terminal coding a live session with continuous
// capture: each key sent is one record stamped with the moment it was sent,
// and a hang-up in the middle keeps every event in the rescue file.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ExampleStudy.h"
#include "e2e/PtyScreen.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

const std::string Right(send::Right), Down(send::Down), Enter(send::Enter);

// Hundredths of a stamp hhmmsscc, or of the clock as shown (hh:mm:ss.cc).
std::int64_t Hundredths(const std::string& shown) {
  std::string d;
  for (char c : shown)
    if (c >= '0' && c <= '9') d.push_back(c);
  if (d.size() != 8) return -1;
  return std::stoll(d.substr(0, 2)) * 360000 + std::stoll(d.substr(2, 2)) * 6000 + std::stoll(d.substr(4, 2)) * 100 +
         std::stoll(d.substr(6, 2));
}

std::int64_t HundredthsSince(Steady::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start).count() / 10;
}

struct Event {
  std::string Key;     // what the terminal sends
  int GapMs;           // real time before it is sent
  std::string Record;  // code and subject cells the record must hold
};

}  // namespace

// RECREO.TRN's clock stands at 00:10:00.00, after all its records, so the
// records from that time on are the captured ones. Its codes in order are
// JUEG COOP AGRF AGRV AISL OBSV ...; its subjects ANA LUIS ...
TEST(ContinuousCaptureLive, EachRecordTakesTheMomentItsKeyWasSentAndAHangUpKeepsThemAll) {
  test::TempDir temp{"valdo-e2e-capture"};
  PtyScreen pty;
  ASSERT_NO_FATAL_FAILURE(e2e::StartWithExampleStudy(pty, temp.Root, {"VALDO_FREE_MEMORY=654321"}));
  pty.SendKeys({Right, Enter, Down, Down, Enter});  // " Ventanas ", " Transcripción ► "
  ASSERT_TRUE(pty.WaitForTextAt(16, 7, " Empezar          ")) << pty.ScreenText();
  pty.SendKeys({Down, Down, Down, Down, Down, Down});
  ASSERT_TRUE(pty.WaitForTextAt(16, 13, " Captura continua ")) << pty.ScreenText();
  pty.SendKeys({Enter});
  ASSERT_TRUE(pty.WaitForTextAt(31, 3, " Captura continua ")) << pty.ScreenText();

  // One key per event while the subject stays; Tab moves to the next one.
  const std::vector<Event> events = {
      {"1", 300, "JUEG        ANA "}, {"6", 700, "OBSV        ANA "}, {"\t", 400, ""},
      {"2", 0, "COOP        LUIS"},   {"2", 1000, "COOP        LUIS"}, {"3", 250, "AGRF        LUIS"},
  };
  // The clock as shown just before the first key, and when it was read.
  pty.WaitStable(10000, 100);
  const std::int64_t shownAtStart = Hundredths(pty.Text(60, 1, 11));
  const Steady::time_point start = Steady::now();
  ASSERT_GE(shownAtStart, 60000) << pty.ScreenText();
  std::vector<std::int64_t> sentAt;
  for (const Event& event : events) {
    // Reading the screen meanwhile keeps the program from blocking on it.
    if (event.GapMs > 0) pty.WaitStable(10000, event.GapMs);
    if (!event.Record.empty()) sentAt.push_back(HundredthsSince(start));
    pty.Send(event.Key);
  }
  pty.WaitStable(10000, 300);
  pty.Signal(SIGHUP);
  EXPECT_EQ(pty.WaitExit(), 128 + SIGHUP);

  const std::string rescued = test::ReadBytes(temp.Root / "RECREO-rescate.TRN");
  std::istringstream lines(rescued);
  std::vector<std::string> captured;
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 24 && line[0] >= '0' && line[0] <= '9' && line.substr(0, 8) >= "00100000")
      captured.push_back(line);
  ASSERT_EQ(captured.size(), sentAt.size()) << rescued;
  std::size_t i = 0;
  for (const Event& event : events) {
    if (event.Record.empty()) continue;
    const std::string& line = captured[i];
    EXPECT_EQ(line.substr(8, 16), event.Record) << line;
    const std::int64_t elapsed = Hundredths(line.substr(0, 8)) - shownAtStart;
    EXPECT_NEAR(static_cast<double>(elapsed), static_cast<double>(sentAt[i]), 10.0)
        << "event " << i << ": " << line;
    ++i;
  }
}

}  // namespace valdo
