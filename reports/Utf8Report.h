#pragma once
// A report's printer bytes as UTF-8 text: the line ends and form feeds of the
// page frame stay as they are, every other byte becomes the UTF-8 of its code
// page 437 glyph (so a control byte held in the data never reaches a terminal
// as a control). Cp437FromUtf8 of the result gives the printer bytes back,
// except that a NUL byte comes back as a blank.
#include <string>
#include <string_view>

namespace valdo {

void AppendUtf8Report(std::string& out, std::string_view cp437);
std::string Utf8Report(std::string_view cp437);

}  // namespace valdo
