#pragma once
// Arithmetic of the running observation clock, on a count of hundredths of a
// second. The clock is derived from elapsed monotonic time; the machine's time
// of day is never touched.
#include <cstdint>

#include "model/TimeStamp.h"

namespace valdo {

constexpr std::int64_t HundredthsPerHour = 360000;
constexpr std::int64_t HundredthsPerDay = 24 * HundredthsPerHour;
// The clock shows two digits of hours, so it can hold 00:00:00.00 to 99:59:59.99.
constexpr std::int64_t ClockRange = 100 * HundredthsPerHour;

std::int64_t ClockHundredths(const ClockTime& parts);
ClockTime ClockTimeOf(std::int64_t hundredths);

// The clock value after running for elapsed hundredths from start. A start
// below 24 hours wraps like a time of day (23:59:59.99 to 00:00:00.00); a
// start of 24 hours or more, which only the time dialog can set, counts on and
// wraps after 99:59:59.99.
ClockTime RunClockOn(const ClockTime& start, std::int64_t elapsed);

}  // namespace valdo
