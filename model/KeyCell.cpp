/*
 * Helpers for KeyLength-character key cells: padding a typed key with blanks and cutting it to
 * length, and telling blank, group ('*') and generated ('+') keys apart by their text.
 */
#include "model/KeyCell.h"

namespace valdo {

KeyCell PadKey(std::string_view key) {
  char cell[KeyLength] = {' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < key.size() && i < KeyLength; ++i) cell[i] = key[i];
  return KeyCell(std::string_view(cell, KeyLength));
}

// An empty text also counts as no key, as well as one made only of blanks.
bool IsNoKey(std::string_view key) { return key.find_first_not_of(' ') == std::string_view::npos; }

bool IsGroupKey(std::string_view key) { return !key.empty() && key[0] == '*'; }

bool IsGeneratedKey(std::string_view key) { return !key.empty() && key[0] == '+'; }

}  // namespace valdo
