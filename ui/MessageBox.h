#pragma once
// The one-line message box, centred on column 40, rows 17 to 21.
#include <string_view>

namespace valdo {

struct UiContext;

// Shows message number. With wait, waits for a key and restores the screen;
// without, returns at once and the box stays until the caller restores its own
// snapshot.
void MessageBox(UiContext& app, int number, bool wait);
// The same box for a text of its own (code page 437) that the catalogue does
// not hold, such as a printer fault.
void MessageBoxText(UiContext& app, std::string_view text, bool wait);

// A question: saves the screen, shows the message without waiting, reads keys
// until one of answers (ordinary key codes) arrives, restores the screen and
// returns that key. Extended keys are ignored.
int AskQuestion(UiContext& app, int number, std::string_view answers);

// The answers of an "(S/N)" question, with or without Esc.
inline constexpr std::string_view YesNo = "SsNn";
inline constexpr std::string_view YesNoEsc = "\x1bSsNn";
inline bool IsYes(int key) { return key == 'S' || key == 's'; }

}  // namespace valdo
