#include "model/Messages.h"

#include <map>

#include "model/MessageNumbers.h"
#include "platform/CodePage.h"

namespace valdo {

namespace {

// The range of the file operations' error numbers.
constexpr int FirstFileError = 2;
constexpr int LastFileError = 158;

// Every row's text in code page 437, by number.
const std::map<int, std::string>& Catalogue() {
  static const std::map<int, std::string> texts = [] {
    std::map<int, std::string> converted;
    for (const NumberedMessage& row : MessageTable) converted.emplace(row.Number, Cp437FromUtf8(row.Utf8Text));
    return converted;
  }();
  return texts;
}

constexpr bool NumbersAreUnique() {
  for (std::size_t i = 0; i < std::size(MessageTable); ++i)
    for (std::size_t j = i + 1; j < std::size(MessageTable); ++j)
      if (MessageTable[i].Number == MessageTable[j].Number) return false;
  return true;
}
static_assert(NumbersAreUnique(), "two message names share a number");

// Where a text takes the transcription file's name.
constexpr std::string_view NamePlace = "{}";

// The text with the name in its place, the name shortened in the middle with
// "..." when the whole would not fit the limit: the answer keys "(S/N)" must
// stay on screen, so the name gives way.
std::string WithFileName(const std::string& text, std::string_view fileName) {
  const std::size_t place = text.find(NamePlace);
  if (place == std::string::npos) return text;
  const std::string head = text.substr(0, place);
  const std::string tail = text.substr(place + NamePlace.size());
  const std::size_t room = MessageLimit - head.size() - tail.size();
  std::string name(fileName);
  if (name.size() > room) {
    constexpr std::string_view Dots = "...";
    const std::size_t kept = room - Dots.size();
    const std::size_t front = kept / 2;
    name = name.substr(0, front) + std::string(Dots) + name.substr(name.size() - (kept - front));
  }
  return head + name + tail;
}

}  // namespace

std::string MessageText(int number, std::string_view transcriptionFileName) {
  const auto& catalogue = Catalogue();
  auto found = catalogue.find(number);
  if (found != catalogue.end()) return WithFileName(found->second, transcriptionFileName);
  // A file operation's error without a text of its own still shows its number.
  if (number >= FirstFileError && number <= LastFileError)
    return "Error de fichero número "_cp + std::to_string(number);
  return "Error general de proceso. Llámenos: "_cp + std::string(SupportContact);
}

}  // namespace valdo
