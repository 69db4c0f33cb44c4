#include "editing/ContinuousCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editing/EditingFixture.h"

namespace valdo::test {
namespace {

// Codes C01, C02, ... and subjects S1, S2, ... to capture against; the clock
// advances one hundredth per pause of the waiting loop.
void Prepare(EditorApp& t, int codes, int subjects, ClockTime clock) {
  for (int i = 1; i <= codes; ++i) t.Code((i < 10 ? "C0" : "C") + std::to_string(i) + " ", "c" + std::to_string(i));
  for (int i = 1; i <= subjects; ++i) t.Subject("S" + std::to_string(i) + "  ");
  t.M.ObservationClock = clock;
  t.M.TranscriptionModified = false;
  t.Timer.Step = 1;
}

// A key held back until `delay` hundredths after the capture starts waiting
// for it; an extended key's second code follows at once.
void Press(EditorApp& t, int key, std::int64_t delay) {
  t.Key(key);
  t.Keyboard.Delays.push_back(delay);
}
void PressExtended(EditorApp& t, int second, std::int64_t delay) {
  t.Keyboard.TypeExtended(second);
  t.Keyboard.Delays.push_back(delay);
  t.Keyboard.Delays.push_back(0);
}

// Each record as "time code subject observation".
std::vector<std::string> Records(const TranscriptList& list) {
  std::vector<std::string> records;
  for (const TranscriptRecord* r = First(list); r; r = Next(r))
    records.push_back(r->Time().Str() + " " + r->Pairs[0].Code.Str() + " " + r->Pairs[0].Subject.Str() + " " +
                      std::string(r->Observation.View()));
  return records;
}

TEST(ContinuousCapture, KeysStandForTheCodesInCatalogueOrder) {
  const struct {
    int Key;
    std::optional<std::size_t> Index;
  } cases[] = {
      {'1', 0}, {'9', 8}, {'0', 9}, {'a', 10}, {'z', 35}, {'Z', 35}, {'B', 11},
      {' ', std::nullopt}, {'!', std::nullopt}, {0, std::nullopt}, {130, std::nullopt}, {'[', std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CaptureKeyIndex(c.Key), c.Index) << c.Key;
}

// One key per event at the clock's time, in the order of the keys within a
// hundredth (after a record already there), the subject moved with Tab and
// Shift+Tab (both wrap), a key without a code ignored, Backspace taking back
// the last event.
TEST(ContinuousCapture, EachKeyIsOneRecordAtTheClocksTime) {
  EditorApp t;
  Prepare(t, 11, 3, {0, 0, 10, 0});
  t.Record("00001150", "Z   ", "S1  ", "ya estaba");
  t.M.TranscriptionModified = false;
  Press(t, '1', 150);
  Press(t, '2', 0);
  Press(t, keys::Tab, 20);
  Press(t, 'A', 30);
  Press(t, 'c', 10);  // a twelfth code does not exist
  PressExtended(t, keys::ShiftTab, 10);
  PressExtended(t, keys::ShiftTab, 10);
  Press(t, '3', 20);
  Press(t, '4', 50);
  Press(t, keys::Backspace, 10);
  Press(t, keys::Esc, 10);
  ContinuousCapture(t.App);

  EXPECT_EQ(Records(t.M.Transcript), (std::vector<std::string>{
                                         "00001150 Z    S1   ya estaba",
                                         "00001150 C01  S1   ",
                                         "00001150 C02  S1   ",
                                         "00001200 C11  S2   ",
                                         "00001250 C03  S3   ",
                                     }));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 0, 13, 20}));
  EXPECT_EQ(t.At(60, 1, 11), "00:00:13.20");
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_TRUE(t.ScriptDone());

