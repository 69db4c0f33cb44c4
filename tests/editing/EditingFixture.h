#pragma once
// A headless application for the editor tests: keys from a script, a manual
// clock, a fixed memory figure, and the screen as it stood at every key read
// (windows and messages are gone again once a command has returned).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "session/Application.h"
#include "session/StatusRows.h"
#include "model/Model.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/HeadlessConsole.h"
#include "platform/Keys.h"
#include "platform/Memory.h"
#include "support/GridDump.h"
#include "model/Messages.h"
#include "ui/Screen.h"

namespace valdo::test {

// A console whose keys can be held back on the manual clock: each delay in
// Delays holds the next key until that many hundredths after the poll that
// started waiting for it. Every read records the screen and may let time
// pass (TypingTime), as a user typing a record does.
class EditorConsole : public HeadlessConsole {
 public:
  EditorConsole(const ScreenGrid& grid, ManualClock& clock) : HeadlessConsole(grid), Grid(grid), Timer(clock) {}

  int ReadKey() override {
    Screens.push_back(Grid);
    Timer.Now += TypingTime;
    return HeadlessConsole::ReadKey();
  }
  bool KeyWaiting() override {
    ClockRows.push_back(TextAt(Grid, 60, 1, 11));
    const bool waiting = HeadlessConsole::KeyWaiting();
    if (Delays.empty()) return waiting;
    if (!Armed) {
      Armed = true;
      ReleaseAt = Timer.Now + Delays.front();
    }
    if (Timer.Now < ReleaseAt) return false;
    Armed = false;
    Delays.pop_front();
    return waiting;
  }

  std::deque<std::int64_t> Delays;
  std::int64_t TypingTime = 0;
  std::vector<ScreenGrid> Screens;
  // The clock on row 1 at every test whether a key is waiting.
  std::vector<std::string> ClockRows;

 private:
  const ScreenGrid& Grid;
  ManualClock& Timer;
  bool Armed = false;
  std::int64_t ReleaseAt = 0;
};

struct EditorApp {
  explicit EditorApp(std::uint64_t freeBytes = 1 << 24) : Memory(freeBytes) { DrawMainScreen(App); }

  ScreenGrid Grid;
  ManualClock Timer;
  EditorConsole Keyboard{Grid, Timer};
  FixedMemoryGauge Memory;
  Application App{Grid, Keyboard, Timer, Memory};
  Model& M = App.Model;

  EditorApp& Key(int code) { Keyboard.Type(code); return *this; }
  EditorApp& Enter() { return Key(keys::Enter); }
  EditorApp& Esc() { return Key(keys::Esc); }
  EditorApp& Tab() { return Key(keys::Tab); }
  EditorApp& Up() { Keyboard.TypeExtended(keys::Up); return *this; }
  EditorApp& Down() { Keyboard.TypeExtended(keys::Down); return *this; }
  EditorApp& Right() { Keyboard.TypeExtended(keys::Right); return *this; }
  EditorApp& Text(const std::string& utf8) { Keyboard.TypeText(Cp437FromUtf8(utf8)); return *this; }
  // Replaces the text of a field of at most 4 characters (the cursor starts
  // on its first character).
  EditorApp& Retype(const std::string& utf8) {
    for (int i = 0; i < 4; ++i) Keyboard.TypeExtended(keys::Del);
    return Text(utf8);
  }

  CatalogEntry* Code(const std::string& key, const std::string& description = "") {
    return AppendEntry(M, M.Codes, key, description, MemoryCheck::None);
  }
  CatalogEntry* Subject(const std::string& key, const std::string& description = "") {
    return AppendEntry(M, M.Subjects, key, description, MemoryCheck::None);
  }
  TranscriptRecord* Record(const std::string& time, const std::string& code1, const std::string& subject1,
                           const std::string& observation = "", const std::string& code2 = "",
                           const std::string& subject2 = "") {
    RecordValue value;
    value.Time = time;
    value.Pairs[0].Code = code1;
    value.Pairs[0].Subject = subject1;
    value.Pairs[1].Code = code2;
    value.Pairs[1].Subject = subject2;
    value.Observation = observation;
    return InsertRecord(M, M.Transcript, value, MemoryCheck::None);
  }

  // True when the UTF-8 text stood at (column, row) while some key was read.
  bool Saw(int column, int row, const std::string& text) const {
    const int count = static_cast<int>(Cp437FromUtf8(text).size());
    for (const ScreenGrid& screen : Keyboard.Screens)
      if (TextAt(screen, column, row, count) == text) return true;
    return false;
  }
  // True when the message stood on row 18 while some key was read.
  bool Showed(int message) const {
    const std::string text = Utf8FromCp437(MessageText(message, ShownPath(App.TranscriptionFileName)));
    for (const ScreenGrid& screen : Keyboard.Screens)
      if (TextAt(screen, 1, 18, ScreenColumns).find(text) != std::string::npos) return true;
    return false;
  }
  bool ScriptDone() const { return Keyboard.ScriptDone(); }
  std::string At(int column, int row, int count) const { return TextAt(Grid, column, row, count); }
  std::string Dump(int fromRow = 1, int toRow = ScreenRows) const { return DumpGrid(Grid, fromRow, toRow); }
};

// Keys of the list, in order.
inline std::vector<std::string> Keys(const CatalogList& list) {
  std::vector<std::string> keys;
  for (const CatalogEntry* e = First(list); e; e = Next(e)) keys.push_back(e->Key().Str());
  return keys;
}

}  // namespace valdo::test
