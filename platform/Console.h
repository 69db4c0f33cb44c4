#pragma once
// A console shows a ScreenGrid and delivers keys. The terminal backend paints
// the grid whenever the program waits for or polls the keyboard; the headless
// backend only replays a scripted key queue.
//
// Keys follow the one-code scheme of the keyboard: an ordinary key gives its
// character code (code page 437); an extended key gives 0 on one read and its
// second code on the next (see platform/Keys.h).
#include <optional>
#include <string>

#include "platform/ScreenGrid.h"

namespace valdo {

struct PixelSize {
  int Width = 0;
  int Height = 0;
};

class Console {
 public:
  virtual ~Console() = default;
  // Blocks until a key is available; shows the grid first.
  virtual int ReadKey() = 0;
  // Non-blocking: true when ReadKey would return at once; shows the grid.
  virtual bool KeyWaiting() = 0;
  // Shows the grid now (used where the program draws without reading keys).
  virtual void Refresh() = 0;
  // True once the session has been asked to end (the next ReadKey or
  // KeyWaiting ends it). Takes no key, so long loops may ask it often.
  virtual bool EndRequested() { return false; }
  // Takes an Esc that is the next key waiting and tells so; any other key
  // stays for ReadKey. Never blocks, never ends the session; for work that
  // Esc may stop (a print under way). A console that cannot look ahead says
  // false.
  virtual bool TakeEscape() { return false; }

  // Pictures (sixel graphics), on a terminal that shows them: the pixels of
  // the screen's 80 x 25 cells there, nothing elsewhere. The first call may
  // wait a moment for the terminal's answer to whether it shows them.
  virtual std::optional<PixelSize> PicturePixels() { return std::nullopt; }
  // Lays the picture over the grid from the cell (column, row) at each paint
  // until ClearPicture, which shows the grid whole again.
  virtual void ShowPicture(const std::string& /*sixel*/, int /*column*/, int /*row*/) {}
  virtual void ClearPicture() {}
};

}  // namespace valdo
