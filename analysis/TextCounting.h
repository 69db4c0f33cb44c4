#pragma once
// Counting in observation texts: words, letters and the occurrences of a
// partition text. Texts are code page 437 bytes.
#include <cstdint>
#include <string_view>

namespace valdo {

// Digits, the letters A-Z and a-z, and the code page 437 characters 128-154
// ("Ç" to "Ü") and 160-165 ("á" to "Ñ"); everything else separates words.
bool IsWordCharacter(unsigned char c);

// The number of maximal runs of word characters.
std::int32_t CountWords(std::string_view text);

// The number of word characters (digits count as letters).
std::int32_t CountLetters(std::string_view text);

// How often part occurs in text, each match also consuming the character
// that follows it: "aa" occurs once in "aaaa" and twice in "aa aa". An empty
// part occurs nowhere. Exact and case-sensitive.
std::int32_t CountOccurrences(std::string_view part, std::string_view text);

}  // namespace valdo