  // The window as the last key was read: codes with their keys, the subject,
  // the last events newest first.
  const ScreenGrid& last = t.Keyboard.Screens.back();
  EXPECT_EQ(TextAt(last, 31, 3, 18), " Captura continua ");
  EXPECT_EQ(TextAt(last, 4, 7, 12), "1 C01  c1   ");
  EXPECT_EQ(TextAt(last, 4, 15, 12), "9 C09  c9   ");
  EXPECT_EQ(TextAt(last, 16, 7, 12), "0 C10  c10  ");
  EXPECT_EQ(TextAt(last, 16, 8, 12), "a C11  c11  ");
  EXPECT_EQ(TextAt(last, 12, 4, 6), "S3    ");
  EXPECT_EQ(TextAt(last, 55, 7, 21), "00:00:12.50 C03  S3  ");
  EXPECT_EQ(TextAt(last, 55, 8, 21), "00:00:12.00 C11  S2  ");
  EXPECT_EQ(TextAt(last, 55, 11, 21), std::string(21, ' '));
  // The main screen is back, the panel ending on the newest record.
  EXPECT_EQ(t.At(34, 9, 22), "00:00:12.50│C03 │S3  │");
}

TEST(ContinuousCapture, SpaceStandsTheClockAndKeysStillCapture) {
  EditorApp t;
  Prepare(t, 1, 1, {0, 0, 0, 0});
  Press(t, ' ', 100);
  Press(t, '1', 500);
  Press(t, ' ', 50);
  Press(t, '1', 30);
  Press(t, keys::Esc, 0);
  ContinuousCapture(t.App);
  EXPECT_EQ(Records(t.M.Transcript), (std::vector<std::string>{"00000100 C01  S1   ", "00000130 C01  S1   "}));
  EXPECT_TRUE(t.Saw(62, 4, " EN PAUSA  "));
  EXPECT_TRUE(t.Saw(62, 4, " EN MARCHA "));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 0, 1, 30}));
}

// Enter types the last event's observation in place while the clock runs on
// row 1; Esc there keeps the text it had.
TEST(ContinuousCapture, TheLastEventsTextIsTypedWhileTheClockRuns) {
  EditorApp t;
  Prepare(t, 2, 1, {0, 0, 0, 0});
  Press(t, '1', 100);
  Press(t, keys::Enter, 0);
  Press(t, 'h', 200);
  for (char c : std::string("ola")) Press(t, c, 0);
  Press(t, keys::Enter, 0);
  Press(t, keys::Enter, 10);
  Press(t, 'x', 0);
  Press(t, keys::Esc, 0);
  Press(t, keys::Esc, 10);
  ContinuousCapture(t.App);
  EXPECT_EQ(Records(t.M.Transcript), std::vector<std::string>{"00000100 C01  S1   hola"});
  EXPECT_TRUE(t.Saw(11, 19, "hola"));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 0, 3, 20}));
  // The clock was shown running while the field waited for the first letter.
  const std::vector<std::string>& rows = t.Keyboard.ClockRows;
  EXPECT_NE(std::find(rows.begin(), rows.end(), "00:00:02.50"), rows.end());
  EXPECT_TRUE(t.ScriptDone());
}

// Codes beyond the 36 with a key are picked from the list with F2; the event
// takes the time of F2.
TEST(ContinuousCapture, F2PicksACodeWithoutAKey) {
  EditorApp t;
  Prepare(t, 37, 1, {0, 0, 0, 0});
  PressExtended(t, keys::F2, 100);
  PressExtended(t, keys::End, 50);
  Press(t, keys::Enter, 0);
  Press(t, 'z', 10);
  Press(t, keys::Esc, 0);
  ContinuousCapture(t.App);
  EXPECT_EQ(Records(t.M.Transcript), (std::vector<std::string>{"00000100 C37  S1   ", "00000160 C36  S1   "}));
  EXPECT_TRUE(t.Saw(4, 17, "Más códigos con <F2>"));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(ContinuousCapture, NothingStartsWithoutCataloguesOrMemory) {
  const struct {
    int Codes;
    int Subjects;
    std::uint64_t FreeBytes;
    int Message;
  } cases[] = {{0, 1, 1 << 24, 304}, {1, 0, 1 << 24, 304}, {1, 1, 4099, 334}};
  for (const auto& c : cases) {
    EditorApp t(c.FreeBytes);
    Prepare(t, c.Codes, c.Subjects, {0, 0, 0, 0});
    t.Key('x');
    ContinuousCapture(t.App);
    EXPECT_TRUE(t.Showed(c.Message)) << c.Message;
    EXPECT_FALSE(t.M.TranscriptionModified);
    EXPECT_EQ(t.Keyboard.Polls, 0);
  }
}

}  // namespace
}  // namespace valdo::test
