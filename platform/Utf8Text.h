#pragma once
// Telling UTF-8 text from code page 437 bytes, and converting it with a
// count of what code page 437 cannot hold.
//
// A file edited in a modern editor is often UTF-8; every byte of it then
// forms a well-formed sequence (no overlong forms, no surrogates, nothing
// past U+10FFFF). A code page 437 text with accents almost never does.
#include <cstddef>
#include <string>
#include <string_view>

namespace valdo {

// The length of the well-formed UTF-8 sequence at the start of bytes (1 for
// an ASCII byte), and its character; 0 when the bytes there are not one
// (cut short counts as not one).
std::size_t DecodeUtf8(std::string_view bytes, char32_t& character);

// Checks bytes that arrive in pieces: a sequence may be split between two.
class Utf8Scan {
 public:
  void Feed(std::string_view bytes);
  // Every byte fed so far forms well-formed sequences, and none is left cut
  // short at the end.
  bool Valid() const { return !Broken && CarryLength == 0; }
  // At least one sequence of two bytes or more was seen.
  bool Multibyte() const { return SawMultibyte; }
  // A byte fed so far can be no part of UTF-8, whatever follows.
  bool Failed() const { return Broken; }

 private:
  bool Broken = false;
  bool SawMultibyte = false;
  char Carry[4] = {};
  std::size_t CarryLength = 0;
};

// The length of the bytes without a sequence cut short at their end (the
// rest may follow in the next piece of a file).
std::size_t Utf8CompleteLength(std::string_view bytes);

// True when the text is UTF-8 that holds characters beyond ASCII.
bool IsUtf8BeyondAscii(std::string_view bytes);

// Converts UTF-8 to code page 437: a character code page 437 lacks, and a
// byte that is not well-formed UTF-8, becomes "?", counted in replaced.
std::string Cp437FromUtf8Counting(std::string_view utf8, std::size_t& replaced);
// The same, appended to out (a reader that keeps many texts in one buffer).
void AppendCp437FromUtf8(std::string& out, std::string_view utf8, std::size_t& replaced);

}  // namespace valdo
