/*
 * ParseByteCount accepts only plain decimal digits that fit its type; empty, null, suffixed,
 * signed or overflowing text gives nothing.
 */
#include <gtest/gtest.h>

#include "platform/Memory.h"

namespace valdo {

TEST(ParseByteCount, AcceptsDecimalOnly) {
  EXPECT_EQ(ParseByteCount("4100"), 4100u);
  EXPECT_EQ(ParseByteCount("0"), 0u);
  EXPECT_FALSE(ParseByteCount(""));
  EXPECT_FALSE(ParseByteCount(nullptr));
  EXPECT_FALSE(ParseByteCount("12k"));
  EXPECT_FALSE(ParseByteCount("-5"));
  EXPECT_FALSE(ParseByteCount("99999999999999999999999"));
}

}  // namespace valdo
