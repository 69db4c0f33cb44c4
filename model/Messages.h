#pragma once
// The message catalogue: every text shown to the user by number. Below the
// screen toolkit, so that the programs without a screen quote the same texts.
#include <string>
#include <string_view>

namespace valdo {

// Support contact named by the catch-all text; to be set by whoever ships it.
inline constexpr std::string_view SupportContact = "soporte@example.org";

// The longest text a message box shows; a longer one is cut there.
inline constexpr std::size_t MessageLimit = 75;

// The text of a message (code page 437); model/MessageNumbers.h names the
// numbers. A text that names the transcription file shortens the name in the
// middle with "..." when the whole question would not fit the limit. A file
// error number (2 to 158) without a text of its own reads "Error de fichero
// número" and the number; any other number without a text gets the
// catch-all text.
std::string MessageText(int number, std::string_view transcriptionFileName = {});

}  // namespace valdo
