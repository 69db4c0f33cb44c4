#pragma once
// A real xterm in its VT340 mode, which shows sixel graphics, on a virtual
// display of its own (Xvfb): keys are typed with xdotool and the screen is
// read back as pixels with xwd. Every wait is bounded.
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/PngPixels.h"

namespace valdo::e2e {

class XtermSession {
 public:
  XtermSession() = default;
  ~XtermSession();
  XtermSession(const XtermSession&) = delete;
  XtermSession& operator=(const XtermSession&) = delete;

  // Whether Xvfb, xterm, xdotool and xwd are installed.
  static bool ToolsPresent();

  // Starts the display, then an 80 x 25 xterm with the built-in 6 x 13 font
  // at the top-left corner running `program` in `directory` with `env`
  // added; true once its window is there.
  bool Start(const std::string& program, const std::string& directory, const std::vector<std::string>& env);
  // Types keys by their X names ("space", "Return", "Right"...), one by one.
  void Keys(const std::vector<std::string>& names);
  // The whole display; empty when it cannot be read.
  test::RgbPicture Screenshot() const;

 private:
  std::string Display;
  pid_t Server = -1;
  pid_t Terminal = -1;
};

}  // namespace valdo::e2e
