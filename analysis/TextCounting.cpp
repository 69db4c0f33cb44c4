/*
 * Counts over raw bytes, with IsWordCharacter deciding each byte's class: words are runs of word
 * characters, and letters are the word characters counted one by one.
 */
#include "analysis/TextCounting.h"

namespace valdo {

bool IsWordCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 128 && c <= 154) ||
         (c >= 160 && c <= 165);
}

std::int32_t CountWords(std::string_view text) {
  std::int32_t words = 0;
  bool inWord = false;
  for (char c : text) {
    const bool word = IsWordCharacter(static_cast<unsigned char>(c));
    // A word counts when a run starts, so "ab, cd" gives 2.
    if (word && !inWord) ++words;
    inWord = word;
  }
  return words;
}

std::int32_t CountLetters(std::string_view text) {
  std::int32_t letters = 0;
  for (char c : text) letters += IsWordCharacter(static_cast<unsigned char>(c)) ? 1 : 0;
  return letters;
}

std::int32_t CountOccurrences(std::string_view part, std::string_view text) {
  if (part.empty()) return 0;
  std::int32_t count = 0;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t at = text.find(part, from);
    if (at == std::string_view::npos) break;
    ++count;
    // The search restarts one byte past the match, so in "aaaa" from becomes 3, where "aa" no
    // longer fits.
    from = at + part.size() + 1;
  }
  return count;
}

}  // namespace valdo
