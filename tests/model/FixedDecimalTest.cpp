// The one fixed-decimal rule of every window, report and chart label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/FixedDecimal.h"

namespace valdo {
namespace {

TEST(FixedDecimal, HalvesAwayFromZeroNoNegativeZeroAndOverflow) {
  struct Case {
    double Value;
    int Width, Decimals;
    FixedOverflow Overflow;
    const char* Text;
  };
  const auto W = FixedOverflow::Widen, A = FixedOverflow::Asterisks;
  for (const Case& c : std::vector<Case>{
           {1.125, 0, 2, W, "1.13"},       // an exact half
           {-1.125, 0, 2, W, "-1.13"},
           {2.675, 0, 2, W, "2.68"},       // a decimal half a double holds a hair below
           {0.5, 0, 0, W, "1"},
           {2.5, 0, 0, W, "3"},
           {-2.5, 0, 0, W, "-3"},
           {1.124999, 0, 2, W, "1.12"},
           {-0.001, 0, 2, W, "0.00"},      // rounds to zero: no sign
           {-0.004999, 7, 2, W, "   0.00"},
           {-0.0, 5, 2, W, " 0.00"},
           {-0.005, 0, 2, W, "-0.01"},
           {0, 0, 0, W, "0"},
           {3.14159, 10, 4, W, "    3.1416"},
           {-12345.678912, 10, 4, W, "-12345.6789"},  // a report line widens
           {5000, 6, 2, A, "******"},       // a window column shows asterisks
           {5000, 7, 2, A, "5000.00"},
           {-999.99, 7, 2, A, "-999.99"},
           {-1000, 7, 2, A, "*******"},
           {123456789012.5, 0, 0, W, "123456789013"},
       }) {
    EXPECT_EQ(FixedDecimal(c.Value, c.Width, c.Decimals, c.Overflow), c.Text)
        << c.Value << " " << c.Width << " " << c.Decimals;
  }
}

}  // namespace
}  // namespace valdo
