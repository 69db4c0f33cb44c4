#pragma once
// Arithmetic of the running observation clock, on a count of hundredths of a
// second. The clock is derived from elapsed monotonic time; the machine's time
// of day is never touched.
#include <cstdint>

namespace valdo {

constexpr std::int64_t HundredthsPerHour = 360000;
constexpr std::int64_t HundredthsPerDay = 24 * HundredthsPerHour;
// The clock shows two digits of hours, so it can hold 00:00:00.00 to 99:59:59.99.
constexpr std::int64_t ClockRange = 100 * HundredthsPerHour;

struct ClockParts {
  int Hours = 0, Minutes = 0, Seconds = 0, Hundredths = 0;
  bool operator==(const ClockParts&) const = default;
};

std::int64_t ClockHundredths(const ClockParts& parts);
ClockParts ClockPartsOf(std::int64_t hundredths);

// The clock value after running for elapsed hundredths from start. A start
// below 24 hours wraps like a time of day (23:59:59.99 to 00:00:00.00); a
// start of 24 hours or more, which only the time dialog can set, counts on and
// wraps after 99:59:59.99.
ClockParts RunClockOn(const ClockParts& start, std::int64_t elapsed);

}  // namespace valdo
