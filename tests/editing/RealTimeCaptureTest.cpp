#include "editing/RealTimeCapture.h"

#include <gtest/gtest.h>

#include "editing/EditingFixture.h"
#include "editing/TimeDialog.h"

namespace valdo::test {
namespace {

// Codes and subjects to capture against; the clock advances one hundredth
// per pause of the running loop.
void Prepare(EditorApp& t, ClockTime clock) {
  t.Code("A   ");
  t.Subject("S1  ");
  t.M.ObservationClock = clock;
  t.M.TranscriptionModified = false;
  t.Timer.Step = 1;
}

// The record form from the hours field on: times as offered, A and S1.
void TypeRecord(EditorApp& t, const std::string& observation) {
  t.Enter().Enter().Enter().Enter();
  t.Text("A   ").Enter().Enter().Enter().Text("S1  ").Enter().Enter().Enter();
  t.Text(observation).Enter();
}

std::vector<std::string> Times(const TranscriptList& list) {
  std::vector<std::string> times;
  for (const TranscriptRecord* r = First(list); r; r = Next(r)) times.push_back(r->Time().Str());
  return times;
}

TEST(RealTimeCapture, CapturesExactTimesAndDoesNotCountTypingTime) {
  EditorApp t;
  Prepare(t, {0, 5, 0, 0});
  t.Keyboard.TypingTime = 1000;  // ten seconds per key typed
  t.Keyboard.Delays = {350, 200, 0};
  t.Enter();
  TypeRecord(t, "uno");
  t.Key('x');  // message 311
  t.Key('z');
  TypeRecord(t, "dos");
  t.Key('x');
  t.Esc();
  RealTimeTranscription(t.App);

  EXPECT_EQ(Times(t.M.Transcript), (std::vector<std::string>{"00050350", "00050550"}));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 5, 5, 50}));
  EXPECT_EQ(t.At(60, 1, 11), "00:05:05.50");
  EXPECT_TRUE(t.Showed(310));
  EXPECT_TRUE(t.Showed(311));
  EXPECT_TRUE(t.Saw(37, 6, " Transcripciones en tiempo real "));
  EXPECT_TRUE(t.Saw(50, 9, "00 05 03 50"));
  EXPECT_TRUE(t.M.TranscriptionModified);
  // The newest records end on the panel's last rows.
  EXPECT_EQ(t.At(34, 6, 26), "00:05:05.50│A   │S1  │dos ");
  EXPECT_TRUE(t.ScriptDone());
  // One pause after every poll that found no key: the loop never spins.
  EXPECT_LE(t.Keyboard.Polls, 350 + 1 + 200 + 1 + 1);
}

// The capture form offers the stopped time; a digit typed over a part of it
// is that part with a leading zero.
TEST(RealTimeCapture, OneDigitTypedInTheFormIsThatDigitWithALeadingZero) {
  EditorApp t;
  Prepare(t, {0, 5, 0, 0});
  t.Keyboard.Delays = {350};
  t.Enter();
  t.Text("7").Enter().Enter().Text("3").Enter().Enter();
  t.Text("A   ").Enter().Enter().Enter().Text("S1  ").Enter().Enter().Enter();
  t.Text("uno").Enter();
  t.Key('x');
  t.Esc();
  RealTimeTranscription(t.App);
  EXPECT_EQ(Times(t.M.Transcript), (std::vector<std::string>{"07050350"}));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RealTimeCapture, TheRunningClockIsShownBeforeEveryPoll) {
  EditorApp t;
  Prepare(t, {0, 5, 0, 97});
  t.Keyboard.Delays = {5};
  t.Esc();
  RealTimeTranscription(t.App);
  // One hundredth passes per pause, and each poll finds the clock shown.
  EXPECT_EQ(t.Keyboard.ClockRows, (std::vector<std::string>{"00:05:00.97", "00:05:00.98", "00:05:00.99",
                                                             "00:05:01.00", "00:05:01.01", "00:05:01.02"}));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 5, 1, 2}));
}

