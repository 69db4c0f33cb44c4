#include <gtest/gtest.h>

#include "model/KeyCell.h"
#include "model/TimeStamp.h"

namespace valdo {
namespace {

TEST(TimeStamp, ConvertsToSecondsAndDisplayForm) {
  struct Case {
    const char* Time;
    std::int64_t Hundredths;
    const char* Display;
  };
  const Case cases[] = {
      {"01020304", 372304, "01:02:03.04"},
      {"00000000", 0, "00:00:00.00"},
      {"99595999", 99 * 360000 + 59 * 6000 + 59 * 100 + 99, "99:59:59.99"},
      // Pieces that are not numbers read as 0; a short stamp keeps the separators.
      {"1a000005", 5, "1a:00:00.05"},
      {"0102", 372000, "01:02:."},
      {"", 0, "::."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Time);
    EXPECT_EQ(TimeToHundredths(c.Time), c.Hundredths);
    EXPECT_DOUBLE_EQ(TimeToSeconds(c.Time), static_cast<double>(c.Hundredths) / 100.0);
    EXPECT_EQ(DisplayForm(c.Time), c.Display);
  }
  EXPECT_EQ(TimeToSeconds("01020304"), 3723.04);
}

TEST(TimeStamp, ComponentValueAcceptsLeadingBlanksOnly) {
  const std::pair<const char*, int> cases[] = {
      {"07", 7}, {" 7", 7}, {"7 ", 0}, {"  ", 0}, {"", 0}, {"1a", 0}, {"-1", 0}, {"99", 99},
      {"2147483647", 2147483647}, {"99999999999999999999", 0},
  };
  for (const auto& [piece, value] : cases) EXPECT_EQ(ComponentValue(piece), value) << '"' << piece << '"';
  EXPECT_EQ(ComponentsOf("12 3a456"), (ClockTime{12, 3, 0, 56}));
}

TEST(TimeStamp, ComposesTwoDigitsPerComponent) {
  EXPECT_EQ(ComposeTimeStamp(1, 2, 3, 4), "01020304");
  EXPECT_EQ(ComposeTimeStamp(ClockTime{12, 5, 59, 99}), "12055999");
  EXPECT_EQ(ComposeTimeStamp(-3, 0, 0, 0), "00000000");
  // Three digits of hours push the text past 8 characters: it is cut.
  EXPECT_EQ(ComposeTimeStamp(100, 1, 2, 3), "10001020");
  EXPECT_EQ(DisplayForm(ClockTime{0, 1, 2, 3}), "00:01:02.03");
}

TEST(KeyCell, PaddingAndKinds) {
  EXPECT_EQ(PadKey("ab"), "ab  ");
  EXPECT_EQ(PadKey(""), "    ");
  EXPECT_EQ(PadKey("abcdef"), "abcd");
  EXPECT_NE(KeyCell("ab"), KeyCell("ab  "));
  EXPECT_NE(KeyCell("ab  "), KeyCell("AB  "));
  EXPECT_EQ(KeyCell("abcdef"), "abcd");
  EXPECT_TRUE(IsNoKey("    "));
  EXPECT_TRUE(IsNoKey(""));
  EXPECT_FALSE(IsNoKey("  a "));
  EXPECT_TRUE(IsGroupKey("*G  "));
  EXPECT_FALSE(IsGroupKey(" *G "));
  EXPECT_TRUE(IsGeneratedKey("+12"));
  EXPECT_FALSE(IsGeneratedKey(""));
  // Text order is byte order, so bytes above 127 sort after ASCII; a text
  // sorts before a longer one it begins.
  EXPECT_LT(KeyCell("z"), KeyCell("\x81"));
  EXPECT_TRUE(TimeStamp("0001") < "00010000");
  EXPECT_TRUE(TimeStamp("00000200") > std::string("00000100"));
  EXPECT_TRUE(TimeStamp("ab") >= std::string_view("ab"));
}

}  // namespace
}  // namespace valdo
