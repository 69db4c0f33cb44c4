/*
 * Checks the code page 437 conversions both ways: single bytes to Unicode glyphs, glyphs back to
 * bytes, and whole strings between UTF-8 and code page 437. Control bytes are expected to show as
 * visible glyphs rather than act as controls. UTF-8 input that has no code page 437 form, or that
 * is broken, is expected to be dropped rather than passed through.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"

namespace valdo {

// Byte 0 and byte 32 both give a plain space, so the byte-to-glyph direction is not one-to-one at
// that point.
TEST(CodePage, GlyphsOfControlBytesAndGraphics) {
  struct Case {
    unsigned char Byte;
    char32_t Glyph;
  };
  const Case cases[] = {
      {0, U' '},    {1, U'☺'},    {2, U'☻'},   {7, U'•'},    {8, U'◘'},   {10, U'◙'},  {13, U'♪'},
      {16, U'►'},   {17, U'◄'},   {24, U'↑'},  {25, U'↓'},   {26, U'→'},  {27, U'←'},  {29, U'↔'},
      {31, U'▼'},   {32, U' '},   {65, U'A'},  {126, U'~'},  {127, U'⌂'}, {128, U'Ç'}, {130, U'é'},
      {160, U'á'},  {161, U'í'},  {162, U'ó'}, {163, U'ú'},  {164, U'ñ'}, {165, U'Ñ'}, {168, U'¿'},
      {173, U'¡'},  {176, U'░'},  {177, U'▒'}, {178, U'▓'},  {179, U'│'}, {191, U'┐'}, {192, U'└'},
      {196, U'─'},  {217, U'┘'},  {218, U'┌'}, {219, U'█'},  {225, U'ß'}, {230, U'µ'}, {240, U'≡'},
      {248, U'°'},  {250, U'·'},  {254, U'■'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnicodeOfCp437(c.Byte), c.Glyph) << "byte " << int(c.Byte);
  }
}

// A glyph passes only if it is at least 0x20, is not 0x7F, and lies outside 0x80..0x9F. This holds
// for all 256 bytes.
TEST(CodePage, NoByteMapsToAControlCharacter) {
  for (int b = 0; b < 256; ++b) {
    char32_t g = UnicodeOfCp437(static_cast<unsigned char>(b));
    EXPECT_TRUE(g >= 0x20 && g != 0x7F && !(g >= 0x80 && g < 0xA0)) << "byte " << b;
  }
}

// Both loops start at 1 because byte 0 shares the space glyph with byte 32, and a space can only
// map back to one of them.
TEST(CodePage, EveryByteRoundTripsThroughItsGlyph) {
  for (int b = 1; b < 256; ++b) {
    auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(Cp437OfUnicode(UnicodeOfCp437(byte)), byte) << "byte " << b;
  }
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Cp437FromUtf8(Utf8FromCp437(all)), all);
}

// Tabs, CR, LF and Esc pass through unchanged in this direction. A truncated sequence, a bad
// continuation byte or an overlong form drops the broken bytes and keeps the rest.
TEST(CodePage, Utf8ToCp437) {
  struct Case {
    std::string Utf8;
    std::string Cp437;
  };
  const Case cases[] = {
      {"Códigos", "C\xA2" "digos"},
      {"Análisis de Frecuencias", "An\xA0lisis de Frecuencias"},
      {"AÑO ¿sí?", "A\xA5O \xA8s\xA1?"},
      {" ≡ ", " \xF0 "},
      {"h──m", "h\xC4\xC4m"},
      {"\r\n\t\x1b", "\r\n\t\x1b"},
      {"►↑", "\x10\x18"},
      {"a€b", "ab"},                 // no code page 437 form
      {"a😀b", "ab"},                // four-byte form, none either
      {"a\xC3", "a"},                // cut short
      {"a\xC3(b", "a(b"},            // bad continuation byte
      {"a\xC0\x80" "b", "ab"},       // overlong NUL
      {"\xE2\x82", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437FromUtf8(c.Utf8), c.Cp437) << c.Utf8;
  }
}

TEST(CodePage, Cp437ToUtf8) {
  EXPECT_EQ(Utf8FromCp437("C\xA2" "digos"), "Códigos");
  EXPECT_EQ(Utf8FromCp437(std::string("\x00\x10\xB1\xFE", 4)), " ►▒■");
  // In this direction CR and LF come out as their glyphs, not as line breaks.
  EXPECT_EQ(Utf8FromCp437("\r\n"), "♪◙");
}

TEST(CodePage, LiteralHelper) {
  EXPECT_EQ("Sujetos ≡ ñ"_cp, "Sujetos \xF0 \xA4");
  // A glyph with no byte, such as the euro sign, gives a result that tests false.
  EXPECT_FALSE(Cp437OfUnicode(U'€'));
  EXPECT_EQ(Cp437OfUnicode(U'▒'), 177);
}

}  // namespace valdo