TEST(RealTimeCapture, AnArrowStopsTheClockWithoutActingInTheForm) {
  EditorApp t;
  Prepare(t, {1, 0, 0, 0});
  t.Keyboard.Delays = {7, 0};
  t.Down();
  t.Keyboard.TypeExtended(keys::Del);
  t.Keyboard.TypeExtended(keys::Del);
  t.Text("02").Enter().Enter().Enter().Enter();
  t.Text("A   ").Enter().Enter().Enter().Text("S1  ").Enter().Enter().Enter().Enter();
  t.Key('x').Esc();
  RealTimeTranscription(t.App);
  EXPECT_EQ(Times(t.M.Transcript), std::vector<std::string>{"02000007"});
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RealTimeCapture, EscInTheFormStoresNothingAndCaptureGoesOn) {
  EditorApp t;
  Prepare(t, {0, 0, 0, 0});
  t.Keyboard.Delays = {100, 50};
  t.Enter().Enter().Esc();  // the record is left from the minutes field
  t.Key('x').Esc();
  RealTimeTranscription(t.App);
  EXPECT_EQ(CountRecords(t.M.Transcript), 0u);
  EXPECT_TRUE(t.Showed(311));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 0, 1, 50}));
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RealTimeCapture, NothingStartsWithoutCataloguesOrMemory) {
  {
    EditorApp t;
    t.Code("A   ");
    t.M.TranscriptionModified = false;
    t.Key('x');
    RealTimeTranscription(t.App);
    EXPECT_TRUE(t.Showed(304));
    EXPECT_FALSE(t.M.TranscriptionModified);
    EXPECT_TRUE(t.ScriptDone());
  }
  {
    EditorApp t(4099);
    Prepare(t, {0, 0, 0, 0});
    t.Key('x');
    RealTimeTranscription(t.App);
    EXPECT_TRUE(t.Showed(334));
    EXPECT_FALSE(t.M.TranscriptionModified);
    EXPECT_EQ(t.Keyboard.Polls, 0);
  }
}

TEST(RealTimeCapture, ClockWrapsAsATimeOfDayBelow24Hours) {
  EditorApp t;
  Prepare(t, {23, 59, 59, 0});
  t.Keyboard.Delays = {250};
  t.Esc();
  RealTimeTranscription(t.App);
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{0, 0, 1, 50}));
  EXPECT_EQ(t.At(60, 1, 11), "00:00:01.50");
}

TEST(TimeDialog, SetsTheStartTime) {
  EditorApp t;
  t.Text("1").Enter();                  // one digit: 01
  t.Text("60").Enter().Esc().Up();      // 60 minutes hold, even on Esc and Up
  t.Retype("5").Down().Enter().Text("7").Enter();
  SetStartTime(t.App);
  EXPECT_TRUE(t.Saw(30, 10, " Tiempo de Comienzo "));
  EXPECT_TRUE(t.Saw(38, 12, "h  m  s  cs"));
  EXPECT_TRUE(t.Saw(38, 13, "01 05 00"));  // each part shown with its zero once left
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{1, 5, 0, 7}));
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(60, 1, 11), "01:05:00.07");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(TimeDialog, EscLeavesTheClockAndTheMarkAlone) {
  EditorApp t;
  t.M.ObservationClock = {1, 2, 3, 4};
  t.Text("9").Esc();
  EXPECT_EQ(TimeDialog(t.App, TimeDialogMode::StartTime, t.M.ObservationClock), std::nullopt);
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{1, 2, 3, 4}));
  t.Text("9").Esc();
  SetStartTime(t.App);
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{1, 2, 3, 4}));
  EXPECT_FALSE(t.M.TranscriptionModified);
}

TEST(TimeDialog, IntervalModeReturnsTheIntervalWithoutMarkingModified) {
  EditorApp t;
  t.M.ObservationClock = {1, 2, 3, 4};
  t.Enter().Enter().Retype("50").Enter().Enter();
  EXPECT_EQ(TimeDialog(t.App, TimeDialogMode::Interval, {0, 0, 2, 0}), (ClockTime{0, 0, 50, 0}));
  EXPECT_TRUE(t.Saw(30, 10, " Intervalo de Tiempo "));
  EXPECT_TRUE(t.Saw(38, 13, "00 00 02 00"));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{1, 2, 3, 4}));
  EXPECT_FALSE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(60, 1, 11), "00:00:00.00");
}

}  // namespace
}  // namespace valdo::test
