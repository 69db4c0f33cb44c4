/*
 * Converts between time stamps kept as text of four two-character fields (hours, minutes, seconds
 * and hundredths, in that order) and numbers. Piece cuts out a field by index and ComponentValue
 * reads it; ComponentsOf, TimeToHundredths and TimeToSeconds build on both. ComposeTimeStamp
 * writes the fields back, and DisplayForm adds separators. Missing or unreadable fields read as
 * zero.
 */
#include "model/TimeStamp.h"

namespace valdo {

// Leading spaces are skipped, so " 5" reads 5; an empty or blank piece, any other character, or a
// value above INT32_MAX gives 0.
int ComponentValue(std::string_view piece) {
  std::size_t i = 0;
  while (i < piece.size() && piece[i] == ' ') ++i;
  if (i == piece.size()) return 0;
  std::int64_t value = 0;
  for (; i < piece.size(); ++i) {
    if (piece[i] < '0' || piece[i] > '9') return 0;
    value = value * 10 + (piece[i] - '0');
    if (value > INT32_MAX) return 0;  // no such component: not a number of ours
  }
  return static_cast<int>(value);
}

namespace {

std::string_view Piece(std::string_view time, std::size_t index) {
  // Index 2 covers characters 4 and 5; a field past the end is empty, and a short last field keeps
  // one character.
  std::size_t from = index * 2;
  return from < time.size() ? time.substr(from, 2) : std::string_view();
}

void AppendComponent(std::string& text, int value) {
  if (value < 0) value = 0;
  // Only a value below 10 is padded: 7 becomes "07", while 42 stays "42".
  if (value < 10) text += '0';
  text += std::to_string(value);
}

}  // namespace

ClockTime ComponentsOf(std::string_view time) {
  return {ComponentValue(Piece(time, 0)), ComponentValue(Piece(time, 1)), ComponentValue(Piece(time, 2)),
          ComponentValue(Piece(time, 3))};
}

std::int64_t TimeToHundredths(std::string_view time) {
  ClockTime c = ComponentsOf(time);
  // "01023045" gives 360000 + 12000 + 3000 + 45 = 375045; the 64-bit factors keep large hour
  // values from overflowing int.
  return std::int64_t{c.Hours} * 360000 + std::int64_t{c.Minutes} * 6000 + std::int64_t{c.Seconds} * 100 +
         c.Hundredths;
}

// 375045 hundredths become 3750.45.
double TimeToSeconds(std::string_view time) { return static_cast<double>(TimeToHundredths(time)) / 100.0; }

TimeStamp ComposeTimeStamp(int hours, int minutes, int seconds, int hundredths) {
  std::string text;
  AppendComponent(text, hours);
  AppendComponent(text, minutes);
  AppendComponent(text, seconds);
  AppendComponent(text, hundredths);
  return TimeStamp(text);
}

TimeStamp ComposeTimeStamp(const ClockTime& clock) {
  return ComposeTimeStamp(clock.Hours, clock.Minutes, clock.Seconds, clock.Hundredths);
}

std::string DisplayForm(std::string_view time) {
  // "01023045" becomes "01:02:30.45"; a shorter text leaves empty fields, so "0102" becomes
  // "01:02:.".
  std::string text(Piece(time, 0));
  text += ':';
  text += Piece(time, 1);
  text += ':';
  text += Piece(time, 2);
  text += '.';
  text += Piece(time, 3);
  return text;
}

// The clock goes through ComposeTimeStamp first, so a negative field shows as 00 and a single
// digit gets its leading zero.
std::string DisplayForm(const ClockTime& clock) { return DisplayForm(ComposeTimeStamp(clock).View()); }

}  // namespace valdo
