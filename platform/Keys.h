#pragma once
// Key codes of the one-code/two-code keyboard scheme.
namespace valdo::keys {

// Ordinary codes.
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int CtrlY = 25;  // also the print key
constexpr int Extended = 0;  // first code of an extended key

// Second codes of extended keys.
constexpr int ShiftTab = 15;
constexpr int AltP = 25;
constexpr int F1 = 59;
constexpr int F2 = 60;
constexpr int F10 = 68;
constexpr int Home = 71;
constexpr int Up = 72;
constexpr int PgUp = 73;
constexpr int Left = 75;
constexpr int Right = 77;
constexpr int End = 79;
constexpr int Down = 80;
constexpr int PgDn = 81;
constexpr int Ins = 82;
constexpr int Del = 83;

// The print key as menus and list windows see it (Alt+P's second code and
// Ctrl+Y's character are both 25).
constexpr int Print = 25;

}  // namespace valdo::keys
