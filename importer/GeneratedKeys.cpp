#include "importer/GeneratedKeys.h"

#include <string_view>
#include <unordered_set>

namespace valdo {

namespace {

// The upper-case letter of a code page 437 letter or digit, or 0 for a byte
// that is neither. Accented vowels without an upper-case form of their own in
// code page 437 give the plain vowel.
char KeyLetter(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<char>(c);
  switch (c) {
    case 0xA4: case 0xA5: return static_cast<char>(0xA5);  // ñ Ñ
    case 0x87: case 0x80: return static_cast<char>(0x80);  // ç Ç
    case 0x81: case 0x9A: return static_cast<char>(0x9A);  // ü Ü
    case 0x84: case 0x8E: return static_cast<char>(0x8E);  // ä Ä
    case 0x94: case 0x99: return static_cast<char>(0x99);  // ö Ö
    case 0x82: case 0x90: return static_cast<char>(0x90);  // é É
    case 0xA0: case 0x83: case 0x85: case 0x86: case 0x8F: return 'A';
    case 0x88: case 0x89: case 0x8A: return 'E';
    case 0xA1: case 0x8B: case 0x8C: case 0x8D: return 'I';
    case 0xA2: case 0x93: case 0x95: return 'O';
    case 0xA3: case 0x96: case 0x97: return 'U';
    case 0x98: return 'Y';
    default: return 0;
  }
}

std::string LettersOf(const std::string& name, bool group) {
  std::string letters = group ? "*" : "";
  for (char c : name) {
    if (letters.size() == KeyLength) break;
    if (const char letter = KeyLetter(static_cast<unsigned char>(c))) letters.push_back(letter);
  }
  if (letters.empty() || letters == "*") letters.push_back('X');
  return letters;
}

// The candidates for a long name: its letters, then its first 3 letters and
// one digit, first 2 and two digits, and so on.
KeyCell FreeKey(const std::string& letters, std::unordered_set<KeyCell, KeyCellHash>& taken) {
  KeyCell first = PadKey(letters);
  if (taken.insert(first).second) return first;
  int limit = 10;
  for (std::size_t digits = 1; digits <= KeyLength; ++digits, limit *= 10) {
    const std::string lead = letters.substr(0, KeyLength - digits);
    for (int n = limit / 10 == 1 ? 1 : limit / 10; n < limit; ++n) {
      KeyCell key = PadKey(lead + std::to_string(n));
      if (taken.insert(key).second) return key;
    }
  }
  return KeyCell();
}

}  // namespace

bool IsKeyName(const std::string& name) { return name.size() <= KeyLength; }

std::vector<KeyCell> KeysForNames(const std::vector<std::string>& names, bool groups) {
  std::vector<KeyCell> keys(names.size());
  std::unordered_set<KeyCell, KeyCellHash> taken;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (IsKeyName(names[i])) {
      keys[i] = PadKey(names[i]);
      taken.insert(keys[i]);
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsKeyName(names[i])) {
      keys[i] = FreeKey(LettersOf(names[i], groups && names[i][0] == '*'), taken);
    }
  }
  return keys;
}

}  // namespace valdo
