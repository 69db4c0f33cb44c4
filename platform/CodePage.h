#pragma once
// Code page 437, the character set of every text inside the program.
//
// Source literals are written in UTF-8 and converted once with Cp437FromUtf8
// (or the _cp literal: "Códigos"_cp). Only the terminal backend and the test
// harness convert back to Unicode, with the full table: bytes 0-31 and 127
// stand for their glyphs (16 is a right-pointing triangle, 24 an up arrow),
// never for control characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace valdo {

// The glyph that shows a code page 437 byte. Byte 0 shows as a blank.
char32_t UnicodeOfCp437(unsigned char byte);

// The byte of a Unicode character, or nothing when code page 437 has no form
// for it. ASCII control characters keep their own code (so "\r\n" survives a
// conversion), and their glyphs give the same code (U+25BA gives 16).
std::optional<unsigned char> Cp437OfUnicode(char32_t character);

// Converts UTF-8 text to code page 437; characters without a code page 437
// form and malformed UTF-8 bytes are dropped.
std::string Cp437FromUtf8(std::string_view utf8);

// The same for showing a name that stays in its own bytes on the system:
// each character without a code page 437 form, and each malformed byte, is
// shown as "?" so that the name never looks like another one.
std::string Cp437ShownFromUtf8(std::string_view utf8);

// Converts code page 437 bytes to UTF-8, every byte shown as its glyph.
std::string Utf8FromCp437(std::string_view cp437);

// Appends the UTF-8 form of one Unicode character.
void AppendUtf8(std::string& out, char32_t character);

// "Texto con acentos"_cp is the code page 437 form of a UTF-8 literal.
inline std::string operator""_cp(const char* utf8, std::size_t length) {
  return Cp437FromUtf8(std::string_view(utf8, length));
}

}  // namespace valdo
