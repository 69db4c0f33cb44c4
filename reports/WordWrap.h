#pragma once
// Where a long text is broken to fit a column width in a printed report.
#include <cstddef>
#include <string_view>

namespace valdo {

// Digits, ASCII letters and the code page 437 letters 128 to 167 ("Ç" to
// "º"); everything else separates words.
bool IsWrapWordCharacter(unsigned char c);

// The length of the first piece of text for width columns: the whole text
// when it is shorter than width; else up to and including the last separator
// among the first width characters; else width (a hard cut). A word ending
// exactly at column width while the text goes on still moves to the next
// piece. The rest begins right after the piece, nothing trimmed.
std::size_t FindWrapPoint(std::string_view text, std::size_t width);

}  // namespace valdo
