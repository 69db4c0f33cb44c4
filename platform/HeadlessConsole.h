#pragma once
// Console for tests: keys come from a script, the grid is read back directly.
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/Console.h"

namespace valdo {

// Thrown when the program asks for a key and the script is used up, so a test
// that forgets a key fails instead of hanging.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("headless console: key script exhausted") {}
};

class HeadlessConsole : public Console {
 public:
  explicit HeadlessConsole(const ScreenGrid& grid) : Grid(grid) {}

  // Queue an ordinary key (its code) or an extended key (0 then its code).
  void Type(int code) { Keys.push_back(code); }
  void TypeExtended(int second) { Keys.push_back(0); Keys.push_back(second); }
  // Queue every byte of a code page 437 text as ordinary keys.
  void TypeText(const std::string& text) {
    for (unsigned char c : text) Keys.push_back(c);
  }

  int ReadKey() override {
    ++Reads;
    if (Keys.empty()) throw ScriptExhausted();
    int k = Keys.front();
    Keys.pop_front();
    return k;
  }
  bool KeyWaiting() override { ++Polls; return !Keys.empty(); }
  void Refresh() override {}

  std::optional<PixelSize> PicturePixels() override { return PicturePixelsAnswer; }
  void ShowPicture(const std::string& sixel, int column, int row) override {
    Picture = sixel;
    LastPicture = sixel;
    PictureColumn = column;
    PictureRow = row;
    ++PicturesShown;
  }
  void ClearPicture() override { Picture.clear(); }

  bool ScriptDone() const { return Keys.empty(); }
  int Reads = 0;
  int Polls = 0;
  // A test sets this to play a terminal that shows pictures.
  std::optional<PixelSize> PicturePixelsAnswer;
  std::string Picture;  // the one shown now, "" for none
  std::string LastPicture;
  int PictureColumn = 0;
  int PictureRow = 0;
  int PicturesShown = 0;

 private:
  const ScreenGrid& Grid;
  std::deque<int> Keys;
};

}  // namespace valdo
