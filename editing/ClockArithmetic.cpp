/*
 * Converts clock parts to and from a count of hundredths, and runs a clock on by an elapsed count.
 */
#include "editing/ClockArithmetic.h"

namespace valdo {

std::int64_t ClockHundredths(const ClockTime& parts) {
  return parts.Hours * HundredthsPerHour + parts.Minutes * 6000LL + parts.Seconds * 100LL +
         parts.Hundredths;
}

ClockTime ClockTimeOf(std::int64_t hundredths) {
  ClockTime parts;
  // Hours are not wrapped: 9012345 gives 25:02:03.45.
  parts.Hours = static_cast<int>(hundredths / HundredthsPerHour);
  parts.Minutes = static_cast<int>(hundredths / 6000 % 60);
  parts.Seconds = static_cast<int>(hundredths / 100 % 60);
  parts.Hundredths = static_cast<int>(hundredths % 100);
  return parts;
}

ClockTime RunClockOn(const ClockTime& start, std::int64_t elapsed) {
  std::int64_t range = start.Hours < 24 ? HundredthsPerDay : ClockRange;
  // A negative elapsed count adds nothing.
  std::int64_t value = ClockHundredths(start) + (elapsed > 0 ? elapsed : 0);
  value %= range;
  if (value < 0) value += range;
  return ClockTimeOf(value);
}

}  // namespace valdo
