#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"
#include "reports/Utf8Report.h"

namespace valdo {

// The page frame's CR, LF and form feed stay controls; every other byte,
// control bytes held in the data included, becomes its glyph, so the text
// converts back to the printer bytes.
TEST(Utf8ReportTest, FrameControlsStayDataBytesBecomeGlyphs) {
  const std::string bytes = std::string("\xCD\xCD C\xA2" "digo\r\n\x0C\r\n") + "\x1B[2J\x10\x07\t\x7F" + "\r\n";
  const std::string text = Utf8Report(bytes);
  EXPECT_EQ(text, "══ Código\r\n\f\r\n←[2J►•○⌂\r\n");
  EXPECT_EQ(Cp437FromUtf8(text), bytes);
}

}  // namespace valdo
