/*
 * Checks RunClockOn, which adds elapsed hundredths to a ClockTime and carries through seconds,
 * minutes and hours, wrapping at a day below 24 hours and only after 99:59:59.99 from 24 hours on,
 * and the conversions between a ClockTime and its count of hundredths.
 */
#include "editing/ClockArithmetic.h"

#include <gtest/gtest.h>

namespace valdo {
namespace {

struct RunCase {
  ClockTime Start;
  std::int64_t Elapsed;
  ClockTime Expected;
};

TEST(ClockArithmetic, RunsOnWithCarriesAndWraps) {
  const RunCase cases[] = {
      {{0, 5, 0, 0}, 350, {0, 5, 3, 50}},
      {{0, 0, 59, 99}, 1, {0, 1, 0, 0}},
      {{0, 59, 59, 99}, 1, {1, 0, 0, 0}},
      {{12, 34, 56, 78}, 0, {12, 34, 56, 78}},
      // Below 24 hours the clock wraps like a time of day.
      {{23, 59, 59, 99}, 1, {0, 0, 0, 0}},
      {{23, 59, 59, 0}, 250, {0, 0, 1, 50}},
      {{0, 0, 0, 0}, HundredthsPerDay + 7, {0, 0, 0, 7}},
      // From 24 hours on it counts on, and wraps only after 99:59:59.99.
      {{24, 0, 0, 0}, 100, {24, 0, 1, 0}},
      {{30, 59, 59, 99}, 1, {31, 0, 0, 0}},
      {{99, 59, 59, 99}, 1, {0, 0, 0, 0}},
      {{99, 59, 59, 90}, 20, {0, 0, 0, 10}},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(RunClockOn(c.Start, c.Elapsed), c.Expected)
        << c.Start.Hours << ":" << c.Start.Minutes << ":" << c.Start.Seconds << "."
        << c.Start.Hundredths << " + " << c.Elapsed;
  }
}

TEST(ClockArithmetic, SplitsAndJoinsHundredths) {
  ClockTime parts{99, 59, 59, 99};
  // The latest reading, 99:59:59.99, is one below ClockRange, the count at which running on wraps
  // to zero.
  EXPECT_EQ(ClockHundredths(parts), ClockRange - 1);
  EXPECT_EQ(ClockTimeOf(ClockHundredths(parts)), parts);
  // 1 hour is 360000 hundredths, 2 minutes 12000, 3 seconds 300, plus 4: 372304.
  EXPECT_EQ(ClockHundredths({1, 2, 3, 4}), 372304);
}

}  // namespace
}  // namespace valdo
