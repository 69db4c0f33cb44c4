#pragma once
// The interval of the two-observer analyses as the time dialog edits it:
// hours, minutes, seconds and hundredths of the observation clock's fields.
#include <cmath>

#include "model/TimeStamp.h"

namespace valdo {

// The whole seconds (truncated) split into hours, minutes and seconds, and
// the fraction as hundredths rounded to the nearest.
inline ClockTime IntervalClock(double interval) {
  const double whole = std::trunc(interval);
  const long long s = static_cast<long long>(whole);
  ClockTime clock;
  clock.Hours = static_cast<int>(s / 3600);
  clock.Minutes = static_cast<int>((s - clock.Hours * 3600LL) / 60);
  clock.Seconds = static_cast<int>(s - clock.Hours * 3600LL - clock.Minutes * 60LL);
  clock.Hundredths = static_cast<int>(std::lround((interval - whole) * 100));
  return clock;
}

inline double IntervalFromClock(const ClockTime& clock) {
  return clock.Hours * 3600.0 + clock.Minutes * 60.0 + clock.Seconds + clock.Hundredths / 100.0;
}

}  // namespace valdo
