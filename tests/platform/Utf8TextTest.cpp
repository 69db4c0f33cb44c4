/*
 * Checks that whole-buffer UTF-8 detection and the incremental Utf8Scan give the same answer
 * however the bytes arrive. It also checks that UTF-8 converts to code page 437 with each
 * unmappable sequence turned into '?' and counted, and that Utf8CompleteLength drops only a
 * trailing sequence that was cut short.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8Text.h"

namespace valdo {
namespace {

// Utf8BeyondAscii is true only for well-formed UTF-8 holding at least one multibyte sequence, so
// ASCII-only and empty input give false.
struct ScanCase {
  std::string Name;
  std::string Bytes;
  bool Utf8BeyondAscii;
};

// Fed whole, byte by byte, and in two pieces at every cut: the answer is the
// same however a file's blocks fall.
TEST(Utf8TextTest, TellsUtf8FromCodePage437InAnyPieces) {
  const ScanCase cases[] = {
      {"ASCII only", "hola\r\n", false},
      {"empty", "", false},
      {"two-byte", "ni\xC3\xB1o", true},
      {"three-byte", "\xE2\x82\xAC", true},
      {"four-byte", "\xF0\x9F\x98\x80", true},
      {"code page 437 accent", "ni\xA4o", false},
      {"lead byte cut at the end", "ni\xC3", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three-byte", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"continuation without lead", "a\x80", false},
      {"good then bad", "\xC3\xB1 \xA4", false},
      {"lead followed by ASCII", "\xC3o", false},
  };
  for (const ScanCase& c : cases) {
    EXPECT_EQ(IsUtf8BeyondAscii(c.Bytes), c.Utf8BeyondAscii) << c.Name;
    Utf8Scan single;
    for (char byte : c.Bytes) single.Feed(std::string_view(&byte, 1));
    EXPECT_EQ(single.Valid() && single.Multibyte(), c.Utf8BeyondAscii) << c.Name << " byte by byte";
    // The cut runs from 0 to the size inclusive, so an empty first or second piece is tried too.
    for (std::size_t cut = 0; cut <= c.Bytes.size(); ++cut) {
      Utf8Scan pieces;
      pieces.Feed(std::string_view(c.Bytes).substr(0, cut));
      pieces.Feed(std::string_view(c.Bytes).substr(cut));
      EXPECT_EQ(pieces.Valid() && pieces.Multibyte(), c.Utf8BeyondAscii) << c.Name << " cut at " << cut;
    }
  }
}

TEST(Utf8TextTest, ConvertsWithQuestionMarksCounted) {
  std::size_t replaced = 0;
  // Two sequences have no code page 437 byte and become counted '?'; the sequence mapped to byte
  // 0x01 converts without being counted.
  EXPECT_EQ(Cp437FromUtf8Counting("ni\xC3\xB1o \xE2\x82\xAC\r\n\xE2\x98\xBA \xC5\xBE", replaced),
            "ni\xA4o ?\r\n\x01 ?");
  EXPECT_EQ(replaced, 2u);
  EXPECT_EQ(Cp437FromUtf8Counting("a\xFFz", replaced), "a?z");
  // The counter is not reset between calls, so the single bad byte 0xFF raises it from 2 to 3.
  EXPECT_EQ(replaced, 3u);
}

TEST(Utf8TextTest, CompleteLengthLeavesOnlyACutSequence) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"abc", 3}, {"ab\xC3", 2}, {"ab\xC3\xB1", 4}, {"a\xE2\x82", 1}, {"a\xE2\x82\xAC", 4}, {"\xF0\x9F\x98", 0},
  };
  // A cut three-byte sequence after "a" leaves length 1, and three bytes of a four-byte sequence
  // leave 0.
  for (const auto& [bytes, length] : cases) EXPECT_EQ(Utf8CompleteLength(bytes), length) << bytes;
}

}  // namespace
}  // namespace valdo
