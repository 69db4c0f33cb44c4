#pragma once
// Time stamps: hhmmsscc texts, ordered as texts, which for 8 digits is
// chronological order. Texts read from files may be shorter or hold other
// characters; every helper accepts them.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/BoundedText.h"

namespace valdo {

inline constexpr std::size_t TimeStampLength = 8;
using TimeStamp = BoundedText<TimeStampLength>;

// The time a new record starts with.
inline constexpr std::string_view ZeroTimeStamp = "00000000";

// Hours, minutes, seconds and hundredths; also the observation clock.
struct ClockTime {
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  int Hundredths = 0;
  friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// A piece of a time stamp or of the clock line read as a decimal number:
// leading blanks are allowed; a missing, empty or non-numeric piece (or one
// too large for an int) is 0.
int ComponentValue(std::string_view piece);

// Characters 1-2, 3-4, 5-6 and 7-8, each read by ComponentValue.
ClockTime ComponentsOf(std::string_view time);

// Hundredths of a second since 00:00:00.00, exact.
std::int64_t TimeToHundredths(std::string_view time);

// hours x 3600 + minutes x 60 + seconds + hundredths / 100, rounded once
// (so 01020304 gives the double nearest to 3723.04).
double TimeToSeconds(std::string_view time);

// Each component with two digits (a leading 0 below 10) and the four joined;
// a value of 100 or more keeps all its digits and the text is cut to 8.
// Negative values count as 0.
TimeStamp ComposeTimeStamp(int hours, int minutes, int seconds, int hundredths);
TimeStamp ComposeTimeStamp(const ClockTime& clock);

// hh:mm:ss.cc: characters 1-2, ":", 3-4, ":", 5-6, ".", 7-8 (11 characters;
// the separators stay where a shorter stamp has no characters).
std::string DisplayForm(std::string_view time);
std::string DisplayForm(const ClockTime& clock);

}  // namespace valdo
