/*
 * Checks the text counters on CP437 bytes converted from UTF-8 literals: word and letter counts,
 * the exact set of byte values that can be part of a word, and counting a part inside a text,
 * where each match also consumes the character after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/TextCounting.h"
#include "platform/CodePage.h"

namespace valdo {
namespace {

TEST(TextCounting, WordsAndLetters) {
  struct Case {
    const char* Utf8;
    std::int32_t Words;
    std::int32_t Letters;
  };
  // CountLetters counts every word character, digits included, so "ab1 2" gives 4.
  const Case cases[] = {
      {"El niño, el perro.", 4, 13},
      {"ab1 2", 2, 4},
      {"", 0, 0},
      {" ¿¡ ... !? ", 0, 0},
      {"¿Qué?¡Sí!", 2, 5},
      {"1ª 2º", 2, 2},  // ª and º are not letters: they end the word
      {"ÇüéÜ áíóúñÑ", 2, 10},
      {"a-b_c", 3, 3},
  };
  for (const Case& c : cases) {
    // After conversion each accented letter is one CP437 byte, in the 128-154 or 160-165 ranges
    // the next test accepts.
    const std::string text = Cp437FromUtf8(c.Utf8);
    EXPECT_EQ(CountWords(text), c.Words) << c.Utf8;
    EXPECT_EQ(CountLetters(text), c.Letters) << c.Utf8;
  }
}

TEST(TextCounting, WordCharactersAreExactlyTheDigitsLettersAndTheAccentedRanges) {
  for (int c = 0; c < 256; ++c) {
    const bool expected = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= 128 && c <= 154) || (c >= 160 && c <= 165);
    EXPECT_EQ(IsWordCharacter(static_cast<unsigned char>(c)), expected) << c;
  }
}

TEST(TextCounting, OccurrencesConsumeTheCharacterAfterEachMatch) {
  struct Case {
    const char* Part;
    const char* Text;
    std::int32_t Count;
  };
  // For "aa" in "aaaaa" there is a match at 0, the third a is consumed and there is a match at 3,
  // which gives 2. In "aaaa" only one a is left after the skip, which gives 1. Matching is
  // case-sensitive, as "La la" shows.
  const Case cases[] = {
      {"aa", "aaaa", 1},   {"aa", "aa aa", 2}, {"aa", "aaaaa", 2}, {"la", "Carla", 1},
      {"la", "la la", 2},  {"la", "lala", 1},  {"la", "La la", 1}, {"", "abc", 0},
      {"abc", "", 0},      {"abc", "ab", 0},   {"a", "aaa", 2},    {"a", "a a a", 3},
      {"que", "¿que quieres que?", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountOccurrences(Cp437FromUtf8(c.Part), Cp437FromUtf8(c.Text)), c.Count) << c.Part << " in " << c.Text;
}

}  // namespace
}  // namespace valdo
