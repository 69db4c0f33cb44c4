/*
 * Checks the event-time parser against a table of texts, each paired with the hundredths of a
 * second it should give, or with nullopt when the text must be refused. Seconds may be written
 * with a point or a comma, with an exponent, or in the hh:mm:ss and mm:ss clock forms. The other
 * tests check two things. Values past LargestEventTime are still returned, and ParseEventSeconds
 * refuses the clock forms.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "importer/EventTime.h"

namespace valdo {
namespace {

// One table row: the text handed to the parser and the hundredths expected, where nullopt means
// the parser must refuse it.
struct TimeCase {
  std::string Text;
  std::optional<std::int64_t> Hundredths;
};

// Each accepted form, rounding from the written digits (0.005 is exactly
// half a hundredth, which a binary fraction would round down), and the forms
// refused.
TEST(EventTimeTest, ReadsEveryFormAndRoundsHalfAwayFromZero) {
  const TimeCase cases[] = {
      {"12.5", 1250},
      {"12,5", 1250},
      {"0", 0},
      {"7", 700},
      {"1.004", 100},
      {"1.005", 101},
      {"2.675", 268},  // 2.675 is 2.67499999... as a double
      {"0.0049", 0},
      {"359999.99", LargestEventTime},
      {"1e+05", 10000000},
      {"3.5E2", 35000},
      {"5e-3", 1},
      {"01:02:03.04", 372304},
      {"1:02:03.04", 372304},
      {"99:59:59.99", LargestEventTime},
      {"00:00:59.995", 6000},
      {"01:02:03", 372300},
      {"02:03", 12300},
      {"02:03.5", 12350},
      {"00:00:07.125", 713},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"12.5s", std::nullopt},
      {"1.2.3", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"00:60:00", std::nullopt},
      {"00:00:60", std::nullopt},
      {"1:2:3", std::nullopt},
      {"00:00:07.", std::nullopt},
      {"00:00:07.1e2", std::nullopt},
      {"100:00:00", std::nullopt},
      {"::", std::nullopt},
  };
  for (const TimeCase& c : cases) {
    // The text goes into the failure message, so a failing row names its own input.
    EXPECT_EQ(ParseEventTime(c.Text), c.Hundredths) << "\"" << c.Text << "\"";
  }
}

TEST(EventTimeTest, TimesPastTheLargestComeBackForTheCallerToRefuse) {
  // The table gives 359999.99 as LargestEventTime, so 359999.995 rounds half up to one hundredth
  // more; the parser returns it and leaves the refusal to whoever calls it.
  EXPECT_EQ(ParseEventTime("359999.995"), LargestEventTime + 1);
  // Only the comparison is checked, with no exact value; the dereference relies on the parser
  // returning a value here.
  EXPECT_GT(*ParseEventTime("1e+30"), LargestEventTime);
}

TEST(EventTimeTest, SecondsOnlyRefuseTheClockForms) {
  // A plain seconds text parses exactly as it does with ParseEventTime.
  EXPECT_EQ(ParseEventSeconds("3.25"), 325);
  EXPECT_EQ(ParseEventSeconds("00:00:03.25"), std::nullopt);
}

}  // namespace
}  // namespace valdo
